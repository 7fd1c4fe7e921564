// The schemas of the test databases, their tables with the holding twins, and the usage-tracking procedure.
#pragma once

#include "platform/db/Schema.h"

#include <string_view>
#include <vector>

// Both back ends are created from these definitions (platform/db CreateSchema),
// and the tools that fill a database write the columns they list. They are
// built on first use, after static initialisation.
namespace yq {

// VEHDB, BIODB, COMDB, TCADB, ZORVADB and WWW_USER. The tables of a record
// class have the record's columns in its order, with its types; a production
// table that has a holding twin is followed by it ("H_" before the name, the
// same columns). TRACK, the media tables and VEHDB.INTRUSION have no twin.
// Every table has a primary key (the test number and the numbers of its rows,
// the code of a code table).
const std::vector<platform::db::CSchemaDef>& TestDatabaseSchemas();

// The table of that name in that schema, or nullptr. Names as the statements
// write them, in capitals ("VEHDB", "H_TEST").
const platform::db::CTableDef* FindTestTable(std::string_view schema, std::string_view table);

// The usage-tracking procedure www_user.OracleTracker.counter(APP, INFO): it
// keeps each call as a row of WWW_USER.USAGE.
const platform::db::CProcedureDef& UsageTrackingProcedure();

} // namespace yq
