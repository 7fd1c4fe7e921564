// Statement texts: bind variables in text order, what is not one, and the engines' forms.
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::db::CDbError;
using platform::db::CSqlText;
using platform::db::Dialect;

// Translate replaces each variable, name and type suffix included, by its position: ?1 and ?2 for
// SQLite, $1 and $2 for PostgreSQL. GetPlaceholders() keeps the same order, so index 0 belongs to
// position 1.
TEST(SqlText, TranslatesPlaceholdersInTextOrder)
{
    const CSqlText sql("SELECT PHOTOTSTNO, PHOTONO FROM VEHDB.PHOTOS WHERE PHOTOTSTNO=:PHOTOTSTNO<int> AND "
                       "PHOTONO=:PHOTONO<int> ORDER BY PHOTOTSTNO, PHOTONO");
    ASSERT_EQ(sql.GetPlaceholders().size(), 2u);
    EXPECT_EQ(sql.GetPlaceholders()[0].name, "PHOTOTSTNO");
    // The text is the whole stretch of the statement, colon and type included; the name has
    // neither.
    EXPECT_EQ(sql.GetPlaceholders()[1].text, ":PHOTONO<int>");
    EXPECT_TRUE(sql.IsQuery());
    EXPECT_EQ(sql.Translate(Dialect::Sqlite), "SELECT PHOTOTSTNO, PHOTONO FROM VEHDB.PHOTOS WHERE PHOTOTSTNO=?1 AND "
                                              "PHOTONO=?2 ORDER BY PHOTOTSTNO, PHOTONO");
    EXPECT_EQ(sql.Translate(Dialect::Postgres), "SELECT PHOTOTSTNO, PHOTONO FROM VEHDB.PHOTOS WHERE PHOTOTSTNO=$1 AND "
                                                "PHOTONO=$2 ORDER BY PHOTOTSTNO, PHOTONO");
}

TEST(SqlText, ColonsInQuotesCommentsAndCastsAreNoVariables)
{
    // Each decoy sits where a scanner could take a colon for a variable: a string, a quoted name,
    // a cast and both kinds of comment. The line break matters, since it ends the -- comment;
    // without it :E would be commented out as well.
    const CSqlText sql("SELECT ':A<int>', \"x:B<int>\", n::int /* :C<int> */ FROM t -- :D<int>\n"
                       "WHERE a = :E<char[31]> AND b::text <> 'x:y'");
    ASSERT_EQ(sql.GetPlaceholders().size(), 1u);
    EXPECT_EQ(sql.GetPlaceholders()[0].name, "E");
    // The length is one less than the declared size, as a C buffer of 31 characters holds 30 and
    // its terminator.
    EXPECT_EQ(sql.GetPlaceholders()[0].maxLength, 30u);
}

TEST(SqlText, QuotesReservedWordsOnlyWhereColumnsStand)
{
    // In the select list OFFSET is a column. PostgreSQL folds unquoted names to lower case, so the
    // quoted form has to be "offset" to reach the same column.
    const CSqlText test("SELECT TSTNO, IMPANG, OFFSET, IMPPNT FROM VEHDB.TEST WHERE TSTNO=:TSTNO<int>");
    EXPECT_EQ(test.Translate(Dialect::Postgres),
              "SELECT TSTNO, IMPANG, \"offset\", IMPPNT FROM VEHDB.TEST WHERE TSTNO=$1");
    EXPECT_EQ(test.Translate(Dialect::Sqlite), "SELECT TSTNO, IMPANG, OFFSET, IMPPNT FROM VEHDB.TEST WHERE TSTNO=?1");

    // The same word in both roles: after the qualifier t. it is a column and gets quotes, after
    // LIMIT 5 it is the keyword and must stay bare.
    const CSqlText keyword("SELECT t.offset, NULL, a FROM x t ORDER BY a LIMIT 5 OFFSET 10");
    EXPECT_EQ(keyword.Translate(Dialect::Postgres),
              "SELECT t.\"offset\", NULL, a FROM x t ORDER BY a LIMIT 5 OFFSET 10");

    // PostgreSQL's system column cmax would answer for a table's own CMAX.
    const CSqlText system("SELECT TSTNO, CMAX, NIJ FROM BIODB.DOCC d WHERE d.cmax > 1 ORDER BY CMAX");
    EXPECT_EQ(system.Translate(Dialect::Postgres),
              "SELECT TSTNO, \"CMAX\", NIJ FROM BIODB.DOCC d WHERE d.\"CMAX\" > 1 ORDER BY \"CMAX\"");
    EXPECT_EQ(system.Translate(Dialect::Sqlite), system.GetText());
    // CMAX is quoted in upper case whatever case it is given in, which keeps it apart from the
    // system column; another name such as CLIP3M gets the usual lower case.
    EXPECT_EQ(platform::db::QuoteColumnName(Dialect::Postgres, "cmax"), "\"CMAX\"");
    EXPECT_EQ(platform::db::QuoteColumnName(Dialect::Postgres, "CLIP3M"), "\"clip3m\"");
}

