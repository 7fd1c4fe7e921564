// The column lists of TCADB and the statements of one test's coded and description columns.
#include "yq/agents/SqlTcadb.h"

#include <stdexcept>

namespace yq {

// Keeps the columns of the TCADB tables as text lists and wraps one of them into a SELECT for a
// single test on each call. Coded and description columns of a table are fetched by separate
// statements. The test database schema is built from the same lists, so a column added here
// appears in both the statement and the test table.
const std::string TCA_TEST_COLUMNS =
    "TSTNO, VERNO, TITLE, TSTOBJ, TSTDAT, TSTPRF, CONNO, TSTREF, TSTTYP, TSTCFN, RDSURF, RDCON, TEMP, "
    "TOTCRV, TSTCOM";
// Carries no key column, so a description row can be matched to its coded row by position alone.
// No name may stand in both lists of a table, because the schema joins them and would define the
// column twice.
const std::string TCA_TEST_DESCRIPTIONS = "TSTPRFD, TSTTYPD, TSTCFND, RDSURFD, RDCOND";
// SIGNALNAME is not in this list; SqlTcadbColumns and the test schema each add it themselves.
const std::string TCA_INST_COLUMNS =
    "TSTNO, VEHNO, CURNO, SUBTYP, TRINUM, CHANTYP, DEPVAR, INSMAN, INIVEL, CATDISBL, CATDISBLD, CATRD, "
    "CATRDD, DHLAMP, DUBEAM, ALERTLCT, XUNITS, YUNITS, DCFREQ, CALDAT, NFP, NLP, DELT, DASTAT, INSCOM";
const std::string TCA_INST_DESCRIPTIONS = "SUBTYPD, CHANTYPD, DEPVARD, DASTATD, XUNITSD, YUNITSD";
const std::string TCA_VEH_COLUMNS =
    "TSTNO, VEHNO, VEHTYP, MAKE, MODEL, BODY, YEAR, VIN, ENGINE, TRANSM, VEHTWT, CURBWT, VEHWID, TRIM, "
    "ABS, ADAP_CRUS_CNTL, TSIZE, BRK, VEHCOM";
const std::string TCA_VEH_DESCRIPTIONS = "VEHTYPD, MAKED, MODELD, BODYD, TRANSMD";
// The test schema types ILLUM1 to ILLUM16 in a loop of its own, which must change along with the
// pairs listed here.
const std::string TCA_LBEAM_COLUMNS =
    "TSTNO, VEHNO, AMTEMP, WSPD, DETC, LOC1, ILLUM1, LOC2, ILLUM2, LOC3, ILLUM3, LOC4, ILLUM4, LOC5, "
    "ILLUM5, LOC6, ILLUM6, LOC7, ILLUM7, LOC8, ILLUM8, LOC9, ILLUM9, LOC10, ILLUM10, LOC11, ILLUM11, "
    "LOC12, ILLUM12, LOC13, ILLUM13, LOC14, ILLUM14, LOC15, ILLUM15, LOC16, ILLUM16,IDIGM, GLARE, "
    "LBEAM_COM";
const std::string TCA_LBEAM_DESCRIPTIONS = "DETCD";
const std::string TCA_AMBER_COLUMNS =
    "TSTNO, VEHNO, AMTEMP, HUM, ILLU, RSIG, ANG1, X1, Y1, ANG2, X2, Y2, ANG3, X3, Y3, ANG4, X4, Y4, AMBCOM";
const std::string TCA_ROLLOVER_COLUMNS =
    "TSTNO, RNO, ATRACK, FTRK, RTRK, WHBS, LWH, RWH, ANG, MTN, HCG, WGT, RHGH, TIP, RLLCOM";

namespace {

// The filter is written with a blank on each side of the equals sign, unlike the other schemas'.
std::string Select(const std::string& columns, bool holding, const char* table, const char* tail)
{
    // The parentheses are needed because + binds tighter than the conditional. With holding set,
    // TEST reads TCADB.H_TEST; a tail must begin with a blank.
    return "SELECT " + columns + " FROM TCADB." + (holding ? "H_" : "") + table + " WHERE TSTNO = :TSTNO<int>" +
           tail;
}

} // namespace

std::string SqlTcadbColumns(ETcaTable table, bool holding)
{
    switch (table) {
    case ETcaTable::Test: return Select(TCA_TEST_COLUMNS, holding, "TEST", "");
    case ETcaTable::Inst: return Select(TCA_INST_COLUMNS + ", SIGNALNAME", holding, "INST", " ORDER BY CURNO");
    case ETcaTable::Veh: return Select(TCA_VEH_COLUMNS, holding, "VEH", " ORDER BY VEHNO");
    case ETcaTable::Lbeam: return Select(TCA_LBEAM_COLUMNS, holding, "LBEAM", "");
    case ETcaTable::Amber: return Select(TCA_AMBER_COLUMNS, holding, "AMBER", "");
    case ETcaTable::Rollover: return Select(TCA_ROLLOVER_COLUMNS, holding, "ROLLOVER", "");
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    throw std::invalid_argument("Unknown crash-avoidance table.");
}

// For INST and VEH the sort must stay the same as in SqlTcadbColumns, or descriptions would line
// up with the wrong coded rows.
std::string SqlTcadbDescriptions(ETcaTable table, bool holding)
{
    switch (table) {
    case ETcaTable::Test: return Select(TCA_TEST_DESCRIPTIONS, holding, "TEST", "");
    // SQL keywords and unquoted names ignore case, so this sorts as the capital form does.
    case ETcaTable::Inst: return Select(TCA_INST_DESCRIPTIONS, holding, "INST", " order by curno");
    case ETcaTable::Veh: return Select(TCA_VEH_DESCRIPTIONS, holding, "VEH", " order by vehno");
    case ETcaTable::Lbeam: return Select(TCA_LBEAM_DESCRIPTIONS, holding, "LBEAM", "");
    // With no columns to select there is no valid statement to build.
    case ETcaTable::Amber: throw std::invalid_argument("The crash-avoidance table AMBER has no description columns.");
    case ETcaTable::Rollover:
        throw std::invalid_argument("The crash-avoidance table ROLLOVER has no description columns.");
    }
    throw std::invalid_argument("Unknown crash-avoidance table.");
}

} // namespace yq
