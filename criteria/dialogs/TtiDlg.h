// The options dialog of the thoracic trauma index: orientation, door count, bias removal and the cadaver's age and mass.
#pragma once

#include "platform/ui/Dialog.h"

// The caller copies its options in, runs DoModal and copies them back on IDOK;
// Cancel leaves them as they were. The check boxes open showing the caller's
// flags; age and mass can be edited only while "Occupant is a Cadaver" is
// checked, and OK refuses a cadaver without a mass above 0.
class YqTtiDlg : public platform::ui::CDialog {
public:
    explicit YqTtiDlg(platform::ui::CWnd* parent = nullptr);

    bool m_leftSide{true};
    bool m_automaticOrientation{true};
    bool m_cadaver{false};
    bool m_fourDoorVehicle{true};
    bool m_biasRemoval{true};
    int m_age{0};  // years
    int m_mass{0}; // kg

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;

private:
    void OnCadaverClicked();
    void OnOkClicked();
    void EnableCadaverData(bool enable);

    bool m_initialised{false};
    int m_orientationChoice{0};
    int m_checkFourDoor{1};
    int m_checkBiasRemoval{0};
    int m_checkCadaver{0};
};
