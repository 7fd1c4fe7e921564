// The Vostrane program run as its callers run it: good, damaged and truncated streams, missing files.
#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "platform/net/DownloadLimits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <zlib.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;

extern char** environ;

namespace {

struct Outcome {
    int status{-1};
    std::string error; // what the program wrote to its standard error (and output)
};

class VostraneTest : public testing::Test {
protected:
    Outcome Run(std::vector<std::string> args) const
    {
        const char* bin = std::getenv("YQ_BIN_DIR");
        const std::string program = (fs::path(bin != nullptr ? bin : ".") / "Vostrane").string();
        const std::string errFile = (m_dir / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 2, 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        Outcome outcome;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1000 - status;
        }
        posix_spawn_file_actions_destroy(&actions);
        outcome.error = platform::ReadFileText(errFile);
        fs::remove(errFile);
        return outcome;
    }

    // Names in the folder other than the input, to see that no output or temporary file is left.
    std::vector<std::string> Others(const fs::path& input) const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir))
            if (e.path() != input)
                names.push_back(e.path().filename().string());
        return names;
    }

    platform::test::STempDir m_temporary{"vostrane"};
    const fs::path& m_dir{m_temporary.path};
};

std::string Compress(const std::string& data)
{
    uLongf size = compressBound(data.size());
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()), data.size(), 9);
    out.resize(size);
    return out;
}

// Bytes that fill many 16 KiB chunks and hold every byte value, line ends and 0x1A among them.
std::string Sample(std::size_t size)
{
    std::string data;
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        data += (i % 7 == 0) ? "\r\n\x1A"[i % 3] : static_cast<char>(x >> 24);
    }
    return data;
}

// A stream of size zero bytes (a whole number of MiB) that deflate compresses
// about a thousand times: one flushed block of a MiB of zeros repeated, so an
// 8 GiB stream is made in a moment and takes 8 MB.
std::string Bomb(std::uint64_t size)
{
    constexpr std::size_t kPiece = 1 << 20;
    const std::string zeros(kPiece, '\0');
    z_stream z{};
    deflateInit(&z, 9);
    const auto deflateSome = [&](const std::string& in, int flush) {
        std::string out(compressBound(in.size()) + 64, '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, flush);
        out.resize(out.size() - z.avail_out);
        return out;
    };
    // A full flush starts the next block afresh, so each later piece is the same bytes.
    std::string stream = deflateSome(zeros, Z_FULL_FLUSH);
    const std::string piece = deflateSome(zeros, Z_FULL_FLUSH);
    std::string finish = deflateSome("", Z_FINISH);
    deflateEnd(&z);
    const uLong pieceSum = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeros.data()), kPiece);
    uLong sum = pieceSum;
    for (std::uint64_t i = 1; i < size / kPiece; ++i) {
        if (i > 1)
            stream += piece;
        sum = adler32_combine(sum, pieceSum, kPiece);
    }
    if (size / kPiece > 1)
        stream += piece;
    finish.resize(finish.size() - 4);
    for (int shift = 24; shift >= 0; shift -= 8)
        finish += static_cast<char>((sum >> shift) & 0xFF);
    return stream + finish;
}

TEST_F(VostraneTest, InflatesByteForByteAndReplacesAnOldOutput)
{
    const fs::path input = m_dir / "vostrane_temp";
    const std::string data = Sample(200000) + std::string(100000, 'a');
    // Bytes after the end of the stream are not part of it.
    platform::WriteFileAtomic(input, Compress(data) + "trailing");
    platform::WriteFileAtomic(m_dir / "vostrane_temp1", "stale output of an earlier run that is longer");

    const Outcome outcome = Run({"-unused", input.string()});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.error, "");
    EXPECT_TRUE(platform::ReadFileText(m_dir / "vostrane_temp1") == data);
    EXPECT_THAT(Others(input), testing::ElementsAre("vostrane_temp1"));

    platform::WriteFileAtomic(input, Compress(""));
    EXPECT_EQ(Run({input.string()}).status, 0);
    EXPECT_EQ(platform::ReadFileText(m_dir / "vostrane_temp1"), "");
}

