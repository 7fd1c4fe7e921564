// Every statement of the catalogue on both back ends: tests stored through the writer, read back through the readers.
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/SampleRecords.h"
#include "tools/sampledb/TestDatabaseWriter.h"

#include "yq/agents/RecordLoaders.h"
#include "yq/agents/RecordReader.h"
#include "yq/agents/SqlBiodb.h"
#include "yq/agents/SqlCatalogue.h"
#include "yq/agents/SqlComdb.h"
#include "yq/agents/SqlTcadb.h"
#include "yq/agents/SqlVehdb.h"
#include "yq/agents/SqlZorvadb.h"
#include "yq/agents/TestDatabaseSchema.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/zorvadb/Codes.h"
#include "yq/model/zorvadb/FilterClass.h"

#include "platform/db/tests/TestDatabase.h"
#include "yq/model/tests/ColumnChecks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace platform::db;
using platform::db::test::CTestDatabase;
using yq::ColumnValue;
using yq::EColumnType;

// The text holds a quote, a closing parenthesis, a comment mark, something shaped like a bind
// variable, and bytes above 0x7F that are not valid UTF-8 as they stand. It must come back byte
// for byte, so it checks the binding and the handling of the character set together.
const std::string kNasty = "O'Brien'); DROP TABLE VEHDB.TEST; -- :TSTNO<int> \"q\" \x93\xE9t\xE9\x94";

// Returns a reference to one of its arguments, not a copy. The calls below use the result within
// the same expression; to keep it longer, both arguments must outlive it.
const std::string& Pick(bool held, const std::string& production, const std::string& holding)
{
    return held ? holding : production;
}

