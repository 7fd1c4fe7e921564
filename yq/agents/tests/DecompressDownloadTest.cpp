// Inflating downloads through the real Vostrane: line ends, private work files, failures with their reasons.
#include "yq/agents/DecompressDownload.h"

#include "Compress.h"
#include "platform/base/DriveMap.h"
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/InChild.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using yq::DecompressDownload;

namespace {

TEST(DecompressDownload, InflatesThroughVostraneAndLeavesNothingBehind)
{
    platform::test::STempDir work;
    // A blank in the folder reaches Vostrane whole: the path is one argument.
    const fs::path folder = work.path / "with blank";
    fs::create_directory(folder);
    std::string output = "old";
    const std::string text = "12345|NCAP\r\n12346|OTHER\r\nlone\rCR\n";
    DecompressDownload(yq::test::Compress(text), output, (folder / "vostrane_temp").string());
    EXPECT_EQ(output, "12345|NCAP\n12346|OTHER\nloneCR\n");
    EXPECT_TRUE(fs::is_empty(folder));

    DecompressDownload(yq::test::Compress(""), output, (folder / "vostrane_temp").string());
    EXPECT_EQ(output, "");
}

TEST(DecompressDownload, WithoutWorkFilePathInThePrivateTemporaryFolder)
{
    std::string output;
    DecompressDownload(yq::test::Compress("x|y"), output, "");
    EXPECT_EQ(output, "x|y");
}

// Up to the floor a download inflates to any size: a sparse list of empty
// columns, a text of blanks that compresses a thousand times and exactly the
// floor pass. Past the floor a stream made to fill the disk is refused as soon
// as it passes the floor, or 64 times its size where that is more, quickly and
// without a file left. The cap holds for downloads of any size.
TEST(DecompressDownload, DownloadsInflateToTheFloorOrTheirRatio)
{
    using platform::net::kInflationFloorBytes;
    using platform::net::kMaxInflationRatio;
    std::string sparse;
    for (int row = 0; row < 20000; ++row)
        sparse += std::to_string(10000 + row) + std::string(16, '|') + "\r\n";
    const std::string list = yq::test::Compress(sparse);
    std::string output;
    DecompressDownload(list, output, "");
    EXPECT_EQ(output.size(), sparse.size() - 20000);
    for (const std::uint64_t size : {std::uint64_t{4} << 20, kInflationFloorBytes}) {
        SCOPED_TRACE(size);
        const std::string blanks(size, ' ');
        const std::string stream = yq::test::Compress(blanks);
        ASSERT_LT(stream.size() * kMaxInflationRatio, size);
        DecompressDownload(stream, output, "");
        EXPECT_TRUE(output == blanks);
    }

    // Random bytes make a download larger than the floor's share of the ratio, zeros make it inflate far.
    std::string mixed;
    std::uint32_t x = 12345;
    while (mixed.size() < kInflationFloorBytes / kMaxInflationRatio + (64 << 10)) {
        x = x * 1103515245u + 12345u;
        mixed += static_cast<char>(x >> 24);
    }
    mixed += std::string(32 << 20, '\0');
    struct SBomb {
        const char* name;
        std::string stream;
        bool byRatio; // stopped at its ratio, not at the floor
    };
    const SBomb bombs[] = {
        {"a byte past the floor", yq::test::Compress(std::string(kInflationFloorBytes + 1, '\0')), false},
        {"64 MiB of zeros", yq::test::Compress(std::string(64 << 20, '\0')), false},
        {"past the floor by its ratio", yq::test::Compress(mixed), true},
    };
    for (const SBomb& bomb : bombs) {
        SCOPED_TRACE(bomb.name);
        platform::test::STempDir work;
        const std::uint64_t limit = platform::net::InflationLimit(bomb.stream.size());
        EXPECT_EQ(limit, bomb.byRatio ? bomb.stream.size() * kMaxInflationRatio : kInflationFloorBytes);
        output = "kept";
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT([&] { DecompressDownload(bomb.stream, output, (work.path / "vostrane_temp").string()); },
                    ThrowsMessage<std::logic_error>(
                        HasSubstr("the inflated data exceeds the limit of " + std::to_string(limit) + " bytes")));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        EXPECT_EQ(output, "kept");
        EXPECT_TRUE(fs::is_empty(work.path)) << "a work or output file was left";
    }

    // The cap holds for downloads of any size, below the floor too.
    yq::CInflateSettings settings;
    settings.m_maxInflatedBytes = 100'000;
    EXPECT_THAT([&] { DecompressDownload(list, output, "", settings); },
                ThrowsMessage<std::logic_error>(HasSubstr("exceeds the limit of 100000 bytes")));
}

TEST(DecompressDownload, FailuresSayWhyAndKeepTheOutput)
{
    platform::test::STempDir work;
    const fs::path workFile = work.path / "vostrane_temp";
    platform::test::STempDir programs("programs");
    const std::string fake = (programs.path / "Vostrane").string();
    const std::string compressed = yq::test::Compress("12345|NCAP\n");
    const std::string failed = "The download could not be inflated: ";

    struct Case {
        const char* name;
        std::string body;
        fs::path workFile;
        // The stand-in's script; nullptr: the real Vostrane, "": none at all.
        const char* script;
        std::string message;
    };
    const Case cases[] = {
        {"damaged stream", "not a zlib stream", workFile, nullptr,
         failed + "Vostrane ended with exit status 1: vostrane: "},
        {"past the limit", compressed, workFile, nullptr,
         failed + "Vostrane ended with exit status 1: vostrane: the inflated data exceeds the limit of 4 bytes"},
        {"cut stream", compressed.substr(0, compressed.size() / 2), workFile, nullptr,
         failed + "Vostrane ended with exit status 1: vostrane: "},
        {"no work folder", compressed, work.path / "missing" / "vostrane_temp", nullptr,
         failed + "Cannot create \"" + (work.path / "missing").string() +
             "/vostrane_temp-XXXXXX\": No such file or directory"},
        {"no Vostrane", compressed, workFile, "", failed + "Cannot start \"" + fake + "\": No such file or directory"},
        {"no output", compressed, workFile, "exit 0", failed + "Vostrane wrote no inflated file"},
        {"killed", compressed, workFile, "kill -9 $$", failed + "Vostrane was stopped by signal 9"},
        // Stopped while writing its output through a temporary file, as Vostrane writes it.
        {"too slow", compressed, workFile, "echo partial > \"$(dirname \"$2\")/.$(basename \"$2\")1.Ab12Cd\"; exec sleep 30",
         failed + "\"" + fake + "\" did not end within 1 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        yq::CInflateSettings settings;
        if (c.message.find("limit") != std::string::npos)
            settings.m_maxInflatedBytes = 4;
        if (c.script) {
            settings.m_programFolder = programs.path;
            settings.m_timeout = std::chrono::milliseconds(500);
            if (*c.script != '\0') {
                platform::WriteFileAtomic(fake, "#!/bin/sh\n" + std::string(c.script) + "\n");
                fs::permissions(fake, fs::perms::owner_all);
            }
        }
        std::string output = "kept";
        EXPECT_THAT([&] { DecompressDownload(c.body, output, c.workFile.string(), settings); },
                    ThrowsMessage<std::logic_error>(HasSubstr(c.message)));
        EXPECT_EQ(output, "kept");
        EXPECT_TRUE(fs::is_empty(work.path)) << "a work or output file was left";
        fs::remove(fake);
    }
}

// A stand-in Vostrane at programs/Vostrane running the script.
void WriteStandIn(const fs::path& programs, const std::string& script)
{
    platform::WriteFileAtomic(programs / "Vostrane", "#!/bin/sh\n" + script + "\n");
    fs::permissions(programs / "Vostrane", fs::perms::owner_all);
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The entries below the folder that are no link, links not followed.
std::vector<std::string> AllButLinks(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_symlink())
            found.push_back(fs::relative(entry.path(), folder).string());
    return found;
}

// Where the temporary folder lies and what is done to its work folder while Vostrane runs: the download is
// inflated in a work folder made there, beneath its drive for a drive path, whose files are reached through its
// descriptor alone. A link put in the work folder's place, or in place of the inflated file, leads nowhere: nothing
// is read from, written to or removed where it leads, and of the work folder nothing is left.
TEST(DecompressDownload, TheWorkFolderIsReachedThroughItsDescriptorOnADriveAndOffIt)
{
    platform::test::STempDir root("workplace");
    const fs::path drive = root.path / "drive";
    const fs::path local = root.path / "local";
    const fs::path outside = root.path / "outside";
    fs::create_directories(drive / "tmp");
    fs::create_directories(local);
    fs::create_directories(outside);
    fs::create_symlink(outside, drive / "out");
    platform::CDriveMap drives;
    drives.SetFolder('T', drive);
    // What a link leads to: a stream and a text that are not the download's.
    const std::string planted = "99999|PLANTED\r\n";
    platform::WriteFileAtomic(outside / "planted", yq::test::Compress(planted));
    platform::WriteFileAtomic(outside / "planted.txt", planted);
    platform::test::STempDir programs("programs");
    const std::string vostrane = Quoted(platform::ExecutableFolder() / "Vostrane");
    // The work folder moved aside and a link to a folder outside put in its place, holding the planted stream
    // under the name of the work file; then the real Vostrane on the work file.
    const std::string swapFolder = "w=$(cd \"$(dirname \"$2\")\" && pwd -P) && mv \"$w\" \"$w.aside\" && mkdir " +
                                   Quoted(outside / "w") + " && ln -s " + Quoted(outside / "w") + " \"$w\" && cp " +
                                   Quoted(outside / "planted") + " " + Quoted(outside / "w") +
                                   "/\"$(basename \"$2\")\" && exec " + vostrane + " \"$@\"";
    // In place of the inflated file a link to the planted text.
    const std::string linkOutput = "ln -s " + Quoted(outside / "planted.txt") + " \"${2}1\"";
    const std::string failed = "The download could not be inflated: ";

    struct SCase {
        const char* name;
        std::string workFile;
        std::string script; // of the stand-in; empty: the real Vostrane
        std::string message; // empty: the download inflates
        fs::path folder;     // where the work folder is made
    };
    const SCase cases[] = {
        {"on a drive", "T:\\tmp\\vostrane_temp", "", "", drive / "tmp"},
        {"on a drive, named in another case", "t:/TMP/vostrane_temp", "", "", drive / "tmp"},
        {"off a drive", (local / "vostrane_temp").string(), "", "", local},
        {"on a drive, through a link that leads out of it", "T:\\out\\vostrane_temp", "",
         failed + "Cannot create \"T:\\out\\vostrane_temp-XXXXXX\": it leads out of the folder of drive T: through a link",
         drive / "tmp"},
        {"on a drive, the work folder swapped for a link", "T:\\tmp\\vostrane_temp", swapFolder, "", drive / "tmp"},
        {"off a drive, the work folder swapped for a link", (local / "vostrane_temp").string(), swapFolder, "", local},
        {"on a drive, a link in place of the inflated file", "T:\\tmp\\vostrane_temp", linkOutput,
         "1\": it is a link", drive / "tmp"},
        {"off a drive, a link in place of the inflated file", (local / "vostrane_temp").string(), linkOutput,
         "1\": it is a link", local},
    };
    const std::string text = "12345|NCAP\r\n12346|OTHER\r\n";
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        yq::CInflateSettings settings;
        if (!c.script.empty()) {
            WriteStandIn(programs.path, c.script);
            settings.m_programFolder = programs.path;
        }
        std::string output = "kept";
        if (c.message.empty()) {
            EXPECT_NO_THROW(DecompressDownload(yq::test::Compress(text), output, c.workFile, settings, drives));
            EXPECT_EQ(output, "12345|NCAP\n12346|OTHER\n");
        } else {
            EXPECT_THAT([&] { DecompressDownload(yq::test::Compress(text), output, c.workFile, settings, drives); },
                        ThrowsMessage<std::logic_error>(HasSubstr(c.message)));
            EXPECT_EQ(output, "kept");
        }
        // Of the work folder nothing is left, also where it was moved aside; the links put in its way stay.
        EXPECT_THAT(AllButLinks(c.folder), IsEmpty());
        // Outside only what was planted there: nothing inflated or made there, nothing removed.
        std::vector<std::string> there = AllButLinks(outside);
        std::erase_if(there, [](const std::string& name) {
            return name == "w" || std::regex_match(name, std::regex("w/vostrane_temp-[A-Za-z0-9]{6}"));
        });
        EXPECT_THAT(there, testing::UnorderedElementsAre("planted", "planted.txt"));
        EXPECT_EQ(platform::ReadFileText(outside / "planted.txt"), planted);
        for (const fs::path& folder : {drive / "tmp", local})
            for (const auto& entry : fs::directory_iterator(folder))
                fs::remove(entry.path());
        fs::remove_all(outside / "w");
        fs::remove(programs.path / "Vostrane");
    }
}

// A temporary folder on a file system mounted read-only, or one that is full: the work file or the inflated
// file cannot be written, said so, and nothing is left there.
TEST(DecompressDownload, AReadOnlyOrFullTemporaryFolderIsToldAndLeftEmpty)
{
    platform::test::STempDir root("workplace");
    const fs::path disk = root.path / "disk";
    fs::create_directories(disk);
    std::string random;
    std::uint32_t x = 2024;
    while (random.size() < (256u << 10)) {
        x = x * 1103515245u + 12345u;
        random += static_cast<char>(x >> 24);
    }
    const std::string failed = "The download could not be inflated: ";
    struct SCase {
        const char* name;
        bool readOnly;
        std::string body;
        std::string message;
    };
    const SCase cases[] = {
        {"read-only", true, yq::test::Compress("12345|NCAP\n"),
         failed + "Cannot create \"" + disk.string() + "/vostrane_temp-XXXXXX\": Read-only file system"},
        {"full before the work file is whole", false, yq::test::Compress(random),
         failed + "Cannot write \"" + disk.string() + "/vostrane_temp-"},
        {"full before the inflated file is whole", false, yq::test::Compress(std::string(1 << 20, 'x')),
         failed + "Vostrane ended with exit status 1: vostrane: Cannot write \"" + disk.string() + "/vostrane_temp-"},
    };
    const std::string failures = platform::test::InChild([&] {
        if (!platform::test::EnterPrivateMounts())
            return std::string(platform::test::kCannotHere) + "no mount namespace of its own";
        platform::CDriveMap drives;
        drives.SetFolder('T', disk);
        std::string said;
        for (const SCase& c : cases) {
            const platform::test::CTmpfs tmpfs(disk, "size=64k", c.readOnly);
            std::string output = "kept";
            try {
                DecompressDownload(c.body, output, "T:\\vostrane_temp", {}, drives);
                said += std::string(c.name) + ": inflated\n";
            } catch (const std::logic_error& e) {
                if (std::string(e.what()).find(c.message) == std::string::npos)
                    said += std::string(c.name) + ": " + e.what() + "\n";
                if (std::string(e.what()).find("No space left on device") == std::string::npos && !c.readOnly)
                    said += std::string(c.name) + ": not told full: " + e.what() + "\n";
            }
            if (output != "kept")
                said += std::string(c.name) + ": the output changed\n";
            if (!fs::is_empty(disk))
                said += std::string(c.name) + ": a work file was left\n";
        }
        return said;
    });
    if (failures.rfind(platform::test::kCannotHere, 0) == 0)
        GTEST_SKIP() << failures;
    EXPECT_EQ(failures, "");
}

// Another user who may write the shared temporary folder moves every work folder he finds there aside and puts
// a link to a folder of his in its place while downloads are inflated: each download is inflated from its own
// work folder or refused, nothing reaches his folder, and of the work folders nothing is left but his links.
TEST(DecompressDownload, AnotherUserSwappingLinksInForWorkFoldersInASharedFolderGetsNothing)
{
    if (const std::string why = platform::test::NoOtherUser(); !why.empty())
        GTEST_SKIP() << why;
    for (const bool onDrive : {true, false}) {
        SCOPED_TRACE(onDrive ? "on a drive" : "off a drive");
        platform::test::STempDir root("workplace");
        const fs::path shared = root.path / "shared";
        const fs::path his = root.path / "his";
        platform::test::MakeSharedFolders(shared, his, 02775, false);
        platform::CDriveMap drives;
        drives.SetFolder('S', shared);
        const std::string workFile = onDrive ? "S:\\vostrane_temp" : (shared / "vostrane_temp").string();
        platform::test::CSharedCount swaps;
        platform::test::COtherUser other(platform::test::NobodyUser(), platform::test::NobodyGroup(), [&] {
            platform::test::SwapStagingFolders(shared, his, swaps, "vostrane_temp-");
        });
        ASSERT_TRUE(other.IsRunning());
        int inflated = 0;
        int refused = 0;
        for (int i = 0; i < 300 && swaps.Get() < 20; ++i) {
            const std::string text = "1234" + std::to_string(i) + "|NCAP\n";
            std::string output;
            try {
                DecompressDownload(yq::test::Compress(text), output, workFile, {}, drives);
                EXPECT_EQ(output, text);
                ++inflated;
            } catch (const std::logic_error& e) {
                // He was quicker than the look at the folder just made.
                EXPECT_THAT(e.what(), HasSubstr("another folder took its place"));
                ++refused;
            }
        }
        other.Stop();
        EXPECT_GT(swaps.Get(), 0) << "the other user swapped nothing";
        EXPECT_GT(inflated, 0);
        EXPECT_THAT(AllButLinks(his), IsEmpty());
        // Left: his links, and a folder for each download refused before it was opened (empty, the user's).
        int left = 0;
        for (const auto& entry : fs::directory_iterator(shared)) {
            if (entry.is_symlink())
                continue;
            ++left;
            EXPECT_TRUE(entry.is_directory() && fs::is_empty(entry.path())) << entry.path();
        }
        EXPECT_LE(left, refused);
    }
}

} // namespace
