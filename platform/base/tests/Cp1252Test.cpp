// Windows-1252 and Unicode: the code page's own characters, round trips and bad UTF-8.
#include "platform/base/Cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, ConvertsTheCodePageBothWays)
{
    EXPECT_EQ(platform::Cp1252ToUtf8("Caf\xE9 \x80 \x93x\x94 \x9F"), "Caf\u00E9 \u20AC \u201Cx\u201D \u0178");
    EXPECT_EQ(platform::Utf8ToCp1252("Caf\u00E9 \u20AC \u201Cx\u201D \u0178"), "Caf\xE9 \x80 \x93x\x94 \x9F");

    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(platform::Utf8ToCp1252(platform::Cp1252ToUtf8(all)), all);
    EXPECT_EQ(platform::UnicodeToCp1252(U'\u2122'), 0x99);
    EXPECT_EQ(platform::UnicodeToCp1252(U'\u0100'), -1);
}

TEST(Cp1252, PrintableTextEscapesWhatIsNoCharacter)
{
    const struct {
        std::string bytes;
        const char* shown;
    } cases[] = {
        {"IEEE", "IEEE"},
        {"Caf\xE9 \x80 \x93x\x94", "Caf\xE9 \x80 \x93x\x94"}, // characters of the code page stay
        {std::string("A\0B", 3), "A\\x00B"},
        {"\x01\t\r\n\x1F\x7F", "\\x01\\x09\\x0D\\x0A\\x1F\\x7F"},
        {"\x81\x8D\x8F\x90\x9D", "\\x81\\x8D\\x8F\\x90\\x9D"}, // undefined in the code page
        {"\xA0\xFF", "\xA0\xFF"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::PrintableText(c.bytes), c.shown) << c.shown;
}

TEST(Cp1252, MissingCharactersAndBadUtf8)
{
    // Characters outside the code page become "?"; bytes that are no UTF-8 stay as they are.
    EXPECT_EQ(platform::Utf8ToCp1252("\u4E2D\U0001F600a"), "??a");
    EXPECT_EQ(platform::Utf8ToCp1252("Caf\xE9"), "Caf\xE9");
    EXPECT_EQ(platform::Utf8ToCp1252("\xC0\x80\xED\xA0\x80\xE2\x82"), "\xC0\x80\xED\xA0\x80\xE2\x82");
}

} // namespace