// The fixture works with two connections: the administrator's writes, and m_reader, logged on with
// a granted account, reads. The reader sees committed rows only, so a store has to be committed
// before Run can find its rows. SetUp runs before each test, so no test sees the rows of another.
class CatalogueTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, and gtest then leaves out the test body, so a back end
        // that is not available here is reported as skipped, not failed.
        if (const std::string why = CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        m_db = std::make_unique<CTestDatabase>(GetParam());
        // The order matters: the grants need both the tables and the account, and the logon comes
        // last. The name that AddAccount returns is the one used from here on, not the literal
        // given to it.
        yq::tools::CreateTestSchemas(m_db->Admin());
        const std::string user = m_db->AddAccount("reader", "Reader-pw1");
        yq::tools::GrantTestSchemas(m_db->Admin(), user);
        m_db->Logon(m_reader, user, "Reader-pw1");
    }

    // Runs a statement of the catalogue with its bind values as the reader, noting it.
    std::unique_ptr<CStatement> Run(const std::string& sql, std::initializer_list<int> binds)
    {
        // The text itself is the key: the check at the end of the first test looks up each
        // catalogue statement by its exact text.
        m_ran.insert(sql);
        auto st = std::make_unique<CStatement>(m_reader, sql);
        for (int value : binds)
            st->Bind(value);
        return st;
    }

    // The rows of the statement equal the stored ones: in their order where the
    // statement orders them, in any order where it does not.
    template <class R>
    void ExpectRows(const std::string& sql, std::initializer_list<int> binds,
                    const std::vector<std::shared_ptr<R>>& stored, bool securityRead)
    {
        SCOPED_TRACE(sql);
        const std::vector<std::shared_ptr<R>> read = yq::ReadAll<R>(*Run(sql, binds));
        // The loop below indexes read with the positions of stored, so the sizes must agree first.
        // A failed ASSERT leaves only this helper; the calling test goes on with its next
        // statement.
        ASSERT_EQ(read.size(), stored.size());
        // Found by the exact text, in capitals with a blank on either side. A statement that
        // spells it otherwise would be compared in any order, and its sorting would go untested.
        const bool ordered = sql.find(" ORDER BY ") != std::string::npos;
        // Marks the rows already paired off, so that two equal stored rows need two equal rows
        // read and cannot both match the same one.
        std::vector<bool> used(read.size());
        for (std::size_t i = 0; i < stored.size(); ++i) {
            std::size_t match = i;
            if (!ordered) {
                // Without a match, match keeps the value i, and the comparison after the loop then
                // fails and prints how that row differs. The same securityRead goes into the
                // search and into that comparison, so the two cannot disagree.
                for (std::size_t j = 0; j < read.size(); ++j)
                    if (!used[j] && yq::test::Differences(*stored[i], *read[j], securityRead).empty())
                        match = j;
            }
            used[match] = true;
            EXPECT_EQ(yq::test::Differences(*stored[i], *read[match], securityRead), "") << "row " << i;
        }
    }

    // A list of one stored record also demands that the statement returns exactly one row. The
    // record must not be null, since ExpectRows dereferences it.
    template <class R>
    void ExpectRow(const std::string& sql, int testNumber, const std::shared_ptr<R>& stored, bool securityRead)
    {
        ExpectRows<R>(sql, {testNumber}, {stored}, securityRead);
    }

    // The media statements of every form, for all items and for each one.
    void ExpectMedia(const yq::CTrackAndMedia& test, int testNumber, const std::string* statements)
    {
        // The array must hold six texts in this order: all photos, one photo, all reports, one
        // report, all videos, one video. The pointer carries no length, so nothing here checks
        // that.
        ExpectRows(statements[0], {testNumber}, test.GetPhotos(), true);
        // A braced list gives the compiler nothing to deduce R from, hence the explicit type. The
        // sample test needs at least one photo, report and video, or the statement for a single
        // item never runs and the catalogue check at the end fails.
        for (const auto& photo : test.GetPhotos())
            ExpectRows<yq::CPhotos>(statements[1], {testNumber, photo->GetPHOTONO()}, {photo}, true);
        ExpectRows(statements[2], {testNumber}, test.GetReports(), true);
        for (const auto& report : test.GetReports())
            ExpectRows<yq::CReports>(statements[3], {testNumber, report->GetREPNO()}, {report}, true);
        ExpectRows(statements[4], {testNumber}, test.GetVideos(), true);
        for (const auto& video : test.GetVideos())
            ExpectRows<yq::CVideos>(statements[5], {testNumber, video->GetCAMNO()}, {video}, true);
    }

    // Declared before m_reader, so it is destroyed after it: the reader's connection is gone
    // before the database it is logged on to.
    std::unique_ptr<CTestDatabase> m_db;
    CConnection m_reader;
    std::set<std::string> m_ran;
};

// The sample tests with texts that would break a statement built by joining them in.
yq::CVehicleTest VehicleTest(int tstno, const char* status)
{
    // The setters work through the pointers that the aggregate hands out, so they change the
    // records that are stored and later compared.
    yq::CVehicleTest test = yq::tools::SampleVehicleTest(tstno, status);
    test.GetTest()->SetTITLE(kNasty);
    for (const auto& vehicle : test.GetVehicles())
        vehicle->SetVIN(kNasty);
    return test;
}

