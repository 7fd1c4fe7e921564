// The vehicle test report: loading, the section list and its pages.
#include "DB APP/Nestovar/report/VehicleReport.h"

#include "yqres/print/Page.h"

#include <algorithm>
#include <iterator>

namespace nestovar {

namespace {

constexpr unsigned kLabel = PT_BOLD;
constexpr unsigned kValue = PT_UNDERLINE;
constexpr unsigned kComment = PT_UNDERLINE | PT_SINGLELINE; // 516

template <class T>
const T* At(const std::vector<std::shared_ptr<T>>& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)].get()
                                                                        : nullptr;
}

} // namespace

CVehicleReport::CVehicleReport() { SetDatabaseByCode(yq::CDatabase::kVehicle); }

CVehicleReport::~CVehicleReport()
{
    m_vehicles.clear();
    m_restraints.clear();
    m_instrumentation.clear();
    m_test.reset();
    m_vehicleTest.reset();
}

void CVehicleReport::SetVehicleTest(const std::shared_ptr<yq::CVehicleTest>& test)
{
    m_cover = m_testInformation = m_vehicleCount = m_restraintCount = m_restraintPages = m_curveCount =
        m_curvePages = 0;
    if (!test)
        return;
    m_vehicleTest = test;
    m_test = test->GetTest();
    if (m_test) {
        SetTestReference(m_test->GetTSTREF());
        m_cover = m_testInformation = 1;
        AddPages(2);
    }
    m_vehicles = test->GetVehicles();
    m_vehicleCount = static_cast<int>(m_vehicles.size());
    AddPages(m_vehicleCount);
    m_restraints = test->GetRestraints();
    m_restraintCount = static_cast<int>(m_restraints.size());
    m_restraintPages = PagesFor(m_restraintCount, kRestraintsPerPage);
    AddPages(m_restraintPages);
    m_instrumentation = test->GetInstrumentationList();
    m_curveCount = static_cast<int>(m_instrumentation.size());
    m_curvePages = PagesFor(m_curveCount, kCurvesPerPage);
    AddPages(m_curvePages);
}

void CVehicleReport::BuildSectionList()
{
    ClearSections();
    AddSectionCode("100");
    if (m_cover == 1)
        AddSectionCode("200");
    if (m_testInformation == 1)
        AddSectionCode("300");
    if (!m_vehicles.empty())
        AddSectionCodes('4', m_vehicleCount);
    if (!m_restraints.empty())
        AddSectionCodes('5', m_restraintPages);
    if (!m_instrumentation.empty())
        AddSectionCodes('6', m_curvePages);
    AddSectionCode("700");
}

void CVehicleReport::AddSection(const std::shared_ptr<CPage>& page, int pageNumber)
{
    SSection section;
    if (!SectionOfPage(pageNumber, section))
        return;
    const int i = section.index;
    switch (section.digit) {
    case '1':
        PrintTitlePage(page);
        break;
    case '2':
        if (m_test) {
            const SCoverLine line = CoverLineOf(*m_test);
            PrintCoverPage(page, &line);
        } else {
            PrintCoverPage(page, nullptr);
        }
        break;
    case '3':
        PrintTestInformation(page);
        break;
    case '4':
        if (i >= 0 && i < m_vehicleCount)
            PrintVehicleInformation(page, i);
        break;
    case '5':
        // Every restraint page of the list: four restraints from 4 i.
        if (i >= 0 && i < m_restraintPages)
            PrintRestraintInformation(page, m_restraintCount > kRestraintsPerPage * i + 2, kRestraintsPerPage * i);
        break;
    case '6':
        if (i >= 0 && i < m_curvePages)
            PrintInstrumentationInformation(page, kCurvesPerPage * i,
                                            std::min(kCurvesPerPage * (i + 1), m_curveCount));
        break;
    case '7':
        PrintEndPage(page);
        break;
    default:
        break;
    }
}