TEST_F(VostraneTest, BadInputLeavesNoOutput)
{
    const std::string good = Compress(Sample(100000));
    std::string damaged = good;
    damaged[damaged.size() / 2] ^= 0x55;
    damaged[damaged.size() / 2 + 1] ^= 0x55;
    // A header that asks for a preset dictionary (FDICT set, check bits valid).
    const std::string dictionary = std::string("\x78\xBB\x00\x00\x00\x01", 6) + good.substr(2);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"damaged", damaged},
        {"truncated", good.substr(0, good.size() / 2)},
        {"truncated in the last chunk", good.substr(0, good.size() - 3)},
        {"empty", ""},
        {"not zlib", "plain text, not a stream"},
        {"dictionary", dictionary},
    };
    const fs::path input = m_dir / "list.dat";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::WriteFileAtomic(input, c.bytes);
        const Outcome outcome = Run({input.string()});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.error, "vostrane: invalid or incomplete deflate data\n");
        EXPECT_THAT(Others(input), testing::IsEmpty());
    }
}

// A decompression bomb is refused once it passes the limit: nothing is left, and
// the disk holds at most the limit meanwhile.
TEST_F(VostraneTest, OutputPastTheLimitIsRefusedAndRemoved)
{
    const fs::path input = m_dir / "list.dat";
    platform::WriteFileAtomic(input, Bomb(std::uint64_t{8} << 30));
    EXPECT_LT(fs::file_size(input), 10u << 20);
    const auto start = std::chrono::steady_clock::now();
    Outcome outcome = Run({"--max-bytes=16777216", input.string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.error, "vostrane: the inflated data exceeds the limit of 16777216 bytes\n");
    EXPECT_THAT(Others(input), testing::IsEmpty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // Exactly the limit is within it; one byte less is not.
    platform::WriteFileAtomic(input, Bomb(4 << 20));
    EXPECT_EQ(Run({"--max-bytes=4194304", input.string()}).status, 0);
    EXPECT_EQ(fs::file_size(m_dir / "list.dat1"), 4u << 20);
    fs::remove(m_dir / "list.dat1");
    EXPECT_EQ(Run({"--max-bytes=4194303", input.string()}).status, 1);
    EXPECT_THAT(Others(input), testing::IsEmpty());

    // Without a limit given, the input may inflate to what a download of its size
    // may: to the floor, however well it compresses, and no further.
    platform::WriteFileAtomic(input, Compress(std::string(12000, ' ')));
    EXPECT_LT(fs::file_size(input) * platform::net::kMaxInflationRatio, 12000u);
    EXPECT_EQ(Run({input.string()}).status, 0);
    EXPECT_EQ(fs::file_size(m_dir / "list.dat1"), 12000u);
    fs::remove(m_dir / "list.dat1");
    platform::WriteFileAtomic(input, Bomb(64 << 20));
    const std::uint64_t limit = platform::net::InflationLimit(fs::file_size(input));
    EXPECT_EQ(limit, platform::net::kInflationFloorBytes);
    outcome = Run({input.string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.error, "vostrane: the inflated data exceeds the limit of " + std::to_string(limit) + " bytes\n");
    EXPECT_THAT(Others(input), testing::IsEmpty());

    outcome = Run({"--max-bytes=lots", input.string()});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.error, testing::StartsWith("vostrane: \"--max-bytes=lots\" is no number of bytes\nUsage: Vostrane"));
    EXPECT_THAT(Others(input), testing::IsEmpty());
}

// --help anywhere: the usage, status 0 and no output file, also beside a file.
TEST_F(VostraneTest, HelpPrintsTheUsageAndInflatesNothing)
{
    const fs::path input = m_dir / "list.dat";
    platform::WriteFileAtomic(input, Compress("text"));
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"--help", input.string()}}) {
        const Outcome outcome = Run(args);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.error, testing::StartsWith("Usage: Vostrane [--max-bytes=N] FILE\n"));
        EXPECT_THAT(Others(input), testing::IsEmpty());
    }
}

TEST_F(VostraneTest, UnreadableInputAndUnwritableOutput)
{
    Outcome outcome = Run({(m_dir / "missing.dat").string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.error, HasSubstr("vostrane: Cannot open \"" + (m_dir / "missing.dat").string() + "\""));
    EXPECT_THAT(Others({}), testing::IsEmpty());

    outcome = Run({m_dir.string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.error, HasSubstr("vostrane: Cannot read"));

    outcome = Run({});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.error, testing::StartsWith("vostrane: no input file given\nUsage: Vostrane"));

    // The output name is taken by a folder that cannot be replaced.
    const fs::path input = m_dir / "list.dat";
    platform::WriteFileAtomic(input, Compress("text"));
    fs::create_directories(m_dir / "list.dat1" / "inside");
    outcome = Run({input.string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.error, HasSubstr("vostrane: Cannot replace"));
    EXPECT_THAT(Others(input), testing::ElementsAre("list.dat1"));
}

} // namespace
