// Inflating downloads through the real Vostrane: line ends, private work files, failures with their reasons.
#include "yq/agents/DecompressDownload.h"

#include "Compress.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/FileIO.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace fs = std::filesystem;
using testing::HasSubstr;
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

} // namespace
