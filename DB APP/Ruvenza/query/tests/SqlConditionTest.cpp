// Typed conditions compiled to SQL: fragments with bound values, refusals with their positions, and
// SQL injection tried through the real statement on both back ends.
#include "DB APP/Ruvenza/query/SqlCondition.h"

#include "yq/agents/TestDatabaseSchema.h"

#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "tools/sampledb/SampleDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace {

using platform::db::Backend;
using platform::db::CValue;
using ruvenza::CSqlCondition;

const platform::db::CTableDef& Table(const char* name) { return *yq::FindTestTable("VEHDB", name); }

std::tm Day(int year, int month, int day)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    return t;
}

// The values as texts that say their types, for comparing and showing.
std::vector<std::string> Shown(const std::vector<CValue>& values)
{
    std::vector<std::string> shown;
    for (const CValue& v : values) {
        if (const auto* i = std::get_if<std::int64_t>(&v))
            shown.push_back("int " + std::to_string(*i));
        else if (const auto* d = std::get_if<double>(&v))
            shown.push_back("real " + std::to_string(*d));
        else if (const auto* t = std::get_if<std::string>(&v))
            shown.push_back("text " + *t);
        else if (const auto* date = std::get_if<std::tm>(&v))
            shown.push_back("date " + std::to_string(date->tm_year + 1900) + "-" + std::to_string(date->tm_mon + 1) + "-" +
                            std::to_string(date->tm_mday));
        else
            shown.push_back("null");
    }
    return shown;
}

