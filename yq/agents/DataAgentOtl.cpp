// The database agent: log-on and its texts, the TRACK status check, table modes and the one-row loaders.
#include "yq/agents/DataAgentOtl.h"

#include "platform/db/Statement.h"

#include <stdexcept>

namespace yq {

CDataAgentOtl::CDataAgentOtl() = default;

// The connection logs off as it goes; the engines' client libraries live on for the process.
CDataAgentOtl::~CDataAgentOtl() = default;

bool CDataAgentOtl::Logon(const std::string& user, const std::string& password)
{
    m_logonResult = m_connection.Logon(user, password, m_tnsName, m_services);
    if (m_logonResult.GetCode() != 0)
        SetErrorText(LogonErrorText(m_logonResult.GetCode(), m_logonResult.GetMessage()));
    return m_logonResult.HasSession();
}

std::string CDataAgentOtl::LogonErrorText(int code, const std::string& message)
{
    const std::size_t first = message.find_first_not_of(' ');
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
        tstno = statement.ReadInt().value_or(0);
        status = statement.ReadText().value_or(std::string());
    }
    if (tstno < 1 || tstno != testNumber)
        throw std::logic_error("Test Number: " + std::to_string(testNumber) + " is invalid.");
    if (status.empty())
        throw std::logic_error("Database Status is unknown.");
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
    yq::LoadBioTrack(m_connection, GetTestNumber().GetTestNumber(), HeldBioTest());
}

void CDataAgentOtl::LoadBioTestRecord()
{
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

} // namespace yq
