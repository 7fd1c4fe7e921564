// The database agent: log-on and its texts, the TRACK status check, table modes and the one-row loaders.
#include "yq/agents/DataAgentOtl.h"

#include "yq/model/Directory.h"
#include "yq/signal/File.h"
#include "yq/signal/UDSFile.h"

#include "platform/db/Statement.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

namespace yq {

// Logs on to a test database, decides whether the current test is read from production or holding
// tables, and loads single records and curves for the test the agent holds. CheckTrackStatus puts
// the decision in m_trackState, UseTrackState copies it into the current database's table mode,
// and the record loaders pass that mode on, so the calls belong in that order. Curves go through
// the one shared m_curveFile: it gets its folder, then a file name, is opened and read, and
// finally lends its name and folder to the result.
CDataAgentOtl::CDataAgentOtl() : m_curveFile(std::make_shared<CFile>())
{
    m_curveFile->SetExtensionMode(CFile::kUdsType);
}

// The connection logs off as it goes; the engines' client libraries live on for the process.
CDataAgentOtl::~CDataAgentOtl() = default;

void CDataAgentOtl::SetDriveMap(const platform::CDriveMap& drives)
{
    // Two holders need the same map: m_drives serves LoadMedia, and the curve file has its own for
    // opening UDS files. Setting just one would let media and curves resolve a drive letter
    // differently.
    m_drives = drives;
    m_curveFile->SetDriveMap(drives);
}

bool CDataAgentOtl::Logon(const std::string& user, const std::string& password)
{
    m_logonResult = m_connection.Logon(user, password, m_tnsName, m_services);
    // A nonzero code does not mean there is no session: a password about to expire sets its
    // warning here and the method still returns true. Callers must therefore judge by the return
    // value, not by the error text.
    if (m_logonResult.GetCode() != 0)
        SetErrorText(LogonErrorText(m_logonResult.GetCode(), m_logonResult.GetMessage()));
    return m_logonResult.HasSession();
}

std::string CDataAgentOtl::LogonErrorText(int code, const std::string& message)
{
    const std::size_t first = message.find_first_not_of(' ');
    // An empty message and one of blanks only both give npos and fall through to the text of the
    // code; "  ORA-01017" comes back as "ORA-01017".
    if (first != std::string::npos)
        return message.substr(first);
    switch (code) {
    case platform::db::kBadCredentials: return "ORA-01017: Login fails: please check your username/password.";
    case platform::db::kServiceUnreachable: return "ORA-12560: TNS incorrect";
    case platform::db::kPasswordExpired: return "ORA-28001: The password has expired. Please call the DBA.";
    case platform::db::kPasswordExpiring: return "ORA-28002: The password will expire within days.";
    default: return "Login fails: please check your username/password/database-tns.";
    }
}

std::string CDataAgentOtl::OtlErrorText(const platform::db::CDbError& error)
{
    std::string text = error.GetMessage();
    if (!error.GetStatement().empty())
        text += "\n" + error.GetStatement();
    if (!error.GetVariable().empty())
        text += "\n" + error.GetVariable();
    return text;
}

void CDataAgentOtl::CheckTrackStatus()
{
    const int testNumber = GetTestNumber().GetTestNumber();
    // The schema name is one of the database's own, never outside input.
    platform::db::CStatement statement(m_connection, "SELECT TSTNO, STATUS FROM " + GetDatabase().GetName() +
                                                         ".TRACK WHERE TSTNO=:TSTNO<int>");
    statement.Bind(testNumber);
    int tstno = 0;
    std::string status;
    if (statement.Fetch()) {
        // The reads follow the column order of the SELECT, TSTNO before STATUS. A null becomes 0
        // or an empty string, so it ends in the same exceptions as a missing row or an empty
        // status.
        tstno = statement.ReadInt().value_or(0);
        status = statement.ReadText().value_or(std::string());
    }
    // Without a row tstno is still 0 and fails here. The test against 1 also refuses a current
    // test number of 0, which would otherwise equal that initial 0.
    if (tstno < 1 || tstno != testNumber)
        throw std::logic_error("Test Number: " + std::to_string(testNumber) + " is invalid.");
    if (status.empty())
        throw std::logic_error("Database Status is unknown.");
    // Assigned last, so a throw above leaves the track state of the previous check in place.
    m_trackState = TableModeOfStatus(status) == ETableMode::Holding ? 1 : 2;
}

ETableMode CDataAgentOtl::GetTableMode(int databaseCode) const
{
    switch (databaseCode) {
    case CDatabase::kBiomechanics: return m_bioTableMode;
    case CDatabase::kComponent: return m_comTableMode;
    case CDatabase::kVehicle: return m_vehTableMode;
    default: return ETableMode::Production;
    }
}

void CDataAgentOtl::UseTrackState()
{
    // The initial track state is 2, so without an earlier CheckTrackStatus this selects
    // production. Only the current database's mode changes; the other two keep theirs.
    const ETableMode mode = m_trackState == 2 ? ETableMode::Production : ETableMode::Holding;
    switch (GetDatabase().GetDatabase()) {
    case CDatabase::kBiomechanics: m_bioTableMode = mode; break;
    case CDatabase::kComponent: m_comTableMode = mode; break;
    case CDatabase::kVehicle: m_vehTableMode = mode; break;
    default: break;
    }
}

CBioTest& CDataAgentOtl::HeldBioTest() const
{
    // Checked here once, so that the loaders and curve methods can work with a plain reference.
    if (!GetBioTest())
        throw std::logic_error("Invalid Biomechanics Test");
    return *GetBioTest();
}

CComTest& CDataAgentOtl::HeldComTest() const
{
    if (!GetComTest())
        throw std::logic_error("Invalid Component Test");
    return *GetComTest();
}

CVehicleTest& CDataAgentOtl::HeldVehicleTest() const
{
    if (!GetVehicleTest())
        throw std::logic_error("Invalid Vehicle Test");
    return *GetVehicleTest();
}

void CDataAgentOtl::LoadBioTrack()
{
    // The yq:: is required: inside the class the bare name finds this member, which takes no
    // arguments. HeldBioTest is evaluated before the call, so a missing test throws before the
    // loader starts.
    yq::LoadBioTrack(m_connection, GetTestNumber().GetTestNumber(), HeldBioTest());
}

void CDataAgentOtl::LoadBioTestRecord()
{
    // Unlike the TRACK loader this one takes the table mode, which is whatever UseTrackState last
    // stored for biomechanics, or production if it never did.
    yq::LoadBioTestRecord(m_connection, GetTestNumber().GetTestNumber(), m_bioTableMode, HeldBioTest());
}

void CDataAgentOtl::LoadBioAnthropometric()
{
    yq::LoadBioAnthropometric(m_connection, GetTestNumber().GetTestNumber(), m_bioTableMode, HeldBioTest());
}

void CDataAgentOtl::LoadBioBiologicalOccupant()
{
    yq::LoadBioBiologicalOccupant(m_connection, GetTestNumber().GetTestNumber(), m_bioTableMode, HeldBioTest());
}

void CDataAgentOtl::LoadBioDummyOccupant()
{
    yq::LoadBioDummyOccupant(m_connection, GetTestNumber().GetTestNumber(), m_bioTableMode, HeldBioTest());
}

void CDataAgentOtl::LoadComTrack()
{
    yq::LoadComTrack(m_connection, GetTestNumber().GetTestNumber(), HeldComTest());
}

void CDataAgentOtl::LoadComTestRecord()
{
    yq::LoadComTestRecord(m_connection, GetTestNumber().GetTestNumber(), m_comTableMode, HeldComTest());
}

void CDataAgentOtl::LoadVehTrack()
{
    yq::LoadVehTrack(m_connection, GetTestNumber().GetTestNumber(), HeldVehicleTest());
}

void CDataAgentOtl::LoadVehTestRecord()
{
    yq::LoadVehTestRecord(m_connection, GetTestNumber().GetTestNumber(), m_vehTableMode, HeldVehicleTest());
}

void CDataAgentOtl::LoadVehBarrier()
{
    yq::LoadVehBarrier(m_connection, GetTestNumber().GetTestNumber(), m_vehTableMode, HeldVehicleTest());
}

void CDataAgentOtl::PrepareCurveFolder()
{
    CDirectory directory;
    directory.SetRoot(m_archiveRoot);
    directory.SetDatabaseName(GetDatabase().GetName());
    directory.SetTestNumber(GetTestNumber().GetTestNumber());
    // Must run before ReadCurveData, which sets only the file name and builds the full path from
    // the folder given here.
    m_curveFile->SetPath(directory.GetUdsFolder());
}

void CDataAgentOtl::ReadCurveData(CUDSFile& file, const CInstrumentation& record)
{
    const std::string& curve = GetCurveNumber().GetCurveNumberPadded();
    // This check and the next come before the curve file is touched, so a refused channel leaves
    // its file name as it was.
    if (record.GetSIGNALNAME().empty())
        throw std::logic_error("Curve Number: " + curve + " has empty signal name.");
    if (record.GetDASTAT() == "NO")
        throw std::logic_error("Curve Number: " + curve + " has DASTAT = 'NO'.");
    // A stored name with a folder part is never used as a path: the channel's
    // file is then found by its curve number, as for a name without a file.
    std::optional<platform::SOpenedPath> opened;
    if (CFile::IsPlainFileName(record.GetSIGNALNAME())) {
        m_curveFile->SetFileName(record.GetSIGNALNAME());
        m_curveFile->MakeFullPath();
        opened = m_curveFile->OpenToReadIfThere();
    }
    // Reached with nothing opened in two cases: the stored name is not a plain file name, or no
    // such file is there. The path is built again because the search works by curve and test
    // number.
    if (!opened) {
        m_curveFile->FindUdsFile(GetCurveNumber().GetCurveNumber(), GetTestNumber().GetTestNumber());
        m_curveFile->MakeFullPath();
        opened = m_curveFile->OpenToRead();
    }
    file.Read(std::move(*opened));
    // Both ends count, so NFP = -20 and NLP = 100 expect 121 points. Widening first keeps the
    // subtraction from overflowing int.
    const std::int64_t expected = std::int64_t{record.GetNLP()} - record.GetNFP() + 1;
    // The count of the samples as read: GetPointsRef would make a point object of each.
    const std::uint64_t points = file.GetPointCount();
    // The sign is tested before the cast, since a negative value would turn into a huge unsigned
    // one.
    if (expected < 0 || points != static_cast<std::uint64_t>(expected))
        throw std::logic_error("Number of points " + std::to_string(points) + " in signal file '" +
                               m_curveFile->GetFileName() + "' does not match ( NLP - NFP + 1 ) = " +
                               std::to_string(expected) + " for Curve Number: " + curve);
    // 0 and 0 expect one point, so a file with a single sample passes the count check and is
    // refused here.
    if (record.GetNFP() == 0 && record.GetNLP() == 0)
        throw std::logic_error("NFP and NLP equal zero for Curve Number: " + curve);
    // After the count check this is reached only when NLP is NFP - 1 and the file is empty: NFP =
    // 5 and NLP = 4 expect 0 points. Wider gaps have already failed as a negative count.
    if (record.GetNLP() < record.GetNFP())
        throw std::logic_error("NFP is greater then NLP for Curve Number: " + curve);
    // Stored only once every check has passed.
    SetPointCount(points);
}

template <class Test>
std::shared_ptr<CInstrumentation> CDataAgentOtl::ReadCurveOf(const Test& test, CUDSFile& file)
{
    PrepareCurveFolder();
    // Looked up outside the try, so an exception from the lookup keeps its type, while standard
    // exceptions from reading become std::logic_error with the same text.
    std::shared_ptr<CInstrumentation> record = test.GetInstrumentation(GetCurveNumber().GetCurveNumber());
    try {
        ReadCurveData(file, *record);
    } catch (const std::exception& e) {
        throw std::logic_error(e.what());
    }
    return record;
}

void CDataAgentOtl::NameCurve(CUDSFile& file, const CInstrumentation& record) const
{
    // Takes the names from m_curveFile, which holds those of the last curve read, so it must run
    // before another curve is loaded.
    file.SetFileName(m_curveFile->GetFileName());
    file.SetPath(m_curveFile->GetPath());
    file.SetSignalLabel(record.GetSENATT());
}

void CDataAgentOtl::LoadBioCurve(CUDSFile& file)
{
    // The order matters: the samples are read and checked first, the base class then fills the
    // header, and the names go on last so that they stand whatever the header step wrote. A failed
    // read throws before the header is filled.
    const auto record = ReadCurveOf(HeldBioTest(), file);
    CDataAgent::LoadBioCurve(file);
    NameCurve(file, *record);
}

void CDataAgentOtl::LoadComCurve(CUDSFile& file)
{
    const auto record = ReadCurveOf(HeldComTest(), file);
    CDataAgent::LoadComCurve(file);
    NameCurve(file, *record);
}

void CDataAgentOtl::LoadVehCurve(CUDSFile& file)
{
    const auto record = ReadCurveOf(HeldVehicleTest(), file);
    CDataAgent::LoadVehCurve(file);
    NameCurve(file, *record);
}

} // namespace yq
