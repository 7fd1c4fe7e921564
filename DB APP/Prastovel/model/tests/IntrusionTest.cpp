// How far a point moved, and the values of the seven rated points of a vehicle.
#include "DB APP/Prastovel/model/IihsPoints.h"
#include "DB APP/Prastovel/model/IntrusionValues.h"
#include "DB APP/Prastovel/model/Plot.h"
#include "DB APP/Prastovel/model/tests/Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using prastovel::test::Row;

// Checks how movement is worked out from coordinates before and after a test, from one axis up to
// the values of the rated points. GetResultant leaves out axes with a 0, MeasuredResultant leaves
// out axes with a marker too, and ComputeIihsValues gathers one value for each rated point of a
// vehicle. HoldsValues and AnyRowHoldsValues are checked apart, on rows that mix markers and real
// coordinates.
TEST(IntrusionTest, ResultantsOfMeasuredAxesOnly)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        prastovel::test::Coordinates before, after;
        double dx, dy, dz, resultant;
    };
    // A delta is after minus before, and it is 0 when either side is 0. In the last case X drops
    // out and 3 and 4 give 5; in the case before it 395.5 - 410 leaves -14.5, whose resultant is
    // positive.
    const Case cases[] = {
        {"3, 4, 12 give 13", {100, 200, 300}, {103, 204, 312}, 3, 4, 12, 13},
        {"away from the occupant is as far", {103, 204, 312}, {100, 200, 300}, -3, -4, -12, 13},
        {"after all 0 is not measured", {500, 600, 700}, {0, 0, 0}, 0, 0, 0, 0},
        {"X alone", {410, 0, 0}, {395.5, 12, -8}, -14.5, 0, 0, 14.5},
        {"one 0 before the test", {0, 50, 60}, {20, 53, 64}, 0, 3, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = Row(1, 5, "D", c.before, c.after);
        EXPECT_DOUBLE_EQ(row->GetDeltaX(), c.dx);
        EXPECT_DOUBLE_EQ(row->GetDeltaY(), c.dy);
        EXPECT_DOUBLE_EQ(row->GetDeltaZ(), c.dz);
        EXPECT_DOUBLE_EQ(row->GetResultant(), c.resultant);
    }
    // A coordinate that is not a number is not a 0: it is no value either.
    const auto row = Row(1, 5, "D", {nan, 1, 1}, {2, 2, 2});
    // The row's own methods pass the NaN on, whereas MeasuredResultant in the next test leaves
    // such an axis out.
    EXPECT_TRUE(std::isnan(row->GetDeltaX()));
    EXPECT_TRUE(std::isnan(row->GetResultant()));
}

// A coordinate that is a marker (2147483647, -1, not a finite number, or a NULL read as 0) is not measured, as a 0
// is: its axis adds nothing to the point's movement, the measured axes count, and no value comes from the marker.
TEST(IntrusionTest, MarkersAreNotMeasuredAxisByAxis)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double none = 2147483647.0;
    struct Case {
        const char* name;
        prastovel::test::Coordinates before, after;
        double resultant;
    };
    // The full movement is 3, 4, 12, or 13 in all, and most cases knock out one axis so that a 3
    // and a 4 remain and give 5. With X at 0 and Z marked, Y alone gives 4. The last case shows
    // that just -1 itself is a marker: from -1.5 to 1.5 is a movement of 3.
    const Case cases[] = {
        {"every axis measured", {100, 200, 300}, {103, 204, 312}, 13},
        {"X after the test the largest int", {100, 200, 300}, {none, 203, 304}, 5},
        {"Y before the test -1", {100, -1, 300}, {103, 250, 304}, 5},
        {"Z after the test not a number", {100, 200, 300}, {103, 204, nan}, 5},
        {"X 0 before, Z a marker after", {0, 200, 300}, {103, 204, none}, 4},
        {"nothing measured after the test", {100, 200, 300}, {none, -1, nan}, 0},
        {"nothing measured before the test", {none, -1, 0}, {103, 204, 312}, 0},
        {"X after the test infinite", {100, 200, 300}, {inf, 203, 304}, 5},
        {"Z before the test minus infinity", {100, 200, -inf}, {103, 204, 312}, 5},
        {"-1.5 is a value", {-1.5, 7, 7}, {1.5, 7, 7}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(prastovel::MeasuredResultant(*Row(1, 5, "D", c.before, c.after)), c.resultant);
    }

    // The rated points of rows with markers beside rows measured in full: no bar from a marker.
    const prastovel::IntrusionList rows{
        Row(1, 5, "D", {100, 200, 300}, {none, 203, 304}),
        Row(1, 6, "D", {100, -1, 300}, {103, 250, 304}),
        Row(1, 7, "D", {10, 10, 10}, {none, none, none}),
        Row(1, 8, "D", {10, 10, 10}, {13, 14, 10}),
        Row(1, 21, "D", {nan, 10, 10}, {-1, 10, 22}),
        Row(1, 22, "D", {none, none, none}, {40, 40, 40}),
        Row(1, 23, "D", {10, 10, 10}, {16, 18, 10}),
    };
    std::vector<double> values;
    EXPECT_TRUE(prastovel::ComputeIihsValues(rows, 1, values));
    // Places 1 to 7 stand for points 5, 6, 7, 8, 21, 22 and 23. Point 21 has a marked X and an
    // unmoved Y, so its Z gives 12; points 7 and 22 have one side fully marked and give 0; point
    // 23 moved 6 and 8, which gives 10.
    EXPECT_EQ(values, (std::vector<double>{0, 5, 5, 0, 5, 12, 0, 10, 0}));
    // Only markers where the points moved: the chart is not available.
    const prastovel::IntrusionList marked{Row(1, 5, "D", {100, 200, 300}, {none, -1, none}),
                                          Row(1, 22, "D", {-1, -1, -1}, {40, 40, 40})};
    EXPECT_FALSE(prastovel::ComputeIihsValues(marked, 1, values));
    // A false result still leaves nine zeros, not the values of the call before.
    EXPECT_EQ(values, std::vector<double>(9, 0.0));
}

