// Typed conditions compiled to SQL: fragments with bound values, refusals with their positions, long
// chains and deep nesting run on both back ends, and SQL injection tried through the real statement.
#include "DB APP/Ruvenza/query/SqlCondition.h"

#include "yq/agents/TestDatabaseSchema.h"

#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "tools/sampledb/SampleDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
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
        {"INST", std::string(13, '(') + "AXIS='X'" + std::string(13, ')'), "Position 13: more than 12 parentheses are open"},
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

// One level of the nesting that needs most of SQLite's parser stack.
const std::string kDeepLevel = "CURNO=1 OR CURNO=2 AND NOT (";

// The chains of n comparisons joined by the word, each made by the function of its index.
template <class Term>
std::string Chain(std::size_t n, const char* word, Term&& term)
{
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
        text += (i == 0 ? "" : std::string(" ") + word + " ") + term(i);
    return text;
}

TEST(SqlCondition, LongChainsAreGroupedAndKeepTheirOrderAndMeaning)
{
    CSqlCondition condition(Table("INST"));
    const auto axis = [](std::size_t i) { return "AXIS='A" + std::to_string(i) + "'"; };
    // Sixteen operands stay one flat chain; seventeen become a group of sixteen and one.
    ASSERT_TRUE(condition.Compile(Chain(16, "OR", axis)));
    EXPECT_EQ(condition.GetFragment().find('('), std::string::npos);
    ASSERT_TRUE(condition.Compile(Chain(17, "or", axis)));
    std::string group;
    for (int i = 1; i <= 16; ++i)
        group += (i == 1 ? "" : " OR ") + std::string("AXIS = :C") + std::to_string(i) + "<varchar_long>";
    EXPECT_EQ(condition.GetFragment(), "(" + group + ") OR AXIS = :C17<varchar_long>");
    EXPECT_EQ(std::get<std::string>(condition.GetValues().back()), "A16");
    // The ANDs of each OR operand stay with it; a typed group inside a chain stays whole.
    const auto pair = [](std::size_t i) { return "CURNO=" + std::to_string(i + 1) + " AND NOT (AXIS='X' OR DASTAT IS NULL)"; };
    ASSERT_TRUE(condition.Compile(Chain(17, "OR", pair)));
    EXPECT_THAT(condition.GetFragment(),
                testing::StartsWith("(CURNO = :C1<long> AND NOT (AXIS = :C2<varchar_long> OR DASTAT IS NULL) OR CURNO"));
    EXPECT_THAT(condition.GetFragment(),
                testing::EndsWith("IS NULL)) OR CURNO = :C33<long> AND NOT (AXIS = :C34<varchar_long> OR DASTAT IS NULL)"));
    ASSERT_EQ(condition.GetValues().size(), 34u);
    EXPECT_EQ(std::get<std::int64_t>(condition.GetValues()[32]), 17);
}

TEST(SqlCondition, SizesAndDepthsPastTheLimitsAreRefusedWithTheirPositions)
{
    CSqlCondition condition(Table("INST"));
    const auto axis = [](std::size_t) { return std::string("AXIS='XG'"); };
    // 20000 comparisons and values are taken; the next one is refused where it stands.
    ASSERT_TRUE(condition.Compile(Chain(20000, "OR", axis))) << condition.GetError();
    EXPECT_FALSE(condition.Compile(Chain(20001, "OR", axis)));
    EXPECT_EQ(condition.GetError(), "Position " + std::to_string(20000 * 13 + 1) +
                                        ": more than 20000 comparisons; a condition holds at most 20000");
    const std::string list = "CURNO IN (" + Chain(20001, ",", [](std::size_t i) { return std::to_string(i); }) + ")";
    EXPECT_FALSE(condition.Compile(list));
    EXPECT_EQ(condition.GetError(), "Position " + std::to_string(list.rfind("20000") + 1) +
                                        ": more than 20000 values; a condition holds at most 20000");
    // A long chain's groups count with the parentheses typed around it.
    const std::string open = kDeepLevel;
    const auto nested = [&](int levels, const std::string& inner) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += open;
        return text + inner + std::string(std::size_t(levels), ')');
    };
    ASSERT_TRUE(condition.Compile(nested(9, Chain(4097, "OR", axis)))) << condition.GetError();
    EXPECT_FALSE(condition.Compile(nested(10, Chain(4097, "OR", axis))));
    EXPECT_EQ(condition.GetError(), "Position " + std::to_string(10 * open.size() + 1) +
                                        ": more than 12 parentheses are open with the groups of the 4097 terms from here");
    EXPECT_TRUE(condition.Compile(nested(10, Chain(4096, "OR", axis)))) << "two levels of groups";
}

