// Tavrimo's small modal dialogs: the evaluation options (136), the occupant of a vehicle test (135) and the injury selection (137).
#pragma once

#include "platform/ui/Dialog.h"

#include <memory>
#include <string>
#include <vector>

namespace yq::veh {
class COccupant;
}

namespace tavrimo {

// "Application Options": each click on a check box stores its state at once;
// the caller reads both flags back unless the dialog was cancelled.
class COptions : public platform::ui::CDialog {
public:
    explicit COptions(platform::ui::CWnd* parent = nullptr);

    bool m_includeQuestionable{false};
    bool m_outOfPosition{false};

protected:
    bool OnInitDialog() override;
};

// "Select an Occupant": one sorted entry "Vehicle %d, Location %s, Type %s,
// Size %s" per occupant, its item data the occupant's index. The occupant of
// the chosen vehicle and location is preselected, else the first entry. OK
// or a double click takes the selected occupant; with none selected the
// dialog ends with OK and the choice unchanged.
class CSelectOccupantDlg : public platform::ui::CDialog {
public:
    using Occupants = std::vector<std::shared_ptr<yq::veh::COccupant>>;

    explicit CSelectOccupantDlg(Occupants occupants, platform::ui::CWnd* parent = nullptr);

    // The text of the occupant's entry.
    static std::string EntryText(const yq::veh::COccupant& occupant);

    int m_vehicleNumber{-1};
    int m_chosenIndex{0};
    std::string m_location;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    Occupants m_occupants;
};

// "Injury Selection": two lists with four buttons between them; nothing fills
// or reads it (its menu command is never enabled).
class CInjurySelection : public platform::ui::CDialog {
public:
    explicit CInjurySelection(platform::ui::CWnd* parent = nullptr);
};

} // namespace tavrimo
