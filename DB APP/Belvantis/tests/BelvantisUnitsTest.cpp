// The parts of Belvantis that need no window: the catalogue, the column layouts, broken titles and save paths.
#include "DB APP/Belvantis/BelvantisCatalogue.h"
#include "DB APP/Belvantis/BelvantisGrid.h"
#include "DB APP/Belvantis/BelvantisView.h"
#include "criteria/auto/Belvantis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace belvantis;

// Checks the catalogue, the grid's column widths, title breaking and save paths as plain function
// calls, so no window or program start is needed. The catalogue tests tie BuildCatalogue,
// CatalogueIds and NewCriterion together by id and position. The width test then walks the same
// ids, so a criterion added to the catalogue is covered there too.
TEST(BelvantisCatalogueTest, ThirtyFourCriteriaWithTheirIdsAndNames)
{
    const auto catalogue = BuildCatalogue();
    ASSERT_EQ(catalogue.size(), 34u);
    std::vector<std::string> names;
    // A set drops duplicates, so its size of 34 proves that no two criteria share an id.
    std::set<int> ids;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(catalogue[i]->GetCriterionId(), CatalogueIds()[i]);
        names.push_back(catalogue[i]->GetCriterionName());
        ids.insert(catalogue[i]->GetCriterionId());
    }
    EXPECT_EQ(ids.size(), 34u);
    // These ids are gaps in the numbering; NewCriterion answers such an id with null, as checked
    // for 10 below.
    for (const int unused : {10, 13, 21, 22, 27, 31, 36, 41})
        EXPECT_EQ(ids.count(unused), 0u) << unused;
    EXPECT_EQ(names.front(), "Head Injury Criteria");
    EXPECT_EQ(names[4], "3ms Clip");
    EXPECT_EQ(names.back(), "Hip Injury Criteria");
    EXPECT_THAT(names, testing::Contains("Rib Deflection Rate"));
    EXPECT_EQ(NewCriterion(11, false)->GetCriterionName(), "3ms Clip");
    EXPECT_EQ(NewCriterion(10, false), nullptr);
}

TEST(BelvantisGridLayoutTest, EveryCatalogueTypeButBricHasItsWidthsForItsColumns)
{
    EXPECT_TRUE(ColumnWidths(2).empty());
    const std::vector<int> hic = ColumnWidths(1);
    EXPECT_EQ(hic.size(), 14u);
    EXPECT_EQ(std::vector<int>(hic.begin(), hic.begin() + 5), (std::vector<int>{45, 60, 45, 45, 50}));
    EXPECT_EQ(ColumnWidths(5).size(), 34u);
    EXPECT_EQ(ColumnWidths(6).back(), 180);
    // Only the first five columns are required to have a width: a criterion with 3 columns needs
    // at least 3 widths, one with 12 needs at least 5.
    for (const int id : CatalogueIds()) {
        if (id == 2)
            continue;
        SCOPED_TRACE(id);
        const auto criterion = NewCriterion(id, false);
        // A layout may name more columns than the criterion has; it never leaves one out.
        EXPECT_GE(static_cast<int>(ColumnWidths(id).size()), std::min(criterion->GetColumnCount(), 5));
    }
}

// A blank is replaced by the line break while a hyphen stays before it. In the last title the
// middle is 11 and the blank at 12 is the nearest.
TEST(BelvantisGridLayoutTest, TitlesBreakOnceNearTheirMiddle)
{
    const struct {
        const char* title;
        const char* broken;
    } cases[] = {
        {"a-b c", "a-\nb c"},      // hyphen at 1 and blank at 3 are both one from the middle: the earlier
        {"Left Impulse", "Left\nImpulse"},
        {"Peak-Force", "Peak-\nForce"},
        {"Impulse", "Impulse"},
        {"", ""},
        {"L Femur Peak Force (N)", "L Femur Peak\nForce (N)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreakTitle(c.title), c.broken) << c.title;
}

// The comparison is case-sensitive, and a dot in a folder name does not count as an extension.
TEST(BelvantisSaveTest, ExtensionsAreAppendedUnlessTheNameHasExactlyThatOne)
{
    EXPECT_EQ(SavePath("/d/r.html", ESaveKind::Html), "/d/r.html");
    EXPECT_EQ(SavePath("/d/r.txt", ESaveKind::Html), "/d/r.txt.html");
    EXPECT_EQ(SavePath("/d/r.HTML", ESaveKind::Html), "/d/r.HTML.html");
    EXPECT_EQ(SavePath("/d/r", ESaveKind::Text), "/d/r.txt");
    EXPECT_EQ(SavePath("/d/r.txt", ESaveKind::Text), "/d/r.txt");
    EXPECT_EQ(SavePath("/d.x/r", ESaveKind::Text), "/d.x/r.txt");
}

} // namespace
