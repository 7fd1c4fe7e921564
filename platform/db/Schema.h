// Definitions of schemas, tables and stored procedures from which both back ends
// create the same database objects.
#pragma once

#include "platform/db/SqlText.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::db {

enum class ColumnType { Integer, Real, Text, Date };

struct CColumnDef {
    std::string name;
    ColumnType type{ColumnType::Text};
    int length{0};       // text: at most this many characters on engines that check; 0 for no limit
    bool key{false};     // part of the primary key (and so never null)
    bool notNull{false};
};

struct CTableDef {
    std::string name;
    std::vector<CColumnDef> columns;
};

struct CSchemaDef {
    std::string name;
    std::vector<CTableDef> tables;
};

// A stored procedure: its name as callers write it ("schema.package.name" or
// "schema.name"), its parameters in order, and its body, statements in which the
// parameters appear as bind variables of their names (":APP<char[200]>") and
// every table carries its schema. The procedure runs with the rights of its creator.
struct CProcedureDef {
    std::string name;
    std::vector<std::pair<std::string, ColumnType>> parameters;
    std::vector<std::string> body;
};

// The procedure's name in its one to three parts and its parameter names, each
// checked (IsPlainName); throws std::invalid_argument for a bad name.
struct CProcedureNames {
    std::vector<std::string> nameParts;
    std::vector<std::string> parameters;
};
CProcedureNames CheckProcedure(const CProcedureDef& procedure);

// Reads a column list such as "TSTNO int key, VERNO text(10), TSTDAT date,
// CLSSPD real not null". Types: int, real, text, text(n), date. Throws
// std::invalid_argument naming the column when a part is not understood.
std::vector<CColumnDef> ParseColumns(std::string_view spec);

// The table of the schema with every column as given, with the name prefix put
// before its name (the "H_" holding twin of a production table).
CTableDef WithPrefix(const CTableDef& table, std::string_view prefix);

// The CREATE TABLE statement of the engine. Names are checked (IsPlainName);
// throws std::invalid_argument for a bad name or an empty table.
std::string CreateTableText(Dialect dialect, const std::string& schema, const CTableDef& table);

} // namespace platform::db
