// The component test report: loading, the section list and its pages.
#include "DB APP/Nestovar/report/CompReport.h"

#include "yqres/print/Page.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace nestovar {

namespace {

// A real number as a text stream writes it by default: up to six significant digits, "3", "12.5".
std::string StreamReal(double value)
{
    std::ostringstream text;
    // The classic locale fixes the decimal point and leaves out digit grouping, whatever global
    // locale the program has set.
    text.imbue(std::locale::classic());
    // Default formatting drops trailing zeros and turns to an exponent for large values: 12.50
    // gives "12.5" and 1234567 gives "1.23457e+06".
    text << value;
    return text.str();
}

} // namespace

CCompReport::CCompReport() { SetDatabaseByCode(yq::CDatabase::kComponent); }

// The record lists and the test record are released before m_componentTest, which supplied them.
// Only this report's shared ownership ends here.
CCompReport::~CCompReport()
{
    m_vehicles.clear();
    m_components.clear();
    m_configurations.clear();
    m_instrumentation.clear();
    m_test.reset();
    m_componentTest.reset();
}

// With a test record, 2 vehicles, 3 components, 1 configuration and 40 curves the steps add 2 + 6
// + 2 = 10 pages. The title and end pages are left to AddFixedPages, which the caller runs
// afterwards.
void CCompReport::SetComponentTest(const std::shared_ptr<yq::CComTest>& test)
{
    if (!test) {
        // These counts are also the upper bounds AddSection checks, so at zero no vehicle,
        // component, configuration or curve page is printed.
        m_cover = m_testInformation = m_vehicleCount = m_componentCount = m_configurationCount = m_curveCount =
            m_curvePages = 0;
        return;
    }
    m_componentTest = test;
    m_test = test->GetTest();
    // The reference is read through m_test, so it can be set only when the test has a record.
    if (m_test)
        SetTestReference(m_test->GetTSTREF());
    m_cover = m_testInformation = m_test ? 1 : 0;
    if (m_test)
        AddPages(2);
    m_vehicles = test->GetVehicles();
    m_vehicleCount = static_cast<int>(m_vehicles.size());
    m_components = test->GetComponents();
    m_componentCount = static_cast<int>(m_components.size());
    m_configurations = test->GetConfigurations();
    m_configurationCount = static_cast<int>(m_configurations.size());
    // Each list entry takes one page, a null entry too: its page shows the labels with empty
    // values. Skipping null entries here would put the count out of step with the section list.
    AddPages(m_vehicleCount + m_componentCount + m_configurationCount);
    m_instrumentation = test->GetInstrumentationList();
    m_curveCount = static_cast<int>(m_instrumentation.size());
    if (!m_instrumentation.empty()) {
        m_curvePages = PagesFor(m_curveCount, kCurvesPerPage);
        AddPages(m_curvePages);
    }
}

// Codes go in page order and must agree with the pages SetComponentTest counted. The 10-page
// example there gives twelve codes: "100", "200", "300", two for vehicles, three for components,
// one for the configuration, two for curves and "800".
void CCompReport::BuildSectionList()
{
    ClearSections();
    AddSectionCode("100");
    if (m_cover == 1)
        AddSectionCode("200");
    if (m_testInformation == 1)
        AddSectionCode("300");
    if (!m_vehicles.empty())
        AddSectionCodes('4', m_vehicleCount);
    if (!m_components.empty())
        AddSectionCodes('5', m_componentCount);
    if (!m_configurations.empty())
        AddSectionCodes('6', m_configurationCount);
    if (!m_instrumentation.empty())
        AddSectionCodes('7', m_curvePages);
    // There is no comments page in this report, so "800" is the end page in every list.
    AddSectionCode("800");
}

void CCompReport::AddSection(const std::shared_ptr<CPage>& page, int pageNumber)
{
    SSection section;
    if (!SectionOfPage(pageNumber, section))
        return;
    // The index counts from 0 within one digit. With both test pages, 2 vehicles and 3 components,
    // pages 4 and 5 are vehicles and 6 to 8 components, so page 7 has digit 5 and i = 1, the
    // second component.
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
        // The section list was built earlier, so the index is checked against the present count
        // before it picks a record. The cases below do the same with their own counts.
        if (i >= 0 && i < m_vehicleCount)
            PrintVehicleInformation(page, i);
        break;
    case '5':
        if (i >= 0 && i < m_componentCount)
            PrintComponentInformation(page, i);
        break;
    case '6':
        if (i >= 0 && i < m_configurationCount)
            PrintConfigurationInformation(page, i);
        break;
    case '7':
        // With 25 curves, page i = 1 runs from 20 to min(40, 25) = 25 and so has five rows.
        if (i >= 0 && i < m_curvePages)
            PrintInstrumentationInformation(page, kCurvesPerPage * i,
                                            std::min(kCurvesPerPage * (i + 1), m_curveCount));
        break;
    case '8':
        PrintEndPage(page);
        break;
    default:
        break;
    }
}

