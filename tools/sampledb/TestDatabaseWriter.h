// Writing tests into the test databases: rows of a table through bind variables, whole tests, code tables.
#pragma once

#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "yq/model/Column.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db {
class CConnection;
}

namespace yq {
class CBioTest;
class CComTest;
class CVehicleTest;
namespace zorvadb {
class CCodes;
class CFilterClass;
} // namespace zorvadb
} // namespace yq

namespace yq::tools {

struct SSampleTest;

// Inserts rows into one table of the test databases (TestDatabaseSchemas), every
// value through a bind variable. An empty text and the unset (or any invalid)
// date are written as NULL, as the agency's databases keep them. Throws
// std::invalid_argument for a table that the schemas do not have, CDbError for
// what the engine refuses.
class CTableWriter {
public:
    CTableWriter(platform::db::CConnection& connection, std::string_view schema, std::string_view table);

    // The table's columns from the record's columns of the same codes; NULL
    // where the record has no such column.
    template <class R>
    void Write(const R& record)
    {
        for (const platform::db::CColumnDef& column : m_table->columns) {
            if (const CColumn<R>* c = FindColumn<R>(column.name))
                Bind(c->Get(record));
            else
                m_statement.BindNull();
        }
        m_statement.Execute();
    }

    // The values of the table's first columns, in order, NULL for the rest.
    void WriteValues(const std::vector<ColumnValue>& values);

    const platform::db::CTableDef& GetTable() const { return *m_table; }

private:
    void Bind(const ColumnValue& value);

    const platform::db::CTableDef* m_table;
    platform::db::CStatement m_statement;
};

// Store a test: the records of the aggregate into the tables of its schema,
// the holding twins when the TRACK status is "HOLDING" (in any case), else the
// production tables; TRACK, the media and the vehicle intrusions always into
// the production tables. Each writes the whole test and commits, or rolls back
// (what the connection had pending too) and lets the failure through.
void StoreVehicleTest(platform::db::CConnection& connection, const CVehicleTest& test);
void StoreBioTest(platform::db::CConnection& connection, const CBioTest& test);
void StoreComTest(platform::db::CConnection& connection, const CComTest& test);

// The records of the sample archive's tests (WriteSampleArchive), each test
// with a TRACK row of the status "PRODUCTION" where its records have none, so
// that the database agent finds it.
void StoreSampleArchive(platform::db::CConnection& connection, const std::vector<SSampleTest>& tests);

// The rows of the code table of that name (one of ZORVADB_CODE_TABLES), their
// fields in the table's column order; the filter classes. Committed likewise.
void StoreCodes(platform::db::CConnection& connection, std::string_view table,
                const std::vector<std::shared_ptr<zorvadb::CCodes>>& rows);
void StoreFilterClasses(platform::db::CConnection& connection,
                        const std::vector<std::shared_ptr<zorvadb::CFilterClass>>& rows);

} // namespace yq::tools
