// The test database schemas, put together from the record classes' column lists and the statements' column lists.
#include "yq/agents/TestDatabaseSchema.h"

#include "yq/agents/SqlTcadb.h"
#include "yq/agents/SqlZorvadb.h"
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
#include "yq/model/zorvadb/FilterClass.h"

#include "platform/base/AsciiText.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace yq {

namespace {

using platform::db::CColumnDef;
using platform::db::ColumnType;
using platform::db::CSchemaDef;
using platform::db::CTableDef;
using Keys = std::initializer_list<std::string_view>;

// Describes the test database as tables with typed columns and keys, derived from the same record
// classes, column lists and statement texts that the queries use. Keyed marks the keys, Add stores
// a table and by default its H_ twin, and one function per schema gathers the tables.
// TestDatabaseSchemas runs these functions once and FindTestTable searches the result. A key or
// type that names no column ends the build with std::logic_error. An EColumnType that matches no
// case here becomes text.
ColumnType TypeOf(EColumnType type)
{
    switch (type) {
    case EColumnType::Int: return ColumnType::Integer;
    case EColumnType::Double: return ColumnType::Real;
    case EColumnType::Date: return ColumnType::Date;
    case EColumnType::Text: break;
    }
    return ColumnType::Text;
}

// Marks the key columns; a key that the table lacks is a fault of these definitions.
CTableDef Keyed(std::string name, std::vector<CColumnDef> columns, Keys keys)
{
    // The columns came in by value, so marking them leaves the caller's list alone. An empty key
    // list is allowed and marks nothing, as for INTRUSION.
    for (std::string_view key : keys) {
        const auto c = std::find_if(columns.begin(), columns.end(), [&](const CColumnDef& d) { return d.name == key; });
        // Must come before the next step, since the end iterator may not be dereferenced.
        if (c == columns.end())
            throw std::logic_error("Table " + name + " has no key column " + std::string(key));
        c->key = true;
    }
    return {std::move(name), std::move(columns)};
}

// The table of a record class: its columns in its order, with their types.
template <class R>
CTableDef RecordTable(std::string name, Keys keys, std::string_view without = {})
{
    // The column named by without is dropped before Keyed looks for the keys, so naming it as a
    // key as well would throw.
    std::vector<CColumnDef> columns;
    for (const CColumn<R>& column : R::Columns())
        if (column.GetCode() != without)
            columns.push_back({std::string(column.GetCode()), TypeOf(column.GetType())});
    return Keyed(std::move(name), std::move(columns), keys);
}

// The names of a list such as "TSTNO, VERNO,TITLE".
std::vector<std::string> ListedNames(std::string_view list)
{
    std::vector<std::string> names;
    // For "A,B" the starts are 0 and 2; the last name sets from to 4, past the size of 3, and the
    // loop ends. Because of the <=, an empty list or a trailing comma yields an empty name.
    for (std::size_t from = 0; from <= list.size();) {
        // After the last comma find returns npos, which min turns into the end of the list.
        const std::size_t comma = std::min(list.find(',', from), list.size());
        // Trimming makes the blank after a comma optional, which "ILLUM16,IDIGM" in
        // TCA_LBEAM_COLUMNS relies on.
        names.emplace_back(platform::TrimSpace(list.substr(from, comma - from)));
        from = comma + 1;
    }
    return names;
}

// The columns of the name lists, text unless typed gives another type
// ("TEMP real, TSTDAT date"), which must name listed columns only.
std::vector<CColumnDef> ListedColumns(std::initializer_list<std::string_view> lists, std::string_view typed)
{
    // Works as a checklist: each type is removed once its column turns up, and whatever remains
    // names no listed column.
    std::vector<CColumnDef> types = platform::db::ParseColumns(typed);
    std::vector<CColumnDef> columns;
    for (std::string_view list : lists) {
        for (std::string& name : ListedNames(list)) {
            const auto t = std::find_if(types.begin(), types.end(), [&](const CColumnDef& d) { return d.name == name; });
            if (t == types.end()) {
                columns.push_back({std::move(name), ColumnType::Text});
            } else {
                // The definition is copied before the erase, which invalidates the iterator.
                columns.push_back(*t);
                types.erase(t);
            }
        }
    }
    // Catches a misspelt or outdated type entry, which would otherwise leave its column as text
    // without notice.
    if (!types.empty())
        throw std::logic_error("Column " + types.front().name + " is not listed");
    return columns;
}

// The table that a ZORVADB statement reads, with the columns it selects, all
// text; the columns it orders by are the key.
CTableDef StatementTable(const std::string& statement)
{
    // For "SELECT CLASS, CUTOFF, ATT6DB FROM ZORVADB.FILTERFREQ ORDER BY CLASS", from is 28 and
    // order is 52. The table name starts at 28 + 14 = 42 and is 52 - 28 - 14 = 10 characters long:
    // FILTERFREQ. It gets three text columns with CLASS as key.
    const std::string kSelect = "SELECT ", kFrom = " FROM ZORVADB.", kOrder = " ORDER BY ";
    const std::size_t from = statement.find(kFrom);
    const std::size_t order = statement.find(kOrder);
    // A statement without a sort is refused as well, because its key could not be told.
    if (statement.compare(0, kSelect.size(), kSelect) != 0 || from == std::string::npos || order == std::string::npos)
        throw std::logic_error("Not a statement of an ordered code table: " + statement);
    CTableDef table;
    table.name = statement.substr(from + kFrom.size(), order - from - kFrom.size());
    for (std::string& name : ListedNames(std::string_view(statement).substr(kSelect.size(), from - kSelect.size())))
        table.columns.push_back({std::move(name), ColumnType::Text});
    std::vector<std::string> keys = ListedNames(std::string_view(statement).substr(order + kOrder.size()));
    // The views point into the strings of keys, which must stay unchanged while they are in use.
    std::vector<std::string_view> keyViews(keys.begin(), keys.end());
    for (CColumnDef& column : table.columns)
        column.key = std::find(keyViews.begin(), keyViews.end(), column.name) != keyViews.end();
    return table;
}

// Adds the production table and, when it has one, its holding twin.
void Add(CSchemaDef& schema, const CTableDef& table, bool twin = true)
{
    // The table must not be an element of schema.tables itself: this push_back may move the
    // elements, and the reference would dangle when the twin is made.
    schema.tables.push_back(table);
    if (twin)
        schema.tables.push_back(platform::db::WithPrefix(table, "H_"));
}

// TRACK and the media tables, the same in the three test schemas.
void AddTrackAndMedia(CSchemaDef& schema)
{
    // The keys are the columns that the shared filters bind, so a test number, with an item number
    // for media, picks out one row.
    Add(schema, RecordTable<CTrack>("TRACK", {"TSTNO"}), false);
    Add(schema, RecordTable<CPhotos>("PHOTOS", {"PHOTOTSTNO", "PHOTONO"}), false);
    Add(schema, RecordTable<CReports>("REPORTS", {"REPTTSTNO", "REPNO"}), false);
    Add(schema, RecordTable<CVideos>("VIDEOS", {"VIDEOTSTNO", "CAMNO"}), false);
}

// The keys grow with the nesting: vehicle, then occupant place, then restraint number, so one
// occupant can have several restraints.
CSchemaDef Vehdb()
{
    CSchemaDef s{"VEHDB", {}};
    AddTrackAndMedia(s);
    Add(s, RecordTable<veh::CTest>("TEST", {"TSTNO"}));
    Add(s, RecordTable<veh::CBarrier>("BAR", {"TSTNO"}));
    Add(s, RecordTable<veh::CVehicle>("VEH", {"TSTNO", "VEHNO"}));
    Add(s, RecordTable<veh::COccupant>("OCC", {"TSTNO", "VEHNO", "OCCLOC"}));
    Add(s, RecordTable<veh::CRestraint>("REST", {"TSTNO", "VEHNO", "OCCLOC", "RSTNO"}));
    // The channel listing also reads the channel's ISO MME name, which no record holds.
    CTableDef inst = RecordTable<veh::CInstrumentation>("INST", {"TSTNO", "CURNO"});
    // Has to happen before Add, which copies the table; this way the holding twin gets the column
    // too.
    inst.columns.push_back({"ISO_MME_NAME", ColumnType::Text});
    Add(s, inst);
    // No key: a point number is measured on the driver's and on the passenger's side alike.
    Add(s, RecordTable<veh::CIntrusion>("INTRUSION", {}), false);
    return s;
}

// ANTH, BOCC and DOCC are keyed by the test alone and hold at most one row for it. The other
// record tables add the numbers by which the BIODB statements sort, which makes that order free of
// ties.
CSchemaDef Biodb()
{
    CSchemaDef s{"BIODB", {}};
    AddTrackAndMedia(s);
    Add(s, RecordTable<bio::CTest>("TEST", {"TSTNO"}));
    Add(s, RecordTable<bio::CAnthropometric>("ANTH", {"TSTNO"}));
    Add(s, RecordTable<bio::CBiologicalOccupant>("BOCC", {"TSTNO"}));
    Add(s, RecordTable<bio::CDummyOccupant>("DOCC", {"TSTNO"}));
    Add(s, RecordTable<bio::CChestBandOccupant>("CHBD", {"TSTNO", "BANDNO"}));
    Add(s, RecordTable<bio::CChestBandGauge>("GAGE", {"TSTNO", "BANDNO", "GAGENO"}));
    Add(s, RecordTable<bio::CInstrumentation>("INST", {"TSTNO", "CURNO"}));
    Add(s, RecordTable<bio::COccupantInjury>("OCCI", {"TSTNO", "INJNO"}));
    Add(s, RecordTable<bio::CRestraint>("REST", {"TSTNO", "RSTNO"}));
    Add(s, RecordTable<bio::CRibBending>("RIB", {"TSTNO", "RIBNO"}));
    return s;
}

// Vehicle, component and configuration each extend the key of the level above. INST does not
// follow: its channel number is unique across the whole test.
CSchemaDef Comdb()
{
    CSchemaDef s{"COMDB", {}};
    AddTrackAndMedia(s);
    Add(s, RecordTable<com::CTest>("TEST", {"TSTNO"}));
    Add(s, RecordTable<com::CVehicle>("VEH", {"TSTNO", "VEHNO"}));
    Add(s, RecordTable<com::CComponent>("COMP", {"TSTNO", "VEHNO", "CMPNO"}));
    Add(s, RecordTable<com::CConfiguration>("CONF", {"TSTNO", "VEHNO", "CMPNO", "CNFNO"}));
    Add(s, RecordTable<com::CInstrumentation>("INST", {"TSTNO", "CURNO"}));
    // The rollover's production row has no vehicle number; its holding row has.
    Add(s, RecordTable<com::CRollover>("ROV", {"TSTNO"}, "VEHNO"), false);
    // The name already has its prefix, so no twin is asked for; one would be called H_H_ROV.
    Add(s, RecordTable<com::CRollover>("H_ROV", {"TSTNO", "VEHNO"}), false);
    return s;
}

// The crash-avoidance tables have no record class here: their columns are the
// lists the loaders select, typed as the loaders read them.
CSchemaDef Tcadb()
{
    CSchemaDef s{"TCADB", {}};
    // TCADB gets TRACK without the media tables, so AddTrackAndMedia does not fit here.
    Add(s, RecordTable<CTrack>("TRACK", {"TSTNO"}), false);
    // The coded and the description statement read the same table, so both lists go into one
    // definition. Columns without a type entry, such as TITLE, become text.
    Add(s, Keyed("TEST", ListedColumns({TCA_TEST_COLUMNS, TCA_TEST_DESCRIPTIONS}, "TSTNO int, TOTCRV int, TEMP real, TSTDAT date"),
                 {"TSTNO"}));
    Add(s, Keyed("VEH",
                 ListedColumns({TCA_VEH_COLUMNS, TCA_VEH_DESCRIPTIONS},
                               "TSTNO int, VEHNO int, YEAR int, VEHWID int, ENGINE real, VEHTWT real, CURBWT real"),
                 {"TSTNO", "VEHNO"}));
    // Each piece starts with a comma because it is appended to a type list that is not empty: ",
    // ILLUM1 int, ILLUM2 int" and so on. The bound of 16 must match TCA_LBEAM_COLUMNS: a higher
    // one names a column that is not listed and throws.
    std::string illuminations;
    for (int i = 1; i <= 16; ++i)
        illuminations += ", ILLUM" + std::to_string(i) + " int";
    Add(s, Keyed("LBEAM",
                 ListedColumns({TCA_LBEAM_COLUMNS, TCA_LBEAM_DESCRIPTIONS},
                               "TSTNO int, VEHNO int, WSPD int, IDIGM int, GLARE int, AMTEMP real" + illuminations),
                 {"TSTNO", "VEHNO"}));
    // The X and Y columns have no type entry and so become text, while the four angles are
    // integers.
    Add(s, Keyed("AMBER",
                 ListedColumns({TCA_AMBER_COLUMNS},
                               "TSTNO int, VEHNO int, HUM int, ILLU int, AMTEMP real, ANG1 int, ANG2 int, ANG3 int, ANG4 int"),
                 {"TSTNO", "VEHNO"}));
    Add(s, Keyed("ROLLOVER",
                 ListedColumns({TCA_ROLLOVER_COLUMNS}, "TSTNO int, RNO int, ATRACK int, FTRK int, RTRK int, WHBS int, LWH int, "
                                                       "RWH int, ANG int, MTN int, HCG int, WGT int, RHGH int"),
                 {"TSTNO", "RNO"}));
    // SIGNALNAME is given as a list of its own, because SqlTcadbColumns selects it beyond
    // TCA_INST_COLUMNS.
    Add(s, Keyed("INST",
                 ListedColumns({TCA_INST_COLUMNS, "SIGNALNAME", TCA_INST_DESCRIPTIONS},
                               "TSTNO int, VEHNO int, CURNO int, TRINUM int, INIVEL int, DCFREQ int, NFP int, NLP int, DELT int, "
                               "CALDAT date"),
                 {"TSTNO", "CURNO"}));
    return s;
}

// Yields 76 tables: the 71 code tables, FILTERCLASS and the four taken from written-out
// statements. None has a holding twin.
CSchemaDef Zorvadb()
{
    CSchemaDef s{"ZORVADB", {}};
    // The ordered form is required, since StatementTable reads the key from the sort; MODEL thus
    // gets the key MAKE, MODEL.
    for (std::string_view table : ZORVADB_CODE_TABLES)
        Add(s, StatementTable(SqlCodeTable(table, true)), false);
    // Taken from the record class instead of its statement, so the columns keep the record's
    // types.
    Add(s, RecordTable<zorvadb::CFilterClass>("FILTERCLASS", {"SENATT", "UNITS", "SENTYP"}), false);
    // Pointers avoid copying the strings into the initializer list.
    for (const std::string* statement : {&SQL_ZORVADB_FILTERFREQ, &SQL_ZORVADB_MHD, &SQL_ZORVADB_MIMETYPE, &SQL_ZORVADB_COTR})
        Add(s, StatementTable(*statement), false);
    return s;
}

// The column names must match those in the INSERT of UsageTrackingProcedure.
CSchemaDef WwwUser()
{
    return {"WWW_USER", {{"USAGE", platform::db::ParseColumns("APP text, INFO text")}}};
}

} // namespace

