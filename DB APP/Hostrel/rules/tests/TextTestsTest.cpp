// The case-insensitive text tests fold ASCII only, whatever the program's locale, and the fixed number text.
#include "DB APP/Hostrel/rules/TextTests.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

namespace {

using namespace hostrel;

TEST(TextTestsTest, FoldAsciiCaseOnlyAndAnEmptyPartIsEverywhere)
{
    struct SCase {
        const char* text;
        const char* other;
        bool equals, contains, starts, ends;
    };
    const SCase cases[] = {
        {"h3", "H3", true, true, true, true},
        {"FMRL", "FMR", false, true, true, false},
        {"ABDOMEN", "dom", false, true, false, false},
        {"TIBL", "ibl", false, true, false, true},
        {"", "", true, true, true, true},
        {"ANY", "", false, true, true, true},
        {"X", "XG", false, false, false, false},
        // Letters beyond ASCII are compared as they are: no locale folds them.
        {"\xE9T\xC9", "\xC9T\xC9", false, false, false, false},
        {"CAF\xC9", "caf\xE9", false, false, false, false},
        {"CAF\xC9", "caf", false, true, true, false},
        {"\xE9", "\xE9", true, true, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.other);
        EXPECT_EQ(IEquals(c.text, c.other), c.equals);
        EXPECT_EQ(IContains(c.text, c.other), c.contains);
        EXPECT_EQ(IStartsWith(c.text, c.other), c.starts);
        EXPECT_EQ(IEndsWith(c.text, c.other), c.ends);
    }
}

TEST(TextTestsTest, NumbersOfFindingsKeepTheCLocale)
{
    // A program locale with a decimal comma changes neither form.
    const std::locale previous = std::locale::global(std::locale::classic());
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        // Not installed here: the classic locale stays, the test still checks the forms.
    }
    CFindings findings;
    findings << 56.3 << ' ' << 52.0 << ' ' << 1234567.0 << ' ' << ToFixedString(56.3, 2) << ' ' << ToFixedString(-8, 2)
             << ' ' << ToFixedString(0.005, 2);
    std::locale::global(previous);
    EXPECT_EQ(findings.str(), "56.3 52 1.23457e+06 56.30 -8.00 0.01");
    EXPECT_FALSE(findings.IsEmpty());
    findings.Clear();
    EXPECT_TRUE(findings.IsEmpty());
}

} // namespace