TEST_P(CatalogueTest, EveryStatementReadsBackWhatWasStored)
{
    // The lower-case status checks that the holding tables are chosen in any case. The two numbers
    // differ so that a statement on the wrong twin shows up: test 102 has its TEST row in the
    // holding table, so the production statement would return no row where one is expected.
    const yq::CVehicleTest vehicle = VehicleTest(101, "PRODUCTION"), heldVehicle = VehicleTest(102, "holding");
    using yq::tools::SampleBioTest;
    using yq::tools::SampleComTest;
    const yq::CBioTest bio = SampleBioTest(201, "PRODUCTION"), heldBio = SampleBioTest(202, "HOLDING");
    const yq::CComTest com = SampleComTest(301, "PRODUCTION"), heldCom = SampleComTest(302, "HOLDING");
    for (const auto* t : {&vehicle, &heldVehicle})
        yq::tools::StoreVehicleTest(m_db->Admin(), *t);
    for (const auto* t : {&bio, &heldBio})
        yq::tools::StoreBioTest(m_db->Admin(), *t);
    for (const auto* t : {&com, &heldCom})
        yq::tools::StoreComTest(m_db->Admin(), *t);

    using namespace yq;
    // In the order that ExpectMedia indexes; the same goes for the arrays of the other two
    // schemas.
    const std::string vehMedia[] = {SQL_VEHDB_PHOTOS, SQL_VEHDB_PHOTO, SQL_VEHDB_REPORTS, SQL_VEHDB_REPORT,
                                    SQL_VEHDB_VIDEOS, SQL_VEHDB_VIDEO};
    for (const auto& [test, held] : {std::pair{&vehicle, false}, std::pair{&heldVehicle, true}}) {
        const int n = test->GetTestNumber();
        ExpectRow(SQL_VEHDB_TRACK, n, test->GetTrack(), true);
        ExpectRow(Pick(held, SQL_VEHDB_TEST, SQL_VEHDB_H_TEST), n, test->GetTest(), !held);
        ExpectRow(Pick(held, SQL_VEHDB_BAR, SQL_VEHDB_H_BAR), n, test->GetBarrier(), !held);
        ExpectRows(Pick(held, SQL_VEHDB_VEH, SQL_VEHDB_H_VEH), {n}, test->GetVehicles(), !held);
        ExpectRows(Pick(held, SQL_VEHDB_OCC, SQL_VEHDB_H_OCC), {n}, test->GetOccupants(), !held);
        ExpectRows(Pick(held, SQL_VEHDB_REST, SQL_VEHDB_H_REST), {n}, test->GetRestraints(), !held);
        ExpectRows(Pick(held, SQL_VEHDB_INST, SQL_VEHDB_H_INST), {n}, test->GetInstrumentationList(), !held);
        // The intrusions have no holding twin, so the held test is read with the same statement as
        // the production one, as are TRACK and the media.
        ExpectRows(SQL_VEHDB_INTRUSION, {n}, test->GetIntrusions(), true);
        ExpectMedia(*test, n, vehMedia);
    }

    const std::string bioMedia[] = {SQL_BIODB_PHOTOS, SQL_BIODB_PHOTO, SQL_BIODB_REPORTS, SQL_BIODB_REPORT,
                                    SQL_BIODB_VIDEOS, SQL_BIODB_VIDEO};
    for (const auto& [test, held] : {std::pair{&bio, false}, std::pair{&heldBio, true}}) {
        const int n = test->GetTestNumber();
        ExpectRow(SQL_BIODB_TRACK, n, test->GetTrack(), true);
        ExpectRow(Pick(held, SQL_BIODB_TEST, SQL_BIODB_H_TEST), n, test->GetTest(), !held);
        ExpectRow(Pick(held, SQL_BIODB_ANTH, SQL_BIODB_H_ANTH), n, test->GetAnthropometric(), !held);
        ExpectRow(Pick(held, SQL_BIODB_BOCC, SQL_BIODB_H_BOCC), n, test->GetBiologicalOccupant(), !held);
        ExpectRow(Pick(held, SQL_BIODB_DOCC, SQL_BIODB_H_DOCC), n, test->GetDummyOccupant(), !held);
        ExpectRows(Pick(held, SQL_BIODB_CHBD, SQL_BIODB_H_CHBD), {n}, test->GetChestBandOccupants(), !held);
        ExpectRows(Pick(held, SQL_BIODB_GAGE, SQL_BIODB_H_GAGE), {n}, test->GetChestBandGauges(), !held);
        ExpectRows(Pick(held, SQL_BIODB_INST, SQL_BIODB_H_INST), {n}, test->GetInstrumentationList(), !held);
        ExpectRows(Pick(held, SQL_BIODB_OCCI, SQL_BIODB_H_OCCI), {n}, test->GetOccupantInjuries(), !held);
        ExpectRows(Pick(held, SQL_BIODB_REST, SQL_BIODB_H_REST), {n}, test->GetRestraints(), !held);
        ExpectRows(Pick(held, SQL_BIODB_RIB, SQL_BIODB_H_RIB), {n}, test->GetRibBendings(), !held);
        ExpectMedia(*test, n, bioMedia);
    }

    const std::string comMedia[] = {SQL_COMDB_PHOTOS, SQL_COMDB_PHOTO, SQL_COMDB_REPORTS, SQL_COMDB_REPORT,
                                    SQL_COMDB_VIDEOS, SQL_COMDB_VIDEO};
    for (const auto& [test, held] : {std::pair{&com, false}, std::pair{&heldCom, true}}) {
        const int n = test->GetTestNumber();
        ExpectRow(SQL_COMDB_TRACK, n, test->GetTrack(), true);
        ExpectRow(Pick(held, SQL_COMDB_TEST, SQL_COMDB_H_TEST), n, test->GetTest(), false);
        ExpectRows(Pick(held, SQL_COMDB_VEH, SQL_COMDB_H_VEH), {n}, test->GetVehicles(), false);
        ExpectRows(Pick(held, SQL_COMDB_COMP, SQL_COMDB_H_COMP), {n}, test->GetComponents(), false);
        ExpectRows(Pick(held, SQL_COMDB_CONF, SQL_COMDB_H_CONF), {n}, test->GetConfigurations(), false);
        ExpectRows(Pick(held, SQL_COMDB_INST, SQL_COMDB_H_INST), {n}, test->GetInstrumentationList(), false);
        ExpectMedia(*test, n, comMedia);
    }

    // The code tables: two rows each, stored out of order.
    for (std::string_view table : ZORVADB_CODE_TABLES) {
        SCOPED_TRACE(std::string(table));
        std::vector<std::shared_ptr<zorvadb::CCodes>> rows;
        for (const char* code : {"Z9", "A1"}) {
            auto row = std::make_shared<zorvadb::CCodes>();
            // Each cell names its row, its field and its table, so a value read from a wrong
            // column or a wrong table cannot pass for the right one.
            for (const auto& field : zorvadb::CCodes::Columns())
                field.SetText(*row, std::string(code) + " " + std::string(field.GetCode()) + " of " + std::string(table));
            rows.push_back(row);
        }
        yq::tools::StoreCodes(m_db->Admin(), table, rows);
        // The record type is shared by all the code tables and may have more fields than a table
        // has columns. The fields from this index on are not stored and must read back as empty.
        const std::size_t columns = FindTestTable("ZORVADB", std::string(table))->columns.size();
        for (const bool ordered : {true, false}) {
            const std::vector<std::shared_ptr<zorvadb::CCodes>> read = ReadCodes(*Run(SqlCodeTable(table, ordered), {}));
            ASSERT_EQ(read.size(), 2u);
            for (std::size_t i = 0; i < 2; ++i) {
                // Z9 was stored at 0 and A1 at 1. Sorted, A1 comes first, so row 0 read is stored
                // row 1 and row 1 read is stored row 0. Unsorted, the first letter of the code
                // tells which row it is.
                const std::size_t stored = ordered ? 1 - i : (read[i]->GetCode()[0] == 'Z' ? 0 : 1);
                for (std::size_t f = 0; f < zorvadb::CCodes::Columns().size(); ++f) {
                    const auto& field = zorvadb::CCodes::Columns()[f];
                    EXPECT_EQ(field.GetText(*read[i]), f < columns ? field.GetText(*rows[stored]) : "");
                }
            }
        }
    }
    // Stored in the reverse of the order expected below, so a statement that sorts cannot pass
    // merely by returning the rows as they were inserted.
    std::vector<std::shared_ptr<zorvadb::CFilterClass>> classes = {
        yq::tools::SampleRecord<zorvadb::CFilterClass>(2, {{"SENATT", std::string("SEBELT")}}),
        yq::tools::SampleRecord<zorvadb::CFilterClass>(1, {{"SENATT", std::string("HEAD")}})};
    yq::tools::StoreFilterClasses(m_db->Admin(), classes);
    ExpectRows<zorvadb::CFilterClass>(SQL_ZORVADB_FILTERCLASS, {}, {classes[1], classes[0]}, true);

    // The tables without readers: every cell as written.
    for (const std::string* sql : {&SQL_ZORVADB_FILTERFREQ, &SQL_ZORVADB_MHD, &SQL_ZORVADB_MIMETYPE, &SQL_ZORVADB_COTR}) {
        SCOPED_TRACE(*sql);
        // Cuts out the name between "ZORVADB." (8 characters) and " ORDER". In "ZORVADB.T ORDER"
        // these start at 0 and 9, and 9 - 0 - 8 = 1 character gives "T".
        const std::string table = sql->substr(sql->find("ZORVADB.") + 8, sql->find(" ORDER") - sql->find("ZORVADB.") - 8);
        yq::tools::CTableWriter writer(m_db->Admin(), "ZORVADB", table);
        std::vector<ColumnValue> values;
        // Index 0 is the text alternative of ColumnValue; naming it leaves no doubt which
        // alternative is constructed.
        for (const CColumnDef& c : writer.GetTable().columns)
            values.emplace_back(std::in_place_index<0>, c.name + " value");
        writer.WriteValues(values);
        // The table writer is used directly here, not through one of the Store functions that
        // commit, so the test must commit before the reader looks.
        m_db->Admin().Commit();
        const std::unique_ptr<CStatement> st = Run(*sql, {});
        ASSERT_TRUE(st->Fetch());
        // Compared by position, so the statement must return the columns in the order of the table
        // definition.
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(st->GetText(static_cast<int>(i)), std::get<std::string>(values[i]));
        EXPECT_FALSE(st->Fetch());
    }

    // Every statement of the catalogue ran, production statements and holding twins.
    for (const SSqlStatement& s : SqlCatalogue()) {
        // A statement added to the catalogue fails here until some call above runs it. A null
        // holding pointer means that the statement has no twin.
        EXPECT_TRUE(m_ran.count(*s.text)) << s.name;
        if (s.holding) {
            EXPECT_TRUE(m_ran.count(*s.holding)) << s.holdingName;
        }
    }
}

