// Tests of the typed text field: grammars, splits, paddings, checks and their message texts.
#include "DB APP/Quorlex/signalbuffer/WString.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace quorlex;

// Checks the text field CWString, from plain comparison to validation messages. Many calls change
// the field itself: trimming and IsInteger rewrite its value, a split stores parts that PartCount
// and Part read until FreeBuffer drops them, and CheckLength stores an error text. The tests
// therefore use a fresh field where one call would disturb the next. The limits set by SetLimits
// serve both the length check and the number check, and a check answers with an empty text when
// nothing is wrong.
TEST(WString, ValueComparisonsAndSums)
{
    CWString a("abc");
    a.SetLimits(1, 5);
    CWString b("abd");
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a == CWString("abc"));
    EXPECT_EQ(a + b, "abcabd");
    EXPECT_EQ(a.GetValue(), "abc");
    a += b;
    EXPECT_EQ(a.GetValue(), "abcabd");
    a = CWString("x"); // the value only
    EXPECT_EQ(a.GetMinimum(), 1);
    EXPECT_EQ(a.GetMaximum(), 5);
    // Copy construction takes the limits along with the value, unlike the assignment above.
    CWString copy(a);
    EXPECT_EQ(copy.GetMaximum(), 5);
    EXPECT_EQ(CWString(static_cast<const CWString*>(nullptr)).GetValue(), "");
    EXPECT_EQ(CWString(&a).GetValue(), "x");
}

TEST(WString, CharactersCaseAndBlanks)
{
    CWString s("aB1 ");
    // Positions outside the text answer '\r'; with four characters, index 4 is the first one past
    // the end.
    EXPECT_EQ(s.CharAt(-1), '\r');
    EXPECT_EQ(s.CharAt(4), '\r');
    EXPECT_EQ(s.At(1), 'B');
    EXPECT_EQ(s.ToUpper(), "AB1 ");
    EXPECT_EQ(s.ToLower(), "ab1 ");
    CWString t(" \t a b \t");
    EXPECT_EQ(t.Trim(), "a b");
    CWString blanks(" \t ");
    EXPECT_EQ(blanks.Trim(), "");
    // Only spaces are removed here, the inner ones included; the tab stays, although Trim strips
    // tabs at the ends.
    CWString r(" a\tb c ");
    EXPECT_EQ(r.RemoveBlanks(), "a\tbc");
    // Runs of blanks shrink to one and trailing blanks vanish, but a leading run keeps one blank.
    const std::pair<const char*, const char*> collapse[] = {{"a  b  ", "a b"}, {"  a", " a"}, {"", ""}, {" ", ""}};
    for (const auto& [in, out] : collapse) {
        CWString c(in);
        EXPECT_EQ(c.CollapseBlanks(), out) << in;
    }
}