void CVehicleReport::PrintTestInformation(const std::shared_ptr<CPage>& page)
{
    const yq::veh::CTest* t = m_test.get();
    double row = PrintPageHead(page, "TEST INFORMATION") + 0.5;
    PrintRule(page, row);
    row += 0.25;
    auto text = [t](const std::string& (yq::veh::CTest::*get)() const) { return t ? (t->*get)() : std::string(); };
    auto coded = [t](const std::string& (yq::veh::CTest::*description)() const,
                     const std::string& (yq::veh::CTest::*code)() const) {
        return t ? Coded((t->*description)(), (t->*code)()) : std::string();
    };
    auto whole = [t](int (yq::veh::CTest::*get)() const) { return t ? Whole((t->*get)()) : std::string(); };
    using T = yq::veh::CTest;
    const std::string date = t ? FormatDate(t->GetTSTDAT()) : std::string();
    const std::string number = GetTestNumber() ? GetTestNumber()->GetTestNumberPadded() : std::string();

    struct SRow {
        const char* label;
        std::string value;
        const char* label2{nullptr};
        std::string value2{};
    };
    const SRow rows[] = {
        {"Test Title:", text(&T::GetTITLE)},
        {"Test Date:", date, "Test Reference Number:", text(&T::GetTSTREF)},
        {"Test Number:", number, "Contract Number:", text(&T::GetCONNO)},
        {"Test Performer:", coded(&T::GetTSTPRFD, &T::GetTSTPRF)},
        {"Test Configuration:", coded(&T::GetTSTCFND, &T::GetTSTCFN)},
        {"Test Type:", coded(&T::GetTSTTYPD, &T::GetTSTTYP)},
        {"Test Objectives:", text(&T::GetTSTOBJ)},
        {"Closing Speed:", t ? Real(t->GetCLSSPD()) : std::string(), "Impact Angle:", whole(&T::GetIMPANG)},
        {"Test Track Surface:", coded(&T::GetTKSURFD, &T::GetTKSURF), "Test Track Conditions:",
         coded(&T::GetTKCONDD, &T::GetTKCOND)},
        {"Impact Point:", whole(&T::GetIMPPNT), "Offset Distance:", whole(&T::GetOFFSET)},
        {"Recorder Type:", coded(&T::GetRECTYPD, &T::GetRECTYP)},
        {"Data Link To Recorder:", coded(&T::GetLINKD, &T::GetLINK)},
        {"System of Measurement:", coded(&T::GetMEASURD, &T::GetMEASUR)},
        {"Ambient Temperature:", whole(&T::GetTEMP)},
        {"Total Curves:", whole(&T::GetTOTCRV)},
        {"Test Comments:", text(&T::GetTSTCOM)},
    };
    double end = row;
    for (const SRow& r : rows) {
        end = PrintField(page, row, 0, r.label, 2, r.value);
        if (r.label2 != nullptr)
            end = std::max(end, PrintField(page, row, 4, r.label2, 6, r.value2));
        row = end + 0.25;
    }
    PrintRule(page, row);
    PrintPageFooter(page);
}

