// Morvatch's setting dialogs: the curves that count, the vehicle weight and the critical displacement.
#pragma once

#include "DB APP/Morvatch/core/Plot.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ToolTip.h"
#include "yqres/common/NEdit.h"

#include <string>

namespace morvatch {

// Which of the curves are averaged or summed: one entry per curve (label,
// curve name), sorted by text, selected when the curve is included. OK
// without a selected entry is refused with a message; else the include
// flags of the curves themselves become the selection. Cancel changes nothing.
class CSelectSignals : public platform::ui::CDialog {
public:
    explicit CSelectSignals(yq::morvatch::Curves curves, platform::ui::CWnd* parent = nullptr);

    void SetCaption(const std::string& caption) { m_caption = caption; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_caption{"Select Deflection Signals to Average"};
    yq::morvatch::Curves m_curves;
};

// The unloaded vehicle weight in kg; OK takes only a number above 0.
class CVehicleWeightDlg : public platform::ui::CDialog {
public:
    explicit CVehicleWeightDlg(platform::ui::CWnd* parent = nullptr);

    void SetValue(double kg) { m_weight = kg; }
    double GetValue() const { return m_weight; }
    yqres::CNEdit& GetEdit() { return m_edit; }
    platform::ui::CPPToolTip& GetToolTip() { return m_toolTip; }

protected:
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void SetTooltips();

    double m_weight{0.0};
    yqres::CNEdit m_edit;
    platform::ui::CPPToolTip m_toolTip;
};

// The critical displacement in mm, the window of the window peaks; OK takes only a number above 0.
class CCriticalDisplacment : public platform::ui::CDialog {
public:
    explicit CCriticalDisplacment(platform::ui::CWnd* parent = nullptr);

    void SetValue(double mm) { m_criticalDisplacement = mm; }
    double GetValue() const { return m_criticalDisplacement; }

protected:
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
    void OnOK() override;

private:
    double m_criticalDisplacement{125.0};
};

} // namespace morvatch
