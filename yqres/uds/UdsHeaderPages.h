// The pages on which the UDS file specification sheet shows one channel's UDS-1992 header: Test, and the Vehicle, Occupant and Instrumentation pages with their child pages.
#pragma once

#include "yqres/uds/ChildPropertyPage.h"

#include "platform/ui/PropertySheet.h"

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CNSignal;
}

namespace yqres {

// One header field on a page: the edit's id, the label beside it and the
// text of its value (texts as the channel holds them, whole numbers in
// signed decimal, reals as "%f").
struct SUdsField {
    int id;
    const char* label;
    std::string (*value)(const yq::CNSignal& signal);
    // How the field stands: in its column, alone across the group, or with the
    // edit across the group under its label.
    enum class EPlace { Column, Across, Below } place{EPlace::Column};
};

// A group box of fields.
struct SUdsFieldGroup {
    const char* caption;
    std::vector<SUdsField> fields;
};

// A header page: its template is built from the groups, every field a
// read-only edit beside its label, so that nothing typed can look stored.
struct SUdsPageLayout {
    int id;
    const char* caption;
    platform::ui::DialogSize size;
    int columns;
    int labelWidth; // dialog units
    std::vector<SUdsFieldGroup> groups;
};

// The template of a header page of that layout.
platform::ui::DialogTemplate MakeUdsPageTemplate(const SUdsPageLayout& layout);
// The "%f" text of a header real: fixed, six decimals, a point.
std::string UdsRealText(double value);

// A page that shows header fields. FillFromSignal sets every field from the
// signal, or empties every field without one; the page's window must exist.
class CUdsHeaderPage : public platform::ui::CPropertyPage {
public:
    explicit CUdsHeaderPage(const SUdsPageLayout& layout);

    void FillFromSignal(std::shared_ptr<yq::CNSignal> signal);
    const SUdsPageLayout& GetLayout() const { return m_layout; }

protected:
    // The pages show only: nothing is exchanged, so leaving a page always succeeds.
    void DoDataExchange(platform::ui::CDataExchange*) override {}

private:
    const SUdsPageLayout& m_layout;
};

// The layouts of the nine header pages that hold fields.
const SUdsPageLayout& UdsTestLayout();
const SUdsPageLayout& UdsVehicle1Layout();
const SUdsPageLayout& UdsVehicle2Layout();
const SUdsPageLayout& UdsOccupant1Layout();
const SUdsPageLayout& UdsOccupant2Layout();
const SUdsPageLayout& UdsOccupantInjuryLayout();
const SUdsPageLayout& UdsCurveDataLayout();
const SUdsPageLayout& UdsSensorInfoLayout();
const SUdsPageLayout& UdsCurveUserLayout();

class CUDSTestDialog : public CUdsHeaderPage {
public:
    CUDSTestDialog() : CUdsHeaderPage(UdsTestLayout()) {}
};
class CUdsVeh1Dialog : public CUdsHeaderPage {
public:
    CUdsVeh1Dialog() : CUdsHeaderPage(UdsVehicle1Layout()) {}
};
class CUdsVeh2Dialog : public CUdsHeaderPage {
public:
    CUdsVeh2Dialog() : CUdsHeaderPage(UdsVehicle2Layout()) {}
};
class CUdsOcc1Dialog : public CUdsHeaderPage {
public:
    CUdsOcc1Dialog() : CUdsHeaderPage(UdsOccupant1Layout()) {}
};
class CUdsOcc2Dialog : public CUdsHeaderPage {
public:
    CUdsOcc2Dialog() : CUdsHeaderPage(UdsOccupant2Layout()) {}
};
class CUdsOccupantInjuryDialog : public CUdsHeaderPage {
public:
    CUdsOccupantInjuryDialog() : CUdsHeaderPage(UdsOccupantInjuryLayout()) {}
};
class CUdsCurveDataDialog : public CUdsHeaderPage {
public:
    CUdsCurveDataDialog() : CUdsHeaderPage(UdsCurveDataLayout()) {}
};
class CUdsSensorInfoDialog : public CUdsHeaderPage {
public:
    CUdsSensorInfoDialog() : CUdsHeaderPage(UdsSensorInfoLayout()) {}
};
class CUdsCurveUserDialog : public CUdsHeaderPage {
public:
    CUdsCurveUserDialog() : CUdsHeaderPage(UdsCurveUserLayout()) {}
};

// The container pages: a child sheet of their pages and nothing else. Their
// pages are objects of the sheet that owns the container, added by it.
class CUDSVehDialog : public CChildPropertyPage {
public:
    CUDSVehDialog();
    void AddChildPage(platform::ui::CPropertyPage* page) { m_pages.push_back(page); }
    void FillFromSignal(std::shared_ptr<yq::CNSignal> signal, CUdsVeh1Dialog& vehicle1, CUdsVeh2Dialog& vehicle2);
};

class CUDSOCCDialog : public CChildPropertyPage {
public:
    CUDSOCCDialog();
    void AddChildPage(platform::ui::CPropertyPage* page) { m_pages.push_back(page); }
    void FillFromSignal(std::shared_ptr<yq::CNSignal> signal, CUdsOcc1Dialog& occupant1, CUdsOcc2Dialog& occupant2,
                        CUdsOccupantInjuryDialog& injury);
};

class CUDSCurveDialog : public CChildPropertyPage {
public:
    CUDSCurveDialog();
    void AddChildPage(platform::ui::CPropertyPage* page) { m_pages.push_back(page); }
    void FillFromSignal(std::shared_ptr<yq::CNSignal> signal, CUdsCurveDataDialog& curve,
                        CUdsSensorInfoDialog& sensor, CUdsCurveUserDialog& user);
};

} // namespace yqres
