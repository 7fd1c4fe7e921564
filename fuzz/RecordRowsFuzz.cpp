// Fuzz target: rows of any values in any column of the vehicle test and vehicle tables of an
// embedded database, read into their records: a record or a clear error, never a crash.
#include "yq/agents/RecordReader.h"
#include "yq/agents/TestDatabaseSchema.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"

#include "platform/db/Admin.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"
#include "platform/db/Statement.h"
#include "platform/base/tests/TempDir.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An embedded database with the vehicle schema, made once for the process.
platform::db::CConnection& Database()
{
    static platform::db::CConnection* connection = [] {
        // Removed with everything in it when the process ends.
        static const platform::test::STempDir temporary("rows-fuzz");
        const fs::path& folder = temporary.path;
        platform::db::CreateEmbeddedDatabase(folder / "db", "FUZZ", "Fuzz-pw1");
        platform::db::CServiceDirectory services;
        services.AddText("[FUZZ]\nbackend = sqlite\nlocation = db\n", folder, "fuzz");
        auto* c = new platform::db::CConnection;
        if (!c->Logon("FUZZ", "Fuzz-pw1", "FUZZ", services).HasSession())
            std::abort();
        for (const platform::db::CSchemaDef& schema : yq::TestDatabaseSchemas())
            if (schema.name == "VEHDB")
                platform::db::CreateSchema(*c, schema);
        return c;
    }();
    return *connection;
}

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
};

// One row of values the input chooses, each typed by its own tag rather than
// by its column, stored in the table and read back into the record.
template <class R>
void ReadRow(const char* table, CInput& in)
{
    platform::db::CConnection& db = Database();
    std::string columns;
    std::string values;
    std::vector<std::function<void(platform::db::CStatement&)>> binds;
    for (const yq::CColumn<R>& column : R::Columns()) {
        std::uint8_t tag = 0;
        in.Take(&tag, 1);
        columns += (columns.empty() ? "" : ", ") + std::string(column.GetCode());
        const std::string name = ":V" + std::to_string(binds.size());
        switch (tag % 4) {
        case 0:
            values += (values.empty() ? "" : ", ") + std::string("NULL");
            continue;
        case 1: {
            std::int64_t v = 0;
            in.Take(&v, sizeof v);
            values += (values.empty() ? "" : ", ") + name + "<long>";
            binds.push_back([v](platform::db::CStatement& s) { s.Bind(v); });
            break;
        }
        case 2: {
            double v = 0;
            in.Take(&v, sizeof v);
            values += (values.empty() ? "" : ", ") + name + "<double>";
            binds.push_back([v](platform::db::CStatement& s) { s.Bind(v); });
            break;
        }
        default: {
            std::uint8_t length = 0;
            in.Take(&length, 1);
            std::string v(length % 40, '\0');
            v.resize(in.Take(v.data(), v.size()));
            values += (values.empty() ? "" : ", ") + name + "<char[64]>";
            binds.push_back([v](platform::db::CStatement& s) { s.Bind(v); });
            break;
        }
        }
    }
    try {
        platform::db::CStatement insert(db, "INSERT INTO VEHDB." + std::string(table) + " (" + columns + ") VALUES (" +
                                                values + ")");
        for (const auto& bind : binds)
            bind(insert);
        insert.Execute();
        platform::db::CStatement select(db, "SELECT " + columns + " FROM VEHDB." + table);
        (void)yq::ReadAll<R>(select);
    } catch (const platform::db::CDbError&) {
    } catch (const std::logic_error&) {
        // std::out_of_range and std::invalid_argument among them: a clear error.
    }
    db.Rollback();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    CInput in{data + 1, size - 1};
    if (data[0] % 2 == 0)
        ReadRow<yq::veh::CTest>("TEST", in);
    else
        ReadRow<yq::veh::CVehicle>("VEH", in);
    return 0;
}
