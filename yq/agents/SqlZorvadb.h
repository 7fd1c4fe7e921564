// SELECT statements of the code-table schema ZORVADB.
#pragma once

#include <array>
#include <string>
#include <string_view>

// The statements are built once, during static initialisation, and never changed;
// none binds a value.
namespace yq {

// The ordered statements of the code tables AIRDEP and OCCLOC: rows sorted by the code.
extern const std::string SQL_ZORVADB_AIRDEP;
extern const std::string SQL_ZORVADB_OCCLOC;
// SENATT, UNITS, SENTYP, CLASS sorted by the first three.
extern const std::string SQL_ZORVADB_FILTERCLASS;

extern const std::string SQL_ZORVADB_FILTERFREQ;
extern const std::string SQL_ZORVADB_MHD;
extern const std::string SQL_ZORVADB_MIMETYPE;
extern const std::string SQL_ZORVADB_COTR;

// The code tables of ZORVADB, in alphabetical order.
extern const std::array<std::string_view, 71> ZORVADB_CODE_TABLES;

// The statement of code table C: "SELECT C, CD, REFERENCE, C_COMMENT FROM
// ZORVADB.C", ordered by the code when asked (MODEL has the key MAKE, MODEL and
// UNITS two more columns). A name that is not one of ZORVADB_CODE_TABLES,
// exactly, throws std::invalid_argument: no other text reaches a statement.
std::string SqlCodeTable(std::string_view table, bool ordered);

} // namespace yq