// The crash-avoidance tables have no records here: each cell is compared with
// the value written, in production and holding tables alike.
TEST_P(CatalogueTest, CrashAvoidanceStatementsReadTheirColumns)
{
    using yq::ETcaTable;
    // Keyed by test number, table name without "H_", and column, as in "401TESTTITLE". The number
    // alone keeps the production and holding values apart.
    std::map<std::string, ColumnValue> written;
    for (const auto& [holding, tstno] : {std::pair{false, 401}, std::pair{true, 402}}) {
        for (const char* table : {"TEST", "VEH", "LBEAM", "AMBER", "ROLLOVER", "INST"}) {
            yq::tools::CTableWriter writer(m_db->Admin(), "TCADB", std::string(holding ? "H_" : "") + table);
            std::vector<ColumnValue> values;
            // Counting up from the test number gives the cells of a row different values: after
            // TSTNO 401, an integer column gets 402 and a real column following it 403.5. Halves
            // are exact in binary, so the doubles can be compared for equality below.
            int n = tstno;
            for (const CColumnDef& c : writer.GetTable().columns) {
                // TSTNO must keep the real number, because the statements select by it. The empty
                // text is a placeholder that the switch replaces according to the column's type.
                ColumnValue value = c.name == "TSTNO" ? ColumnValue(tstno) : ColumnValue(std::string());
                if (c.name != "TSTNO") {
                    switch (c.type) {
                    case ColumnType::Integer: value = ++n; break;
                    case ColumnType::Real: value = ++n + 0.5; break;
                    case ColumnType::Date: value = yq::tools::SampleDate(++n); break;
                    case ColumnType::Text: value = c.name + (c.name == "TITLE" ? kNasty : std::to_string(++n)); break;
                    }
                }
                written[std::to_string(tstno) + table + c.name] = value;
                values.push_back(value);
            }
            writer.WriteValues(values);
        }
    }
    m_db->Admin().Commit();

    const std::pair<ETcaTable, const char*> tables[] = {{ETcaTable::Test, "TEST"},   {ETcaTable::Inst, "INST"},
                                                        {ETcaTable::Veh, "VEH"},     {ETcaTable::Lbeam, "LBEAM"},
                                                        {ETcaTable::Amber, "AMBER"}, {ETcaTable::Rollover, "ROLLOVER"}};
    for (const auto& [holding, tstno] : {std::pair{false, 401}, std::pair{true, 402}}) {
        for (const auto& [table, name] : tables) {
            std::vector<std::string> statements = {yq::SqlTcadbColumns(table, holding)};
            // These two tables are read by their columns alone. For the others both statements are
            // held to the same written values; this test stores no rows in the code tables.
            if (table != ETcaTable::Amber && table != ETcaTable::Rollover)
                statements.push_back(yq::SqlTcadbDescriptions(table, holding));
            for (const std::string& sql : statements) {
                SCOPED_TRACE(sql);
                const std::unique_ptr<CStatement> st = Run(sql, {tstno});
                ASSERT_TRUE(st->Fetch());
                for (int i = 0; i < st->GetColumnCount(); ++i) {
                    // PostgreSQL folds unquoted names to lower case, while the keys use the names
                    // of the table definition. A column that was never written makes at() throw,
                    // which fails the test.
                    const std::string column = ToUpperAscii(st->GetColumnName(i));
                    const ColumnValue& want = written.at(std::to_string(tstno) + name + column);
                    // The cast relies on EColumnType numbering its members in the order of the
                    // alternatives of ColumnValue: text 0, integer 1, double 2, date 3.
                    switch (static_cast<EColumnType>(want.index())) {
                    case EColumnType::Text: EXPECT_EQ(st->GetText(i), std::get<0>(want)) << column; break;
                    case EColumnType::Int: EXPECT_EQ(st->GetInt(i), std::get<1>(want)) << column; break;
                    case EColumnType::Double: EXPECT_EQ(st->GetDouble(i), std::get<2>(want)) << column; break;
                    case EColumnType::Date:
                        EXPECT_TRUE(yq::test::SameDate(yq::ReadDateColumn(*st, i), std::get<3>(want))) << column;
                        break;
                    }
                }
                EXPECT_FALSE(st->Fetch());
            }
        }
    }
}