// Built on the first call, which C++ makes safe between threads. That call must come after static
// initialisation, because the builders read string constants defined in other files. If a builder
// throws, the exception reaches the caller and the next call tries again.
const std::vector<CSchemaDef>& TestDatabaseSchemas()
{
    static const std::vector<CSchemaDef> schemas = {Vehdb(), Biodb(), Comdb(), Tcadb(), Zorvadb(), WwwUser()};
    return schemas;
}

// Compares both names exactly, case included, and expects a holding table under its full name,
// such as "H_ROV" in "COMDB". The result is null for an unknown schema or table; otherwise it
// points into the static list, stays valid, and must not be deleted.
const CTableDef* FindTestTable(std::string_view schema, std::string_view table)
{
    for (const CSchemaDef& s : TestDatabaseSchemas())
        if (s.name == schema)
            for (const CTableDef& t : s.tables)
                if (t.name == table)
                    return &t;
    return nullptr;
}

// The parameter names APP and INFO are the ones the INSERT binds, so they have to be renamed
// together.
const platform::db::CProcedureDef& UsageTrackingProcedure()
{
    static const platform::db::CProcedureDef procedure{
        "www_user.OracleTracker.counter",
        {{"APP", ColumnType::Text}, {"INFO", ColumnType::Text}},
        {"INSERT INTO WWW_USER.USAGE (APP, INFO) VALUES (:APP<varchar_long>, :INFO<varchar_long>)"}};
    return procedure;
}

} // namespace yq
