// Shared by the record-row fuzz targets and their seed writers: rows of any values in the tables of an embedded test
// database, and the rows of a database in the targets' input form.
#pragma once

// The input form of one row: for each column of the table, in its order, a tag
// byte and a value typed by the tag rather than by the column: 0 NULL, 1 an
// 8-byte integer, 2 an 8-byte real, 3 a length byte (taken modulo 40) and the
// text's bytes. An input that ends early leaves the rest NULL or short.
#include "yq/agents/RecordReader.h"
#include "yq/agents/TestDatabaseSchema.h"
#include "yq/model/Database.h"
#include "yq/model/Photos.h"
#include "yq/model/Reports.h"
#include "yq/model/Track.h"
#include "yq/model/Videos.h"
#include "yq/model/bio/Anthropometric.h"
#include "yq/model/bio/BiologicalOccupant.h"
#include "yq/model/bio/ChestBandGauge.h"
#include "yq/model/bio/ChestBandOccupant.h"
#include "yq/model/bio/DummyOccupant.h"
#include "yq/model/bio/Instrumentation.h"
#include "yq/model/bio/OccupantInjury.h"
#include "yq/model/bio/Restraint.h"
#include "yq/model/bio/RibBending.h"
#include "yq/model/bio/Test.h"
#include "yq/model/com/Component.h"
#include "yq/model/com/Configuration.h"
#include "yq/model/com/Instrumentation.h"
#include "yq/model/com/Rollover.h"
#include "yq/model/com/Test.h"
#include "yq/model/com/Vehicle.h"
#include "yq/model/veh/Barrier.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/model/veh/Intrusion.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Restraint.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"

#include "platform/db/Admin.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/db/ServiceDirectory.h"
#include "platform/db/Statement.h"
#include "platform/base/tests/TempDir.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace yq::fuzz {

// Takes the next n bytes of the input, or fewer at its end.
struct CInput {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t Take(void* out, std::size_t n)
    {
        n = std::min(n, size);
        std::memcpy(out, data, n);
        data += n;
        size -= n;
        return n;
    }
    std::uint8_t Byte()
    {
        std::uint8_t b = 0;
        Take(&b, 1);
        return b;
    }
};

// The schema and the table of the test schemas; a name they lack is a fault of the target.
inline const platform::db::CSchemaDef& TestSchema(std::string_view name)
{
    for (const platform::db::CSchemaDef& schema : TestDatabaseSchemas())
        if (schema.name == name)
            return schema;
    std::abort();
}

inline const platform::db::CTableDef& Table(std::string_view schema, std::string_view name)
{
    const platform::db::CTableDef* table = FindTestTable(schema, name);
    if (table == nullptr)
        std::abort();
    return *table;
}

inline std::string ColumnList(const platform::db::CTableDef& table)
{
    std::string list;
    for (const platform::db::CColumnDef& column : table.columns)
        list += (list.empty() ? "" : ", ") + column.name;
    return list;
}

// An embedded database with one of the test schemas, made once for the process
// (a process fuzzes one schema) and removed with everything in it when it ends.
struct SFuzzDatabase {
    explicit SFuzzDatabase(std::string_view schema)
    {
        platform::db::CreateEmbeddedDatabase(folder.path / "db", "FUZZ", "Fuzz-pw1");
        services.AddText("[FUZZ]\nbackend = sqlite\nlocation = db\n", folder.path, "fuzz");
        platform::db::CConnection c;
        if (!c.Logon("FUZZ", "Fuzz-pw1", "FUZZ", services).HasSession())
            std::abort();
        platform::db::CreateSchema(c, TestSchema(schema));
        c.Commit();
    }

    platform::test::STempDir folder{"rows-fuzz"};
    platform::db::CServiceDirectory services;
};

inline const SFuzzDatabase& EmbeddedDatabase(std::string_view schema)
{
    static const SFuzzDatabase database(schema);
    return database;
}

// A session on that database, logged on once.
inline platform::db::CConnection& Database(std::string_view schema)
{
    static platform::db::CConnection* connection = [schema] {
        auto* c = new platform::db::CConnection;
        if (!c->Logon("FUZZ", "Fuzz-pw1", "FUZZ", EmbeddedDatabase(schema).services).HasSession())
            std::abort();
        return c;
    }();
    return *connection;
}

