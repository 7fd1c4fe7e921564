// Dremholt's small dialogs: the span of the average height of force, the accelerometer choice and the messages.
#pragma once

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

} // namespace dremholt