TEST(SqlText, RefusesMalformedVariables)
{
    // Each text breaks one rule. A char[1] is refused because it would leave a length of 0 beside
    // the terminator.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"SELECT a FROM t WHERE a = :A", "Bind variable :A has no type"},
        {"SELECT a FROM t WHERE a = :A<blob>", "Bind variable :A<blob> has an unknown type"},
        {"SELECT a FROM t WHERE a = :A<char[1]>", "Bind variable :A<char[1]> has an invalid length"},
        {"SELECT a FROM t WHERE a = :A<int", "Bind variable :A has an unclosed type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A plain EXPECT_THROW could not look at the code, message and statement that the error
        // carries.
        try {
            CSqlText sql(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const CDbError& e) {
            EXPECT_EQ(e.GetCode(), platform::db::kInvalidStatement);
            EXPECT_EQ(e.GetMessage(), c.message);
            EXPECT_EQ(e.GetStatement(), c.text);
        }
    }
}

TEST(SqlText, ReadsProcedureCallsWithBindArgumentsOnly)
{
    const CSqlText call("call www_user.OracleTracker.counter( :APP<char[256]> , :INFO<char[1024]> )");
    const auto parsed = call.GetCall();
    // Stops the test here when there is no call, since the next line dereferences the result.
    ASSERT_TRUE(parsed);
    EXPECT_THAT(parsed->nameParts, testing::ElementsAre("www_user", "OracleTracker", "counter"));
    EXPECT_FALSE(call.IsQuery());
    // A statement that is no call yields an empty result, whereas a call with a literal argument
    // or a dangling comma throws.
    EXPECT_FALSE(CSqlText("SELECT 1").GetCall());
    EXPECT_THROW(CSqlText("call p('Track Application: x', :B<int>)").GetCall(), CDbError);
    EXPECT_THROW(CSqlText("call p(:A<int>,)").GetCall(), CDbError);
}

// A copy reads its own text: it works on after the original is gone.
TEST(SqlText, CopiesKeepWorkingWithoutTheOriginal)
{
    const std::string text = "SELECT OFFSET, X FROM T WHERE A = :A<int> AND B = ':no'";
    const std::string expected = CSqlText(text).Translate(Dialect::Postgres);
    // On the heap, so that it can be destroyed before the copies are used.
    auto original = std::make_unique<CSqlText>(text);
    const CSqlText copied(*original);
    // Starts with another statement, so that anything left over from it after the assignment would
    // show.
    CSqlText assigned("SELECT 1");
    assigned = *original;
    original.reset();
    for (const CSqlText* sql : {&copied, static_cast<const CSqlText*>(&assigned)}) {
        EXPECT_EQ(sql->Translate(Dialect::Postgres), expected);
        EXPECT_EQ(sql->GetPlaceholders().size(), 1u);
        EXPECT_TRUE(sql->IsQuery());
        // The last token lies at the end of the text; one that still pointed into the original
        // would now read freed memory.
        EXPECT_EQ(sql->GetTokens().back().kind, CSqlText::Kind::String);
        EXPECT_EQ(sql->GetTokens().back().text, "':no'");
    }
}

} // namespace
