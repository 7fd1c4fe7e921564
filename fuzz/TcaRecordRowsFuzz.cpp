// Fuzz target: rows of any values in the crash-avoidance tables (TCADB) of an embedded database, loaded as Quorlex
// loads a test: its TRACK status checked and set right, its records and their descriptions read into a container.
#include "FuzzTempFolder.h"
#include "RecordRowsFuzz.h"

#include "yq/tca/TcaData.h"
#include "yq/tca/TcaDbAccess.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The test the rows of the seeds belong to (the sample crash-avoidance test).
constexpr int kTestNumber = 1234;
// Enough rows for every table of a test and its holding twin.
constexpr int kMaxRows = 40;

yq::COtlConn& Connection()
{
    static yq::COtlConn* connection = [] {
        auto* c = new yq::COtlConn;
        if (!c->Logon("FUZZ", "Fuzz-pw1", "FUZZ", {}, &yq::fuzz::EmbeddedDatabase("TCADB").services))
            std::abort();
        return c;
    }();
    return *connection;
}

// Empties the tables when a TRACK repair committed the rows of a run.
void Clear(platform::db::CConnection& db)
{
    db.Rollback();
    platform::db::CStatement track(db, "SELECT COUNT(*) FROM TCADB.TRACK");
    if (!track.Fetch() || track.ReadInt().value_or(0) == 0)
        return;
    yq::fuzz::ClearTables(db, "TCADB");
}

} // namespace

// The input is a run of rows: each a byte that chooses the table (modulo the schema's tables, in their order) and
// the row in the input form of RecordRowsFuzz.h.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    yq::COtlConn& connection = Connection();
    platform::db::CConnection& db = connection.GetConnection();
    const std::vector<platform::db::CTableDef>& tables = yq::fuzz::TestSchema("TCADB").tables;
    yq::fuzz::CInput in{data, size};
    for (int row = 0; row < kMaxRows && in.size > 0; ++row) {
        const platform::db::CTableDef& table = tables[in.Byte() % tables.size()];
        try {
            yq::fuzz::InsertRow(db, "TCADB", table, in);
        } catch (const platform::db::CDbError&) {
            // A row the engine refuses (a key twice, a text in a number column) is not there.
        }
    }
    yq::CTcaDbAccess access(connection, 't', kTestNumber, "");
    const std::string status = access.CheckTrackStatus();
    if (!status.empty()) {
        access.SetTablePrefix(status);
        yq::CTcaData test;
        test.SetTestNumber(kTestNumber);
        access.LoadRecords(test);
        access.LoadDescriptions(test);
        // What the program and the writers do with the records next.
        test.BuildUdsFileName();
        test.BuildSignalNames();
        if (yq::CTcaTestInfo* info = test.GetTestInfo())
            info->ComputeBlockSize();
        if (yq::CTcaLBeamInfo* beam = test.GetLowerBeam())
            beam->ComputeBlockSize();
        for (yq::CTcaVehInfo& v : test.GetVehicles())
            v.ComputeBlockSize();
        for (yq::CTcaAmberInfo& a : test.GetAmbers())
            a.ComputeBlockSize();
        for (yq::CTcaRolloInfo& r : test.GetRollovers())
            r.ComputeBlockSize();
        for (yq::CTcaInstInfo& c : test.GetInsts()) {
            c.ComputeBlockSize();
            c.FitLastPoint();
        }
    }
    Clear(db);
    return 0;
}
