// A run's files staged beside their targets: placed together, or nothing changed; never through a link.
#include "platform/base/MadeFiles.h"

#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

// Every entry below the folder by its path relative to it; links not followed.
std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).string());
    return names;
}

// "old" holds a file, a folder with a file, and a link to a folder outside
// with a file of its own.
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

    // What a run writes where it was told: a file of "old" rewritten, new
    // files and folders deep and shallow, and a new target whose folders are missing.
    static void Run(const fs::path& old, const fs::path& made)
    {
        fs::create_directories(old / "sub" / "deep" / "er");
        platform::WriteFileAtomic(old / "file", "new");
        platform::WriteFileAtomic(old / "sub" / "deep" / "er" / "x", "new");
        platform::WriteFileAtomic(old / "top", "new");
        fs::create_directories(made);
        platform::WriteFileAtomic(made / "y", "new");
    }

    // What another program writes into "old" while the run lasts.
    void Others() const
    {
        platform::WriteFileAtomic(dir.path / "old" / "others", "theirs");
        platform::WriteFileAtomic(dir.path / "old" / "sub" / "others", "theirs");
    }
};

// The path as the messages quote it.
std::string InQuotes(const fs::path& path)
{
    std::string text(1, '"');
    text += path.string();
    text += '"';
    return text;
}

const std::vector<std::string> kBefore{"old", "old/file", "old/sub", "old/sub/inner", "old/link"};

// Not kept, before or after the entries were placed: every file keeps its
// content, nothing of the run is left (no staging folder either), and what
// others wrote meanwhile stays.
TEST(MadeFiles, AFailedRunChangesNothingButWhatItStaged)
{
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "placed" : "not placed");
        SBefore before;
        {
            platform::CMadeFiles made;
            const fs::path old = made.Stage(before.dir.path / "old");
            const fs::path fresh = made.Stage(before.dir.path / "new" / "a" / "b");
            EXPECT_NE(old.parent_path(), before.dir.path);
            SBefore::Run(old, fresh);
            before.Others();
            if (placed)
                made.Place();
        }
        std::vector<std::string> expected = kBefore;
        expected.insert(expected.end(), {"old/others", "old/sub/others"});
        EXPECT_THAT(Listing(before.dir.path), UnorderedElementsAreArray(expected));
        EXPECT_EQ(platform::ReadFileText(before.dir.path / "old" / "file"), "old");
        EXPECT_THAT(Listing(before.outside.path), UnorderedElementsAre("theirs"));
    }
}

// Kept: the new entries are in place, a rewritten file has the run's
// content and its own permissions, and the rest of the folders is as it was.
TEST(MadeFiles, ACompletedRunPlacesWhatItMadeAndKeepsTheRest)
{
    SBefore before;
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(before.dir.path / "old" / "file", mode);
    {
        platform::CMadeFiles made;
        const fs::path old = made.Stage(before.dir.path / "old");
        EXPECT_EQ(made.Stage(before.dir.path / "old" / "."), old);
        const fs::path fresh = made.Stage(before.dir.path / "new" / "a" / "b");
        SBefore::Run(old, fresh);
        before.Others();
        EXPECT_EQ(made.Placed(old / "sub" / "deep"), before.dir.path / "old" / "sub" / "deep");
        EXPECT_EQ(made.Placed(fresh), before.dir.path / "new" / "a" / "b");
        made.Keep();
    }
    std::vector<std::string> expected = kBefore;
    expected.insert(expected.end(), {"old/others", "old/sub/others", "old/top", "old/sub/deep", "old/sub/deep/er",
                                     "old/sub/deep/er/x", "new", "new/a", "new/a/b", "new/a/b/y"});
    EXPECT_THAT(Listing(before.dir.path), UnorderedElementsAreArray(expected));
    EXPECT_EQ(platform::ReadFileText(before.dir.path / "old" / "file"), "new");
    EXPECT_EQ(fs::status(before.dir.path / "old" / "file").permissions(), mode);
    EXPECT_EQ(platform::ReadFileText(before.dir.path / "old" / "sub" / "inner"), "old");
    EXPECT_THAT(Listing(before.outside.path), UnorderedElementsAre("theirs"));
}