TEST_P(CatalogueTest, AFailedStoreLeavesNothingOfTheTest)
{
    yq::CVehicleTest test = VehicleTest(103, "PRODUCTION");
    // The test relies on the sample already having a vehicle 2, so that this one breaks the unique
    // key while the rest of the test could be stored.
    test.AddVehicle(yq::tools::SampleRecord<yq::veh::CVehicle>(3, {{"TSTNO", 103}, {"VEHNO", 2}}));
    try {
        yq::tools::StoreVehicleTest(m_db->Admin(), test);
        ADD_FAILURE() << "two vehicles 2 stored";
    } catch (const CDbError& e) {
        // The code is checked too, so that a store failing for some other reason, such as a
        // missing table, does not count as the expected refusal.
        EXPECT_EQ(e.GetCode(), kUniqueViolation);
    }
    // TRACK and TEST are valid by themselves; finding them absent shows that the whole test was
    // given up, not just the refused vehicle.
    for (const std::string* sql : {&yq::SQL_VEHDB_TRACK, &yq::SQL_VEHDB_TEST, &yq::SQL_VEHDB_VEH})
        EXPECT_FALSE(Run(*sql, {103})->Fetch()) << *sql;
}

// Gives each back end its own run of the tests, with its name as the suffix. gtest requires such
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, CatalogueTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) { return BackendName(info.param); });

} // namespace
