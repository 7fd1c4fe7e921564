// Value texts and status colours of the specification tables.
#include "yqres/specification/Specification.h"
#include "yqres/specification/SpecificationRows.h"

#include <gtest/gtest.h>

namespace {

using yqres::CSpecification;

TEST(SpecificationRows, ValueTexts)
{
    // Whole numbers and texts pass through as they are: a text keeps its leading and trailing
    // blanks.
    EXPECT_EQ(yqres::ToString(0), "0");
    EXPECT_EQ(yqres::ToString(-1), "-1");
    EXPECT_EQ(yqres::ToString(1234567), "1234567") << "no grouping";
    EXPECT_EQ(yqres::ToString(std::string("  A b ")), "  A b ");
    struct SFixed {
        double value;
        int decimals;
        const char* text;
    };
    // Values are rounded and padded to the given decimals: 56.456 with 2 gives 56.46, 47.5 gives
    // 47.50, and 1e7 stays free of an exponent.
    for (const SFixed& c : {SFixed{56.456, 2, "56.46"}, SFixed{0.0, 2, "0.00"}, SFixed{47.5, 2, "47.50"},
                            SFixed{0.0227, 3, "0.023"}, SFixed{2.4, 3, "2.400"}, SFixed{-5.0, 0, "-5"},
                            SFixed{1e7, 3, "10000000.000"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(yqres::FixedToString(c.value, c.decimals), c.text);
    }
    EXPECT_EQ(CSpecification::FormatSize(0), "0 bytes");
    EXPECT_EQ(CSpecification::FormatSize(2048), "2048 bytes");
    // The size is read as unsigned, so -1 wraps to 2^32 - 1 = 4294967295.
    EXPECT_EQ(CSpecification::FormatSize(-1), "4294967295 bytes") << "unsigned 32-bit";
}

TEST(SpecificationRows, DataStatusColours)
{
    struct SCase {
        const char* status;
        platform::grid::COLORREF colour;
    };
    // The match is exact: lower case, a trailing blank, an empty text or another code gives white,
    // 0xFFFFFF.
    for (const SCase& c : {SCase{"QD", 0x00FFFF}, SCase{"CF", 0x5A6EF0}, SCase{"MN", 0x5A6EF0}, SCase{"NO", 0x00E100},
                           SCase{"qd", 0xFFFFFF}, SCase{"QD ", 0xFFFFFF}, SCase{"", 0xFFFFFF}, SCase{"OK", 0xFFFFFF}}) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(CSpecification::DataStatusColour(c.status), c.colour);
    }
    EXPECT_TRUE(CSpecification::IsDataStatusCFOrMN("MN"));
    // The whole text is compared, so a status that merely starts with NO does not count.
    EXPECT_FALSE(CSpecification::IsDataStatusNO("NO DATA"));
}

} // namespace