void CVehicleReport::PrintVehicleInformation(const std::shared_ptr<CPage>& page, int index)
{
    const yq::veh::CVehicle* v = At(m_vehicles, index);
    using V = yq::veh::CVehicle;
    auto text = [v](const std::string& (V::*get)() const) { return v ? (v->*get)() : std::string(); };
    auto coded = [v](const std::string& (V::*description)() const, const std::string& (V::*code)() const) {
        return v ? Coded((v->*description)(), (v->*code)()) : std::string();
    };
    auto whole = [v](int (V::*get)() const) { return v ? Whole((v->*get)()) : std::string(); };
    auto real = [v](double (V::*get)() const) { return v ? Real((v->*get)()) : std::string(); };

    double row = PrintPageHead(page, "VEHICLE INFORMATION") + 0.15;
    PrintRule(page, row);
    const std::pair<const char*, std::string> fields[] = {
        {"Vehicle Identificaiton Number:", text(&V::GetVIN)},
        {"Make:", coded(&V::GetMAKED, &V::GetMAKE)},
        {"Model:", coded(&V::GetMODELD, &V::GetMODEL)},
        {"Year:", whole(&V::GetYEAR)},
        {"Test Weight:", whole(&V::GetVEHTWT)},
        {"Engine Type:", coded(&V::GetENGINED, &V::GetENGINE)},
        {"Engine Displacement:", real(&V::GetENGDSP)},
        {"Transmission Type:", coded(&V::GetTRANSMD, &V::GetTRANSM)},
        {"Body Type:", coded(&V::GetBODYD, &V::GetBODY)},
        {"Vehicle Length:", whole(&V::GetVEHLEN)},
        {"Vehicle Width:", whole(&V::GetVEHWID)},
        {"Wheelbase:", whole(&V::GetWHLBAS)},
        {"Vehicle C.G. Distance:", whole(&V::GetVEHCG)},
        {"Steering Column Collapse Mechanism:", coded(&V::GetCOLMECD, &V::GetCOLMEC)},
        {"Steering Column Attachment To Dash:", coded(&V::GetSTRSEPD, &V::GetSTRSEP)},
        {"Vehicle Modification Indicator:", coded(&V::GetMODINDD, &V::GetMODIND)},
        {"Description of Vehicle Modification:", text(&V::GetMODDSC)},
        {"PDOF Angle:", whole(&V::GetPDOF)},
        {"Travel Angle:", whole(&V::GetCRBANG)},
        {"Vehicle Speed:", real(&V::GetVEHSPD)},
        {"Vehicle Damage Index:", text(&V::GetVDI)},
        {"Bumper Engagement:", coded(&V::GetBMPENGD, &V::GetBMPENG)},
        {"Sill Engagement:", coded(&V::GetSILENGD, &V::GetSILENG)},
        {"A-Pillar Engagement", coded(&V::GetAPLENGD, &V::GetAPLENG)},
        {"Total Length of Indentation:", whole(&V::GetLENCNT)},
        {"Maximum Crush Distance:", whole(&V::GetCRHDST)},
    };
    for (const auto& [label, value] : fields)
        row = PrintField(page, row + 0.07, 0, label, 4, value);

    row = PrintLine(page, row + 0.07, 0, kLabel, 12, "Distance Between Center of Damage Area and");
    row = PrintField(page, row, 0, "Center of Gravity Axis:", 4, whole(&V::GetDAMDST));
    row = PrintLine(page, row + 0.07, 0, kLabel, 12, "Damage Profile Distances:");
    // Points 1, 3, 5 on the first row and 2, 4, 6 on the second.
    int (V::*const points[6])() const = {&V::GetDPD1, &V::GetDPD2, &V::GetDPD3,
                                         &V::GetDPD4, &V::GetDPD5, &V::GetDPD6};
    for (int line = 0; line < 2; ++line) {
        const double top = row + 0.05;
        const double columns[3] = {0.5, 3.5, 5.5};
        for (int c = 0; c < 3; ++c) {
            const int point = 2 * c + line; // 0-based
            const std::string label = "Point Number " + std::to_string(point + 1) + ": ";
            row = std::max(row, PrintFieldAfter(page, top, columns[c], label, whole(points[point])));
        }
    }
    row = PrintField(page, row + 0.07, 0, "Angle of Moving Test Cart:", 4, whole(&V::GetCARANG));
    row = PrintField(page, row + 0.07, 0, "Vehicle Orientation on Moving Cart:", 4, whole(&V::GetVEHOR));
    PrintRule(page, row + 0.07);
    PrintPageFooter(page);
}

double CVehicleReport::PrintRestraintBlock(const std::shared_ptr<CPage>& page, double top, int left)
{
    using R = yq::veh::CRestraint;
    const R* sides[2] = {At(m_restraints, left), At(m_restraints, left + 1)};
    const double columns[2] = {0.04, 4.0};
    double row = top;
    for (int line = 0; line < 7; ++line) {
        row += 0.5;
        for (int s = 0; s < 2; ++s) {
            const R* r = sides[s];
            std::string value;
            const char* label = "";
            switch (line) {
            case 0: label = "Vehicle Containing Restraint: "; value = r ? Whole(r->GetVEHNO()) : ""; break;
            case 1: label = "Occupant Seating Postion: "; value = r ? r->GetOCCLOC() : ""; break;
            case 2: label = "Restraint Number: "; value = r ? Whole(r->GetRSTNO()) : ""; break;
            case 3: label = "Restraint Type: "; value = r ? r->GetRSTTYPD() : ""; break;
            case 4: label = "Restraint Mount Position: "; value = r ? r->GetRSTMNTD() : ""; break;
            case 5: label = "Restraint Deployment: "; value = r ? r->GetDEPLOYD() : ""; break;
            default: label = "Restraint Comments: "; value = r ? r->GetRSTCOM() : ""; break;
            }
            // The left restraint's values wrap before the divider, not under the right one's.
            const double margin = page ? page->SetRightMargin(s == 0 ? 3.9 : -1) : 0;
            PrintFieldAfter(page, row, columns[s], label, value);
            if (page && s == 0)
                page->SetRightMargin(margin);
        }
    }
    return row + 0.5;
}