void CCompReport::PrintTestInformation(const std::shared_ptr<CPage>& page)
{
    using T = yq::com::CTest;
    // The record pointer may be null, so the rows take their test values through this wrapper and
    // do not touch m_test directly.
    const CValuesOf<T> t(m_test.get());
    double row = PrintPageHead(page, "TEST INFORMATION") + 0.5;
    PrintRule(page, row);
    // A row of four entries sets two label and value pairs side by side, as with the date and the
    // reference number; a row of two has one pair.
    const SInfoRow rows[] = {
        {"Test Title:", t.Text(&T::GetTITLE)},
        {"Test Date:", t.Date(&T::GetTSTDAT), "Test Reference Number:", t.Text(&T::GetTSTREF)},
        {"Test Number:", TestNumberText(), "Contract Number:", t.Text(&T::GetCONNO)},
        {"Test Performer:", t.Coded(&T::GetTSTPRFD, &T::GetTSTPRF)},
        {"Test Type", t.Coded(&T::GetTSTTYPD, &T::GetTSTTYP)},
        {"Test Objectives:", t.Text(&T::GetTSTOBJ)},
        {"Ambient Temperature:", t.Whole(&T::GetTEMP)},
        {"Total Curves:", t.Whole(&T::GetTOTCRV)},
        {"Test Comments:", t.Text(&T::GetTSTCOM)},
    };
    row = PrintInfoRows(page, row + 0.25, rows, 2.0, 3.5, 5.5) + 0.25;
    PrintRule(page, row);
    PrintPageFooter(page);
}

// Gives the record pages and the curve page the same start. The answer is the row of the rule
// itself, so a caller that wants a gap below it adds its own, as the curve page does with 0.25.
double CCompReport::PrintRecordHead(const std::shared_ptr<CPage>& page, const char* title)
{
    const double row = PrintPageHead(page, title) + 0.15;
    PrintRule(page, row);
    return row;
}

void CCompReport::PrintVehicleInformation(const std::shared_ptr<CPage>& page, int index)
{
    using V = yq::com::CVehicle;
    // The index is a position in m_vehicles, from 0. It is not the vehicle number, which is read
    // from the record and printed as the first field.
    const CValuesOf<V> v(RecordAt(m_vehicles, index));
    const double row = PrintRecordHead(page, "VEHICLE INFORMATION");
    const SField fields[] = {
        {"Vehicle Number:", v.Whole(&V::GetVEHNO)},
        {"Make:", v.Coded(&V::GetMAKED, &V::GetMAKE)},
        {"Model:", v.Coded(&V::GetMODELD, &V::GetMODEL)},
        {"Year:", v.Whole(&V::GetYEAR)},
        {"ZORVA Number:", v.Text(&V::GetZORVANO)},
        {"Body Type:", v.Coded(&V::GetBODYD, &V::GetBODY)},
        {"Vehicle Identificaiton Number:", v.Text(&V::GetVIN)},
        {"Crash Test Indicator:", v.Coded(&V::GetCRTESTD, &V::GetCRTEST)},
        {"Vehicle Comments:", v.Text(&V::GetVEHCOM)},
    };
    // The closing rule is placed from the row PrintFields answers, so it follows the last field.
    PrintRule(page, PrintFields(page, row, fields, 0, 2.5) + 0.07);
    PrintPageFooter(page);
}

void CCompReport::PrintComponentInformation(const std::shared_ptr<CPage>& page, int index)
{
    using C = yq::com::CComponent;
    const CValuesOf<C> c(RecordAt(m_components, index));
    const double row = PrintRecordHead(page, "COMPONENT INFORMATION");
    // The first field is the vehicle number stored in the component record. It ties the component
    // to its vehicle and is not an index into m_vehicles.
    const SField fields[] = {
        {"Vehicle Containing Component:", c.Whole(&C::GetVEHNO)},
        {"Component Number:", c.Whole(&C::GetCMPNO)},
        {"Component Tested:", c.Coded(&C::GetCMPNTD, &C::GetCMPNT)},
        {"Component Type:", c.Coded(&C::GetCMPTYPD, &C::GetCMPTYP)},
        {"Component Weight:", c.Real(&C::GetCMPWGT)},
        {"Component Modification Indicator:", c.Coded(&C::GetMODINDD, &C::GetMODIND)},
        {"Modification Description:", c.Text(&C::GetMODDSC)},
        {"Occupant Type:", c.Coded(&C::GetOCCTYPD, &C::GetOCCTYP)},
        {"Dummy Size Percentile:", c.Coded(&C::GetDUMSIZD, &C::GetDUMSIZ)},
        {"Manufacturer of Dummy and Serial Number:", c.Text(&C::GetDUMMAN)},
        {"Component Commentary:", c.Text(&C::GetCMPCOM)},
    };
    PrintRule(page, PrintFields(page, row, fields, 0, 3.5) + 0.07);
    PrintPageFooter(page);
}

