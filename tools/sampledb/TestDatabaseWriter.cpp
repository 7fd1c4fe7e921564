// Tests and code tables written row by row with bind variables, a whole test in one transaction.
#include "tools/sampledb/TestDatabaseWriter.h"

#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/RecordLoaders.h"
#include "yq/agents/RecordReader.h"
#include "yq/agents/SqlZorvadb.h"
#include "yq/agents/TestDatabaseSchema.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/zorvadb/Codes.h"
#include "yq/model/zorvadb/FilterClass.h"

#include "platform/base/MadeFiles.h"
#include "platform/db/Connection.h"

#include <algorithm>
#include <stdexcept>

namespace yq::tools {

namespace {

using platform::db::CColumnDef;
using platform::db::CConnection;
using platform::db::ColumnType;
using platform::db::Dialect;

// Writes whole tests, code tables and filter classes through CTableWriter, which prepares one
// INSERT per table from the schema definition and binds a row's values in column order. Each store
// function runs inside InOneTransaction, so a test or table is stored completely or not at all.
// For tests, CTestTables stands in between: it writes the TRACK row first, picks holding or
// production tables by the track's status and keeps a writer for each table used.
const platform::db::CTableDef& Table(std::string_view schema, std::string_view table)
{
    if (const platform::db::CTableDef* t = FindTestTable(schema, table))
        return *t;
    throw std::invalid_argument("The test databases have no table " + std::string(schema) + "." + std::string(table));
}

std::string InsertText(Dialect dialect, std::string_view schema, const platform::db::CTableDef& table)
{
    // Indexed by ColumnType, so the order has to follow that enumeration; it is not the order of
    // EColumnType, where text comes first.
    static constexpr const char* kTypes[] = {"int", "double", "varchar_long", "timestamp"};
    std::string columns, values;
    for (const CColumnDef& c : table.columns) {
        columns += (columns.empty() ? "" : ", ") + platform::db::QuoteColumnName(dialect, c.name);
        // Each value becomes a typed placeholder such as :TSTNO<int>. They stand in the order of
        // the table's columns, on which WriteValues relies when it binds by position.
        values += (values.empty() ? ":" : ", :") + c.name + "<" + kTypes[static_cast<int>(c.type)] + ">";
    }
    return "INSERT INTO " + platform::db::QuoteIdentifier(dialect, schema) + "." +
           platform::db::QuoteIdentifier(dialect, table.name) + " (" + columns + ") VALUES (" + values + ")";
}

Dialect DialectOf(const CConnection& connection)
{
    // Every back end other than PostgreSQL gets the SQLite dialect.
    return connection.GetBackend() == platform::db::Backend::Postgres ? Dialect::Postgres : Dialect::Sqlite;
}

// Runs the writing and commits it, or rolls back and lets the failure through.
template <class F>
void InOneTransaction(CConnection& connection, F&& write)
{
    try {
        write();
        // The commit stands inside the try, so that a failing commit is rolled back too.
        connection.Commit();
    } catch (...) {
        connection.Rollback();
        throw;
    }
}

// The tables of one test's schema: a holding test's records go to the holding
// twins, where a table has one.
class CTestTables {
public:
    // A test without a track counts as production and gets no TRACK row. The mode is set before
    // the body runs, because Write already needs it to choose the table.
    CTestTables(CConnection& connection, std::string schema, const std::shared_ptr<CTrack>& track)
        : m_connection(connection), m_schema(std::move(schema)),
          m_mode(track ? TableModeOfStatus(track->GetSTATUS()) : ETableMode::Production)
    {
        if (track)
            Write("TRACK", *track);
    }

    template <class R>
    void Write(const std::string& table, const R& record)
    {
        Writer(table).Write(record);
    }
    template <class R>
    void WriteAll(const std::string& table, const std::vector<std::shared_ptr<R>>& records)
    {
        // Empty pointers in the list are skipped, not refused.
        for (const std::shared_ptr<R>& record : records)
            if (record)
                Writer(table).Write(*record);
    }
    template <class R>
    void WriteIf(const std::string& table, const std::shared_ptr<R>& record)
    {
        if (record)
            Write(table, *record);
    }