void CVehicleReport::PrintRestraintInformation(const std::shared_ptr<CPage>& page, bool secondBlock, int first)
{
    const double top = PrintPageHead(page, "RESTRAINT INFORMATION") + 0.15;
    double bottom = PrintRestraintBlock(page, top, first);
    if (page) {
        page->Box(top, 0, bottom, kFrameRight, 1, FILL_NONE, LINE_SOLID);
        page->Line(top, 3.96, bottom, 3.96, 1, LINE_SOLID);
    }
    if (secondBlock) {
        bottom = PrintRestraintBlock(page, bottom, first + 2);
        if (page) {
            page->Box(top, 0, bottom, kFrameRight, 1, FILL_NONE, LINE_SOLID);
            page->Line(top, 3.96, bottom, 3.96, 1, LINE_SOLID);
        }
    }
    PrintPageFooter(page);
}

void CVehicleReport::PrintInstrumentationInformation(const std::shared_ptr<CPage>& page, int first, int end)
{
    double row = PrintPageHead(page, "INSTRUMENTATION INFORMATION") + 0.15;
    PrintRule(page, row);
    row += 0.25;
    const std::pair<double, const char*> heads[] = {{0, "Curve"},  {0.6, "Vehicle"}, {1.2, "Sensor"},
                                                    {3.4, "Sensor"}, {4, "Sensor"},    {4.7, "UNITS"},
                                                    {5.2, "Axis"}, {5.5, "Instrumentation"}};
    const std::pair<double, const char*> heads2[] = {{0, "Number"},     {0.6, "Number"}, {1.2, "Type"},
                                                     {3.4, "Loaction"}, {4, "Attachment"}, {4.7, ""},
                                                     {5.2, ""},         {5.5, "Comments"}};
    for (const auto* line : {heads, heads2}) {
        double next = row;
        for (int c = 0; c < 8; ++c)
            next = std::max(next, PrintLine(page, row, line[c].first, kLabel, 10, line[c].second));
        row = next;
    }
    double top = row + 0.15;
    for (int i = std::max(first, 0); i < end && i < m_curveCount; ++i) {
        const yq::veh::CInstrumentation* c = m_instrumentation[static_cast<std::size_t>(i)].get();
        if (c == nullptr)
            continue;
        const double at = top + 0.1;
        const std::pair<double, std::string> cells[] = {
            {0.2, c->GetCurveNumberPadded()}, {0.8, Whole(c->GetVEHNO())},
            {1.2, Coded(c->GetSENTYPD(), c->GetSENTYP())}, {3.4, c->GetSENLOC()},
            {4.0, c->GetSENATT()}, {4.8, c->GetXUNITS()}, {5.2, c->GetAXIS()}};
        // Each cell wraps inside its column, and the row's frame holds the tallest.
        double bottom = at;
        for (std::size_t k = 0; k < std::size(cells); ++k) {
            const double right = (k + 1 < std::size(cells) ? cells[k + 1].first : 5.5) - 0.05;
            bottom = std::max(bottom, PrintCell(page, at, cells[k].first, right, kValue, 10, cells[k].second));
        }
        bottom = std::max(bottom, PrintCell(page, at, 5.5, kFrameRight - 0.05, kComment, 10, c->GetINSCOM())) + 0.1;
        if (page)
            page->Box(top, 0, bottom, kFrameRight, 1, FILL_NONE, LINE_SOLID);
        top = bottom;
    }
    PrintPageFooter(page);
}

} // namespace nestovar