// Deletes every row of the schema's tables and commits.
inline void ClearTables(platform::db::CConnection& db, std::string_view schema)
{
    for (const platform::db::CTableDef& table : TestSchema(schema).tables)
        platform::db::CStatement(db, "DELETE FROM " + std::string(schema) + "." + table.name).Execute();
    db.Commit();
}

// One row of input-chosen values into the table. Throws CDbError when the engine refuses it.
inline void InsertRow(platform::db::CConnection& db, std::string_view schema, const platform::db::CTableDef& table,
                      CInput& in)
{
    std::string values;
    std::vector<std::function<void(platform::db::CStatement&)>> binds;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const std::string name = ":V" + std::to_string(binds.size());
        values += i == 0 ? "" : ", ";
        switch (in.Byte() % 4) {
        case 0:
            values += "NULL";
            break;
        case 1: {
            std::int64_t v = 0;
            in.Take(&v, sizeof v);
            values += name + "<long>";
            binds.push_back([v](platform::db::CStatement& s) { s.Bind(v); });
            break;
        }
        case 2: {
            double v = 0;
            in.Take(&v, sizeof v);
            values += name + "<double>";
            binds.push_back([v](platform::db::CStatement& s) { s.Bind(v); });
            break;
        }
        default: {
            std::string v(in.Byte() % 40, '\0');
            v.resize(in.Take(v.data(), v.size()));
            values += name + "<char[64]>";
            binds.push_back([v](platform::db::CStatement& s) { s.Bind(v); });
            break;
        }
        }
    }
    platform::db::CStatement insert(db, "INSERT INTO " + std::string(schema) + "." + table.name + " (" +
                                            ColumnList(table) + ") VALUES (" + values + ")");
    for (const auto& bind : binds)
        bind(insert);
    insert.Execute();
}

// One row into the table, read back into records of R as the loaders read
// them: a record or a clear error. The row stays until the caller rolls back.
template <class R>
void ReadRow(std::string_view schema, std::string_view name, int databaseCode, CInput& in)
{
    platform::db::CConnection& db = Database(schema);
    const platform::db::CTableDef& table = Table(schema, name);
    try {
        InsertRow(db, schema, table, in);
        // The columns the record has (a channel listing's ISO MME name is no column of a channel record).
        std::string columns;
        for (const platform::db::CColumnDef& column : table.columns)
            if (FindColumn<R>(column.name) != nullptr)
                columns += (columns.empty() ? "" : ", ") + column.name;
        platform::db::CStatement select(db, "SELECT " + columns + " FROM " + std::string(schema) + "." + table.name);
        if constexpr (requires(R& r) { r.SetDatabase(databaseCode); } || requires(R& r) { r.SetDatabaseCode(databaseCode); })
            (void)ReadAll<R>(select, databaseCode);
        else
            (void)ReadAll<R>(select);
    } catch (const platform::db::CDbError&) {
    } catch (const std::logic_error&) {
        // std::out_of_range and std::invalid_argument among them: a clear error.
    }
}

// A table of a schema and the records its rows are read into; media and TRACK rows carry their database's code.
struct STableReader {
    const char* table;
    int databaseCode;
    void (*read)(std::string_view schema, std::string_view table, int databaseCode, CInput& in);
};

inline constexpr STableReader kVehdbReaders[] = {
    {"TEST", 0, &ReadRow<veh::CTest>},
    {"VEH", 0, &ReadRow<veh::CVehicle>},
    {"BAR", 0, &ReadRow<veh::CBarrier>},
    {"OCC", 0, &ReadRow<veh::COccupant>},
    {"REST", 0, &ReadRow<veh::CRestraint>},
    {"INST", 0, &ReadRow<veh::CInstrumentation>},
    {"INTRUSION", 0, &ReadRow<veh::CIntrusion>},
    {"TRACK", CDatabase::kVehicle, &ReadRow<CTrack>},
    {"PHOTOS", CDatabase::kVehicle, &ReadRow<CPhotos>},
    {"REPORTS", CDatabase::kVehicle, &ReadRow<CReports>},
    {"VIDEOS", CDatabase::kVehicle, &ReadRow<CVideos>},
};