// A link where the run writes, its own target included, or an entry of
// another kind stops the placing with a message naming it; nothing is moved,
// not even the entries that would come before it, and no link is followed.
TEST(MadeFiles, ALinkOrAnEntryInTheWayStopsThePlacingBeforeAnythingMoves)
{
    struct SCase {
        const char* name;
        const char* target; // below the folder
        bool replace;
        std::function<void(const fs::path& staged)> run;
        const char* named; // below the folder
        const char* says;
    };
    const auto file = [](const char* name) {
        return [name](const fs::path& staged) {
            fs::create_directories((staged / name).parent_path());
            platform::WriteFileAtomic(staged / name, "new");
        };
    };
    const SCase cases[] = {
        {"link to a folder where a folder goes", "old", true, file("link/mine"), "old/link", "is a link"},
        {"link to a file where a file goes", "old", true, file("lfile"), "old/lfile", "is a link"},
        {"the target a link", "old/link", true, file("mine"), "old/link", "is a link"},
        {"a file where a folder goes", "old", true, file("file/x"), "old/file", "in the way of a folder: Not a directory"},
        {"a folder where a file goes", "old", true, file("sub"), "old/sub", "in the way of a file: Is a directory"},
        {"a file that a new one would replace", "old", false, file("file"), "old/file", "exists already"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SBefore before;
        fs::create_symlink(before.outside.path / "theirs", before.dir.path / "old" / "lfile");
        {
            platform::CMadeFiles made;
            const fs::path staged = made.Stage(before.dir.path / c.target, c.replace);
            c.run(staged);
            // Entries placed before and after the one in the way, in the same run.
            platform::WriteFileAtomic(made.Stage(before.dir.path / "aaa"), "new");
            platform::WriteFileAtomic(made.Stage(before.dir.path / "old" / "zzz"), "new");
            EXPECT_THAT([&] { made.Keep(); },
                        testing::ThrowsMessage<platform::CFileError>(
                            AllOf(HasSubstr("Nothing was changed: " + InQuotes(before.dir.path / c.named)),
                                  HasSubstr(c.says))));
        }
        std::vector<std::string> expected = kBefore;
        expected.push_back("old/lfile");
        EXPECT_THAT(Listing(before.dir.path), UnorderedElementsAreArray(expected));
        EXPECT_EQ(platform::ReadFileText(before.dir.path / "old" / "file"), "old");
        EXPECT_EQ(platform::ReadFileText(before.outside.path / "theirs"), "old");
        EXPECT_THAT(Listing(before.outside.path), UnorderedElementsAre("theirs"));
    }
}

// A target below a file cannot be staged at all; nothing is made.
TEST(MadeFiles, ATargetBelowAFileIsRefusedWhenStaged)
{
    SBefore before;
    {
        platform::CMadeFiles made;
        EXPECT_THAT([&] { made.Stage(before.dir.path / "old" / "file" / "a" / "b"); },
                    testing::ThrowsMessage<platform::CFileError>(
                        HasSubstr(InQuotes(before.dir.path / "old" / "file") + " is in the way of a folder")));
    }
    EXPECT_THAT(Listing(before.dir.path), UnorderedElementsAreArray(kBefore));
}

// A folder that no new entry may be made in while the object lives: made
// immutable for root, whom permissions do not stop; read-only for others.
class CLockedFolder {
public:
    explicit CLockedFolder(fs::path folder) : m_folder(std::move(folder))
    {
        if (::geteuid() != 0) {
            fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
            m_locked = true;
        } else if (fs::exists(kChattr)) {
            m_locked = platform::RunProgram(kChattr, {"+i", m_folder.string()}, std::chrono::seconds(10)).Succeeded();
        }
    }
    CLockedFolder(const CLockedFolder&) = delete;
    CLockedFolder& operator=(const CLockedFolder&) = delete;
    ~CLockedFolder()
    {
        if (::geteuid() != 0)
            fs::permissions(m_folder, fs::perms::owner_all);
        else if (m_locked)
            platform::RunProgram(kChattr, {"-i", m_folder.string()}, std::chrono::seconds(10));
    }
    bool IsLocked() const { return m_locked; }

private:
    static constexpr const char* kChattr = "/usr/bin/chattr";
    fs::path m_folder;
    bool m_locked{false};
};

// A folder in a folder that the run may not write (a home folder, say) holds
// its staging folder itself: the run is placed as anywhere else, a failed one
// changes nothing, and neither leaves the staging folder behind.
TEST(MadeFiles, AFolderInAFolderThatCannotBeWrittenHoldsItsOwnStaging)
{
    platform::test::STempDir dir("madefiles");
    const fs::path home = dir.path / "home" / "user";
    fs::create_directories(home);
    platform::WriteFileAtomic(home / "file", "old");
    const CLockedFolder locked(dir.path / "home");
    if (!locked.IsLocked())
        GTEST_SKIP() << "the folder cannot be locked here";
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        {
            platform::CMadeFiles made;
            const fs::path staged = made.Stage(home);
            platform::WriteFileAtomic(staged / "file", "new");
            fs::create_directories(staged / "sub");
            platform::WriteFileAtomic(staged / "sub" / "x", "new");
            EXPECT_EQ(made.Placed(staged / "sub"), home / "sub");
            if (keep)
                made.Keep();
        }
        if (keep)
            EXPECT_THAT(Listing(home), UnorderedElementsAre("file", "sub", "sub/x"));
        else
            EXPECT_THAT(Listing(home), UnorderedElementsAre("file"));
        EXPECT_EQ(platform::ReadFileText(home / "file"), keep ? "new" : "old");
    }
    // A new target there has no place for its staging folder.
    platform::CMadeFiles made;
    EXPECT_THAT([&] { made.Stage(dir.path / "home" / "other"); },
                testing::ThrowsMessage<platform::CFileError>(HasSubstr("can hold no staging folder")));
}

} // namespace
