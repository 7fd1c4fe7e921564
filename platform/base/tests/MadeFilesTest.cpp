// Taking away what a failed run made: new paths whole, new entries of an existing folder, nothing that was there.
#include "platform/base/MadeFiles.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

namespace {

// Every entry below the folder by its path relative to it; links not followed.
std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).string());
    return names;
}

// "old" holds a file and a folder with a file, and a link to a folder outside.
struct SBefore {
    platform::test::STempDir dir{"madefiles"};
    platform::test::STempDir outside{"madefiles"};

    SBefore()
    {
        fs::create_directories(dir.path / "old" / "sub");
        platform::WriteFileAtomic(dir.path / "old" / "file", "old");
        platform::WriteFileAtomic(dir.path / "old" / "sub" / "inner", "old");
        platform::WriteFileAtomic(outside.path / "theirs", "old");
        fs::create_directory_symlink(outside.path, dir.path / "old" / "link");
    }

    // What a run makes: a rewritten file, new files and folders deep and shallow.
    void Run() const
    {
        platform::WriteFileAtomic(dir.path / "old" / "file", "new");
        fs::create_directories(dir.path / "old" / "sub" / "deep" / "er");
        platform::WriteFileAtomic(dir.path / "old" / "sub" / "deep" / "er" / "x", "new");
        platform::WriteFileAtomic(dir.path / "old" / "top", "new");
        fs::create_directories(dir.path / "new" / "a" / "b");
        platform::WriteFileAtomic(dir.path / "new" / "a" / "b" / "y", "new");
    }
};

TEST(MadeFiles, AFailedRunLeavesWhatWasThereAndNothingElse)
{
    SBefore before;
    {
        const platform::CMadeFiles old(before.dir.path / "old");
        const platform::CMadeFiles made(before.dir.path / "new" / "a" / "b");
        before.Run();
    }
    EXPECT_THAT(Listing(before.dir.path),
                UnorderedElementsAre("old", "old/file", "old/sub", "old/sub/inner", "old/link"));
    // A rewritten file stays as it is now; what lies behind a link is not walked.
    EXPECT_EQ(platform::ReadFileText(before.dir.path / "old" / "file"), "new");
    EXPECT_THAT(Listing(before.outside.path), UnorderedElementsAre("theirs"));
}

TEST(MadeFiles, ACompletedRunKeepsEverything)
{
    SBefore before;
    {
        platform::CMadeFiles old(before.dir.path / "old");
        platform::CMadeFiles made(before.dir.path / "new" / "a" / "b");
        const platform::CMadeFiles none{fs::path()};
        before.Run();
        old.Keep();
        made.Keep();
    }
    EXPECT_TRUE(fs::exists(before.dir.path / "old" / "sub" / "deep" / "er" / "x"));
    EXPECT_TRUE(fs::exists(before.dir.path / "old" / "top"));
    EXPECT_TRUE(fs::exists(before.dir.path / "new" / "a" / "b" / "y"));
}

} // namespace
