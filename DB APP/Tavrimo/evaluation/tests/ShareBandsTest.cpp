// The band rules of the bar, the batch grid and the HTML copy, each on the shares where they differ.
#include "DB APP/Tavrimo/evaluation/NumberTexts.h"
#include "DB APP/Tavrimo/evaluation/ShareBands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using tavrimo::EBand;
using tavrimo::EBandRule;

// Every row goes through all three rules, so one pair of value and reference shows where they
// agree and where they part. At 79.9 of 100 the bar and the batch give green and the copy gives no
// band. At -5 of -3 the quotient is positive, so the bar and the copy give red, while the batch
// gives none for a negative reference.
TEST(ShareBands, EachRuleAsItsPlaceColours)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        double value, reference;
        EBand bar, batch, html;
    } cases[] = {
        {50, 100, EBand::kGreen, EBand::kGreen, EBand::kNone},
        {79.9, 100, EBand::kGreen, EBand::kGreen, EBand::kNone},
        {80, 100, EBand::kYellow, EBand::kYellow, EBand::kYellow},
        {99, 100, EBand::kYellow, EBand::kYellow, EBand::kYellow},
        // The copy colours every share from 80 up to 100 yellow, also those between 99 and 100.
        {99.5, 100, EBand::kYellow, EBand::kYellow, EBand::kYellow},
        {99.999, 100, EBand::kYellow, EBand::kYellow, EBand::kYellow},
        {100, 100, EBand::kRed, EBand::kRed, EBand::kRed},
        {300, 100, EBand::kRed, EBand::kRed, EBand::kRed},
        {0.5, 100, EBand::kNone, EBand::kNone, EBand::kNone},
        {0, 100, EBand::kNone, EBand::kNone, EBand::kNone},
        {-40, 100, EBand::kNone, EBand::kNone, EBand::kNone},
        // A reference of 0 (or, for the batch, below): no share, no colour.
        {0.5, 0, EBand::kNone, EBand::kNone, EBand::kNone},
        {2, 0, EBand::kNone, EBand::kNone, EBand::kNone},
        {0.5, -3, EBand::kNone, EBand::kNone, EBand::kNone},
        {-5, -3, EBand::kRed, EBand::kNone, EBand::kRed},
        {1e300, 1e-300, EBand::kRed, EBand::kRed, EBand::kRed},
        {kInf, 1, EBand::kRed, EBand::kRed, EBand::kRed},
        {std::nan(""), 1, EBand::kNone, EBand::kNone, EBand::kNone},
    };
    for (const auto& c : cases) {
        // All rows share the three checks below, so the trace is what tells which pair failed.
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.reference));
        EXPECT_EQ(ClassifyShare(c.value, c.reference, EBandRule::kBar), c.bar);
        EXPECT_EQ(ClassifyShare(c.value, c.reference, EBandRule::kBatch), c.batch);
        EXPECT_EQ(ClassifyShare(c.value, c.reference, EBandRule::kHtml), c.html);
    }
    // Colours hold red in the lowest byte, so 0x0000FF is red and 0x00FFFF is red plus green. The
    // fallback of 1 equals none of the three colours, so a fallback returned by mistake would fail
    // here.
    EXPECT_EQ(BandColour(EBand::kGreen, 1), 0x00AA00u);
    EXPECT_EQ(BandColour(EBand::kYellow, 1), 0x00FFFFu);
    EXPECT_EQ(BandColour(EBand::kRed, 1), 0x0000FFu);
    EXPECT_EQ(BandColour(EBand::kNone, 0xFFFFFF), 0xFFFFFFu);
}

TEST(NumberTexts, SharesAsAStreamWritesThemValuesWithThreeDecimals)
{
    // Shares follow the default stream format of six significant digits: 160 / 3 gives 53.3333,
    // and 1e-5 turns to exponent form.
    EXPECT_EQ(tavrimo::ShareText(0.2), "0.2");
    EXPECT_EQ(tavrimo::ShareText(0), "0");
    EXPECT_EQ(tavrimo::ShareText(160.0 / 3), "53.3333");
    EXPECT_EQ(tavrimo::ShareText(-12.5), "-12.5");
    EXPECT_EQ(tavrimo::ShareText(1e-5), "1e-05");
    EXPECT_EQ(tavrimo::FixedText(512), "512.000");
    EXPECT_EQ(tavrimo::FixedText(0.12345), "0.123");
    EXPECT_EQ(tavrimo::FixedText(-2.5), "-2.500");
}

} // namespace
