// The INST condition language on the cases of its rules: fields per database, CURNO forms, groups, errors.
#include "DB APP/Ruvenza/query/FilterCondition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ruvenza::CFilterCondition;
using testing::ElementsAreArray;

// A channel record's slots: curve number, vehicle, location, attachment, axis, units, status, channel status, type.
std::vector<std::string> Channel(const std::string& curno, const std::string& axis, const std::string& sentyp = "AC",
                                 const std::string& senatt = "SEAT", const std::string& yunits = "G'S",
                                 const std::string& vehno = "1")
{
    // The slots are positional: the curve number is at index 2, the axis at 6 and the sensor type
    // at 10. The parameters stand in another order, so that the values the cases vary most come
    // first.
    return {"", "", curno, vehno, "01", senatt, axis, yunits, "AM", "P", sentyp, ""};
}

// Each row gives a condition, a database letter, a record, the expected result and the exact
// messages. The result is 1 for a match and 0 for none, while -1 stands for conditions such as an
// empty or unclear one. A 0 can also come with an error, as for AXIS<>'XG', so result and messages
// have to be checked together.
TEST(FilterCondition, ConditionsOnOneChannel)
{
    // The same VEHNO=1 matches with database 'v' and gives this message with 'b'. Behind a false
    // AXIS='YG' AND, the row for 'b' expects no message at all.
    const std::string unknownVehno = "Error: Field-name/operator incorrect: VEHNO";
    const struct {
        const char* condition;
        char database;
        std::vector<std::string> channel;
        int result;
        std::vector<std::string> messages;
    } cases[] = {
        {"", 'v', Channel("1", "XG"), -1, {"Condition is empty."}},
        {"AXIS='XG'", 'v', Channel("1", "XG"), 1, {}},
        {"AXIS='XG'", 'v', Channel("1", "XG   "), 1, {}},
        {"AXIS='XG'", 'v', Channel("1", "xg"), 0, {}},
        {"AXIS!='XG'", 'v', Channel("1", "YG"), 1, {}},
        {"AXIS!='XG'", 'v', Channel("1", "XG"), 0, {}},
        {"AXIS<>'XG'", 'v', Channel("1", "XG"), 0, {"Error: Operand is absent or wrong: AXIS<> XG"}},
        {"YUNITS='G'S'", 'v', Channel("1", "XG"), 1, {}},
        {"CURNO<=5", 'v', Channel("5", "XG"), 1, {}},
        {"CURNO<=5", 'v', Channel("6", "XG"), 0, {}},
        {"CURNO = 5", 'v', Channel("5", "XG"), 1, {}},
        {"CURNO = 5", 'v', Channel("4", "XG"), 0, {}},
        {"CURNO=>5", 'v', Channel("5", "XG"), 1, {}},
        {"CURNO>0", 'v', Channel("5", "XG"), 0, {"Error: Curno wrong: CURNO>0"}},
        {"CURNO<>5", 'v', Channel("5", "XG"), 0, {"Error: Operand is absent or wrong: CURNO<>5"}},
        {"CURNO!=5", 'v', Channel("4", "XG"), 1, {}},
        {"CURNO!=5", 'v', Channel("5", "XG"), 0, {}},
        {"CURNO=ABC", 'v', Channel("5", "XG"), 0, {"Error: Operator wrong: CURNO=ABC"}},
        {"AXIS='XG' AND (SENTYP='AC' OR SENATT='SLED')", 'v', Channel("1", "XG", "AC"), 1, {}},
        {"AXIS='XG' AND (SENTYP='AC' OR SENATT='SLED')", 'v', Channel("1", "XG", "LC", "SLED"), 1, {}},
        {"AXIS='XG' AND (SENTYP='AC' OR SENATT='SLED')", 'v', Channel("1", "XG", "LC"), 0, {}},
        {"AXIS='XG' AND (SENTYP='AC' OR SENATT='SLED')", 'v', Channel("1", "YG", "AC"), 0, {}},
        {"!(AXIS='XG')", 'v', Channel("1", "YG"), 1, {}},
        {"!(AXIS='XG')", 'v', Channel("1", "XG"), 0, {}},
        {"(AXIS='XG')", 'v', Channel("1", "XG"), 1, {}},
        {"(AXIS='XG') AND ((SENTYP='AC'))", 'v', Channel("1", "XG"), 1, {}},
        {"((AXIS='XG') AND (SENTYP='AC'))", 'v', Channel("1", "XG", "LC"), 0, {}},
        {"AXIS='XG' AND", 'v', Channel("1", "XG"), -1,
         {"Error: Operands unbalance: AXIS= XG  &", "Error: Condition unclear: AXIS= XG  &"}},
        {"AND AXIS='XG'", 'v', Channel("1", "XG"), 0, {"Error: Operand is absent or wrong: "}},
        {"(AXIS='XG'", 'v', Channel("1", "XG"), -1, {"Error: Quote unbalance: (AXIS= XG "}},
        {"AXIS='XG')", 'v', Channel("1", "XG"), -1, {"Error: Quote unbalance: AXIS= XG )"}},
        // A group left open after the last ')': the rest is one segment, its '(' part of a field name.
        {"(AXIS='XG') AND (SENTYP='AC'", 'v', Channel("1", "XG"), 0, {"Error: Field-name/operator incorrect: (SENTYP"}},
        {"(AXIS='XG') AND (SENTYP='AC'", 'v', Channel("1", "YG"), 0, {}},
        {"(AXIS='XG') AND ((SENTYP='AC')", 'v', Channel("1", "XG"), 0,
         {"Error: Quote unbalance: T & (T", "Error: Operand is absent or wrong: (T"}},
        {"VEHNO=1", 'b', Channel("1", "XG"), 0, {unknownVehno}},
        {"VEHNO=1", 'v', Channel("1", "XG"), 1, {}},
        {"AXIS='YG' AND VEHNO=1", 'b', Channel("1", "XG"), 0, {}},
        // Keywords are whole words outside quotes: the OR of FLOOR and DOOR stays.
        {"SENATT='FLOOR' OR SENATT='DOOR'", 'v', Channel("1", "XG", "AC", "DOOR"), 1, {}},
        {"SENATT='FLOOR'", 'v', Channel("1", "XG", "AC", "FLOOR"), 1, {}},
        // AND and OR mixed outside parentheses say nothing clear.
        {"AXIS='XG' AND SENTYP='AC' OR SENATT='SLED'", 'v', Channel("1", "XG"), -1,
         {"Error: Condition unclear: AXIS= XG  & SENTYP= AC  | SENATT= SLED "}},
        {"(AXIS='XG' AND SENTYP='AC' OR SENATT='SLED')", 'v', Channel("1", "XG"), -1,
         {"Error: Condition unclear: (AXIS= XG  & SENTYP= AC  | SENATT= SLED )"}},
    };
    for (const auto& c : cases) {
        // Several rows share one condition text and differ only in the record, so the trace
        // narrows a failure to the text, not to a single row.
        SCOPED_TRACE(c.condition);
        // A new object for each row, because messages outlast a record and would otherwise mix
        // between rows.
        CFilterCondition condition(c.database, c.condition);
        condition.SetValues(c.channel);
        EXPECT_EQ(condition.Evaluate(), c.result);
        // The match is exact in number and order, so a row with an empty list demands that no
        // message was given.
        EXPECT_THAT(condition.GetMessages(), ElementsAreArray(c.messages));
    }
}

