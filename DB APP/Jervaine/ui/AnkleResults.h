// The "Ankle Results" dialog: the test and occupant, both feet's peak rotations with their times, and the copy of the table.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/ToolTip.h"
#include "yqres/common/NEdit.h"

#include <array>
#include <map>
#include <memory>
#include <string>

class YqJervaine;

namespace jervaine {

class CAnkleEvaluation;

// Set the test fields and the evaluation, then DoModal. The peaks are read
// from the evaluation's computations; a foot without channels shows zeros.
// "Copy" puts one line of 26 TAB-ended fields (52 with "Include Labels") on
// the clipboard; the initial angles show 0 and are not copied.
class CAnkleResults : public platform::ui::CDialog {
public:
    explicit CAnkleResults(platform::ui::CWnd* parent = nullptr);
    ~CAnkleResults() override;

    void SetTestNumber(int number);
    void SetVehicleNumber(int number);
    void SetReference(const std::string& text);
    void SetOccupantLocation(const std::string& text);
    void SetOccupantType(const std::string& text);
    void SetDummySize(const std::string& text);
    void SetEvaluation(const CAnkleEvaluation* evaluation) { m_evaluation = evaluation; }

    yqres::CNEdit& Edit(int id) { return m_edits.at(id); }
    bool GetIncludeLabels() const { return m_includeLabels; }
    // The text that Copy places on the clipboard.
    std::string CopyText();
    platform::ui::CPPToolTip& GetToolTip() { return m_toolTip; }

    void OnIncludeLabels();
    void OnCopy();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;

private:
    const CAnkleEvaluation* m_evaluation{nullptr};
    bool m_includeLabels{false};
    std::map<int, yqres::CNEdit> m_edits;
    platform::ui::CPPToolTip m_toolTip;
};

} // namespace jervaine
