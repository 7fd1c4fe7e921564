// Tests of the crash-avoidance module's text, number and folder helpers.
#include "yq/tca/TcaText.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace yq::tca;
using ::testing::ElementsAre;

namespace {

using platform::test::STempDir;

// An empty-looking file of the name in the folder.
void Touch(const STempDir& dir, const std::string& name) { platform::WriteFileAtomic(dir.path / name, "x"); }

} // namespace

TEST(TcaText, PaddingHelpersEachKeepTheirOwnRule)
{
    std::string seven = "7", five = "12345", any = "abc";
    EXPECT_EQ(PadWithZeros(seven, 3), "007");
    // A text longer than the width is cut on its right, so the width is exact in both directions.
    EXPECT_EQ(PadWithZeros(five, 3), "123");
    EXPECT_EQ(PadWithZeros(any, 0), "");
    // The zeros go in front of the finished number text, sign included: "-5" to three characters
    // is "0-5".
    EXPECT_EQ(IntToZeroPaddedText(-5, 3), "0-5");
    EXPECT_EQ(IntToZeroPaddedText(98, 4), "0098");
    EXPECT_EQ(ThreeDigitText(7), "007");
    EXPECT_EQ(ThreeDigitText(42), "042");
    // Here a negative number gets the two zeros of a one-digit number, so the result has four
    // characters. A number above 999 is not cut either, so callers cannot count on a length of
    // three.
    EXPECT_EQ(ThreeDigitText(-7), "00-7");
    EXPECT_EQ(ThreeDigitText(1234), "1234");
    // The letter is lowered, and the number has to lie in 1 to 99999; outside that range the
    // result is empty.
    EXPECT_EQ(LetterAndFiveDigits('T', 42), "t00042");
    EXPECT_EQ(LetterAndFiveDigits('t', 0), "");
    EXPECT_EQ(LetterAndFiveDigits('t', 100000), "");
    EXPECT_EQ(IntToText(-5), "-5");
    EXPECT_EQ(DoubleToText(0.1), "0.1");
    EXPECT_EQ(DoubleToText(-200.0), "-200");
}

TEST(TcaText, NumbersReadAsTheCLibraryDoes)
{
    // Reading stops at the first character that does not fit, and a text with no number gives 0,
    // so a real 0 and bad text look the same. A value too large for an int is held at INT32_MAX.
    EXPECT_EQ(TextToInt("abc"), 0);
    EXPECT_EQ(TextToInt("12x"), 12);
    EXPECT_EQ(TextToInt("3.9"), 3);
    EXPECT_EQ(TextToInt(" 1234"), 1234);
    EXPECT_EQ(TextToInt("99999999999"), INT32_MAX);
    EXPECT_DOUBLE_EQ(TextToDouble("abc"), 0.0);
    EXPECT_DOUBLE_EQ(TextToDouble(" 2.5e1x"), 25.0);
}