TEST(FilterCondition, NormalisedOnceAndEvaluatedPerRecord)
{
    CFilterCondition condition('v', "AXIS='XG' AND SENATT='FLOOR'");
    // Quotes turn into blanks and AND into &. The two blanks after XG are the closing quote and
    // the blank typed before AND; the one at the end is the last closing quote. The OR inside
    // FLOOR stays. No record has been set yet, so the text must be ready after construction.
    EXPECT_EQ(condition.GetCondition(), "AXIS= XG  & SENATT= FLOOR ");
    const struct {
        std::vector<std::string> channel;
        int result;
    } records[] = {{Channel("1", "XG", "AC", "FLOOR"), 1}, {Channel("2", "YG", "AC", "FLOOR"), 0},
                   {Channel("3", "XG", "AC", "FLOOR"), 1}};
    // A miss between two hits shows that the result of one record does not carry over to the next.
    for (const auto& r : records) {
        condition.SetValues(r.channel);
        EXPECT_EQ(condition.Evaluate(), r.result);
    }
    // Messages stay over the records.
    CFilterCondition unknown('b', "CHSTAT='P'");
    for (int i = 0; i < 2; ++i) {
        unknown.SetValues(Channel("1", "XG"));
        EXPECT_EQ(unknown.Evaluate(), 0);
    }
    // Two evaluations met the same unknown field, yet its message is expected once.
    EXPECT_THAT(unknown.GetMessages(), ElementsAreArray({"Error: Field-name/operator incorrect: CHSTAT"}));
    // A group left open after the last ')' tells only of its field name, once over the records.
    CFilterCondition open('v', "(AXIS='XG') AND (SENTYP='AC'");
    // The axis XG reaches the open group and its unknown field name, while YG already fails in the
    // first group. The result is 0 either way, and the two XG records together leave one message.
    for (const char* axis : {"XG", "YG", "XG"}) {
        open.SetValues(Channel("1", axis));
        EXPECT_EQ(open.Evaluate(), 0);
    }
    EXPECT_THAT(open.GetMessages(), ElementsAreArray({"Error: Field-name/operator incorrect: (SENTYP"}));
}

TEST(FilterCondition, SplitKeepsEmptyPiecesButATrailingOne)
{
    using V = std::vector<std::string>;
    // With one element the braces need no parentheses around them; the lists below do, since their
    // commas would otherwise split the macro's arguments.
    EXPECT_EQ(CFilterCondition::Split(" A=1 ", "&|", true), V{"A=1"});
    // Each character of the second argument separates on its own, so && encloses an empty piece.
    EXPECT_EQ(CFilterCondition::Split("A&&B|C", "&|", true), (V{"A", "", "B", "C"}));
    EXPECT_EQ(CFilterCondition::Split("&A&", "&|", true), (V{"", "A"}));
    // The last argument decides about an empty piece at the end: true drops it, as above, and
    // false keeps it. The empty piece at the start stays in both cases.
    EXPECT_EQ(CFilterCondition::Split("&A&", "&|", false), (V{"", "A", ""}));
    // An empty text still gives one empty piece, even with the flag that drops a trailing one.
    EXPECT_EQ(CFilterCondition::Split("", "&|", true), V{""});
}

} // namespace
