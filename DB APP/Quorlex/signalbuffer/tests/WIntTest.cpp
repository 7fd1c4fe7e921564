// Tests of the typed integer field: texts in and out, comparisons, arithmetic and its ranges.
#include "DB APP/Quorlex/signalbuffer/WInt.h"

#include <gtest/gtest.h>

#include <climits>

using namespace quorlex;

// Checks the integer field CWInt through its public functions: reading texts, comparing,
// formatting, calculating and copying. Each test builds its own fields, so no state passes from
// one test to another. Inside a test the order of lines matters, because setters and arithmetic
// operators change the field they are called on and later expectations read the result. A field
// without a value reads as 99999999, so the tests also ask IsNull or HasValue.
TEST(WInt, FromTexts)
{
    // A lone "-" is accepted as 0, and so are outer blanks and one trailing dot; a plus sign, a
    // fraction or a trailing letter leaves the field without a value.
    const struct {
        const char* text;
        bool has;
        int value;
    } cases[] = {{"-", true, 0}, {" 12. ", true, 12}, {"1.5", false, 0}, {"", false, 0}, {"+5", false, 0},
                 {"-42", true, -42}, {"7x", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CWInt i(c.text);
        EXPECT_EQ(i.HasValue(), c.has);
        EXPECT_EQ(i.GetValue(), c.has ? c.value : 99999999);
    }
    CWInt ranged(std::string("5"), 1, 9);
    int lo = 0, hi = 0;
    ranged.GetRange(lo, hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 9);
    // A text that is no integer also loses the range passed with it: the upper limit reads 0, not
    // 9.
    CWInt unranged(std::string("x"), 1, 9);
    unranged.GetRange(lo, hi);
    EXPECT_EQ(hi, 0);
    EXPECT_TRUE(CWInt::IsIntegerText(" 3 "));
}

TEST(WInt, AFieldWithoutAValue)
{
    CWInt empty("");
    CWInt five(5);
    // Comparisons with a missing value are false even against the field itself, so a false == does
    // not imply a true !=.
    EXPECT_FALSE(empty == empty);
    EXPECT_FALSE(empty == five);
    EXPECT_FALSE(empty != five);
    EXPECT_FALSE(empty < five);
    EXPECT_EQ(empty.GetValue(), 99999999);
    EXPECT_EQ(empty.Value(), 99999999);
    EXPECT_TRUE(empty.InRange());
    EXPECT_TRUE(empty.IsNull());
    EXPECT_EQ(empty.ToText(), "");
    EXPECT_EQ(empty.ToText3(), "");
    EXPECT_EQ(empty.Concat("mm"), "mm");
}

TEST(WInt, ComparisonsAndTexts)
{
    CWInt a(3), b(4);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(b >= a);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a == CWInt(3));
    CWInt zero(0);
    EXPECT_EQ(zero.ToText3(), "000");
    EXPECT_EQ(zero.ToText5(), "");
    EXPECT_EQ(zero.CurveNumberText(), "000");
    CWInt n(1234);
    EXPECT_EQ(n.ToText5(), "01234");
    EXPECT_EQ(n.TestNumberText(), "01234");
    EXPECT_EQ(n.ToText3(), "");
    EXPECT_EQ(CWInt(-7).ToText(), "-7");
    EXPECT_EQ(CWInt(-7).ToText5(), "");
    EXPECT_EQ(CWInt(100000).ToText5(), "");
    EXPECT_EQ(CWInt(42).Concat("mm"), "42mm");
    CWInt ranged(5, 0, 10);
    EXPECT_TRUE(ranged.InRange());
    // SetValue stores 11 although the range ends at 10; only InRange reports it.
    ranged.SetValue(11);
    EXPECT_FALSE(ranged.InRange());
}

TEST(WInt, ArithmeticChangesTheLeftOperand)
{
    CWInt a(7, 0, 10), b(5), none;
    // Plain + works in place and returns the left operand itself. The sum 12 passes the old
    // maximum of 10, and the range is reset to 0.
    CWInt& sum = a + b;
    EXPECT_EQ(&sum, &a);
    EXPECT_EQ(a.GetValue(), 12);
    int lo = 1, hi = 1;
    a.GetRange(lo, hi);
    EXPECT_EQ(hi, 0);
    EXPECT_EQ(b.GetValue(), 5);
    CWInt c(7, 0, 10);
    c + none; // an operand without a value changes nothing, the range included
    c.GetRange(lo, hi);
    EXPECT_EQ(c.GetValue(), 7);
    EXPECT_EQ(hi, 10);
    CWInt d;
    d += b;
    EXPECT_EQ(d.GetValue(), 5);
    CWInt e(20);
    e -= CWInt(3);
    EXPECT_EQ(e.GetValue(), 17);
    e *= CWInt(-2);
    EXPECT_EQ(e.GetValue(), -34);
    e / CWInt(4);
    EXPECT_EQ(e.GetValue(), -8); // toward zero

    // A division by a field holding 0, or a result beyond 32 bits, gives no value and says why.
    CWInt f(9, 0, 10);
    f /= CWInt(0);
    EXPECT_TRUE(f.IsNull());
    EXPECT_EQ(f.GetErrorText(), "Division by zero");
    CWInt big(INT_MAX);
    big += CWInt(1);
    EXPECT_TRUE(big.IsNull());
    EXPECT_FALSE(big.GetErrorText().empty());
    CWInt smallest(INT_MIN);
    // The quotient would be 2147483648, one more than INT_MAX.
    smallest /= CWInt(-1);
    EXPECT_TRUE(smallest.IsNull());
}

TEST(WInt, CopiesAndAssignment)
{
    CWInt source(3, 1, 5);
    CWInt target(8, 0, 9);
    target = source;
    int lo = 0, hi = 0;
    target.GetRange(lo, hi);
    EXPECT_EQ(target.GetValue(), 3);
    EXPECT_EQ(lo, 1);
    CWInt kept(8, 2, 9);
    // A source without a value clears only the value, whereas the assignment to target above also
    // brought the source's range.
    kept = CWInt();
    EXPECT_TRUE(kept.IsNull());
    kept.SetValue(4);
    kept.GetRange(lo, hi);
    EXPECT_EQ(lo, 2); // its own range stayed
    const CWInt& same = kept;
    kept = same;
    EXPECT_EQ(kept.GetValue(), 4);
    CWInt copy(&source);
    EXPECT_EQ(copy.GetValue(), 3);
    CWInt fromNull(static_cast<const CWInt*>(nullptr));
    EXPECT_TRUE(fromNull.IsNull());
    CWInt text;
    text.SetFromText("15");
    EXPECT_EQ(text.GetValue(), 15);
    // A failed text discards the earlier 15 instead of keeping it.
    text.SetFromText("x");
    EXPECT_TRUE(text.IsNull());
}
