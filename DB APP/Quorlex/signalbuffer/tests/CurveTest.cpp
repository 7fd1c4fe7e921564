// Tests of the curves and the three curve lists: extremes, the spare curve and the missing value.
#include "DB APP/Quorlex/signalbuffer/Curve.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace quorlex;
using ::testing::ElementsAre;

// Checks the curve's extremes and copies, then the store of three curve lists addressed by list,
// curve and point. Extremes are computed only on request and carry a valid flag, so the tests set
// values, call ComputeExtremes and then read the indexes. The list tests build up one shared store
// step by step, so later counts depend on the calls before them. A request outside the lists
// answers an empty spare curve or the value -9999999 instead of failing.
TEST(Curve, ExtremesStrictTheSmallestFirst)
{
    // An index moves only for a strictly smaller or larger value, so the first of equals wins: in
    // 3, 1, 4, 1, 5 the minimum stays at index 1, not 3. Comparisons with a leading NaN are false,
    // so both indexes stay 0.
    const struct {
        std::vector<double> values;
        int minIndex, maxIndex;
    } cases[] = {{{3, 1, 4, 1, 5}, 1, 4}, {{7}, 0, 0}, {{2, 2, 2}, 0, 0}, {{5, 1, 9}, 1, 2},
                 {{std::nan(""), 1, 2}, 0, 0}, {{1, 5, 0}, 2, 1}};
    for (const auto& c : cases) {
        CCurve curve;
        curve.SetValues(c.values.data(), static_cast<int>(c.values.size()));
        curve.ComputeExtremes();
        EXPECT_TRUE(curve.AreExtremesValid());
        EXPECT_EQ(curve.GetMinIndex(), c.minIndex);
        EXPECT_EQ(curve.GetMaxIndex(), c.maxIndex);
    }
    CCurve curve;
    const double v[] = {4, 8};
    curve.SetValues(v, 2);
    curve.ComputeExtremes();
    // Reset leaves no values to scan, so the second ComputeExtremes cannot make the extremes
    // valid. The maximum index 1, found for 4 and 8, survives, so callers must look at the flag
    // before using an index.
    curve.Reset();
    curve.ComputeExtremes();
    EXPECT_FALSE(curve.AreExtremesValid());
    EXPECT_EQ(curve.GetMaxIndex(), 1); // kept
    curve.AppendValue(3);
    EXPECT_EQ(curve.GetCount(), 1);
}

TEST(Curve, CopiesAndValueHelpers)
{
    CCurve a;
    const double v[] = {1, 3, 2};
    a.SetValues(v, 3);
    a.ComputeExtremes();
    // The copy takes over the extremes with their flag, so it needs no ComputeExtremes of its own.
    CCurve b(a);
    EXPECT_THAT(b.GetValues(), ElementsAre(1, 3, 2));
    EXPECT_TRUE(b.AreExtremesValid());
    EXPECT_EQ(b.GetMaxIndex(), 1);
    // The reference makes the next line a self-assignment, which must not empty the values before
    // reading them.
    const CCurve& same = a;
    a = same;
    EXPECT_EQ(a.GetCount(), 3);
    a.Copy(a);
    EXPECT_EQ(a.GetCount(), 3);
    // The old content must go completely: an empty source leaves no nines behind, and a shorter
    // one leaves no third element.
    std::vector<double> target{9, 9, 9};
    CCurve::CopyValues({}, target);
    EXPECT_TRUE(target.empty());
    CCurve::CopyValues({1, 2}, target);
    EXPECT_THAT(target, ElementsAre(1, 2));
    CCurve::FillValues(v, 2, target);
    EXPECT_THAT(target, ElementsAre(1, 3));
}

TEST(CurveVectors, RequestsOutsideTheListsAnswerTheSpareAndTheMissingValue)
{
    // Lists are numbered 0 to 2, so 3 and -1 are the nearest numbers outside.
    CCurveVectors curves;
    EXPECT_EQ(curves.GetValue(3, 0, 0), -9999999.0);
    EXPECT_EQ(curves.GetCurve(3, 0).GetCount(), 0);
    EXPECT_EQ(curves.GetCurveCount(-1), 0);
    curves.ResizeList(1, 2);
    EXPECT_EQ(curves.GetCurveCount(1), 2);
    EXPECT_FALSE(curves.GetCurve(1, 0).AreExtremesValid());
    // Curve 2 is one past the two curves just made and counts as having no points.
    EXPECT_EQ(curves.GetPointCount(1, 2), 0);
    curves.ResizeCurve(1, 0, 5);
    EXPECT_THAT(curves.GetCurve(1, 0).GetValues(), ElementsAre(0, 0, 0, 0, 0));
    curves.SetValue(1, 0, 2, 7.5);
    EXPECT_EQ(curves.GetValue(1, 0, 2), 7.5);
    // Three ways to miss: point 5 is one past the five points, curve 1 exists but has no points,
    // and curve 9 does not exist.
    EXPECT_EQ(curves.GetValue(1, 0, 5), -9999999.0);
    EXPECT_EQ(curves.GetValue(1, 1, 0), -9999999.0);
    EXPECT_EQ(curves.GetValue(1, 9, 0), -9999999.0);
    // Writing through the missing value changes nothing.
    curves.GetValue(1, 9, 0) = 1.0;
    // GetValue can be written through, so the value given for a miss must not carry one caller's
    // write over to the next request.
    EXPECT_EQ(curves.GetValue(1, 9, 0), -9999999.0);
    // Indexes outside a curve or a list change nothing.
    curves.SetValue(1, 0, 9, 1.0);
    curves.SetValue(1, 7, 0, 1.0);
    curves.ResizeCurve(1, 7, 3);
    curves.AppendValue(1, -1, 3.0);
    curves.ClearCurveValues(2, 0);
    curves.InvalidateCurve(0, 4);
    CCurve source;
    source.AppendValue(4.0);
    curves.CopyCurve(1, 5, source);
    curves.AssignCurve(5, 1, source);
    // List 1 still has its two curves and curve 0 its five points, so none of the calls above grew
    // a list to fit its index.
    EXPECT_EQ(curves.GetCurveCount(1), 2);
    EXPECT_EQ(curves.GetPointCount(1, 0), 5);
    EXPECT_EQ(curves.GetCurve(3, 3).GetCount(), 0); // the spare curve stays empty
    curves.AddCurve(2, source);
    // The source comes from the very list being extended, so AddCurve has to cope with growth that
    // may move its source.
    curves.AddCurve(2, curves.GetCurve(2, 0));
    EXPECT_EQ(curves.GetCurveCount(2), 2);
    curves.AssignCurve(1, 1, source);
    EXPECT_EQ(curves.GetValue(1, 1, 0), 4.0);
    // The count comes first here and the list second, the reverse of ResizeList: this gives list 0
    // three curves.
    curves.SetCurveCount(3, 0);
    EXPECT_EQ(curves.GetCurveCount(0), 3);
    curves.ClearAll();
    EXPECT_EQ(curves.GetCurveCount(0) + curves.GetCurveCount(1) + curves.GetCurveCount(2), 0);
}
