// Tests of the typed real-number field: snapping, texts, rounding and fixed-point forms.
#include "DB APP/Quorlex/signalbuffer/WDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace quorlex;

TEST(WDouble, ConstructionSnapsTinyValues)
{
    // The constructor turns values very close to zero into 0: -1e-16 is snapped, 2e-16 is kept.
    // NaN becomes 0 too.
    EXPECT_EQ(CWDouble(1e-17).GetValue(), 0.0);
    EXPECT_EQ(CWDouble(-1e-16).GetValue(), 0.0);
    EXPECT_EQ(CWDouble(2e-16).GetValue(), 2e-16);
    EXPECT_EQ(CWDouble(std::nan("")).GetValue(), 0.0);
    CWDouble set;
    // SetValue stores the number as given, so the snapping belongs to construction.
    set.SetValue(1e-17);
    EXPECT_EQ(set.GetValue(), 1e-17);
    EXPECT_EQ(CWDouble("  1.5 ").GetValue(), 1.5);
    // An exponent needs its sign: 1e5 is not read as a number, 1e+5 is.
    EXPECT_TRUE(CWDouble("1e5").IsNull());
    EXPECT_EQ(CWDouble("1e+5").GetValue(), 100000.0);
    EXPECT_EQ(CWDouble("1e-17").GetValue(), 0.0);
    CWDouble text;
    text.SetFromText("1e-17");
    // SetFromText does not snap either, although the constructor taking the same text does.
    EXPECT_EQ(text.GetValue(), 1e-17);
    text.SetFromText("abc");
    EXPECT_TRUE(text.IsNull());
    // A real field without a value reads 0.0, so test IsNull to tell it from a true zero.
    EXPECT_EQ(text.GetValue(), 0.0);
    CWDouble ranged(std::string("2"), -1.0, 3.0);
    EXPECT_TRUE(ranged.InRange());
    double lo = 0, hi = 0;
    CWDouble(std::string("x"), -1.0, 3.0).GetRange(lo, hi);
    // When the text is not a number the range is not taken over either: the lower bound is 0, not
    // -1.
    EXPECT_EQ(lo, 0.0);
}

TEST(WDouble, ComparisonsArithmeticAndNaN)
{
    CWDouble a(1.5), b(2.5), none;
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(a < none);
    CWDouble nan;
    // NaN has to come through SetValue, as the constructor would make it 0.
    nan.SetValue(std::nan(""));
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < a);
    CWDouble c(3.0, 0.0, 5.0);
    // The operator changes its left operand, so the result is read from `c`: 3.0 * 2.5 = 7.5. The
    // old range 0 to 5 is dropped with it.
    c * b;
    EXPECT_EQ(c.GetValue(), 7.5);
    double lo = 1, hi = 1;
    c.GetRange(lo, hi);
    EXPECT_EQ(hi, 0.0);
    c / CWDouble(0.0);
    // Division by zero is not refused; it gives infinity as in plain floating point.
    EXPECT_TRUE(std::isinf(c.GetValue()));
    CWDouble d;
    // A missing left value counts as 0, giving 0 - 1.5 = -1.5, and a missing right one leaves the
    // field unchanged.
    d -= a;
    EXPECT_EQ(d.GetValue(), -1.5);
    d += none;
    EXPECT_EQ(d.GetValue(), -1.5);
    CWDouble e(4.0, 1.0, 9.0);
    e = none;
    EXPECT_TRUE(e.IsNull());
}

