// Column lists of the crash-avoidance schema TCADB and the statements built from them for one test.
#pragma once

#include <string>

// The lists are built once, during static initialisation, and never changed.
namespace yq {

// Coded columns and description columns of each table.
extern const std::string TCA_TEST_COLUMNS;
extern const std::string TCA_TEST_DESCRIPTIONS;
extern const std::string TCA_INST_COLUMNS;
extern const std::string TCA_INST_DESCRIPTIONS;
extern const std::string TCA_VEH_COLUMNS;
extern const std::string TCA_VEH_DESCRIPTIONS;
// Holds "ILLUM16,IDIGM" without a blank, as the statement is sent.
extern const std::string TCA_LBEAM_COLUMNS;
extern const std::string TCA_LBEAM_DESCRIPTIONS;
extern const std::string TCA_AMBER_COLUMNS;
extern const std::string TCA_ROLLOVER_COLUMNS;

enum class ETcaTable { Test, Inst, Veh, Lbeam, Amber, Rollover };

// The statement of a table's coded columns for one test (binds the test
// number): from the production table, or from its holding twin ("H_" before
// the table) for a test whose TRACK status is "HOLDING". INST adds SIGNALNAME.
std::string SqlTcadbColumns(ETcaTable table, bool holding);

// The statement of a table's description columns, likewise. AMBER and
// ROLLOVER have none: std::invalid_argument.
std::string SqlTcadbDescriptions(ETcaTable table, bool holding);

} // namespace yq
