// The Vostrane program run as its callers run it: good, damaged and truncated streams, missing files.
#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <zlib.h>

#include <cerrno>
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
    std::string error; // what the program wrote to its standard error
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
    EXPECT_EQ(outcome.error, "vostrane: no input file given\n");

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
