// The shared text constants: tags with their blanks, test-type names and codes, security texts, folders.
#include "yq/agents/GlobalConstants.h"

#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "yq/model/Database.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The INFO tags are padded to a common width of ten characters: "#VEHINFO" has eight and gets two
// blanks, "#TESTINFO" has nine and gets one. "#CURVE " has one blank and "#END" none.
TEST(GlobalConstantsTest, TagsKeepTheirTrailingBlanks)
{
    const struct {
        // The tag is held by reference, so the comparison reads the program's own constant and not
        // a copy.
        const std::string& tag;
        const char* text;
    } tags[] = {{yq::TCA_TAG_TESTINFO, "#TESTINFO "},  {yq::TCA_TAG_VEHINFO, "#VEHINFO  "},
                {yq::TCA_TAG_LBEAMINFO, "#LBEAMINFO"}, {yq::TCA_TAG_AMBERINFO, "#AMBERINFO"},
                {yq::TCA_TAG_ROLLOINFO, "#ROLLOINFO"}, {yq::TCA_TAG_INSTINFO, "#INSTINFO "},
                {yq::TCA_TAG_CURVE, "#CURVE "},        {yq::TCA_TAG_END, "#END"}};
    for (const auto& t : tags)
        EXPECT_EQ(t.tag, t.text);
    // The sizes are counted apart from the texts, so a blank lost from both the constant and the
    // table above still fails.
    EXPECT_EQ(yq::TCA_TAG_VEHINFO.size(), 10u);
    EXPECT_EQ(yq::TCA_TAG_CURVE.size(), 7u);
    EXPECT_EQ(yq::TCA_TAG_END.size(), 4u);
}

TEST(GlobalConstantsTest, TestTypesMapToOneDatabaseEachInTheDialogsOrder)
{
    // The rows are matched to TEST_TYPES by position, so both must keep the same length and order.
    const struct {
        const char* name;
        int code;
    } expected[] = {{"Biomechanics", 4}, {"Component", 16}, {"Vehicle", 256}, {"Crash Avoidance", 65536}};
    std::set<int> codes;
    for (std::size_t i = 0; i < yq::TEST_TYPES.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(*yq::TEST_TYPES[i].name, expected[i].name);
        EXPECT_EQ(yq::TEST_TYPES[i].code, expected[i].code);
        // A new CDatabase for each code keeps a code set earlier from passing for the current one.
        yq::CDatabase database;
        database.SetByCode(yq::TEST_TYPES[i].code);
        EXPECT_EQ(database.GetDatabase(), expected[i].code);
        codes.insert(yq::TEST_TYPES[i].code);
    }
    // A set drops duplicates, so four entries prove four different codes; a shorter TEST_TYPES
    // fails here too.
    EXPECT_EQ(codes.size(), 4u);
    EXPECT_EQ(yq::TEST_TYPE_VEHICLE, "Vehicle");
    EXPECT_EQ(yq::TEST_TYPE_CRASH_AVOIDANCE, "Crash Avoidance");
}

TEST(GlobalConstantsTest, TextsAreTheSystemsOwn)
{
    EXPECT_EQ(yq::SECURITY_PUBLIC, "PUBLIC");
    EXPECT_EQ(yq::SECURITY_PRIVATE, "PRIVATE");
    EXPECT_EQ(yq::DEFAULT_SPAWN_PATH, "J:\\WIN32APP\\DAVAVUR\\");
    EXPECT_EQ(yq::UDS_MARKER_ROOT, "");
    EXPECT_EQ(yq::MONTH_NAMES.front(), "JAN");
    // The array counts from 0, so index 8 is the ninth month.
    EXPECT_EQ(yq::MONTH_NAMES[8], "SEP");
    EXPECT_EQ(yq::MONTH_NAMES.back(), "DEC");
    // Slot 0 holds one blank, not an empty text.
    EXPECT_EQ(yq::DATABASE_SCHEMAS, (std::array<std::string, 5>{" ", "BIODB", "COMDB", "TCADB", "VEHDB"}));
    EXPECT_EQ(yq::DATABASE_TITLES, (std::array<std::string, 5>{" ", "BIOMECHANICS DB", "VEHICLE DB",
                                                               "CRASH WARNING DB", "VEHICLE DB"}));
}

TEST(GlobalConstantsTest, SpawnFolderIsASettingThatDefaultsToTheProgramsFolder)
{
    // The XDG variables are set before the profile is built, so that its settings lie below the
    // temporary folder and not in the user's own.
    platform::test::STempDir home("spawn");
    ::setenv("XDG_CONFIG_HOME", (home.path / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (home.path / "etc").c_str(), 1);
    platform::CProfile profile("Tavrimo");
    platform::CDriveMap drives;
    EXPECT_EQ(yq::GetSpawnFolder(profile, drives), platform::ExecutableFolder());

    profile.WriteProfileString("Setting", "SpawnPath", yq::DEFAULT_SPAWN_PATH);
    EXPECT_EQ(yq::GetSpawnFolder(profile, drives), platform::ExecutableFolder()) << "a drive without a folder";
    drives.SetFolder('J', home.path / "apps");
    EXPECT_EQ(yq::GetSpawnFolder(profile, drives), home.path / "apps" / "WIN32APP" / "DAVAVUR");
    // A path without a drive letter is returned as it stands, although J is still mapped.
    profile.WriteProfileString("Setting", "SpawnPath", "/opt/crash/bin");
    EXPECT_EQ(yq::GetSpawnFolder(profile, drives), std::filesystem::path("/opt/crash/bin"));
}

} // namespace
