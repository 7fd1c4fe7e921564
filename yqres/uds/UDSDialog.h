// The modal "UDS File Specification" dialog: the UDS-1992 header of the chosen channels on nested tabbed pages, one channel at a time, with the print previewer page.
#pragma once

#include "yqres/uds/ChildPropertyPage.h"
#include "yqres/uds/PrintPreviewer.h"
#include "yqres/uds/UdsHeaderPages.h"

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CNSignal;
}

namespace platform::ui {
struct CNotification;
}

namespace yqres {

// The dialog is a child property page run modally on its own template: its
// child sheet holds Test, Vehicle, Instrumentation, Occupant and Print
// Preview. The up-down control along the bottom steps through the channels
// ("n Of m"); every page, opened or not, shows the current channel, and the
// caption names its file. The dialog only shows: nothing in it is stored back
// into a channel. Cancel, Escape and the close box end it with IDCANCEL.
class CUDSDialog : public CChildPropertyPage {
public:
    explicit CUDSDialog(platform::ui::CWnd* parent = nullptr, int startPage = 0);
    ~CUDSDialog() override;

    // The channels, copied; the first becomes the current channel. An empty
    // list, or a first element without a channel, shows empty pages.
    void SetSignals(std::vector<std::shared_ptr<yq::CNSignal>> signals);
    const std::shared_ptr<yq::CNSignal>& GetCurrentSignal() const { return m_signal; }

    // The page of the dialog's own tabs; nullptr past the last. Throws
    // std::invalid_argument for a negative index.
    platform::ui::CPropertyPage* GetPage(int index) const;
    // Fills every page from the current channel and sets the caption and the bottom controls.
    void ShowSignal();

    // The pages, for their owners' callers.
    CUDSTestDialog& GetTestPage() { return m_test; }
    CUDSVehDialog& GetVehiclePage() { return m_vehicle; }
    CUDSCurveDialog& GetInstrumentationPage() { return m_curve; }
    CUDSOCCDialog& GetOccupantPage() { return m_occupant; }
    CPrintPreviewer& GetPrintPreviewer() { return m_previewer; }
    CUdsVeh1Dialog& GetVehicle1Page() { return m_vehicle1; }
    CUdsVeh2Dialog& GetVehicle2Page() { return m_vehicle2; }
    CUdsCurveDataDialog& GetCurveDataPage() { return m_curveData; }
    CUdsSensorInfoDialog& GetSensorInfoPage() { return m_sensorInfo; }
    CUdsCurveUserDialog& GetCurveUserPage() { return m_curveUser; }
    CUdsOcc1Dialog& GetOccupant1Page() { return m_occupant1; }
    CUdsOcc2Dialog& GetOccupant2Page() { return m_occupant2; }
    CUdsOccupantInjuryDialog& GetOccupantInjuryPage() { return m_injury; }

protected:
    bool OnInitDialog() override;
    // Escape and the close box: as the Cancel button.
    void OnCancel() override;

private:
    void OnDeltaPosSpin(platform::ui::CNotification& notification);
    void OnCancelButton();
    void OnFilePrint();

    std::shared_ptr<yq::CNSignal> m_signal;
    std::string m_titlePrefix{"UDS File Specification - "};
    CUDSTestDialog m_test;
    CUDSVehDialog m_vehicle;
    CUdsVeh1Dialog m_vehicle1;
    CUdsVeh2Dialog m_vehicle2;
    CUDSCurveDialog m_curve;
    CUdsCurveDataDialog m_curveData;
    CUdsSensorInfoDialog m_sensorInfo;
    CUdsCurveUserDialog m_curveUser;
    CUDSOCCDialog m_occupant;
    CUdsOcc1Dialog m_occupant1;
    CUdsOcc2Dialog m_occupant2;
    CUdsOccupantInjuryDialog m_injury;
    CPrintPreviewer m_previewer;
    std::vector<std::shared_ptr<yq::CNSignal>> m_signals;
};

} // namespace yqres