// The test database with three channels of test 101 and its test row, and a reader's connection.
class SqlConditionDatabaseTest : public testing::TestWithParam<Backend> {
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

    // The curve numbers of test 101 that the compiled condition selects, through the channel listing's statement.
    std::vector<int> Curves(const CSqlCondition& condition)
    {
        platform::db::CStatement st(m_reader, "SELECT CURNO FROM VEHDB.INST WHERE (" + condition.GetFragment() +
                                                   ") AND (TSTNO=:TSTNO<int>) ORDER BY CURNO");
        condition.Bind(st);
        st.Bind(101);
        std::vector<int> curves;
        while (st.Fetch())
            curves.push_back(int(*st.GetInt(0)));
        m_reader.Rollback();
        return curves;
    }

    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    platform::db::CConnection m_reader;
};

// Long OR, AND and mixed chains, and the deepest nesting taken, select the rows their flat forms mean.
class SqlConditionChainTest : public SqlConditionDatabaseTest {};

TEST_P(SqlConditionChainTest, LongChainsAndDeepNestingRun)
{
    const auto unmet = [](std::size_t i) { return "AXIS='Q" + std::to_string(i) + "'"; };
    const auto met = [](std::size_t) { return std::string("CURNO<4"); };
    // SQLite prepares a chain in time that grows with the square of its length: the AND and mixed
    // chains are run past its depth of 1000, the OR chain up to 10,001 comparisons.
    const struct {
        const char* name;
        std::function<std::string(std::size_t)> condition;
        std::vector<int> curves;
        std::vector<std::size_t> sizes;
    } shapes[] = {
        // The one OR operand met stands in the middle of a group.
        {"OR", [&](std::size_t n) { return Chain(n / 2, "OR", unmet) + " OR AXIS='YG' OR " + Chain(n - n / 2 - 1, "OR", unmet); },
         {2}, {501, 2001, 10001}},
        {"AND", [&](std::size_t n) { return Chain(n / 2, "AND", met) + " AND SENATT<>'FLOOR' AND " + Chain(n - n / 2 - 1, "AND", met); },
         {1, 3}, {501, 2001}},
        // Two comparisons ANDed per OR operand: grouping the ORs must not split an AND.
        {"mixed", [&](std::size_t n) {
             return Chain(n / 2 - 1, "OR", [](std::size_t i) { return "CURNO=" + std::to_string(i % 3 + 1) + " AND AXIS='Q'"; }) +
                    " OR CURNO=3 AND AXIS='ZG' OR CURNO=9";
         },
         {3}, {501, 2001}},
    };
    for (const auto& shape : shapes) {
        for (const std::size_t n : shape.sizes) {
            SCOPED_TRACE(std::string(shape.name) + " " + std::to_string(n));
            CSqlCondition condition(Table("INST"));
            ASSERT_TRUE(condition.Compile(shape.condition(n))) << condition.GetError();
            EXPECT_EQ(Curves(condition), shape.curves);
        }
    }
    // The deepest nesting taken: twelve typed levels, or nine around a chain grouped three deep. Each
    // level selects curve 1, and curve 2 where the level inside does not.
    std::string deep = "AXIS='XG'", grouped = Chain(4096, "OR", unmet) + " OR AXIS='XG'";
    for (int i = 0; i < 12; ++i)
        deep = kDeepLevel + deep + ")";
    for (int i = 0; i < 9; ++i)
        grouped = kDeepLevel + grouped + ")";
    const std::pair<std::string, std::vector<int>> nested[] = {{deep, {1}}, {grouped, {1, 2}}};
    for (const auto& [text, curves] : nested) {
        CSqlCondition condition(Table("INST"));
        ASSERT_TRUE(condition.Compile(text)) << condition.GetError();
        EXPECT_EQ(Curves(condition), curves);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SqlConditionChainTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) { return platform::db::BackendName(info.param); });

// Attempts at SQL injection through the channel listing's statement: each is refused before
// any statement runs, or compares as a value; no table changes.
class SqlConditionInjectionTest : public SqlConditionDatabaseTest {};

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
        if (compiled) {
            EXPECT_EQ(int(Curves(condition).size()), c.rows);
        }
    }
    EXPECT_EQ(Counts(), before);
}

INSTANTIATE_TEST_SUITE_P(Backends, SqlConditionInjectionTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) { return platform::db::BackendName(info.param); });

} // namespace