void CCompReport::PrintConfigurationInformation(const std::shared_ptr<CPage>& page, int index)
{
    using C = yq::com::CConfiguration;
    // The plain pointer is kept beside the wrapper because the component speed below is read
    // straight from the record. The list still owns the record.
    const C* record = RecordAt(m_configurations, index);
    const CValuesOf<C> c(record);
    const double row = PrintRecordHead(page, "CONFIGURATION INFORMATION");
    // The component speed goes through StreamReal instead of the wrapper, so it needs its own null
    // check: without a record it becomes an empty text like the other values.
    const SField fields[] = {
        {"Vehicle Number: ", c.Whole(&C::GetVEHNO)},
        {"Component Number: ", c.Whole(&C::GetCMPNO)},
        {"Configuration Number: ", c.Whole(&C::GetCNFNO)},
        {"Test Device: ", c.Coded(&C::GetTSTDEVD, &C::GetTSTDEV)},
        {"Test Device Speed: ", c.Real(&C::GetDEVSPD)},
        {"Device Commentary: ", c.Text(&C::GetDEVCOM)},
        {"Test Configuration: ", c.Coded(&C::GetCONFIGD, &C::GetCONFIG)},
        {"Component Speed: ", record ? StreamReal(record->GetCMPSPD()) : std::string(), 0.2},
        {"Contact Angle: ", c.Whole(&C::GetCNTANG)},
        {"Contact Location #1: ", c.Whole(&C::GetCNTLOC1)},
        {"Contact Location #2: ", c.Whole(&C::GetCNTLOC2)},
        {"Contact Commentary: ", c.Text(&C::GetCNTCOM)},
        {"Configuration Commentary: ", c.Text(&C::GetCNFCOM)},
    };
    PrintRule(page, PrintFields(page, row, fields, 0.04, 2.5) + 0.07);
    PrintPageFooter(page);
}

void CCompReport::PrintInstrumentationInformation(const std::shared_ptr<CPage>& page, int first, int end)
{
    double row = PrintRecordHead(page, "INSTRUMENTATION INFORMATION") + 0.25;
    const SCell heads[] = {{0, "Curve"}, {0.6, "Vehicle"}, {1.2, "COMP"}, {1.8, "CONF"},
                           {2.4, "Sensor"}, {4.2, "Sensor"}, {5.1, "Axis"}, {5.5, "Instrumentation"}};
    const SCell heads2[] = {{0, "Number"}, {0.6, "Number"}, {1.2, "Number"}, {1.8, "Number"},
                            {2.4, "Type"}, {4.1, "Attachment"}, {5.1, ""}, {5.5, "Comments"}};
    // The two heading lines are printed from the inside out: the first one's answer is the row of
    // the second. Both arrays need the same number of columns in the same order to read as one
    // heading.
    row = PrintHeadRow(page, PrintHeadRow(page, row, heads, 10), heads2, 10);
    double top = row + 0.15;
    // Both limits are checked again here because the method is public and can be called with a
    // range that AddSection has not cut to the list.
    for (int i = std::max(first, 0); i < end && i < m_curveCount; ++i) {
        const yq::com::CInstrumentation* c = m_instrumentation[static_cast<std::size_t>(i)].get();
        if (c == nullptr)
            continue;
        // The record is known to be there at this point, so its getters are called directly and
        // the free-standing Whole and Coded format the values.
        const SCell cells[] = {{0.2, c->GetCurveNumberPadded()}, {0.8, Whole(c->GetVEHNO())},
                               {1.4, Whole(c->GetCMPNO())}, {2.0, Whole(c->GetCNFNO())},
                               {2.4, Coded(c->GetSENTYPD(), c->GetSENTYP())}, {4.2, c->GetSENATT()},
                               {5.1, c->GetAXIS()}};
        // Each row starts where the one before it ended, as PrintTableRow answers, and not at a
        // fixed step.
        top = PrintTableRow(page, top, cells, 5.5, c->GetINSCOM(), 10);
    }
    PrintPageFooter(page);
}

} // namespace nestovar
