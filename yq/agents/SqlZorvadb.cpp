// The statements of ZORVADB and the rule that builds the statement of a code table.
#include "yq/agents/SqlZorvadb.h"

#include <algorithm>
#include <stdexcept>

namespace yq {

// Makes the statements that read the code tables, most by one naming rule and the rest written
// out. TestDatabaseSchema.cpp takes ordered statements apart again to define its tables, so the
// exact wording of "SELECT ", " FROM ZORVADB." and " ORDER BY " must be kept.
const std::array<std::string_view, 71> ZORVADB_CODE_TABLES = {
    "AIRDEP", "AIRMNT", "AIS", "AORPRE", "APLENG", "ASPECT", "AXIS", "BARRIG", "BARSHP", "BMCLOC",
    "BMCMETHOD", "BMCUNITS", "BMPENG", "BOCCLOC", "BOCCSEX", "BODY", "BODYRG", "BSEPOSN", "CERPRE", "CHSTAT",
    "CMPNT", "CMPTYP", "CNTRC1", "CNTRC2", "CNTRH1", "CNTRH2", "CNTRL1", "CNTRL2", "COLMEC", "CONFIG",
    "CRTEST", "DASTAT", "DEPLOY", "DOCCLOC", "DOCCSEX", "DSEPOSN", "DUMSIZ", "ENGINE", "LESION", "LINK",
    "MAKE", "MEASUR", "MODEL", "MODIND", "MTHCAL", "OCCLOC", "OCCSEX", "OCCTYP", "PULPRE", "RECTYP", "RESTR1",
    "RESTR2", "RIBLOC", "RSTMNT", "RSTTYP", "SENATT", "SENLOC", "SENTYP", "SEPOSN", "SIGSRC", "SILENG",
    "STRSEP", "SYSORG", "TKCOND", "TKSURF", "TRANSM", "TSTCFN", "TSTDEV", "TSTPRF", "TSTTYP", "UNITS"};

std::string SqlCodeTable(std::string_view table, bool ordered)
{
    // A table name cannot be bound as a value, so it is checked against the list before it becomes
    // statement text. The match is exact: "axis" is refused.
    if (std::find(ZORVADB_CODE_TABLES.begin(), ZORVADB_CODE_TABLES.end(), table) == ZORVADB_CODE_TABLES.end())
        throw std::invalid_argument("No code table " + std::string(table) + " in ZORVADB.");
    const std::string c(table);
    std::string text;
    std::string order = c;
    // A model code counts only together with its make, so both lead the columns and form the sort.
    if (c == "MODEL") {
        text = "SELECT MAKE, MODEL, MODELD, REFERENCE, MODEL_COMMENT FROM ZORVADB.MODEL";
        order = "MAKE, MODEL";
    } else if (c == "UNITS") {
        text = "SELECT UNITS, UNITSD, REFERENCE, UNITS_COMMENT, MEASUR, MEASUREMENT_TYPE FROM ZORVADB.UNITS";
    } else {
        // AXIS gives the columns AXIS, AXISD, REFERENCE and AXIS_COMMENT from ZORVADB.AXIS.
        text = "SELECT " + c + ", " + c + "D, REFERENCE, " + c + "_COMMENT FROM ZORVADB." + c;
    }
    return ordered ? text + " ORDER BY " + order : text;
}

const std::string SQL_ZORVADB_AIRDEP = SqlCodeTable("AIRDEP", true);
const std::string SQL_ZORVADB_OCCLOC = SqlCodeTable("OCCLOC", true);
// FILTERCLASS is not among the code tables, so SqlCodeTable would throw for it.
const std::string SQL_ZORVADB_FILTERCLASS =
    "SELECT SENATT, UNITS, SENTYP, CLASS FROM ZORVADB.FILTERCLASS ORDER BY SENATT, UNITS, SENTYP";

// StatementTable parses this and the next three statements; the columns after ORDER BY become the
// table's key.
const std::string SQL_ZORVADB_FILTERFREQ = "SELECT CLASS, CUTOFF, ATT6DB FROM ZORVADB.FILTERFREQ ORDER BY CLASS";
const std::string SQL_ZORVADB_MHD = "SELECT MODEL, MHDSN, F1, F2, F3, F4, KW FROM ZORVADB.MHD ORDER BY MODEL, MHDSN";
const std::string SQL_ZORVADB_MIMETYPE = "SELECT MIMETYPE, MIMEEXT, MIMEDESC FROM ZORVADB.MIMETYPE ORDER BY MIMETYPE";
const std::string SQL_ZORVADB_COTR = "SELECT COTR_NAME FROM ZORVADB.COTR ORDER BY COTR_NAME";

} // namespace yq
