// Tests of the automatic criteria: a criterion computed on a test, and what it shows read back as texts and colours.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "criteria/auto/tests/AutoTestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace criteria::autotest {

inline constexpr COLORREF kWhite = YqBelvantis::kWhite;
inline constexpr COLORREF kGreen = YqBelvantis::kGreen;
inline constexpr COLORREF kYellow = YqBelvantis::kYellow;
inline constexpr COLORREF kRed = YqBelvantis::kRed;

// Impact angles: 270 strikes the left side, 90 the right side.
inline constexpr int kLeftImpact = 270;
inline constexpr int kRightImpact = 90;

// Computes the criterion on the vehicle test as test 42 with the UDS folder
// "/srv/uds", expecting the computed flag given.
inline void ComputeVehicle(YqBelvantis& criterion, CVehicleTestData& data, bool computed = true)
{
    criterion.SetTestNumber(42);
    criterion.SetUdsFolder("/srv/uds");
    EXPECT_EQ(criterion.ComputeVehicleTest(data.Agent(), data.Test()), computed);
}

// The titles of the result columns, from column 5 on.
inline std::vector<std::string> ResultTitles(const YqBelvantis& criterion)
{
    std::vector<std::string> titles;
    for (int c = YqBelvantis::kFirstResultColumn; c < criterion.GetColumnCount(); ++c)
        titles.push_back(criterion.GetColumnTitle(c));
    return titles;
}

// The texts of the result columns, from column 5 on.
inline std::vector<std::string> ResultTexts(const YqBelvantis& criterion)
{
    std::vector<std::string> texts;
    for (int c = YqBelvantis::kFirstResultColumn; c < criterion.GetColumnCount(); ++c)
        texts.push_back(criterion.GetColumnText(c));
    return texts;
}

// The colours of the result columns, from column 5 on.
inline std::vector<COLORREF> ResultColours(const YqBelvantis& criterion)
{
    std::vector<COLORREF> colours;
    for (int c = YqBelvantis::kFirstResultColumn; c < criterion.GetColumnCount(); ++c)
        colours.push_back(Colour(criterion, c));
    return colours;
}

} // namespace criteria::autotest