TEST(WString, IntegerAndNumberGrammars)
{
    // An exponent needs an explicit sign, so "1e+" passes without digits while "1e5" fails. A
    // trailing dot still counts as an integer, but "1.0" does not.
    const struct {
        const char* text;
        bool integer;
        bool number;
    } cases[] = {{"-", true, true},      {"12", true, true},     {"12.", true, true},     {"  42 ", true, true},
                 {"+5", false, false},   {"1.5", false, true},   {"1e3", false, false},   {"", false, false},
                 {".5", false, true},    {"-.", true, true},    {"1.5e+3", false, true}, {"1e+", false, true},
                 {"1e5", false, false},  {"1e-5", false, true},  {"1.2.3", false, false}, {"1,5", false, false},
                 {".", false, false},    {"7.", true, true},     {"1.0", false, true},    {"1e-5x", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Two fields are needed because IsInteger replaces the value by its trimmed text, which
        // would hand IsNumber a different input.
        CWString i(c.text), n(c.text);
        EXPECT_EQ(i.IsInteger(), c.integer);
        EXPECT_EQ(n.IsNumber(), c.number);
    }
    CWString trimmed("  42 ");
    trimmed.IsInteger();
    EXPECT_EQ(trimmed.GetValue(), "42");
    EXPECT_EQ(CWString(" -12abc").ToInt(), -12);
    EXPECT_EQ(CWString("abc").ToInt(), 0);
    EXPECT_EQ(CWString("2.5e1").ToDouble(), 25.0);
    EXPECT_EQ(CWString("1.5").ToFloat(), 1.5f);
    EXPECT_THROW(CWString("abc").ToDouble(), std::invalid_argument);
    EXPECT_THROW(CWString("1e+999").ToDouble(), std::out_of_range);
    EXPECT_EQ(CWString("v1.2.37x").NumberAfterLastDot(), 37);
    EXPECT_EQ(CWString("none").NumberAfterLastDot(), -1);
    // A dot in first position gives -1, just like a text without a dot.
    EXPECT_EQ(CWString(".5").NumberAfterLastDot(), -1);
}

TEST(WString, Splits)
{
    const auto parts = [](const CWString& s) {
        std::vector<std::string> out;
        for (int i = 0; i < s.PartCount(); ++i)
            out.push_back(s.Part(i));
        return out;
    };
    using ::testing::ElementsAre;
    CWString s("a,b,,c");
    EXPECT_EQ(*s.Split(',', false, false), "a");
    EXPECT_THAT(parts(s), ElementsAre("a", "b", "", "c"));
    s = CWString("a,b,");
    s.Split(',', false, false);
    EXPECT_THAT(parts(s), ElementsAre("a", "b", ""));
    // The second flag drops the empty part after a final separator. The same field can be split
    // again because splitting leaves its value as it was.
    s.Split(',', true, false);
    EXPECT_THAT(parts(s), ElementsAre("a", "b"));
    s = CWString(" a , b ");
    s.Split(',', false, true);
    EXPECT_THAT(parts(s), ElementsAre("a", "b"));
    s = CWString("x,");
    s.Split(',', true, false);
    EXPECT_THAT(parts(s), ElementsAre("x"));
    s = CWString(" whole ");
    s.Split(',', false, true); // no separator: the whole value, untrimmed
    EXPECT_THAT(parts(s), ElementsAre(" whole "));
    s = CWString("");
    s.Split(',', false, false);
    // An empty value still yields one empty part, not zero parts.
    EXPECT_THAT(parts(s), ElementsAre(""));
    s = CWString("a-b/c,");
    s.SplitAny("-/,", true, false); // the drop flag has no effect here
    EXPECT_THAT(parts(s), ElementsAre("a", "b", "c", ""));
    EXPECT_THAT(CWString::SplitToList("a|b|", '|', true), ElementsAre("a", "b", ""));
    EXPECT_THAT(CWString::SplitToList("ab", '|', false), ElementsAre("ab"));
    EXPECT_EQ(s.Part(9), "");
    s.FreeBuffer();
    EXPECT_EQ(s.PartCount(), 0);
}

TEST(WString, Paddings)
{
    EXPECT_EQ(CWString::Pad3(7), "007");
    EXPECT_EQ(CWString::Pad3(123), "123");
    // Zero and numbers too long for the width give an empty text, so Pad3 pads only 1 to 999.
    EXPECT_EQ(CWString::Pad3(0), "");
    EXPECT_EQ(CWString::Pad3(1000), "");
    EXPECT_EQ(CWString::Pad5(42), "00042");
    EXPECT_EQ(CWString::Pad5(100000), "");
    EXPECT_EQ(CWString::PrefixPad5('T', 42), "T00042");
    EXPECT_EQ(CWString::PrefixPad5('T', 0), "T");
    CWString s;
    // The number is read from the start of the text, so " 9x" pads as 9, while the field keeps the
    // original text.
    EXPECT_EQ(s.SetPad3(" 9x"), "009");
    EXPECT_EQ(s.GetValue(), " 9x");
    EXPECT_EQ(s.SetPad5("77"), "00077");
}

TEST(WString, ChecksAndTheirTexts)
{
    CWString ab("ab");
    // A new field has a maximum of 0, so any text that is not empty is too long until SetLimits is
    // called.
    EXPECT_EQ(ab.CheckLength(), "The length of ab is greater then the maximum range (0)");
    EXPECT_EQ(CWString().CheckLength(), "");
    CWString shortText("a");
    shortText.SetLimits(2, 4);
    EXPECT_EQ(shortText.Validate(), "The length of a is less then the minimum range (2)");
    EXPECT_EQ(shortText.GetErrorText(), "The length of a is less then the minimum range (2)");

    // The limits are still 0 and 0 and now apply to the numeric value: -1 lies below, 2 above, and
    // only 0 passes.
    const std::pair<const char*, const char*> numbers[] = {
        {"abc", "abc is not a number"},
        {"-1", "The value of -1 is less then the minimum range (0)"},
        {"0", ""},
        {"2", "The value of 2 is greater then the maximum range (0)"},
        // Texts the grammar accepts and no conversion reads are no numbers either.
        {"-", "- is not a number"},
        {"-.", "-. is not a number"},
        {"1e+999", "1e+999 is not a number"}};
    for (const auto& [text, message] : numbers) {
        CWString n(text);
        n.SetCheckKind(CWString::kCheckNumber);
        EXPECT_EQ(n.Validate(), message) << text;
    }
    CWString date("05/JAN/2017");
    EXPECT_EQ(date.CheckDateLayout(), "");
    CWString wrong("5/JAN/2017");
    wrong.SetCheckKind(CWString::kCheckDateLayout);
    EXPECT_EQ(wrong.Validate(), "Please use format: 'DD/MMM/YYYY'");
    CWString other("x");
    // With a kind that has no check, Validate answers an empty text but leaves the message stored
    // by the earlier CheckLength.
    other.SetCheckKind(7);
    other.CheckLength();
    EXPECT_EQ(other.Validate(), "");
    EXPECT_EQ(other.GetErrorText(), "The length of x is greater then the maximum range (0)");
    // An unknown second code leaves only the opening words of the message; an unknown first code
    // leaves nothing.
    EXPECT_EQ(other.BuildMessage(CWString::kLengthMessage, 9), "The length of x");
    EXPECT_EQ(other.BuildMessage(CWString::kValueMessage, 0), "The value of x");
    EXPECT_EQ(other.BuildMessage(0x1234, 1), "");
    CWString negative("x");
    negative.SetLimits(-3, -1);
    EXPECT_EQ(negative.CheckLength(), "The length of x is greater then the maximum range (-1)");
}