TEST(TcaText, TrimmingAndIntegerTexts)
{
    std::string text = "  a\tb  ";
    EXPECT_EQ(TrimText(text), "a\tb");
    // A text of blanks alone has no first character to keep and must come out empty.
    std::string blanks = "   ";
    EXPECT_EQ(TrimText(blanks), "");
    EXPECT_EQ(TrimText(" x "), "x");
    // Changing the case trims the outer blanks as well.
    std::string upper = " AbC ";
    EXPECT_EQ(ToLowerText(upper), "abc");
    EXPECT_EQ(ToUpperText(upper), "ABC");

    // Outer blanks, a leading minus and a closing point are accepted, a plus sign is not. A lone
    // "-" passes too, so a true result does not promise a digit.
    const struct {
        const char* text;
        bool integer;
    } cases[] = {{"-", true}, {"12.", true}, {" 42 ", true}, {"007", true}, {"1.5", false},
                 {"+3", false}, {" ", false}, {"", false}, {".", false}, {"1a", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string caller = c.text;
        EXPECT_EQ(IsIntegerText(caller), c.integer);
        EXPECT_EQ(caller, c.text); // the caller's text is not trimmed
    }
}

TEST(TcaText, PathPartsTakeEitherSeparator)
{
    // The folder keeps its closing separator, so a file name can be appended directly; a bare name
    // gives an empty folder.
    EXPECT_EQ(FolderOfPath("C:\\t\\a.b.ev5"), "C:\\t\\");
    EXPECT_EQ(FolderOfPath("/data/t/a.ev5"), "/data/t/");
    EXPECT_EQ(FolderOfPath("a.ev5"), "");
    // The name is cut at the last point, so "a.b.ev5" keeps "a.b". Without an extension the base
    // name is empty, not the whole name.
    EXPECT_EQ(BaseNameOfPath("C:\\t\\a.b.ev5"), "a.b");
    EXPECT_EQ(BaseNameOfPath("/data/test.001"), "test");
    EXPECT_EQ(BaseNameOfPath("noext"), "");
    // The last point of the whole path counts, even one in a folder name. A point at the very
    // start does not begin an extension.
    EXPECT_EQ(ExtensionOfPath("C:\\x.y\\file"), "y\\file");
    EXPECT_EQ(ExtensionOfPath(".hidden"), "");
    EXPECT_EQ(ExtensionOfPath("name"), "");
    EXPECT_EQ(ExtensionOfPath("t.UDS"), "UDS");
}

TEST(TcaText, SplitKeepsOrDropsTheTrailingEmptyPiece)
{
    // The flag drops one empty piece at the end: "|" splits into two empty pieces and keeps one.
    // Empty pieces in the middle stay, so positions still match their fields.
    EXPECT_THAT(SplitText("a|b|", '|', false), ElementsAre("a", "b", ""));
    EXPECT_THAT(SplitText("a|b|", '|', true), ElementsAre("a", "b"));
    EXPECT_THAT(SplitText("", '|', false), ElementsAre(""));
    EXPECT_THAT(SplitText("|", '|', true), ElementsAre(""));
    EXPECT_THAT(SplitText("a||c", '|', true), ElementsAre("a", "", "c"));
    // The length is returned and also added to the running total: 3 + 4 = 7.
    int total = 3;
    EXPECT_EQ(AddTextLength("abcd", total), 4);
    EXPECT_EQ(total, 7);
    // A sample a line; the empty rest after the last line break adds none, a blank line gives 0.
    EXPECT_THAT(SamplesOfLines(""), ElementsAre());
    EXPECT_THAT(SamplesOfLines("\n"), ElementsAre(0.0));
    EXPECT_THAT(SamplesOfLines("1.5\n\n-2"), ElementsAre(1.5, 0.0, -2.0));
    // The carriage return left at the end of a line does not disturb its number.
    EXPECT_THAT(SamplesOfLines("1\r\n2\n"), ElementsAre(1.0, 2.0));
    std::vector<double> samples{1.0, -2.0};
    ScaleSamples(samples, 2.5);
    EXPECT_THAT(samples, ElementsAre(2.5, -5.0));
}

TEST(TcaText, FolderListingsFilterAndKeepThePlatformOrder)
{
    STempDir dir;
    for (const char* name : {"b.uds", "A.UDS", "c.txt", "test.001", "test.12", "test.ev5", "x.1a"})
        Touch(dir, name);
    // A folder whose name has the wanted extension must not appear in any of the listings.
    std::filesystem::create_directory(dir.path / "sub.uds");
    const std::string folder = dir.path.string();
    EXPECT_THAT(ListFilesWithExtension(folder, "uds"), ElementsAre("A.UDS", "b.uds"));
    // With the flag set, extensions of digits and "ev5" pass; "1a" mixes a digit with a letter and
    // does not.
    EXPECT_THAT(ListFolderFiles(folder, true), ElementsAre("test.001", "test.12", "test.ev5"));
    EXPECT_EQ(ListFolderFiles(folder, false).size(), 7u);
    EXPECT_EQ(ListFolderFilePaths(folder, true).front(), folder + "/test.001");
    // An empty or missing folder gives an empty list and no exception.
    EXPECT_TRUE(ListFilesWithExtension("", "uds").empty());
    EXPECT_TRUE(ListFilesWithExtension(folder + "/missing", "uds").empty());
}

TEST(TcaText, TcaUdsFileOfTest)
{
    // The name has to begin with a small "t" and the number padded to five digits, so 1234 matches
    // "t01234" but not "t1234". Case counts in the extension too.
    EXPECT_TRUE(IsTcaUdsFileOfTest("t01234FCW20150AB0C4D.uds", 1234));
    EXPECT_FALSE(IsTcaUdsFileOfTest("t01234FCW20150AB0C4D.UDS", 1234));
    EXPECT_FALSE(IsTcaUdsFileOfTest("T01234FCW20150AB0C4D.uds", 1234));
    EXPECT_FALSE(IsTcaUdsFileOfTest("t1234FCW20150AB0C4D.uds", 1234));
    EXPECT_FALSE(IsTcaUdsFileOfTest("t01235FCW20150AB0C4D.uds", 1234));
}