TEST(IntrusionTest, IihsValuesOfTheVehiclesFirstRows)
{
    using prastovel::ComputeIihsValues;
    // Nine names that line up with the nine values; the blanks at both ends are single spaces, not
    // empty strings.
    const std::vector<std::string> names{" ",           "Left FootRest", "Left Toepan", "Center Toepan", "Right Toepan",
                                         "Brake Pedal", "Left IP",       "Right IP",    " "};
    EXPECT_EQ(prastovel::IihsPointNames(), names);

    const prastovel::IntrusionList rows{
        Row(2, 5, "D", {1, 1, 1}, {51, 1, 1}),    // another vehicle
        Row(1, 6, "P", {10, 10, 10}, {13, 14, 10}), // first row of point 6: its side is not looked at
        Row(1, 6, "D", {10, 10, 10}, {40, 10, 10}),
        Row(1, 8, "D", {10, 10, 10}, {10, 10, 22}),
        Row(1, 21, "D", {10, 10, 10}, {10, 16, 18}),
        Row(1, 23, "D", {10, 10, 10}, {0, 0, 0}),   // not measured after the test
        Row(1, 3, "D", {10, 10, 10}, {90, 10, 10}), // not a rated point
    };
    // Starts with wrong content of the wrong size, to show that the call replaces the vector and
    // does not append to it.
    std::vector<double> values{7, 7};
    EXPECT_TRUE(ComputeIihsValues(rows, 1, values));
    // Point 6 gives 5 from its passenger row, since the later driver row would give 30. Point 21
    // moved 6 and 8, so 10, and point 23 gives 0 because its coordinates after the test are 0.
    EXPECT_EQ(values, (std::vector<double>{0, 0, 5, 0, 12, 10, 0, 0, 0}));

    EXPECT_TRUE(ComputeIihsValues(rows, 2, values));
    EXPECT_EQ(values, (std::vector<double>{0, 50, 0, 0, 0, 0, 0, 0, 0}));

    // No row belongs to vehicle 0, so there is nothing to show.
    EXPECT_FALSE(ComputeIihsValues(rows, 0, values));
    EXPECT_EQ(values, std::vector<double>(9, 0.0));

    // A point that was measured but did not move and one not measured after the test both give 0,
    // and with no value above 0 the result is false.
    const prastovel::IntrusionList unmoved{Row(1, 5, "D", {10, 10, 10}, {10, 10, 10}),
                                           Row(1, 22, "D", {10, 10, 10}, {0, 0, 0})};
    EXPECT_FALSE(ComputeIihsValues(unmoved, 1, values));
    EXPECT_EQ(values, std::vector<double>(9, 0.0));
}

TEST(IntrusionTest, RowsHoldValuesOnlyWithANumberThatWasMeasured)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double none = 2147483647.0;
    struct Case {
        const char* name;
        int vehno, ipno;
        prastovel::test::Coordinates before, after;
        bool values;
    };
    // The coordinates alone decide: vehicle and point numbers do not count, even when they are
    // real ones. One measured coordinate on either side of the test is enough, and -1.5 counts as
    // measured although -1 does not.
    const Case cases[] = {
        {"the largest int and -1 everywhere", 2147483647, -1, {-1, none, -1}, {none, -1, none}, false},
        {"0 everywhere", 0, 0, {0, 0, 0}, {0, 0, 0}, false},
        {"not a number beside the markers", -1, 2147483647, {nan, nan, -1}, {0, nan, none}, false},
        {"infinities beside the markers", 1, 5, {inf, -inf, -1}, {0, inf, none}, false},
        {"one coordinate measured", -1, -1, {-1, -1, -1}, {-1, -1, 412.5}, true},
        {"one before coordinate measured", 2147483647, 0, {0, -812.25, none}, {-1, nan, 0}, true},
        {"a vehicle and a point number, no coordinate", 1, 5, {-1, none, -1}, {none, -1, none}, false},
        {"a vehicle number alone", 1, -1, {-1, -1, -1}, {-1, -1, -1}, false},
        {"a point number alone", 0, 21, {0, 0, 0}, {0, 0, 0}, false},
        {"-1.5 is a value", -1, -1, {-1.5, -1, -1}, {-1, -1, -1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = Row(c.vehno, c.ipno, "D", c.before, c.after);
        EXPECT_EQ(prastovel::HoldsValues(*row), c.values);
        // A list holds values as soon as one row does.
        const auto empty = Row(-1, -1, "P", {-1, -1, -1}, {-1, -1, -1});
        // The row stands between two empty ones, so a check of just the first or the last row
        // would fail the cases that hold values.
        EXPECT_EQ(prastovel::AnyRowHoldsValues({empty, row, empty}), c.values);
    }
    // An empty list holds no values.
    EXPECT_FALSE(prastovel::AnyRowHoldsValues({}));
}

} // namespace
