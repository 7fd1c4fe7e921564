// The web data agent's operations: tests, test lists, filter classes, media addresses and curves from the service.
#include "yq/agents/DataAgentWeb.h"

#include "yq/agents/FileName.h"
#include "yq/agents/TestInformation.h"
#include "yq/model/bio/LoadSelection.h"
#include "yq/model/com/LoadSelection.h"
#include "yq/model/veh/LoadSelection.h"
#include "yq/signal/File.h"
#include "yq/signal/UDSFile.h"

#include <stdexcept>
#include <utility>

namespace yq {

namespace {

// Downloads tests, test lists, filter classes and curves over the agent's one session, and builds
// media addresses without any request. Each download runs the exchange steps, which leave the body
// in m_responseText; test information and lists are then inflated from it, while curves are
// decoded from it as it stands. The next download overwrites that text, so it must be used before
// another request. LoadTest, LoadDatabaseTest, LoadTestList and CreateValues turn exceptions into
// the error text and false, whereas the curve loads let them through to the caller.
const std::string kTransfer = "/database/QWT/transfer.aspx?";
const char kUnknownDatabase[] = "Unknown Database";

// The reader takes the text over and hands its rows over: an inflated list is
// held once, its rows without a second list of them.
template <class Reader>
typename Reader::Rows ReadList(std::string text, std::size_t& skipped)
{
    // The skipped count is written only after Parse returns, so a parse that throws leaves the
    // caller's variable as it was.
    Reader reader;
    reader.SetText(std::move(text));
    reader.Parse();
    skipped = reader.GetSkippedRows();
    return reader.TakeRows();
}

} // namespace

CDataAgentWeb::CDataAgentWeb(CWebSettings settings) : m_settings(std::move(settings)) {}

CDataAgentWeb::~CDataAgentWeb() = default;

bool CDataAgentWeb::LoadTest(CTestType& test)
{
    if (!CDataAgent::LoadTest(test))
        return false;
    try {
        LoadTestInformation();
        // A refused copy is thrown, not returned, so that it gets the same error text with the
        // test number as a failed download.
        if (!CopyHeldTest(test))
            throw std::logic_error(kUnknownDatabase);
        return true;
    } catch (const std::exception& e) {
        SetErrorText("Failure to load for test: " + std::to_string(GetTestNumber().GetTestNumber()) + "\n" + e.what());
        return false;
    }
}

bool CDataAgentWeb::LoadDatabaseTest(int databaseCode)
{
    if (!CDataAgent::LoadDatabaseTest(databaseCode))
        return false;
    try {
        LoadTestInformation();
        return true;
    } catch (const std::exception& e) {
        SetErrorText("Failure to load test number: " + std::to_string(GetTestNumber().GetTestNumber()) + ". \n" +
                     e.what());
        return false;
    }
}

void CDataAgentWeb::RequestTestInformation()
{
    // For test 42 the path ends in "TSTNO=42&CURNO=1&DATABASE=", the schema and "&FORMAT=EXT". The
    // steps of Exchange are written out here because a missing content type needs its own message.
    OpenRequest(kTransfer + "TSTNO=" + std::to_string(GetTestNumber().GetTestNumber()) + "&CURNO=1&DATABASE=" +
                GetDatabase().GetSchema() + "&FORMAT=EXT");
    SendRequest();
    QueryRawHeaders();
    CheckStatusCode();
    try {
        // CheckContentType marks a missing type only by its message, so the search below depends
        // on HTTP_QUERY_CONTENT_TYPE staying in that text.
        CheckContentType(kTextType);
    } catch (const std::logic_error& e) {
        // No content type at all: the service has no such test.
        if (std::string(e.what()).find("HTTP_QUERY_CONTENT_TYPE") != std::string::npos)
            throw std::logic_error("Test Not Found in Production Database");
        // Other refusals keep their own text, such as a wrong type or the message the service sent
        // in an ERROR body.
        throw;
    }
    // ReadBody appends to text that is already there, so without this the new body would follow
    // the previous answer.
    m_responseText.clear();
    ReadBody(ContentLength());
}

std::string CDataAgentWeb::Inflated() const
{
    std::string text;
    // The result goes to a local string, so m_responseText keeps the compressed bytes.
    // DecompressDownload also strips every carriage return, so the readers see bare line feeds.
    DecompressDownload(m_responseText, text, m_workFilePath, m_settings.m_inflate, m_workDrives);
    return text;
}

void CDataAgentWeb::LoadTestInformation()
{
    RequestTestInformation();
    const std::string text = Inflated();
    const int number = GetTestNumber().GetTestNumber();
    // The held test is replaced only by a whole test read.
    switch (GetDatabase().GetDatabase()) {
    case CDatabase::kBiomechanics:
        SetBioTest(ReadBioTestInformation(text, number));
        return;
    case CDatabase::kComponent:
        SetComTest(ReadComTestInformation(text, number));
        return;
    case CDatabase::kVehicle:
        SetVehicleTest(ReadVehicleTestInformation(text, number));
        return;
    default:
        // Unlike a failed download or read, an unknown database code also drops the tests held so
        // far.
        ReleaseTests();
        throw std::logic_error(kUnknownDatabase);
    }
}

bool CDataAgentWeb::LoadTestList(int databaseCode)
{
    try {
        CDatabase database;
        database.SetByCode(databaseCode);
        Exchange(kTransfer + "DATABASE=" + database.GetName() + "&FORMAT=DFL", kTextType);
        // A list that cannot be inflated is a failure, not an empty list.
        std::string text = Inflated();
        // The count reaches the agent only after the list has been replaced, so a failed load
        // leaves the earlier count standing.
        std::size_t skipped = 0;
        switch (database.GetDatabase()) {
        case CDatabase::kBiomechanics:
            ReplaceTestList(ReadList<bio::CLoadSelection>(std::move(text), skipped));
            break;
        case CDatabase::kComponent:
            ReplaceTestList(ReadList<com::CLoadSelection>(std::move(text), skipped));
            break;
        case CDatabase::kVehicle:
            ReplaceTestList(ReadList<veh::CLoadSelection>(std::move(text), skipped));
            break;
        default:
            throw std::logic_error(kUnknownDatabase);
        }
        SetSkippedListRows(skipped);
        return true;
    } catch (const std::exception& e) {
        SetErrorText(e.what());
        return false;
    }
}

bool CDataAgentWeb::LoadCodes(int /*codeTable*/, int /*databaseCode*/) { return false; }

bool CDataAgentWeb::CreateValues(int valueKind)
{
    if (!CDataAgent::CreateValues(valueKind))
        return false;
    try {
        if (valueKind != 3)
            throw std::logic_error("Invalid value or values is not supported.");
        // No type is given, so any content type but ERROR would do for the other downloads' check,
        // yet here even that check is left out; the body is kept without inflating.
        Exchange("/database/QWT/values.asmx/getfilterclass", nullptr);
        return true;
    } catch (const std::exception& e) {
        SetErrorText(e.what());
        return false;
    }
}

void CDataAgentWeb::LoadMedia(int databaseCode, int mediaKind, int testNumber, int sequenceNumber)
{
    CDataAgent::LoadMedia(databaseCode, mediaKind, testNumber, sequenceNumber);
    // The base address is joined as it stands, since the path brings its own slash. Photo 3 of
    // vehicle test 42 gives "tstno=42&index=3&database=v&type=P"; a code or kind outside the cases
    // leaves its parameter out.
    std::string location = m_settings.m_baseAddress + "/database/QWT/getmedia.aspx?tstno=" +
                           std::to_string(testNumber) + "&index=" + std::to_string(sequenceNumber);
    switch (databaseCode) {
    case CDatabase::kBiomechanics: location += "&database=b"; break;
    case CDatabase::kComponent: location += "&database=c"; break;
    case CDatabase::kVehicle: location += "&database=v"; break;
    default: break;
    }
    switch (mediaKind) {
    case kPhoto: location += "&type=P"; break;
    case kReport: location += "&type=R"; break;
    case kVideo: location += "&type=V"; break;
    default: break;
    }
    SetMediaLocation(location);
}

void CDataAgentWeb::RequestCurve()
{
    // Database, test and curve number all come from the agent's current state, so they must be set
    // before a curve is loaded.
    Exchange(kTransfer + "DATABASE=" + GetDatabase().GetName() +
                 "&TSTNO=" + std::to_string(GetTestNumber().GetTestNumber()) +
                 "&CURNO=" + std::to_string(GetCurveNumber().GetCurveNumber()) + "&FORMAT=UDS_SINGLE",
             kUdsType);
}

template <class Test>
void CDataAgentWeb::DownloadCurve(const std::shared_ptr<Test>& held, CUDSFile& file)
{
    RequestCurve();
    file.Decode(m_responseText.data(), m_responseText.size());
    // decltype only takes the return type and never makes the call, so a null held test does no
    // harm here.
    decltype(held->GetInstrumentation(0)) record;
    if (held) {
        try {
            record = held->GetInstrumentation(GetCurveNumber().GetCurveNumber());
        } catch (const std::exception&) {
            // A channel the test does not list is named after its header.
        }
    }
    // The record's name is the service's data: it is taken only as the name of a file in a folder.
    if (record && CFile::IsPlainFileName(record->GetSIGNALNAME())) {
        file.SetFileName(record->GetSIGNALNAME());
        file.SetSignalLabel(record->GetSENATT());
    } else {
        // The name is built from header values, so this has to come after Decode.
        NameDownloadedCurve(file);
        file.SetSignalLabel(file.GetSensorAttachment());
    }
    file.SetPath(std::string());
    SetPointCount(file.GetPointCount());
}

// The argument only picks the test whose channel records name the curve; the request itself
// follows GetDatabase, so the two must agree.
void CDataAgentWeb::LoadBioCurve(CUDSFile& file) { DownloadCurve(GetBioTest(), file); }

void CDataAgentWeb::LoadComCurve(CUDSFile& file) { DownloadCurve(GetComTest(), file); }

void CDataAgentWeb::LoadVehCurve(CUDSFile& file) { DownloadCurve(GetVehicleTest(), file); }

void CDataAgentWeb::NameDownloadedCurve(CUDSFile& file) const
{
    CFileName name;
    name.SetDatabase(GetDatabase().GetName());
    name.SetTestNumber(GetTestNumber().GetTestNumber());
    name.SetCurveNumber(GetCurveNumber().GetCurveNumber());
    name.SetCutoff(file.GetFCUT());
    name.SetDataStatus(file.GetStatus());
    name.SetUnits(file.GetYUnits());
    file.SetFileName(name.GetName());
}

void CDataAgentWeb::OnStatusCallback(std::uint32_t context, std::uint32_t statusCode, const CInternetStatusData* data)
{
    // The text is composed only when a listener is set.
    if (m_statusListener)
        m_statusListener(InternetStatusText(context, statusCode, data));
}

} // namespace yq
