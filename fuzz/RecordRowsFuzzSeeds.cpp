// Writes the seed corpora of the record-row fuzz targets: the rows of the sample database's tests (vehicle,
// biomechanics, component and crash-avoidance, as the sample tools store them), and rows of odd values.
#include "RecordRowsFuzz.h"

#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/SampleRecords.h"
#include "tools/sampledb/SampleTcaTest.h"
#include "tools/sampledb/TestDatabaseWriter.h"

#include "platform/base/FileIO.h"
#include "yq/tca/TcaData.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace yq::fuzz;

// One seed per stored row of each table of the readers: the table's place among them, then the row.
template <std::size_t N>
void WriteRowSeeds(platform::db::CConnection& db, std::string_view schema, const STableReader (&readers)[N],
                   const fs::path& folder)
{
    int n = 0;
    for (std::size_t i = 0; i < N; ++i)
        for (const std::string& row : EncodeRows(db, schema, Table(schema, readers[i].table)))
            platform::WriteFileAtomic(folder / ("row" + std::to_string(n++)), std::string(1, static_cast<char>(i)) + row);
}

// The rows of all tables of the schema as one input, each led by its table's place in the schema.
std::string AllRows(platform::db::CConnection& db, std::string_view schema)
{
    std::string input;
    const std::vector<platform::db::CTableDef>& tables = TestSchema(schema).tables;
    for (std::size_t i = 0; i < tables.size(); ++i)
        for (const std::string& row : EncodeRows(db, schema, tables[i]))
            input += static_cast<char>(i) + row;
    return input;
}

// The sample crash-avoidance test stored as the production rows, as the holding rows, and as holding rows that
// TRACK calls production (the load sets the status right).
void WriteTcaSeeds(platform::db::CConnection& db, const fs::path& folder)
{
    yq::CTcaData test;
    yq::tools::FillTcaSampleTest(test);
    yq::tools::StoreTcaTest(db, test, "PRODUCTION");
    platform::WriteFileAtomic(folder / "production", AllRows(db, "TCADB"));
    ClearTables(db, "TCADB");
    yq::tools::StoreTcaTest(db, test, "HOLDING");
    platform::WriteFileAtomic(folder / "holding", AllRows(db, "TCADB"));
    platform::db::CStatement(db, "UPDATE TCADB.TRACK SET STATUS = 'PRODUCTION'").Execute();
    platform::WriteFileAtomic(folder / "misplaced", AllRows(db, "TCADB"));
}

// Rows of odd values for the vehicle test and vehicle tables (the first two readers).
void WriteOddVehicleSeeds(const fs::path& folder)
{
    platform::WriteFileAtomic(folder / "odd-test", std::string(1, '\x00') + RealValue(4800.5) + TextValue("12a") +
                                                       TextValue("2004-02-30") + TextValue("fast") + IntegerValue(-1) +
                                                       RealValue(1e300));
    platform::WriteFileAtomic(folder / "odd-vehicle", std::string(1, '\x01') + IntegerValue(101) + IntegerValue(1) +
                                                          TextValue("TOYOTA") + RealValue(4800.5) +
                                                          IntegerValue(std::int64_t{1} << 40));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: RecordRowsFuzzSeeds <folder>\n";
        return 2;
    }
    // The corpus folder is named after its target.
    const fs::path folder(argv[1]);
    const std::string target = folder.filename().string();
    fs::create_directories(folder);
    try {
        const platform::test::STempDir temporary("rows-seeds");
        yq::tools::CreateEmbeddedTestDatabase(temporary.path / "db", "SEEDS", "Seeds-pw1");
        platform::db::CConnection db;
        yq::tools::LogonEmbedded(db, temporary.path / "db", "SEEDS", "Seeds-pw1");
        if (target.starts_with("Bio")) {
            yq::tools::StoreBioTest(db, yq::tools::SampleBioTest(201, "PRODUCTION"));
            WriteRowSeeds(db, "BIODB", kBiodbReaders, folder);
        } else if (target.starts_with("Com")) {
            yq::tools::StoreComTest(db, yq::tools::SampleComTest(301, "PRODUCTION"));
            WriteRowSeeds(db, "COMDB", kComdbReaders, folder);
        } else if (target.starts_with("Tca")) {
            WriteTcaSeeds(db, folder);
        } else {
            yq::tools::StoreVehicleTest(db, yq::tools::SampleVehicleTest(101, "PRODUCTION"));
            WriteRowSeeds(db, "VEHDB", kVehdbReaders, folder);
            WriteOddVehicleSeeds(folder);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