TEST(WDouble, Texts)
{
    EXPECT_EQ(CWDouble(0.1).ToText(), "0.1");
    // Texts have six significant digits, so longer numbers lose their last ones.
    EXPECT_EQ(CWDouble(1234567.0).ToText(), "1.23457e+06");
    CWDouble field(2.5);
    // This call is needed for its side effect: the field remembers the text that the later call
    // returns.
    field.ToText();
    field = CWDouble();
    EXPECT_EQ(field.ToText(), "2.5"); // without a value the last text stays
    EXPECT_EQ(CWDouble().ToText(), "");
    EXPECT_EQ(CWDouble(2.5).Concat(" m"), "2.5 m");
    EXPECT_EQ(CWDouble().Concat(" m"), " m");
    EXPECT_EQ(CWDouble(1.5).GetFloat(), 1.5f);
    EXPECT_EQ(CWDouble().GetFloat(), 0.0f);
    // 1e300 is beyond the range of float and throws instead of becoming infinity.
    EXPECT_THROW(CWDouble(1e300).GetFloat(), std::out_of_range);
    // Stripping removes trailing zeros but not the point, so 12.000 becomes 12. with its point.
    // With no decimals the point stays too, and 1e20 gives an empty text.
    const struct {
        double x;
        int n;
        bool strip;
        const char* text;
    } fixed[] = {{0.5, 2, false, "0.50"},  {0.5, 2, true, "0.5"},    {-3.14159, 3, false, "-3.142"},
                 {12.0, 3, true, "12."},   {12.5, 2, false, "12.50"}, {12.7, 0, false, "13."},
                 {0.05, 3, false, "0.050"}, {0.0, 2, false, "0.00"},  {1e20, 2, false, ""}};
    for (const auto& f : fixed) {
        CWDouble d;
        EXPECT_EQ(d.FormatFixed(f.x, f.n, f.strip), f.text) << f.x << " " << f.n;
    }
    EXPECT_EQ(CWDouble::TextBelow("7.5", 10, false), "7.5");
    // The limit itself is excluded, so 7.5 is not below 7.5 and the text is empty.
    EXPECT_EQ(CWDouble::TextBelow("7.5", 7.5, false), "");
    // With true, characters after the number are dropped; with false they make the text
    // unacceptable.
    EXPECT_EQ(CWDouble::TextBelow("12abc", 100, true), "12");
    EXPECT_EQ(CWDouble::TextBelow("12abc", 100, false), "");
}

TEST(WDouble, Rounding)
{
    // `result` is what Round returns and `stored` what the field has afterwards. They differ with
    // zero decimals: 2.6 returns 3 but stays 2.6, while with two decimals 2.346 becomes 2.35 in
    // both.
    const struct {
        double value;
        int decimals;
        double result;
        double stored;
    } cases[] = {{2.346, 2, 2.35, 2.35}, {2.344, 2, 2.34, 2.34}, {2.6, 0, 3.0, 2.6},
                 {-2.24, 1, -2.1, -2.1}, {-2.26, 1, -2.2, -2.2}, {1.25, 9, 1.25, 1.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        CWDouble d(c.value);
        EXPECT_DOUBLE_EQ(d.Round(c.decimals), c.result);
        EXPECT_DOUBLE_EQ(d.GetValue(), c.stored);
    }
    EXPECT_EQ(CWDouble(2.5).RoundedInt(), 3);
    // A half goes to the higher number, so -2.5 gives -2 and 2.5 gives 3.
    EXPECT_EQ(CWDouble(-2.5).RoundedInt(), -2);
    EXPECT_EQ(CWDouble().RoundedInt(), 0);
    EXPECT_EQ(CWDouble().Round(2), 0.0);
    // Beyond the 32-bit range: no value instead of an overflow.
    EXPECT_EQ(CWDouble(3e9).RoundedInt(), 0);
    CWDouble huge(3e7);
    // Scaled for three decimals, 3e7 becomes 3e10, past the 32-bit limit of 2147483647. Round then
    // returns 0 and also removes the field's value, so check IsNull before using the result.
    EXPECT_EQ(huge.Round(3), 0.0);
    EXPECT_TRUE(huge.IsNull());
    CWDouble many(0.5);
    // Small values can overflow as well: 0.5 with twelve decimals scales to 5e11, while 1.25 with
    // nine, 1.25e9, still fits.
    EXPECT_EQ(many.Round(12), 0.0);
    EXPECT_TRUE(many.IsNull());
}
