// The component test report: loading, the section list and its pages.
#include "DB APP/Nestovar/report/CompReport.h"

#include "yqres/print/Page.h"

#include <algorithm>
#include <iterator>
#include <locale>
#include <sstream>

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

// A real number as a text stream writes it by default: up to six significant digits, "3", "12.5".
std::string StreamReal(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

// One label and its value of a record page; gap is the space above the row.
struct SField {
    const char* label;
    std::string value;
    double gap{0.07};
};

} // namespace

CCompReport::CCompReport() { SetDatabaseByCode(yq::CDatabase::kComponent); }

CCompReport::~CCompReport()
{
    m_vehicles.clear();
    m_components.clear();
    m_configurations.clear();
    m_instrumentation.clear();
    m_test.reset();
    m_componentTest.reset();
}

void CCompReport::SetComponentTest(const std::shared_ptr<yq::CComTest>& test)
{
    if (!test) {
        m_cover = m_testInformation = m_vehicleCount = m_componentCount = m_configurationCount = m_curveCount = 0;
        return;
    }
    m_componentTest = test;
    m_test = test->GetTest();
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
    AddPages(m_vehicleCount + m_componentCount + m_configurationCount);
    m_instrumentation = test->GetInstrumentationList();
    m_curveCount = static_cast<int>(m_instrumentation.size());
    if (!m_instrumentation.empty()) {
        m_curvePages = PagesFor(m_curveCount, kCurvesPerPage);
        AddPages(m_curvePages);
    }
}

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
    AddSectionCode("800");
}

void CCompReport::AddSection(const std::shared_ptr<CPage>& page, int pageNumber)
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
        if (i >= 0 && i < m_componentCount)
            PrintComponentInformation(page, i);
        break;
    case '6':
        if (i >= 0 && i < m_configurationCount)
            PrintConfigurationInformation(page, i);
        break;
    case '7':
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
    const yq::com::CTest* t = m_test.get();
    using T = yq::com::CTest;
    auto text = [t](const std::string& (T::*get)() const) { return t ? (t->*get)() : std::string(); };
    auto coded = [t](const std::string& (T::*description)() const, const std::string& (T::*code)() const) {
        return t ? Coded((t->*description)(), (t->*code)()) : std::string();
    };
    const auto number = GetTestNumber();
    const std::string padded = number && number->GetTestNumber() != 0 ? number->GetTestNumberPadded() : std::string();

    double row = PrintPageHead(page, "TEST INFORMATION") + 0.5;
    PrintRule(page, row);
    row += 0.25;
    struct SRow {
        const char* label;
        std::string value;
        const char* label2{nullptr};
        std::string value2{};
    };
    const SRow rows[] = {
        {"Test Title:", text(&T::GetTITLE)},
        {"Test Date:", t ? FormatDate(t->GetTSTDAT()) : std::string(), "Test Reference Number:", text(&T::GetTSTREF)},
        {"Test Number:", padded, "Contract Number:", text(&T::GetCONNO)},
        {"Test Performer:", coded(&T::GetTSTPRFD, &T::GetTSTPRF)},
        {"Test Type", coded(&T::GetTSTTYPD, &T::GetTSTTYP)},
        {"Test Objectives:", text(&T::GetTSTOBJ)},
        {"Ambient Temperature:", t ? Whole(t->GetTEMP()) : std::string()},
        {"Total Curves:", t ? Whole(t->GetTOTCRV()) : std::string()},
        {"Test Comments:", text(&T::GetTSTCOM)},
    };
    for (const SRow& r : rows) {
        double end = PrintField(page, row, 0, r.label, 2.0, r.value);
        if (r.label2 != nullptr)
            end = std::max(end, PrintField(page, row, 3.5, r.label2, 5.5, r.value2));
        row = end + 0.25;
    }
    PrintRule(page, row);
    PrintPageFooter(page);
}

double CCompReport::PrintRecordHead(const std::shared_ptr<CPage>& page, const char* title)
{
    const double row = PrintPageHead(page, title) + 0.15;
    PrintRule(page, row);
    return row;
}

void CCompReport::PrintVehicleInformation(const std::shared_ptr<CPage>& page, int index)
{
    const yq::com::CVehicle* v = At(m_vehicles, index);
    using V = yq::com::CVehicle;
    auto text = [v](const std::string& (V::*get)() const) { return v ? (v->*get)() : std::string(); };
    auto coded = [v](const std::string& (V::*description)() const, const std::string& (V::*code)() const) {
        return v ? Coded((v->*description)(), (v->*code)()) : std::string();
    };
    auto whole = [v](int (V::*get)() const) { return v ? Whole((v->*get)()) : std::string(); };
    const double row = PrintRecordHead(page, "VEHICLE INFORMATION");
    const std::vector<SField> fields = {
        {"Vehicle Number:", whole(&V::GetVEHNO)},
        {"Make:", coded(&V::GetMAKED, &V::GetMAKE)},
        {"Model:", coded(&V::GetMODELD, &V::GetMODEL)},
        {"Year:", whole(&V::GetYEAR)},
        {"ZORVA Number:", text(&V::GetZORVANO)},
        {"Body Type:", coded(&V::GetBODYD, &V::GetBODY)},
        {"Vehicle Identificaiton Number:", text(&V::GetVIN)},
        {"Crash Test Indicator:", coded(&V::GetCRTESTD, &V::GetCRTEST)},
        {"Vehicle Comments:", text(&V::GetVEHCOM)},
    };
    double r = row;
    for (const SField& f : fields)
        r = PrintField(page, r + f.gap, 0, f.label, 2.5, f.value);
    PrintRule(page, r + 0.07);
    PrintPageFooter(page);
}

