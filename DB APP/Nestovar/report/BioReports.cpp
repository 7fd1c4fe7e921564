// The biomechanics test report: loading, the section list and its pages.
#include "DB APP/Nestovar/report/BioReports.h"

#include "yqres/print/Page.h"

#include <algorithm>

namespace nestovar {

// Lays out the printed report of one biomechanics test: first a count of pages, then a list of
// section codes, then the pages themselves. SetBioTest takes the records and sets flags and page
// counts, BuildSectionList turns these into codes, and AddSection maps a page number back to a
// code and picks the print method. All three must see the same flags and lists, so the order is
// SetExtraComments, SetBioTest, BuildSectionList, then AddSection. The print methods only read the
// loaded state and hand a running vertical position from one call to the next.
CBioReports::CBioReports() { SetDatabaseByCode(yq::CDatabase::kBiomechanics); }

// Gives up only this report's share of each record, so a test held elsewhere lives on. The records
// go before m_bioTest, the object they were read from.
CBioReports::~CBioReports()
{
    m_restraints.clear();
    m_instrumentation.clear();
    m_extraComments.clear();
    m_dummyOccupant.reset();
    m_biologicalOccupant.reset();
    m_test.reset();
    m_bioTest.reset();
}

void CBioReports::SetExtraComments(const std::string& comments)
{
    m_extraComments = comments;
    // Three places must agree on this flag: the page SetBioTest counts, the "900" code, and what
    // AddSection prints for digit 8. Going from no text to some text after the list is built would
    // turn its "800" page into the comments page and leave no end page.
    m_hasExtraComments = !comments.empty();
}

// With a test record, both occupants, 8 restraints, 40 curves and extra comments the steps add 2 +
// 2 + 2 + 2 + 1 = 9 pages. The title and end pages are not counted here; the caller follows up
// with AddFixedPages.
void CBioReports::SetBioTest(const std::shared_ptr<yq::CBioTest>& test)
{
    // The cover and test information flags are set below only when there is a test record, so
    // without this they would keep the value of an earlier load.
    m_cover = m_testInformation = m_biological = m_dummy = m_restraintCount = m_restraintPages = m_curveCount =
        m_curvePages = 0;
    if (test) {
        m_bioTest = test;
        m_test = test->GetTest();
        if (m_test) {
            SetTestReference(m_test->GetTSTREF());
            m_cover = m_testInformation = 1;
            AddPages(2);
        }
        m_biologicalOccupant = test->GetBiologicalOccupant();
        m_biological = m_biologicalOccupant ? 1 : 0;
        m_dummyOccupant = test->GetDummyOccupant();
        m_dummy = m_dummyOccupant ? 1 : 0;
        // The 0 or 1 flags double as page counts: a test with only a dummy occupant adds one page.
        AddPages(m_biological + m_dummy);
        m_restraints = test->GetRestraints();
        m_restraintCount = static_cast<int>(m_restraints.size());
        m_restraintPages = PagesFor(m_restraintCount, kRestraintsPerPage);
        AddPages(m_restraintPages);
        m_instrumentation = test->GetInstrumentationList();
        m_curveCount = static_cast<int>(m_instrumentation.size());
        m_curvePages = PagesFor(m_curveCount, kCurvesPerPage);
        AddPages(m_curvePages);
    }
    if (m_hasExtraComments)
        AddPages(1);
}

// The order of the calls is the page order, and the codes must match the pages SetBioTest counted.
// Its 9-page example gives eleven codes: five from "100" to "500", two with digit 6, two with
// digit 7, "800" and "900"; the two more are the title and end pages.
void CBioReports::BuildSectionList()
{
    ClearSections();
    AddSectionCode("100");
    if (m_cover == 1)
        AddSectionCode("200");
    if (m_testInformation == 1)
        AddSectionCode("300");
    if (m_biological == 1)
        AddSectionCode("400");
    if (m_dummy == 1)
        AddSectionCode("500");
    if (!m_restraints.empty())
        AddSectionCodes('6', m_restraintPages);
    if (!m_instrumentation.empty())
        AddSectionCodes('7', m_curvePages);
    AddSectionCode("800");
    if (m_hasExtraComments)
        AddSectionCode("900");
}

void CBioReports::AddSection(const std::shared_ptr<CPage>& page, int pageNumber)
{
    SSection section;
    if (!SectionOfPage(pageNumber, section))
        return;
    // The index counts from 0 within one digit, so the second restraint page has i = 1 and starts
    // at restraint 4.
    const int i = section.index;
    switch (section.digit) {
    case '1':
        PrintTitlePage(page);
        break;
    case '2':
        if (m_test) {
            // The line is a local passed by address, so the pointer is good only until
            // PrintCoverPage returns.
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
        PrintBiologicalOccupantInformation(page);
        break;
    case '5':
        PrintDummyOccupantInformation(page);
        break;
    // The last argument asks for a second block only if the page has a third restraint. With 7
    // restraints, page i = 1 starts at 4 and 7 > 6 adds the block of restraint 6; with 6
    // restraints, 6 > 6 is false and only 4 and 5 are printed.
    case '6':
        // Every restraint page of the list: four restraints from 4 i.
        if (i >= 0 && i < m_restraintPages)
            PrintRestraintInformation(page, kRestraintsPerPage * i, m_restraintCount > kRestraintsPerPage * i + 2);
        break;
    // The end is cut to the list: with 41 curves, page i = 2 runs from 40 to min(60, 41) = 41 and
    // so has one row.
    case '7':
        if (i >= 0 && i < m_curvePages)
            PrintInstrumentationInformation(page, kCurvesPerPage * i,
                                            std::min(kCurvesPerPage * (i + 1), m_curveCount));
        break;
    case '8':
        if (m_hasExtraComments)
            PrintExtraComments(page);
        else
            PrintEndPage(page);
        break;
    case '9':
        if (m_hasExtraComments)
            PrintEndPage(page);
        break;
    default:
        break;
    }
}

// Reads the type from the test record, not from an occupant record, so both occupant pages show
// the same value.
std::string CBioReports::OccupantType() const
{
    return CValuesOf<yq::bio::CTest>(m_test.get()).Coded(&yq::bio::CTest::GetOCCTYPD, &yq::bio::CTest::GetOCCTYP);
}

void CBioReports::PrintTestInformation(const std::shared_ptr<CPage>& page)
{
    using T = yq::bio::CTest;
    const CValuesOf<T> t(m_test.get());
    // The row is the running vertical position: a print call answers where it ended, and the next
    // one starts there plus a gap.
    double row = PrintPageHead(page, "TEST INFORMATION") + 0.5;
    PrintRule(page, row);
    const SInfoRow rows[] = {
        {"Test Title:", t.Text(&T::GetTITLE)},
        {"Test Date:", t.Date(&T::GetTSTDAT), "Test Reference Number:", t.Text(&T::GetTSTREF)},
        {"Test Number:", TestNumberText(), "Contract Number:", t.Text(&T::GetCONNO)},
        {"Test Performer:", t.Coded(&T::GetTSTPRFD, &T::GetTSTPRF)},
        {"Test Configuration:", t.Coded(&T::GetTSTCFND, &T::GetTSTCFN)},
        {"Test Objectives:", t.Text(&T::GetTSTOBJ)},
        {"Closing Speed:", t.Real(&T::GetCLSSPD), "Impact Angle:", t.Whole(&T::GetIMPANG)},
        {"Recorder Type:", t.Coded(&T::GetRECTYPD, &T::GetRECTYP)},
        {"Data Link To Recorder:", t.Coded(&T::GetLINKD, &T::GetLINK)},
        {"Ambient Temperature:", t.Whole(&T::GetTEMP)},
        {"Total Curves:", t.Whole(&T::GetTOTCRV)},
        {"Test Comments:", t.Text(&T::GetTSTCOM)},
    };
    row = PrintInfoRows(page, row + 0.25, rows, 2, 3.5, 5.5) + 0.25;
    PrintRule(page, row);
    PrintPageFooter(page);
}

void CBioReports::PrintBiologicalOccupantInformation(const std::shared_ptr<CPage>& page)
{
    using B = yq::bio::CBiologicalOccupant;
    const CValuesOf<B> b(m_biologicalOccupant.get());
    const double row = PrintPageHead(page, "BIOLOGICAL OCCUPANT INFORMATION") + 0.15;
    PrintRule(page, row);
    // Coded takes the description getter first and the code getter second; swapping them would
    // favour the code over the description.
    const SField fields[] = {
        {"Test Number:", TestNumberText()},
        {"Occupant Location:", b.Coded(&B::GetBOCCLOCD, &B::GetBOCCLOC)},
        {"Occupant Type:", OccupantType()},
        {"Occupant Sex:", b.Coded(&B::GetBOCCSEXD, &B::GetBOCCSEX)},
        {"Seat Position:", b.Coded(&B::GetBSEPOSND, &B::GetBSEPOSN)},
        {"Occupant Commentary:", b.Text(&B::GetBOCCOM)},
    };
    PrintRule(page, PrintFields(page, row, fields, 0, 2) + 0.07);
    PrintPageFooter(page);
}

void CBioReports::PrintDummyOccupantInformation(const std::shared_ptr<CPage>& page)
{
    using D = yq::bio::CDummyOccupant;
    const CValuesOf<D> d(m_dummyOccupant.get());
    const double row = PrintPageHead(page, "DUMMY OCCUPANT INFORMATION") + 0.15;
    PrintRule(page, row);
    // The array order is the print order. PrintFields gets no separate count, so a new entry needs
    // no other change here.
    const SField fields[] = {
        {"Test Number:", TestNumberText()},
        {"Occupant Location:", d.Coded(&D::GetDOCCLOCD, &D::GetDOCCLOC)},
        {"Occupant Type:", OccupantType()},
        {"Occupant Sex:", d.Coded(&D::GetDOCCSEXD, &D::GetDOCCSEX)},
        {"Seat Position:", d.Coded(&D::GetDSEPOSND, &D::GetDSEPOSN)},
        {"Head Injury Criterion:", d.Whole(&D::GetHIC)},
        {"Lower Boundary of HIC Time Interval::", d.Real(&D::GetT1)},
        {"Upper Boundary of HIC Time Interval:", d.Real(&D::GetT2)},
        {"Thorax Region Peak Acceleration:", d.Real(&D::GetCLIP3M)},
        {"Left Femur Peak Load:", d.Whole(&D::GetLFEM)},
        {"Right Femur Peak Load:", d.Whole(&D::GetRFEM)},
        {"Chest Severity Index:", d.Whole(&D::GetCSI)},
        {"Lap Belt Peak Load:", d.Whole(&D::GetLBELT)},
        {"Shoulder Belt Peak Load:", d.Whole(&D::GetSBELT)},
        {"Thoracic Trauma Index:", d.Real(&D::GetTTI)},
        {"Pelvic G's:", d.Real(&D::GetPELVG)},
        {"Method of Calibration:", d.Coded(&D::GetMTHCALD, &D::GetMTHCAL)},
        {"Dummy Size Percentile:", d.Coded(&D::GetDUMSIZD, &D::GetDUMSIZ)},
        {"Dummy Manufacturer and Serial#:", d.Text(&D::GetDUMMAN)},
        {"Dummy Modification:", d.Text(&D::GetDUMMOD)},
        {"Dummy Description:", d.Text(&D::GetDUMDSC)},
        {"Occupant Commentary:", d.Text(&D::GetDOCCOM)},
    };
    PrintRule(page, PrintFields(page, row, fields, 0, 3) + 0.07);
    PrintPageFooter(page);
}

double CBioReports::PrintRestraintBlock(const std::shared_ptr<CPage>& page, double top, int left)
{
    using R = yq::bio::CRestraint;
    const CValuesOf<R> l(RecordAt(m_restraints, left));
    // With an odd number of restraints this index lies past the end of the list: of 7 restraints,
    // the last block asks for 6 and 7, and the right side stays empty beside the shared labels.
    const CValuesOf<R> r(RecordAt(m_restraints, left + 1));
    const SPairRow rows[] = {
        {"Restraint Number: ", l.Whole(&R::GetRSTNO), r.Whole(&R::GetRSTNO)},
        {"Restraint Type: ", l.Coded(&R::GetRSTTYPD, &R::GetRSTTYP), r.Coded(&R::GetRSTTYPD, &R::GetRSTTYP)},
        {"Restraint Mount Position: ", l.Coded(&R::GetRSTMNTD, &R::GetRSTMNT),
         r.Coded(&R::GetRSTMNTD, &R::GetRSTMNT)},
        {"Restraint Deployment: ", l.Coded(&R::GetDEPLOYD, &R::GetDEPLOY), r.Coded(&R::GetDEPLOYD, &R::GetDEPLOY)},
        {"Restraint Comments: ", l.Text(&R::GetRSTCOM), r.Text(&R::GetRSTCOM)},
    };
    // The left restraint's values wrap within the left half.
    return PrintPairBlock(page, top, rows, 3.8);
}

void CBioReports::PrintRestraintInformation(const std::shared_ptr<CPage>& page, int first, bool secondBlock)
{
    const double top = PrintPageHead(page, "RESTRAINT INFORMATION") + 0.15;
    double bottom = PrintRestraintBlock(page, top, first);
    PrintPairFrame(page, top, bottom);
    if (secondBlock) {
        // The second block starts at the bottom of the first. The frame after it is drawn from the
        // original top again, so it encloses both blocks.
        bottom = PrintRestraintBlock(page, bottom, first + 2);
        PrintPairFrame(page, top, bottom);
    }
    PrintPageFooter(page);
}

void CBioReports::PrintInstrumentationInformation(const std::shared_ptr<CPage>& page, int first, int end)
{
    const double rule = PrintPageHead(page, "INSTRUMENTATION INFORMATION") + 0.15;
    PrintRule(page, rule);
    const SCell heads[] = {{0, "Curve"},  {0.6, "Sensor"}, {2.8, "Sensor"}, {3.5, "Sensor"},
                           {4.3, "UNITS"}, {4.9, "Axis"},   {5.5, "Instrumentation"}};
    const SCell heads2[] = {{0, "Number"}, {0.6, "Type"}, {2.8, "Loaction"}, {3.5, "Attachment"},
                            {4.3, ""},     {4.9, ""},     {5.5, "Comments"}};
    // The inner call runs first, and the row it answers places the second heading line.
    double top = PrintHeadRow(page, PrintHeadRow(page, rule + 0.25, heads, 10), heads2, 10) + 0.15;
    // Starting at 0 or above keeps a negative number from becoming a huge index in the cast below.
    // The check against m_curveCount holds even if a caller passes too large an end.
    for (int i = std::max(first, 0); i < end && i < m_curveCount; ++i) {
        const yq::bio::CInstrumentation* c = m_instrumentation[static_cast<std::size_t>(i)].get();
        // Pages are cut by list position, so a null entry leaves its page one row short and later
        // curves do not move up.
        if (c == nullptr)
            continue;
        const SCell cells[] = {{0.2, c->GetCurveNumberPadded()}, {0.6, Coded(c->GetSENTYPD(), c->GetSENTYP())},
                               {2.8, c->GetSENLOC()},            {3.5, c->GetSENATT()},
                               {4.4, c->GetXUNITS()},            {5.0, c->GetAXIS()}};
        // The comments go in apart from the other cells, and their 5.5 must match the "Comments"
        // heading above to stay in its column.
        top = PrintTableRow(page, top, cells, 5.5, c->GetINSCOM(), 8);
    }
    PrintPageFooter(page);
}

void CBioReports::PrintExtraComments(const std::shared_ptr<CPage>& page)
{
    const double rule = PrintPageHead(page, "EXTRA COMMENTS") + 0.15;
    PrintRule(page, rule);
    // The lower rule is placed from the row PrintLine answers, so it follows the end of the text.
    const double end = PrintLine(page, rule + 0.25, 0, PT_BOLD, 10, m_extraComments);
    PrintRule(page, end + 0.25);
    PrintPageFooter(page);
}

} // namespace nestovar