inline constexpr STableReader kBiodbReaders[] = {
    {"TEST", 0, &ReadRow<bio::CTest>},
    {"ANTH", 0, &ReadRow<bio::CAnthropometric>},
    {"BOCC", 0, &ReadRow<bio::CBiologicalOccupant>},
    {"DOCC", 0, &ReadRow<bio::CDummyOccupant>},
    {"CHBD", 0, &ReadRow<bio::CChestBandOccupant>},
    {"GAGE", 0, &ReadRow<bio::CChestBandGauge>},
    {"INST", 0, &ReadRow<bio::CInstrumentation>},
    {"OCCI", 0, &ReadRow<bio::COccupantInjury>},
    {"REST", 0, &ReadRow<bio::CRestraint>},
    {"RIB", 0, &ReadRow<bio::CRibBending>},
    {"TRACK", CDatabase::kBiomechanics, &ReadRow<CTrack>},
    {"PHOTOS", CDatabase::kBiomechanics, &ReadRow<CPhotos>},
    {"REPORTS", CDatabase::kBiomechanics, &ReadRow<CReports>},
    {"VIDEOS", CDatabase::kBiomechanics, &ReadRow<CVideos>},
};

inline constexpr STableReader kComdbReaders[] = {
    {"TEST", 0, &ReadRow<com::CTest>},
    {"VEH", 0, &ReadRow<com::CVehicle>},
    {"COMP", 0, &ReadRow<com::CComponent>},
    {"CONF", 0, &ReadRow<com::CConfiguration>},
    {"INST", 0, &ReadRow<com::CInstrumentation>},
    {"ROV", 0, &ReadRow<com::CRollover>},
    {"H_ROV", 0, &ReadRow<com::CRollover>},
    {"TRACK", CDatabase::kComponent, &ReadRow<CTrack>},
    {"PHOTOS", CDatabase::kComponent, &ReadRow<CPhotos>},
    {"REPORTS", CDatabase::kComponent, &ReadRow<CReports>},
    {"VIDEOS", CDatabase::kComponent, &ReadRow<CVideos>},
};

// The input's first byte chooses the table (modulo their count), the rest is its row, which is rolled back.
template <std::size_t N>
int ReadTableRow(std::string_view schema, const STableReader (&readers)[N], const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    CInput in{data + 1, size - 1};
    const STableReader& reader = readers[data[0] % N];
    reader.read(schema, reader.table, reader.databaseCode, in);
    Database(schema).Rollback();
    return 0;
}

// Seeds: values in the input form.
inline std::string NullValue()
{
    return std::string(1, '\x00');
}
inline std::string IntegerValue(std::int64_t v)
{
    std::string s(1, '\x01');
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
    return s;
}
inline std::string RealValue(double v)
{
    std::string s(1, '\x02');
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
    return s;
}
inline std::string TextValue(std::string_view v)
{
    v = v.substr(0, 39);
    return std::string(1, '\x03') + static_cast<char>(v.size()) + std::string(v);
}

// Every row of a table of the database in the input form, each value as its column's type gives it (dates
// as their text), rows in the order of the table's columns.
inline std::vector<std::string> EncodeRows(platform::db::CConnection& db, std::string_view schema,
                                           const platform::db::CTableDef& table)
{
    std::vector<std::string> rows;
    platform::db::CStatement select(db, "SELECT " + ColumnList(table) + " FROM " + std::string(schema) + "." + table.name);
    while (select.Fetch()) {
        std::string row;
        for (int i = 0; i < static_cast<int>(table.columns.size()); ++i) {
            if (select.IsNull(i)) {
                row += NullValue();
                continue;
            }
            switch (table.columns[static_cast<std::size_t>(i)].type) {
            case platform::db::ColumnType::Integer:
                row += IntegerValue(select.GetInt(i).value_or(0));
                break;
            case platform::db::ColumnType::Real:
                row += RealValue(select.GetDouble(i).value_or(0.0));
                break;
            case platform::db::ColumnType::Date: {
                const std::tm date = select.GetDate(i).value_or(std::tm{});
                char text[80];
                std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.tm_year + 1900, date.tm_mon + 1,
                              date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec);
                row += TextValue(text);
                break;
            }
            default:
                row += TextValue(select.GetText(i).value_or(std::string()));
                break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace yq::fuzz