void CCompReport::PrintComponentInformation(const std::shared_ptr<CPage>& page, int index)
{
    const yq::com::CComponent* c = At(m_components, index);
    using C = yq::com::CComponent;
    auto text = [c](const std::string& (C::*get)() const) { return c ? (c->*get)() : std::string(); };
    auto coded = [c](const std::string& (C::*description)() const, const std::string& (C::*code)() const) {
        return c ? Coded((c->*description)(), (c->*code)()) : std::string();
    };
    auto whole = [c](int (C::*get)() const) { return c ? Whole((c->*get)()) : std::string(); };
    double row = PrintRecordHead(page, "COMPONENT INFORMATION");
    const std::vector<SField> fields = {
        {"Vehicle Containing Component:", whole(&C::GetVEHNO)},
        {"Component Number:", whole(&C::GetCMPNO)},
        {"Component Tested:", coded(&C::GetCMPNTD, &C::GetCMPNT)},
        {"Component Type:", coded(&C::GetCMPTYPD, &C::GetCMPTYP)},
        {"Component Weight:", c ? Real(c->GetCMPWGT()) : std::string()},
        {"Component Modification Indicator:", coded(&C::GetMODINDD, &C::GetMODIND)},
        {"Modification Description:", text(&C::GetMODDSC)},
        {"Occupant Type:", coded(&C::GetOCCTYPD, &C::GetOCCTYP)},
        {"Dummy Size Percentile:", coded(&C::GetDUMSIZD, &C::GetDUMSIZ)},
        {"Manufacturer of Dummy and Serial Number:", text(&C::GetDUMMAN)},
        {"Component Commentary:", text(&C::GetCMPCOM)},
    };
    for (const SField& f : fields)
        row = PrintField(page, row + f.gap, 0, f.label, 3.5, f.value);
    PrintRule(page, row + 0.07);
    PrintPageFooter(page);
}

void CCompReport::PrintConfigurationInformation(const std::shared_ptr<CPage>& page, int index)
{
    const yq::com::CConfiguration* c = At(m_configurations, index);
    using C = yq::com::CConfiguration;
    auto text = [c](const std::string& (C::*get)() const) { return c ? (c->*get)() : std::string(); };
    auto coded = [c](const std::string& (C::*description)() const, const std::string& (C::*code)() const) {
        return c ? Coded((c->*description)(), (c->*code)()) : std::string();
    };
    auto whole = [c](int (C::*get)() const) { return c ? Whole((c->*get)()) : std::string(); };
    double row = PrintRecordHead(page, "CONFIGURATION INFORMATION");
    const std::vector<SField> fields = {
        {"Vehicle Number: ", whole(&C::GetVEHNO)},
        {"Component Number: ", whole(&C::GetCMPNO)},
        {"Configuration Number: ", whole(&C::GetCNFNO)},
        {"Test Device: ", coded(&C::GetTSTDEVD, &C::GetTSTDEV)},
        {"Test Device Speed: ", c ? Real(c->GetDEVSPD()) : std::string()},
        {"Device Commentary: ", text(&C::GetDEVCOM)},
        {"Test Configuration: ", coded(&C::GetCONFIGD, &C::GetCONFIG)},
        {"Component Speed: ", c ? StreamReal(c->GetCMPSPD()) : std::string(), 0.2},
        {"Contact Angle: ", whole(&C::GetCNTANG)},
        {"Contact Location #1: ", whole(&C::GetCNTLOC1)},
        {"Contact Location #2: ", whole(&C::GetCNTLOC2)},
        {"Contact Commentary: ", text(&C::GetCNTCOM)},
        {"Configuration Commentary: ", text(&C::GetCNFCOM)},
    };
    for (const SField& f : fields)
        row = PrintField(page, row + f.gap, 0.04, f.label, 2.5, f.value);
    PrintRule(page, row + 0.07);
    PrintPageFooter(page);
}

void CCompReport::PrintInstrumentationInformation(const std::shared_ptr<CPage>& page, int first, int end)
{
    double row = PrintRecordHead(page, "INSTRUMENTATION INFORMATION") + 0.25;
    const std::pair<double, const char*> heads[] = {{0, "Curve"},  {0.6, "Vehicle"}, {1.2, "COMP"},
                                                    {1.8, "CONF"}, {2.4, "Sensor"},  {4.2, "Sensor"},
                                                    {5.1, "Axis"}, {5.5, "Instrumentation"}};
    const std::pair<double, const char*> heads2[] = {{0, "Number"},   {0.6, "Number"},     {1.2, "Number"},
                                                     {1.8, "Number"}, {2.4, "Type"},       {4.1, "Attachment"},
                                                     {5.1, ""},       {5.5, "Comments"}};
    for (const auto* line : {heads, heads2}) {
        double next = row;
        for (int c = 0; c < 8; ++c)
            next = std::max(next, PrintLine(page, row, line[c].first, kLabel, 10, line[c].second));
        row = next;
    }
    double top = row + 0.15;
    for (int i = std::max(first, 0); i < end && i < m_curveCount; ++i) {
        const yq::com::CInstrumentation* c = m_instrumentation[static_cast<std::size_t>(i)].get();
        if (c == nullptr)
            continue;
        const double at = top + 0.1;
        const std::pair<double, std::string> cells[] = {
            {0.2, c->GetCurveNumberPadded()}, {0.8, Whole(c->GetVEHNO())}, {1.4, Whole(c->GetCMPNO())},
            {2.0, Whole(c->GetCNFNO())}, {2.4, Coded(c->GetSENTYPD(), c->GetSENTYP())}, {4.2, c->GetSENATT()},
            {5.1, c->GetAXIS()}};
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
