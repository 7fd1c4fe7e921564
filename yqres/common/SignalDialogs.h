// The parameters of the signal operations: a constant to add or multiply, a filter class, a resampling step, a truncation interval.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/ToolTip.h"
#include "yq/signal/NSignal.h"
#include "yqres/common/NEdit.h"

#include <memory>
#include <vector>

// Each dialog is constructed, preset through its setters, run with DoModal,
// and read back through its getters when the answer is not IDCANCEL. OK
// checks what was typed; a refusal is a message box (the filter dialog only
// moves the focus) and keeps the dialog open with the focus on the control.
// None of them changes a signal.
namespace yqres {

// Dialog 3039: a constant added to Y (operation 1) or X (2), or multiplied into Y (3) or X (4).
class CConstantScaleDlg : public platform::ui::CDialog {
public:
    explicit CConstantScaleDlg(platform::ui::CWnd* parent = nullptr);

    void SetOperation(int operation) { m_operation = operation; }
    void SetValue(double value) { m_value = value; }
    double GetValue() const { return m_value; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // Refuses with a warning, empties the value and puts the focus into the edit.
    void Refuse(const std::string& message, unsigned type);

    int m_operation{0};
    double m_value{0.0};
    platform::ui::CPPToolTip m_toolTip;
};

// Dialog 3033: a channel frequency class (60, 180, 600, 1000) or a cutoff frequency in Hz.
class CFilterClass : public platform::ui::CDialog {
public:
    explicit CFilterClass(platform::ui::CWnd* parent = nullptr);

    using CDialog::DoModal;
    // Shows the class and file of the signal (or of the signal with the
    // highest submitted class among several); cutoffPreselected 1 checks
    // "Select Cutoff Frequency" at start.
    int DoModal(const std::vector<std::shared_ptr<yq::CNSignal>>& signals, int cutoffPreselected);

    bool IsCutoffFrequency() const { return m_isCutoff; }
    double GetCutoffFrequency() const { return m_cutoff; }
    int GetFilterClass() const { return m_chosenClass; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void MarkCurrentClass();
    void MarkSubmittedClass();
    void Choose(int filterClass);

    int m_currentClass{1001};
    int m_submittedClass{0};
    int m_cutoffPreselected{0};
    int m_chosenClass{1000};
    double m_cutoff{0.0};
    bool m_isCutoff{false};
    std::vector<std::shared_ptr<yq::CNSignal>> m_signals;
    std::shared_ptr<yq::CNSignal> m_shown{std::make_shared<yq::CNSignal>()};
};

// Dialog 3038: a time step in seconds (above 0) or a number of points (above 1).
class CResampleDlg : public platform::ui::CDialog {
public:
    explicit CResampleDlg(platform::ui::CWnd* parent = nullptr);

    void SetTimeStep(double seconds) { m_timeStep = seconds; }
    double GetTimeStep() const { return m_timeStep; }
    void SetNumberOfPoints(int points) { m_points = points; }
    int GetNumberOfPoints() const { return m_points; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
    void OnOK() override;

private:
    void UseTimeStep(bool timeStep);

    double m_timeStep{0.0};
    int m_points{1};
    CNEdit m_stepEdit;
    CNEdit m_pointsEdit;
    platform::ui::CPPToolTip m_toolTip;
};

// Dialog 3037: a minimum and a maximum time in seconds, each used or not.
// A bound turned off in the dialog, and both after Cancel, read as 0 and off;
// a bound preset off and left alone keeps its preset time. OK refuses a bound
// that is no number and a minimum above the maximum.
class CTruncateDlg : public platform::ui::CDialog {
public:
    explicit CTruncateDlg(platform::ui::CWnd* parent = nullptr);

    void SetMinTime(double seconds, bool on);
    void SetMaxTime(double seconds, bool on);
    double GetMinTime() const { return m_minTime; }
    double GetMaxTime() const { return m_maxTime; }
    bool IsMinEnabled() const { return m_minOn; }
    bool IsMaxEnabled() const { return m_maxOn; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnTruncateAll();
    void OnMinCheck();
    void OnMaxCheck();
    // The bound's time from its edit; false after a message.
    bool ReadBound(int editId, const std::string& name, double& time);

    bool m_minOn{false};
    bool m_maxOn{false};
    double m_minTime{0.0};
    double m_maxTime{0.0};
    platform::ui::CPPToolTip m_toolTip;
};

} // namespace yqres
