// The database agent's reference data: code tables of one database, the filter classes, and the files of photos, reports and videos.
#include "yq/agents/DataAgentOtl.h"

#include "yq/agents/RecordReader.h"
#include "yq/agents/SqlBiodb.h"
#include "yq/agents/SqlComdb.h"
#include "yq/agents/SqlVehdb.h"
#include "yq/agents/SqlZorvadb.h"
#include "yq/model/Directory.h"
#include "yq/model/zorvadb/FilterClass.h"
#include "yq/signal/File.h"

#include "platform/base/AsciiText.h"
#include "platform/base/Cp1252.h"
#include "platform/base/DriveMap.h"
#include "platform/db/Statement.h"

#include <fcntl.h>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace yq {

namespace {

// The statement of one item of a medium in a database; nullptr for another database.
const std::string* MediaStatement(int databaseCode, int mediaKind)
{
    struct SRow {
        int database;
        const std::string* photo;
        const std::string* report;
        const std::string* video;
    };
    static const SRow kRows[] = {
        {CDatabase::kBiomechanics, &SQL_BIODB_PHOTO, &SQL_BIODB_REPORT, &SQL_BIODB_VIDEO},
        {CDatabase::kComponent, &SQL_COMDB_PHOTO, &SQL_COMDB_REPORT, &SQL_COMDB_VIDEO},
        {CDatabase::kVehicle, &SQL_VEHDB_PHOTO, &SQL_VEHDB_REPORT, &SQL_VEHDB_VIDEO},
    };
    for (const SRow& row : kRows) {
        if (row.database != databaseCode)
            continue;
        return mediaKind == CDataAgent::kPhoto ? row.photo : mediaKind == CDataAgent::kReport ? row.report : row.video;
    }
    return nullptr;
}

// The FILENAME of the first row of the item, empty when there is none.
template <class R>
std::string FirstFileName(platform::db::CConnection& connection, const std::string& sql, int databaseCode,
                          int testNumber, int sequenceNumber)
{
    platform::db::CStatement statement(connection, sql);
    statement.Bind(testNumber);
    statement.Bind(sequenceNumber);
    const std::shared_ptr<R> row = ReadFirst<R>(statement, databaseCode);
    return row ? row->GetFILENAME() : std::string();
}

} // namespace

bool CDataAgentOtl::LoadCodes(int codeTable, int databaseCode)
{
    const std::string* sql = codeTable == 1 ? &SQL_ZORVADB_AIRDEP : codeTable == 62 ? &SQL_ZORVADB_OCCLOC : nullptr;
    if (!sql) {
        SetErrorText("Invalid code or code is not supported.");
        return false;
    }
    return Answer([&] {
        CDatabase database;
        database.SetByCode(databaseCode);
        const std::string schema = platform::ToUpperAsciiCopy(database.GetName());
        platform::db::CStatement statement(m_connection, *sql);
        CodeList codes;
        for (const std::shared_ptr<zorvadb::CCodes>& row : ReadCodes(statement)) {
            if (platform::ToUpperAsciiCopy(row->GetReference()).find(schema) != std::string::npos)
                codes.push_back(row);
        }
        SetCodes(std::move(codes));
        return true;
    });
}

bool CDataAgentOtl::CreateValues(int valueKind)
{
    if (!CDataAgent::CreateValues(valueKind))
        return false;
    return Answer([&] {
        if (valueKind != 3)
            throw std::logic_error("Invalid value or values is not supported.");
        platform::db::CStatement statement(m_connection, SQL_ZORVADB_FILTERCLASS);
        GetValues()->SetValues(ReadAll<zorvadb::CFilterClass>(statement));
        return true;
    });
}

void CDataAgentOtl::LoadMedia(int databaseCode, int mediaKind, int testNumber, int sequenceNumber)
{
    CDataAgent::LoadMedia(databaseCode, mediaKind, testNumber, sequenceNumber);
    if (mediaKind != kPhoto && mediaKind != kReport && mediaKind != kVideo)
        return;
    const std::string* sql = MediaStatement(databaseCode, mediaKind);
    SetMediaLocation(std::string());
    if (!sql)
        return;
    std::string fileName;
    try {
        if (mediaKind == kPhoto)
            fileName = FirstFileName<CPhotos>(m_connection, *sql, databaseCode, testNumber, sequenceNumber);
        else if (mediaKind == kReport)
            fileName = FirstFileName<CReports>(m_connection, *sql, databaseCode, testNumber, sequenceNumber);
        else
            fileName = FirstFileName<CVideos>(m_connection, *sql, databaseCode, testNumber, sequenceNumber);
    } catch (const platform::db::CDbError& e) {
        // A lookup that fails leaves no medium: the caller sees an empty
        // location, and the reason goes to the program's log.
        std::clog << "Media lookup failed: " << OtlErrorText(e) << std::endl;
        return;
    } catch (const std::exception& e) {
        std::clog << "Media lookup failed: " << e.what() << std::endl;
        return;
    }
    if (fileName.empty())
        return;
    // The name comes from the database: a file of the folder, never a path.
    CFile().SetFileName(fileName);
    CDirectory directory;
    directory.SetDatabase(databaseCode);
    directory.SetTestNumber(testNumber);
    directory.SetMode(1);
    directory.SetRoot(m_archiveRoot);
    directory.SetDriveMap(m_drives);
    const std::filesystem::path folder = mediaKind == kPhoto    ? directory.GetPhotosPath()
                                         : mediaKind == kReport ? directory.GetReportsPath()
                                                                : directory.GetVideosPath();
    // The file as the drive map finds it beneath the drive, its name in any case; a file that is not
    // there keeps the row's name, and one that a link leads out of the drive from is no medium.
    const std::string& drivePath = mediaKind == kPhoto    ? directory.GetPhotosFolder()
                                   : mediaKind == kReport ? directory.GetReportsFolder()
                                                          : directory.GetVideosFolder();
    std::error_code error;
    std::optional<platform::SOpenedPath> file = m_drives.Open(drivePath + fileName, O_PATH, error);
    if (!file && error == std::errc::cross_device_link)
        return;
    const std::filesystem::path path = file ? file->path : folder / platform::Cp1252ToUtf8(fileName);
    SetMediaLocation(platform::Utf8ToCp1252(path.string()));
}

} // namespace yq
