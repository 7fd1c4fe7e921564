// Dremholt's small dialogs: the span of the average height of force, the accelerometer choice and the messages.
#pragma once

#include "DB APP/Dremholt/model/Animate.h"
#include "DB APP/Dremholt/model/TestInfo.h"
#include "platform/ui/Dialog.h"

#include <memory>
#include <string>
#include <vector>

namespace dremholt {

// The span of the average-height-of-force plots: the caller sets NFP and DEL of
// the total force and the span's indices, runs it, and reads the indices back
// on IDOK. The times are in single precision, as the dialog shows them.
class CAhofDurationDlg : public platform::ui::CDialog {
public:
    explicit CAhofDurationDlg(platform::ui::CWnd* parent = nullptr);

    int m_nfp{0};
    float m_del{0.0f};
    int m_stopIndex{0};
    int m_startIndex{0};
    float m_startTime{0.0f};
    float m_stopTime{0.0f};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
    void OnOK() override;
};

// The animation's range, step, view angle and speed, edited in milliseconds
// on a copy of the state; OK turns the times into sample indices (rounded)
// and refuses a range, step or angle that does not fit.
class AnimPropDlg : public platform::ui::CDialog {
public:
    explicit AnimPropDlg(platform::ui::CWnd* parent = nullptr);

    CAnimate m_animate;
    double m_startTime{0.0}; // ms
    double m_stopTime{0.0};
    double m_timeStep{0.0};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
    void OnOK() override;

private:
    void Refuse(const std::string& text, int control);
};

// Runs AnimPropDlg over a copy of the state; OK copies the edited state back and answers true.
bool EditAnimationProperties(CAnimate& animate, platform::ui::CWnd* parent = nullptr);

// Which accelerometers are plotted: OK sets their plotted flags (shared with
// the test information) to the selection.
class CCurveList : public platform::ui::CDialog {
public:
    explicit CCurveList(platform::ui::CWnd* parent = nullptr);

    Accelerometers m_accelerometers;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelectAll();
};

// "Errors and Warnings": the text as given.
class CErrorDlg : public platform::ui::CDialog {
public:
    explicit CErrorDlg(platform::ui::CWnd* parent = nullptr);

    std::string m_text;

protected:
    bool OnInitDialog() override;
};

// "Options for Dremholt": line style, questionable cells and the truncation
// of every channel. The minimum and maximum time are on only while
// truncation is, their edits only while they are.
class COptionsDlg : public platform::ui::CDialog {
public:
    explicit COptionsDlg(platform::ui::CWnd* parent = nullptr);

    int m_lineStyle{3}; // 0 alternate types, 1 thin, 2 medium, 3 thick solid lines
    bool m_evaluateQuestionable{true};
    bool m_truncateAll{false};
    bool m_useMinTime{false};
    bool m_useMaxTime{false};
    double m_minTime{0.0}; // s
    double m_maxTime{0.0};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;

private:
    void EnableTimes();
    void OnClicked(int focusId);
};

} // namespace dremholt
