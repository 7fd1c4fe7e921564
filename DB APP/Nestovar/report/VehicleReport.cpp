// The vehicle test report: loading, the section list and its pages.
#include "DB APP/Nestovar/report/VehicleReport.h"

#include "yqres/print/Page.h"

#include <algorithm>

namespace nestovar {

namespace {

// Loads a vehicle test, lays out its pages and draws each one on request. SetVehicleTest must run
// first: it takes over the record lists and derives the page counts from them. BuildSectionList
// then writes one code for each page, in print order, and AddSection looks a page number up in
// that list and passes the record index to the matching page method. The page methods read records
// through CValuesOf, so a missing record leaves its values empty while the labels still print.
constexpr unsigned kLabel = PT_BOLD;

} // namespace

// The database is set here and not at loading, so the title, cover and end pages can name it even
// when no test has been loaded.
CVehicleReport::CVehicleReport() { SetDatabaseByCode(yq::CDatabase::kVehicle); }

CVehicleReport::~CVehicleReport()
{
    m_vehicles.clear();
    m_restraints.clear();
    m_instrumentation.clear();
    m_test.reset();
    m_vehicleTest.reset();
}

// Takes the test's lists and adds their pages to the report's count. AddPages only ever adds, so a
// second load would count on top of the first.
void CVehicleReport::SetVehicleTest(const std::shared_ptr<yq::CVehicleTest>& test)
{
    // The counts are cleared before the null test, so after a null test no count from an earlier
    // load is left to bring pages into the section list.
    m_cover = m_testInformation = m_vehicleCount = m_restraintCount = m_restraintPages = m_curveCount =
        m_curvePages = 0;
    if (!test)
        return;
    m_vehicleTest = test;
    m_test = test->GetTest();
    // Without the test record the cover and the information page are left out, but vehicles,
    // restraints and curves are still loaded and counted.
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
    // Restraints share pages, four on each, whereas a vehicle has a page to itself: five
    // restraints take 2 pages.
    m_restraintPages = PagesFor(m_restraintCount, kRestraintsPerPage);
    AddPages(m_restraintPages);
    m_instrumentation = test->GetInstrumentationList();
    m_curveCount = static_cast<int>(m_instrumentation.size());
    m_curvePages = PagesFor(m_curveCount, kCurvesPerPage);
    AddPages(m_curvePages);
}

// A code's position in the list is its page number, so the order here is the order of printing. A
// test with its record, 2 vehicles, 5 restraints and no curves gives 100, 200, 300, 400, 401, 500,
// 501, 700.
void CVehicleReport::BuildSectionList()
{
    // Emptying the list first lets it be rebuilt without doubling its pages.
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
    // The title and end codes are added whatever was loaded, and AddFixedPages counts these two.
    // In the example above, loading counts 6 pages and the fixed 2 make the 8 codes of the list.
    AddSectionCode("700");
}

// Draws one page of the list. A number outside the list draws nothing, and the range checks on the
// index below also stop the -1 of a code that could not be read.
void CVehicleReport::AddSection(const std::shared_ptr<CPage>& page, int pageNumber)
{
    SSection section;
    if (!SectionOfPage(pageNumber, section))
        return;
    // The index picks a vehicle, a restraint page or a curve page; the single pages carry index 0
    // and ignore it.
    const int i = section.index;
    switch (section.digit) {
    case '1':
        PrintTitlePage(page);
        break;
    case '2':
        if (m_test) {
            // The line owns copies of the record's texts and lives until the cover page is
            // printed, so passing its address is sound.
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
        // A page holds two blocks of two restraints, and the second is wanted only if a third
        // restraint falls on this page. With 7 restraints, page index 1 starts at restraint 4 and
        // 7 > 6 asks for the second block; with 6 restraints 6 > 6 fails and one block is printed.
        break;
    case '6':
        // The end is exclusive and held to the curve count, because the last page may be only
        // partly filled.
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
    using T = yq::veh::CTest;
    // The wrapper keeps a bare pointer; m_test owns the record for as long as the page is being
    // drawn.
    const CValuesOf<T> t(m_test.get());
    double row = PrintPageHead(page, "TEST INFORMATION") + 0.5;
    PrintRule(page, row);
    // Rows print in the order listed. An entry with only two texts leaves label2 null, and
    // PrintInfoRows then skips the second pair. The test number comes from the report's chosen
    // number, not from the record.
    const SInfoRow rows[] = {
        {"Test Title:", t.Text(&T::GetTITLE)},
        {"Test Date:", t.Date(&T::GetTSTDAT), "Test Reference Number:", t.Text(&T::GetTSTREF)},
        {"Test Number:", TestNumberText(), "Contract Number:", t.Text(&T::GetCONNO)},
        {"Test Performer:", t.Coded(&T::GetTSTPRFD, &T::GetTSTPRF)},
        {"Test Configuration:", t.Coded(&T::GetTSTCFND, &T::GetTSTCFN)},
        {"Test Type:", t.Coded(&T::GetTSTTYPD, &T::GetTSTTYP)},
        {"Test Objectives:", t.Text(&T::GetTSTOBJ)},
        {"Closing Speed:", t.Real(&T::GetCLSSPD), "Impact Angle:", t.Whole(&T::GetIMPANG)},
        {"Test Track Surface:", t.Coded(&T::GetTKSURFD, &T::GetTKSURF), "Test Track Conditions:",
         t.Coded(&T::GetTKCONDD, &T::GetTKCOND)},
        {"Impact Point:", t.Whole(&T::GetIMPPNT), "Offset Distance:", t.Whole(&T::GetOFFSET)},
        {"Recorder Type:", t.Coded(&T::GetRECTYPD, &T::GetRECTYP)},
        {"Data Link To Recorder:", t.Coded(&T::GetLINKD, &T::GetLINK)},
        {"System of Measurement:", t.Coded(&T::GetMEASURD, &T::GetMEASUR)},
        {"Ambient Temperature:", t.Whole(&T::GetTEMP)},
        {"Total Curves:", t.Whole(&T::GetTOTCRV)},
        {"Test Comments:", t.Text(&T::GetTSTCOM)},
    };
    row = PrintInfoRows(page, row + 0.25, rows, 2, 4, 6) + 0.25;
    PrintRule(page, row);
    PrintPageFooter(page);
}

void CVehicleReport::PrintVehicleInformation(const std::shared_ptr<CPage>& page, int index)
{
    using V = yq::veh::CVehicle;
    // RecordAt answers null for an index outside the list, and v then gives empty texts for all
    // its fields.
    const CValuesOf<V> v(RecordAt(m_vehicles, index));
    double row = PrintPageHead(page, "VEHICLE INFORMATION") + 0.15;
    PrintRule(page, row);
    // No entry names a gap, so each row stands the default 0.07 below the one before.
    const SField fields[] = {
        {"Vehicle Identificaiton Number:", v.Text(&V::GetVIN)},
        {"Make:", v.Coded(&V::GetMAKED, &V::GetMAKE)},
        {"Model:", v.Coded(&V::GetMODELD, &V::GetMODEL)},
        {"Year:", v.Whole(&V::GetYEAR)},
        {"Test Weight:", v.Whole(&V::GetVEHTWT)},
        {"Engine Type:", v.Coded(&V::GetENGINED, &V::GetENGINE)},
        {"Engine Displacement:", v.Real(&V::GetENGDSP)},
        {"Transmission Type:", v.Coded(&V::GetTRANSMD, &V::GetTRANSM)},
        {"Body Type:", v.Coded(&V::GetBODYD, &V::GetBODY)},
        {"Vehicle Length:", v.Whole(&V::GetVEHLEN)},
        {"Vehicle Width:", v.Whole(&V::GetVEHWID)},
        {"Wheelbase:", v.Whole(&V::GetWHLBAS)},
        {"Vehicle C.G. Distance:", v.Whole(&V::GetVEHCG)},
        {"Steering Column Collapse Mechanism:", v.Coded(&V::GetCOLMECD, &V::GetCOLMEC)},
        {"Steering Column Attachment To Dash:", v.Coded(&V::GetSTRSEPD, &V::GetSTRSEP)},
        {"Vehicle Modification Indicator:", v.Coded(&V::GetMODINDD, &V::GetMODIND)},
        {"Description of Vehicle Modification:", v.Text(&V::GetMODDSC)},
        {"PDOF Angle:", v.Whole(&V::GetPDOF)},
        {"Travel Angle:", v.Whole(&V::GetCRBANG)},
        {"Vehicle Speed:", v.Real(&V::GetVEHSPD)},
        {"Vehicle Damage Index:", v.Text(&V::GetVDI)},
        {"Bumper Engagement:", v.Coded(&V::GetBMPENGD, &V::GetBMPENG)},
        {"Sill Engagement:", v.Coded(&V::GetSILENGD, &V::GetSILENG)},
        {"A-Pillar Engagement", v.Coded(&V::GetAPLENGD, &V::GetAPLENG)},
        {"Total Length of Indentation:", v.Whole(&V::GetLENCNT)},
        {"Maximum Crush Distance:", v.Whole(&V::GetCRHDST)},
    };
    row = PrintFields(page, row, fields, 0, 4);

    // This label is too long for one row beside its value. Its first half prints alone, and the
    // second half follows with no gap added, so the two read as one label with the value beside
    // the second.
    row = PrintLine(page, row + 0.07, 0, kLabel, 12, "Distance Between Center of Damage Area and");
    row = PrintField(page, row, 0, "Center of Gravity Axis:", 4, v.Whole(&V::GetDAMDST));
    row = PrintLine(page, row + 0.07, 0, kLabel, 12, "Damage Profile Distances:");
    // Points 1, 3, 5 on the first row and 2, 4, 6 on the second.
    int (V::*const points[6])() const = {&V::GetDPD1, &V::GetDPD2, &V::GetDPD3,
                                         &V::GetDPD4, &V::GetDPD5, &V::GetDPD6};
    for (int line = 0; line < 2; ++line) {
        // The row is fixed before the inner loop because row itself moves as the points print; all
        // three must start level.
        const double top = row + 0.05;
        const double columns[3] = {0.5, 3.5, 5.5};
        for (int c = 0; c < 3; ++c) {
            const int point = 2 * c + line; // 0-based
            const std::string label = "Point Number " + std::to_string(point + 1) + ": ";
            row = std::max(row, PrintFieldAfter(page, top, columns[c], label, v.Whole(points[point])));
        }
    }
    row = PrintField(page, row + 0.07, 0, "Angle of Moving Test Cart:", 4, v.Whole(&V::GetCARANG));
    row = PrintField(page, row + 0.07, 0, "Vehicle Orientation on Moving Cart:", 4, v.Whole(&V::GetVEHOR));
    PrintRule(page, row + 0.07);
    PrintPageFooter(page);
}

// Prints two neighbouring restraints side by side, left and left + 1, and answers the bottom that
// the next block or the frame starts from. With an odd number of restraints the last right-hand
// side shows its labels with empty values.
double CVehicleReport::PrintRestraintBlock(const std::shared_ptr<CPage>& page, double top, int left)
{
    using R = yq::veh::CRestraint;
    const CValuesOf<R> l(RecordAt(m_restraints, left));
    const CValuesOf<R> r(RecordAt(m_restraints, left + 1));
    const SPairRow rows[] = {
        {"Vehicle Containing Restraint: ", l.Whole(&R::GetVEHNO), r.Whole(&R::GetVEHNO)},
        {"Occupant Seating Postion: ", l.Text(&R::GetOCCLOC), r.Text(&R::GetOCCLOC)},
        {"Restraint Number: ", l.Whole(&R::GetRSTNO), r.Whole(&R::GetRSTNO)},
        {"Restraint Type: ", l.Text(&R::GetRSTTYPD), r.Text(&R::GetRSTTYPD)},
        {"Restraint Mount Position: ", l.Text(&R::GetRSTMNTD), r.Text(&R::GetRSTMNTD)},
        {"Restraint Deployment: ", l.Text(&R::GetDEPLOYD), r.Text(&R::GetDEPLOYD)},
        {"Restraint Comments: ", l.Text(&R::GetRSTCOM), r.Text(&R::GetRSTCOM)},
    };
    // The left restraint's values wrap before the divider, not under the right one's.
    return PrintPairBlock(page, top, rows, 3.9);
}

// Stacks one or two blocks under the page head; first is the 0-based index of the page's first
// restraint.
void CVehicleReport::PrintRestraintInformation(const std::shared_ptr<CPage>& page, bool secondBlock, int first)
{
    const double top = PrintPageHead(page, "RESTRAINT INFORMATION") + 0.15;
    double bottom = PrintRestraintBlock(page, top, first);
    PrintPairFrame(page, top, bottom);
    if (secondBlock) {
        // The second block starts at the bottom of the first, which may lie lower than usual if a
        // value wrapped.
        bottom = PrintRestraintBlock(page, bottom, first + 2);
        // This frame again starts at the page's top and encloses both blocks; the bottom edge of
        // the first frame stays as the line between them.
        PrintPairFrame(page, top, bottom);
    }
    PrintPageFooter(page);
}

// Draws the curves from first up to but not including end, one framed row each, under a head of
// two lines.
void CVehicleReport::PrintInstrumentationInformation(const std::shared_ptr<CPage>& page, int first, int end)
{
    double row = PrintPageHead(page, "INSTRUMENTATION INFORMATION") + 0.15;
    PrintRule(page, row);
    row += 0.25;
    const SCell heads[] = {{0, "Curve"}, {0.6, "Vehicle"}, {1.2, "Sensor"}, {3.4, "Sensor"},
                           {4, "Sensor"}, {4.7, "UNITS"}, {5.2, "Axis"}, {5.5, "Instrumentation"}};
    const SCell heads2[] = {{0, "Number"}, {0.6, "Number"}, {1.2, "Type"}, {3.4, "Loaction"},
                            {4, "Attachment"}, {4.7, ""}, {5.2, ""}, {5.5, "Comments"}};
    // The inner call prints the upper line of heads and its answer is the row of the lower line,
    // so each column's two words stand one above the other.
    row = PrintHeadRow(page, PrintHeadRow(page, row, heads, 10), heads2, 10);
    double top = row + 0.15;
    // Both ends are also held to the list here, so the subscript below stays in range whatever the
    // caller passes.
    for (int i = std::max(first, 0); i < end && i < m_curveCount; ++i) {
        const yq::veh::CInstrumentation* c = m_instrumentation[static_cast<std::size_t>(i)].get();
        // An empty entry is skipped without moving top, so it leaves no blank frame between its
        // neighbours.
        if (c == nullptr)
            continue;
        const SCell cells[] = {{0.2, c->GetCurveNumberPadded()}, {0.8, Whole(c->GetVEHNO())},
                               {1.2, Coded(c->GetSENTYPD(), c->GetSENTYP())}, {3.4, c->GetSENLOC()},
                               {4.0, c->GetSENATT()}, {4.8, c->GetXUNITS()}, {5.2, c->GetAXIS()}};
        // Each frame's bottom becomes the next one's top. The comment column at 5.5 also ends the
        // axis cell, which starts at 5.2 and may run to 5.45.
        top = PrintTableRow(page, top, cells, 5.5, c->GetINSCOM(), 10);
    }
    PrintPageFooter(page);
}

} // namespace nestovar