    void WriteMedia(const CTrackAndMedia& test)
    {
        WriteAll("PHOTOS", test.GetPhotos());
        WriteAll("REPORTS", test.GetReports());
        WriteAll("VIDEOS", test.GetVideos());
    }

private:
    CTableWriter& Writer(const std::string& table)
    {
        const std::string holding = "H_" + table;
        // The holding name is used only if the schema defines that table; otherwise a holding
        // test's rows go to the plain table. Both choices are existing strings, so the reference
        // copies nothing.
        const std::string& name =
            m_mode == ETableMode::Holding && FindTestTable(m_schema, holding) ? holding : table;
        // A writer is made at the first row of its table and then reused, so the INSERT is
        // prepared once however many rows follow.
        auto it = std::find_if(m_writers.begin(), m_writers.end(),
                               [&](const auto& w) { return w->GetTable().name == name; });
        if (it == m_writers.end())
            it = m_writers.insert(m_writers.end(), std::make_unique<CTableWriter>(m_connection, m_schema, name));
        // The reference stays valid when the list grows, since the list holds pointers and the
        // writers themselves do not move.
        return **it;
    }

    CConnection& m_connection;
    std::string m_schema;
    ETableMode m_mode;
    std::vector<std::unique_ptr<CTableWriter>> m_writers;
};

} // namespace

// The statement's text is built from m_table, so m_table has to be declared before m_statement in
// the class. Table throws for an unknown name, which keeps the pointer from being null.
CTableWriter::CTableWriter(CConnection& connection, std::string_view schema, std::string_view table)
    : m_table(&Table(schema, table)), m_statement(connection, InsertText(DialectOf(connection), schema, *m_table))
{
}

void CTableWriter::WriteValues(const std::vector<ColumnValue>& values)
{
    // Too many values are refused before anything is bound. Fewer are allowed: with two values for
    // three columns the third is bound as NULL, so that no placeholder stays open.
    if (values.size() > m_table->columns.size())
        throw std::invalid_argument("Table " + m_table->name + " has fewer columns than the values given");
    for (std::size_t i = 0; i < m_table->columns.size(); ++i) {
        if (i < values.size())
            Bind(values[i]);
        else
            m_statement.BindNull();
    }
    m_statement.Execute();
}

void CTableWriter::Bind(const ColumnValue& value)
{
    // The index of the variant's alternative is read as the column type, so the order of
    // ColumnValue and of EColumnType must stay the same.
    switch (static_cast<EColumnType>(value.index())) {
    case EColumnType::Text:
        // An empty text is stored as NULL; WriteRow in the crash-avoidance sample relies on this
        // for columns without a value.
        if (std::get<0>(value).empty())
            m_statement.BindNull();
        else
            m_statement.Bind(std::get<0>(value));
        return;
    case EColumnType::Int:
        m_statement.Bind(std::get<1>(value));
        return;
    case EColumnType::Double:
        m_statement.Bind(std::get<2>(value));
        return;
    case EColumnType::Date:
        break;
    }
    std::tm date{};
    // A date that cannot be converted is stored as NULL and does not stop the row.
    if (ConvertDateTime(std::get<3>(value), date))
        m_statement.Bind(date);
    else
        m_statement.BindNull();
}

void StoreVehicleTest(CConnection& connection, const CVehicleTest& test)
{
    InOneTransaction(connection, [&] {
        // The tables live only inside the lambda, so their statements are gone before the commit
        // or the rollback.
        CTestTables tables(connection, "VEHDB", test.GetTrack());
        tables.WriteIf("TEST", test.GetTest());
        tables.WriteIf("BAR", test.GetBarrier());
        tables.WriteAll("VEH", test.GetVehicles());
        tables.WriteAll("OCC", test.GetOccupants());
        tables.WriteAll("REST", test.GetRestraints());
        tables.WriteAll("INST", test.GetInstrumentationList());
        tables.WriteAll("INTRUSION", test.GetIntrusions());
        tables.WriteMedia(test);
    });
}

void StoreBioTest(CConnection& connection, const CBioTest& test)
{
    InOneTransaction(connection, [&] {
        CTestTables tables(connection, "BIODB", test.GetTrack());
        tables.WriteIf("TEST", test.GetTest());
        tables.WriteIf("ANTH", test.GetAnthropometric());
        tables.WriteIf("BOCC", test.GetBiologicalOccupant());
        tables.WriteIf("DOCC", test.GetDummyOccupant());
        tables.WriteAll("CHBD", test.GetChestBandOccupants());
        tables.WriteAll("GAGE", test.GetChestBandGauges());
        tables.WriteAll("INST", test.GetInstrumentationList());
        tables.WriteAll("OCCI", test.GetOccupantInjuries());
        tables.WriteAll("REST", test.GetRestraints());
        tables.WriteAll("RIB", test.GetRibBendings());
        tables.WriteMedia(test);
    });
}

void StoreComTest(CConnection& connection, const CComTest& test)
{
    InOneTransaction(connection, [&] {
        CTestTables tables(connection, "COMDB", test.GetTrack());
        tables.WriteIf("TEST", test.GetTest());
        tables.WriteAll("VEH", test.GetVehicles());
        tables.WriteAll("COMP", test.GetComponents());
        tables.WriteAll("CONF", test.GetConfigurations());
        tables.WriteAll("INST", test.GetInstrumentationList());
        tables.WriteIf("ROV", test.GetRollover());
        tables.WriteMedia(test);
    });
}

void StoreSampleArchive(CConnection& connection, const std::vector<SSampleTest>& tests)
{
    for (const SSampleTest& sample : tests) {
        // Asked between tests, outside any transaction; tests stored before this point stay
        // committed.
        platform::CInterruption::Check();
        // Takes the test by value, so the track is added to a copy and the caller's list stays as
        // it was. A test that has a track keeps its own status.
        const auto released = [&](auto test) {
            if (!test.GetTrack()) {
                auto track = std::make_shared<CTrack>();
                track->SetTestNumber(sample.testNumber);
                track->SetSTATUS("PRODUCTION");
                test.SetTrack(track);
            }
            return test;
        };
        // Databases not named here are stored as vehicle tests. The casts are by reference, so
        // records of another type than the database calls for throw std::bad_cast.
        switch (sample.database) {
        case CDatabase::kBiomechanics:
            StoreBioTest(connection, released(dynamic_cast<const CBioTest&>(*sample.records)));
            break;
        case CDatabase::kComponent:
            StoreComTest(connection, released(dynamic_cast<const CComTest&>(*sample.records)));
            break;
        default:
            StoreVehicleTest(connection, released(dynamic_cast<const CVehicleTest&>(*sample.records)));
            break;
        }
    }
}

void StoreCodes(CConnection& connection, std::string_view table,
                const std::vector<std::shared_ptr<zorvadb::CCodes>>& rows)
{
    if (std::find(ZORVADB_CODE_TABLES.begin(), ZORVADB_CODE_TABLES.end(), table) == ZORVADB_CODE_TABLES.end())
        throw std::invalid_argument("No code table " + std::string(table) + " in ZORVADB.");
    InOneTransaction(connection, [&] {
        CTableWriter writer(connection, "ZORVADB", table);
        // A code table may have fewer columns than CCodes; only the first n fields are taken, as
        // WriteValues would refuse the surplus. This needs the fields in the order of the table's
        // columns.
        const std::size_t n = writer.GetTable().columns.size();
        for (const std::shared_ptr<zorvadb::CCodes>& row : rows) {
            std::vector<ColumnValue> values;
            for (const CColumn<zorvadb::CCodes>& field : zorvadb::CCodes::Columns())
                if (values.size() < n)
                    values.push_back(field.Get(*row));
            writer.WriteValues(values);
        }
    });
}

void StoreFilterClasses(CConnection& connection, const std::vector<std::shared_ptr<zorvadb::CFilterClass>>& rows)
{
    InOneTransaction(connection, [&] {
        CTableWriter writer(connection, "ZORVADB", "FILTERCLASS");
        // Every pointer is followed without a check, so the rows must not contain an empty one.
        for (const std::shared_ptr<zorvadb::CFilterClass>& row : rows)
            writer.Write(*row);
    });
}

} // namespace yq::tools