TEST(SqlCondition, ConditionsCompileToFragmentsWithEveryValueBound)
{
    const std::string text = "<varchar_long>";
    const struct {
        const char* table;
        const char* condition;
        std::string fragment;
        std::vector<CValue> values;
    } cases[] = {
        {"INST", "AXIS='XG' AND (SENTYP='AC' OR SENATT='SLED')",
         "AXIS = :C1" + text + " AND (SENTYP = :C2" + text + " OR SENATT = :C3" + text + ")",
         {std::string("XG"), std::string("AC"), std::string("SLED")}},
        {"TEST", "TSTCFN='SLN' AND IMPANG>30", "TSTCFN = :C1" + text + " AND IMPANG > :C2<long>",
         {std::string("SLN"), std::int64_t{30}}},
        {"INST", "axis = 'X''G'", "AXIS = :C1" + text, {std::string("X'G")}},
        {"INST", "inst.curno =< 5 and not (dastat is null)", "CURNO <= :C1<long> AND NOT (DASTAT IS NULL)",
         {std::int64_t{5}}},
        {"INST", "H_INST.AXIS != 'XG' OR AXIS => 'Y'", "AXIS <> :C1" + text + " OR AXIS >= :C2" + text,
         {std::string("XG"), std::string("Y")}},
        {"INST", "CURNO IN (1, 2,3) AND CURNO NOT BETWEEN 2 AND 4",
         "CURNO IN (:C1<long>, :C2<long>, :C3<long>) AND CURNO NOT BETWEEN :C4<long> AND :C5<long>",
         {std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, std::int64_t{2}, std::int64_t{4}}},
        {"INST", "SENATT NOT LIKE 'SEAT%' AND YUNITS IS NOT NULL",
         "SENATT NOT LIKE :C1" + text + " AND YUNITS IS NOT NULL", {std::string("SEAT%")}},
        {"INST", "SENATT='FLOOR' OR SENATT='DOOR'", "SENATT = :C1" + text + " OR SENATT = :C2" + text,
         {std::string("FLOOR"), std::string("DOOR")}},
        {"TEST", "TSTDAT > DATE '2004-02-29' AND CLSSPD <= 56.5e0", "TSTDAT > :C1<timestamp> AND CLSSPD <= :C2<double>",
         {Day(2004, 2, 29), 56.5}},
        {"INST", "  ", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        CSqlCondition condition(Table(c.table));
        ASSERT_TRUE(condition.Compile(c.condition)) << condition.GetError();
        EXPECT_EQ(condition.GetFragment(), c.fragment);
        EXPECT_EQ(Shown(condition.GetValues()), Shown(c.values));
        EXPECT_EQ(condition.GetError(), "");
    }
}

TEST(SqlCondition, AnythingElseIsRefusedNamingThePositionAndWhatWasExpected)
{
    const struct {
        const char* table;
        std::string condition;
        const char* error;
    } cases[] = {
        {"INST", "AXIS='XG' -- x", "Position 11: expected AND, OR or the end of the condition, found \"-- x\""},
        {"INST", "AXIS='XG' /* x */", "Position 11: expected AND, OR or the end of the condition, found \"/* x */\""},
        {"INST", "AXIS='XG'; DELETE FROM VEHDB.INST", "Position 10: expected AND, OR or the end of the condition"},
        {"INST", "AXIS='XG", "Position 9: expected a closing quote at the end"},
        {"INST", "UPPER(AXIS)='XG'", "Position 1: UPPER is no column of INST"},
        {"INST", "CURNO IN (SELECT CURNO FROM VEHDB.INST)", "Position 11: expected a list of values, found \"SELECT CURNO\""},
        {"INST", "TEST.TITLE='x'", "Position 1: TEST is not the table of this condition, INST"},
        {"INST", "VEHDB.INST.AXIS='X'", "Position 1: VEHDB is not the table of this condition, INST"},
        {"INST", "CURNO='5'", "Position 7: column CURNO holds whole numbers"},
        {"INST", "CURNO=5.5", "Position 7: column CURNO holds whole numbers"},
        {"INST", "AXIS=5", "Position 6: column AXIS holds texts, written in quotes"},
        {"INST", "CURNO LIKE '5%'", "Position 12: LIKE compares texts; column CURNO holds whole numbers"},
        {"TEST", "TSTDAT='2004-02-29'", "Position 8: column TSTDAT holds dates, written DATE 'YYYY-MM-DD'"},
        {"TEST", "TSTDAT > DATE '2003-02-29'", "Position 15: '2003-02-29' is no date YYYY-MM-DD"},
        {"INST", "AXIS", "Position 5: expected a comparison operator, IS, LIKE, IN or BETWEEN at the end"},
        {"INST", "AXIS='X' AND", "Position 13: expected a condition at the end"},
        {"INST", "(AXIS='X'", "Position 10: expected ')' at the end"},
        {"INST", "AXIS='X' AND OR", "Position 14: OR is no column of INST"},
        {"INST", "CURNO IN (1, 2", "Position 15: expected ')' at the end"},
        {"TEST", "TSTDAT > DATE 2004", "Position 15: expected a date in quotes, 'YYYY-MM-DD', found \"2004\""},
        {"INST", "AXIS IS NOT 'X'", "Position 13: expected NULL"},
        {"INST", "; DROP TABLE VEHDB.INST", "Position 1: expected a condition"},
        {"INST", std::string(65, '(') + "AXIS='X'" + std::string(65, ')'), "Position 65: more than 64 parentheses are open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        CSqlCondition condition(Table(c.table));
        EXPECT_FALSE(condition.Compile(c.condition));
        EXPECT_THAT(condition.GetError(), testing::StartsWith(c.error));
        EXPECT_EQ(condition.GetFragment(), "");
        EXPECT_TRUE(condition.GetValues().empty());
    }
}

// Attempts at SQL injection through the channel listing's statement: each is refused before
// any statement runs, or compares as a value; no table changes.
class SqlConditionInjectionTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        using platform::db::test::CTestDatabase;
        if (const std::string why = CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        m_db = std::make_unique<CTestDatabase>(GetParam());
        yq::tools::CreateTestSchemas(m_db->Admin());
        const std::string user = m_db->AddAccount("reader", "Reader-pw1");
        yq::tools::GrantTestSchemas(m_db->Admin(), user);
        for (const char* row : {"(101, 1, 'XG', 'SEAT')", "(101, 2, 'YG', 'FLOOR')", "(101, 3, 'ZG', 'DOOR')"})
            platform::db::CStatement(m_db->Admin(), std::string("INSERT INTO VEHDB.INST (TSTNO, CURNO, AXIS, SENATT) VALUES ") + row)
                .Execute();
        platform::db::CStatement(m_db->Admin(), "INSERT INTO VEHDB.TEST (TSTNO, TITLE) VALUES (101, 'sled')").Execute();
        m_db->Admin().Commit();
        m_db->Logon(m_reader, user, "Reader-pw1");
    }

    // Every table's row count.
    std::map<std::string, std::int64_t> Counts()
    {
        std::map<std::string, std::int64_t> counts;
        for (const platform::db::CSchemaDef& schema : yq::TestDatabaseSchemas())
            for (const platform::db::CTableDef& table : schema.tables) {
                const std::string name = schema.name + "." + table.name;
                platform::db::CStatement count(m_db->Admin(), "SELECT COUNT(*) FROM " + name);
                count.Fetch();
                counts[name] = *count.GetInt(0);
            }
        return counts;
    }

    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    platform::db::CConnection m_reader;
};

TEST_P(SqlConditionInjectionTest, ConditionsSelectRowsAndDoNothingElse)
{
    const auto before = Counts();
    const struct {
        const char* condition;
        int rows; // -1: refused
    } cases[] = {
        {"AXIS='XG'", 1},
        {"AXIS='X'' OR ''1''=''1'", 0},
        {"AXIS='XG' OR 1=1", -1},
        {"AXIS='XG' -- AND CURNO=1", -1},
        {"AXIS='XG' /* comment */", -1},
        {"AXIS='XG'; DELETE FROM VEHDB.INST", -1},
        {"AXIS='XG'); DELETE FROM VEHDB.INST; --", -1},
        {"AXIS='OR'", 0},
        {"AXIS='SELECT'", 0},
        {"AXIS='DROP TABLE X'", 0},
        {"AXIS='1=1'", 0},
        {"AXIS='%'", 0},
        {"SENATT LIKE '%OO%'", 2},
        {"SENATT='FLOOR' OR SENATT='DOOR'", 2},
        {"CURNO IN (SELECT CURNO FROM VEHDB.INST)", -1},
        {"TITLE='sled'", -1},
        {"BIODB.INST.AXIS='XG'", -1},
        {"LOWER(AXIS)='xg'", -1},
        {"CURNO=1 UNION SELECT TSTNO FROM VEHDB.TEST", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        CSqlCondition condition(Table("INST"));
        const bool compiled = condition.Compile(c.condition);
        EXPECT_EQ(compiled, c.rows >= 0) << condition.GetError();
        if (!compiled)
            continue;
        platform::db::CStatement st(m_reader, "SELECT CURNO FROM VEHDB.INST WHERE (" + condition.GetFragment() +
                                                   ") AND (TSTNO=:TSTNO<int>) ORDER BY CURNO");
        condition.Bind(st);
        st.Bind(101);
        int rows = 0;
        while (st.Fetch())
            ++rows;
        EXPECT_EQ(rows, c.rows);
        m_reader.Rollback();
    }
    EXPECT_EQ(Counts(), before);
}

INSTANTIATE_TEST_SUITE_P(Backends, SqlConditionInjectionTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) { return platform::db::BackendName(info.param); });

} // namespace
