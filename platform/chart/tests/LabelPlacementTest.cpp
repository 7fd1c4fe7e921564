// Marker and cursor texts beside their points: the usual sides, and the other side or a shift where the area ends.
#include "platform/chart/LabelPlacement.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::chart;
using Align = MarkerText::Align;

// A plot area of 400 by 200 pixels at (50, 20); texts 60 by 12 with an ascent of 9.
const QRectF kArea(50, 20, 400, 200);
const QSizeF kText(60, 12);

TEST(LabelPlacementTest, MarkerTextsStayInsideTheArea)
{
    struct Case {
        const char* name;
        QPointF at;
        double gap;
        Align align;
        QPointF topLeft;
    };
    const Case cases[] = {
        {"left-aligned, room", {200, 100}, 6, Align::Left, {206, 94.5}},
        {"left-aligned at the right edge goes left of the point", {430, 100}, 6, Align::Left, {364, 94.5}},
        {"right-aligned, room", {200, 100}, 6, Align::Right, {134, 94.5}},
        {"right-aligned at the left edge goes right of the point", {60, 100}, 6, Align::Right, {66, 94.5}},
        {"left-aligned without a symbol goes left, clear of the point", {430, 100}, 0, Align::Left, {364, 94.5}},
        {"centred above a symbol", {200, 100}, 6, Align::Centre, {170, 84}},
        {"centred at the top goes below the symbol", {200, 25}, 6, Align::Centre, {170, 32}},
        {"centred without a symbol, on the point", {200, 100}, 0, Align::Centre, {170, 94.5}},
        {"on the point at the top edge, shifted down", {200, 22}, 0, Align::Centre, {170, 20}},
        {"centred at the right edge, shifted left", {445, 100}, 0, Align::Centre, {390, 94.5}},
        {"left-aligned at the bottom right corner", {448, 219}, 6, Align::Left, {382, 208}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF box = PlaceMarkerLabel(c.at, kText, 9, c.gap, c.align, kArea);
        EXPECT_EQ(box.topLeft(), c.topLeft);
        EXPECT_EQ(box.size(), kText);
        EXPECT_TRUE(kArea.contains(box));
    }
}

TEST(LabelPlacementTest, CursorTextFlipsAtTheEdgesAndStaysInside)
{
    EXPECT_EQ(PlaceCursorLabel({200, 100}, kText, kArea).topLeft(), QPointF(208, 80));
    EXPECT_EQ(PlaceCursorLabel({420, 100}, kText, kArea).topLeft(), QPointF(352, 80));
    EXPECT_EQ(PlaceCursorLabel({200, 25}, kText, kArea).topLeft(), QPointF(208, 33));
    // A point in the top right corner: left of it and below it.
    EXPECT_EQ(PlaceCursorLabel({440, 21}, kText, kArea).topLeft(), QPointF(372, 29));
    // A text wider than the area starts at its left edge.
    EXPECT_EQ(PlaceCursorLabel({200, 100}, QSizeF(500, 12), kArea).left(), kArea.left());
}

TEST(LabelPlacementTest, TextsAtOnePointTakeLinesOfTheirOwnApart)
{
    // Two texts over the first: above it, then (the top reached) below it, a quarter of a line (3) apart.
    const QRectF first(QPointF(200, 40), kText);
    std::vector<QRectF> placed{first};
    const QRectF second = AvoidPlaced(first, placed, kArea);
    EXPECT_EQ(second.topLeft(), QPointF(200, 25));
    placed.push_back(second);
    const QRectF third = AvoidPlaced(first, placed, kArea);
    EXPECT_EQ(third.topLeft(), QPointF(200, 55));
    // A text beside the others stays where it is; one that would touch a text placed before moves.
    const QRectF apart(QPointF(300, 40), kText);
    EXPECT_EQ(AvoidPlaced(apart, placed, kArea), apart);
    const QRectF touching(QPointF(200, 67), kText);
    placed.push_back(third);
    EXPECT_NE(AvoidPlaced(touching, placed, kArea), touching);
    EXPECT_EQ(AvoidPlaced(QRectF(QPointF(200, 70), kText), placed, kArea).top(), 70) << "3 pixels below the third";
}

} // namespace
