// The named statements, listed once with their holding twins.
#include "yq/agents/SqlCatalogue.h"

#include "yq/agents/SqlBiodb.h"
#include "yq/agents/SqlComdb.h"
#include "yq/agents/SqlVehdb.h"
#include "yq/agents/SqlZorvadb.h"

namespace yq {

// Gathers the named statements of four schemas into one constant table, so that code can walk them
// without knowing each constant. A macro makes the name and the address of an entry from the same
// token, which keeps the two from drifting apart. Fetching the table works at any time, but the
// strings it points to may be read only once static initialisation is over.
#define YQ_SQL_ALONE(name) {#name, &name, {}, nullptr}
// Pastes schema and table into both names: VEHDB and BAR give SQL_VEHDB_BAR and SQL_VEHDB_H_BAR.
// Both constants must be declared, or the entry does not compile.
#define YQ_SQL_TWINS(schema, table) {"SQL_" #schema "_" #table, &SQL_##schema##_##table, \
    "SQL_" #schema "_H_" #table, &SQL_##schema##_H_##table}

// A new statement has to be added here by hand. Entries without a twin have a null holding
// pointer, so test it before reading through it.
std::span<const SSqlStatement> SqlCatalogue()
{
    // Addresses only: the list is complete before any statement is built.
    static constexpr SSqlStatement statements[] = {
        YQ_SQL_ALONE(SQL_VEHDB_TRACK),
        YQ_SQL_TWINS(VEHDB, TEST),
        YQ_SQL_TWINS(VEHDB, BAR),
        YQ_SQL_TWINS(VEHDB, VEH),
        YQ_SQL_TWINS(VEHDB, OCC),
        YQ_SQL_TWINS(VEHDB, REST),
        YQ_SQL_TWINS(VEHDB, INST),
        YQ_SQL_ALONE(SQL_VEHDB_INTRUSION),
        YQ_SQL_ALONE(SQL_VEHDB_PHOTOS),
        YQ_SQL_ALONE(SQL_VEHDB_PHOTO),
        YQ_SQL_ALONE(SQL_VEHDB_REPORTS),
        YQ_SQL_ALONE(SQL_VEHDB_REPORT),
        YQ_SQL_ALONE(SQL_VEHDB_VIDEOS),
        YQ_SQL_ALONE(SQL_VEHDB_VIDEO),

        YQ_SQL_ALONE(SQL_BIODB_TRACK),
        YQ_SQL_TWINS(BIODB, TEST),
        YQ_SQL_TWINS(BIODB, ANTH),
        YQ_SQL_TWINS(BIODB, BOCC),
        YQ_SQL_TWINS(BIODB, DOCC),
        YQ_SQL_TWINS(BIODB, CHBD),
        YQ_SQL_TWINS(BIODB, GAGE),
        YQ_SQL_TWINS(BIODB, INST),
        YQ_SQL_TWINS(BIODB, OCCI),
        YQ_SQL_TWINS(BIODB, REST),
        YQ_SQL_TWINS(BIODB, RIB),
        YQ_SQL_ALONE(SQL_BIODB_PHOTOS),
        YQ_SQL_ALONE(SQL_BIODB_PHOTO),
        YQ_SQL_ALONE(SQL_BIODB_REPORTS),
        YQ_SQL_ALONE(SQL_BIODB_REPORT),
        YQ_SQL_ALONE(SQL_BIODB_VIDEOS),
        YQ_SQL_ALONE(SQL_BIODB_VIDEO),

        YQ_SQL_ALONE(SQL_COMDB_TRACK),
        YQ_SQL_TWINS(COMDB, TEST),
        YQ_SQL_TWINS(COMDB, VEH),
        YQ_SQL_TWINS(COMDB, COMP),
        YQ_SQL_TWINS(COMDB, CONF),
        YQ_SQL_TWINS(COMDB, INST),
        YQ_SQL_ALONE(SQL_COMDB_PHOTOS),
        YQ_SQL_ALONE(SQL_COMDB_PHOTO),
        YQ_SQL_ALONE(SQL_COMDB_REPORTS),
        YQ_SQL_ALONE(SQL_COMDB_REPORT),
        YQ_SQL_ALONE(SQL_COMDB_VIDEOS),
        YQ_SQL_ALONE(SQL_COMDB_VIDEO),

        YQ_SQL_ALONE(SQL_ZORVADB_AIRDEP),
        YQ_SQL_ALONE(SQL_ZORVADB_OCCLOC),
        YQ_SQL_ALONE(SQL_ZORVADB_FILTERCLASS),
        YQ_SQL_ALONE(SQL_ZORVADB_FILTERFREQ),
        YQ_SQL_ALONE(SQL_ZORVADB_MHD),
        YQ_SQL_ALONE(SQL_ZORVADB_MIMETYPE),
        YQ_SQL_ALONE(SQL_ZORVADB_COTR),
    };
    // The span takes its length from the array and stays valid, since the array is static.
    return statements;
}

#undef YQ_SQL_ALONE
#undef YQ_SQL_TWINS

} // namespace yq
