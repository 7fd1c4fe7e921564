// A scripted run's script: its grammar and its values read from inherited descriptors, once.
#include "platform/base/ScriptStep.h"
#include "platform/base/WipeText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using platform::CScriptStep;
using platform::ParseScript;
using platform::TakeScriptSecrets;
using testing::ThrowsMessage;

TEST(ScriptStep, ParsesEveryCommandAndNamesTheLineOfAMalformedOne)
{
    const auto steps = ParseScript("# log on\n\ndialog 900\n  set 1001 <&0\nset 1002 Vehicle Test \npress 1\n"
                                   "message 6\npicture /tmp/main window.png\ntimeout 5\nwait 250\nexit\n"
                                   "click 59648 2022 ALDERA > LEFT FRONT SEAT > G'S X - LOCAL\nexpect nothing\n");
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps[0].kind, CScriptStep::Kind::Dialog);
    EXPECT_EQ(steps[0].id, 900);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].value, "<&0");
    EXPECT_EQ(steps[1].descriptor, 0);
    EXPECT_EQ(steps[2].value, "Vehicle Test");
    EXPECT_EQ(steps[2].descriptor, -1);
    EXPECT_EQ(steps[3].kind, CScriptStep::Kind::Press);
    EXPECT_EQ(steps[4].kind, CScriptStep::Kind::Message);
    EXPECT_EQ(steps[4].id, 6);
    EXPECT_EQ(steps[5].value, "/tmp/main window.png");
    EXPECT_EQ(steps[6].id, 5);
    EXPECT_EQ(steps[7].kind, CScriptStep::Kind::Wait);
    EXPECT_EQ(steps[7].id, 250);
    EXPECT_EQ(steps[8].kind, CScriptStep::Kind::Exit);
    EXPECT_EQ(steps[9].kind, CScriptStep::Kind::Click);
    EXPECT_EQ(steps[9].id, 59648);
    EXPECT_EQ(steps[9].value, "2022 ALDERA > LEFT FRONT SEAT > G'S X - LOCAL");
    EXPECT_EQ(steps[10].kind, CScriptStep::Kind::ExpectNothing);

    const struct {
        const char* script;
        const char* message;
    } bad[] = {
        {"press 1\n", "Script line 1: \"press\" belongs after a \"dialog\" line"},
        {"dialog 900\nmessage 1\nset 3 x\n", "Script line 3: \"set\" belongs after a \"dialog\" line"},
        {"dialog x\n", "Script line 1: \"dialog\" needs a number, not \"x\""},
        {"dialog 900 901\n", "Script line 1: \"dialog\" takes one number"},
        {"\ntap 1\n", "Script line 2: unknown command \"tap\""},
        {"click 59648\n", "Script line 1: \"click\" needs a control and an item"},
        {"click tree A\n", "Script line 1: \"click\" needs a number, not \"tree\""},
        {"picture\n", "Script line 1: \"picture\" needs a file"},
        {"wait\n", "Script line 1: \"wait\" needs a number, not \"\""},
        {"expect dialog\n", "Script line 1: \"expect\" takes \"nothing\""},
        // A secret never comes from the environment, and only from a descriptor that can be read.
        {"dialog 900\nset 1001 ${PASSWORD}\n",
         "Script line 2: values are not taken from the environment, which stays readable while the program runs: "
         "give ${PASSWORD} on a descriptor, as <&0 for standard input"},
        {"dialog 900\nset 1001 <&1\n",
         "Script line 2: \"<&1\" names no descriptor to read: 0 (standard input), or 3 and above"},
        {"dialog 900\nset 1001 <&-3\n",
         "Script line 2: \"<&-3\" names no descriptor to read: 0 (standard input), or 3 and above"},
        {"dialog 900\nset 1001 <&x\n",
         "Script line 2: \"<&x\" names no descriptor to read: 0 (standard input), or 3 and above"},
        {"dialog 900\nset 1001 <&\n",
         "Script line 2: \"<&\" names no descriptor to read: 0 (standard input), or 3 and above"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.script);
        EXPECT_THAT([&] { ParseScript(c.script); }, ThrowsMessage<std::invalid_argument>(c.message));
    }
}

// A pipe whose read end is a descriptor of this process, holding the text; its write end is closed unless kept.
struct SPipe {
    int read{-1};
    int write{-1};
    explicit SPipe(const std::string& text, bool keepWriteEnd = false)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            throw std::runtime_error("no pipe");
        read = fds[0];
        write = fds[1];
        if (::write(write, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            throw std::runtime_error("short write");
        if (!keepWriteEnd)
            CloseWrite();
    }
    void CloseWrite()
    {
        if (write >= 0)
            ::close(write);
        write = -1;
    }
    ~SPipe() { CloseWrite(); }
    std::string Ref() const { return "<&" + std::to_string(read); }
    bool ReadEndOpen() const { return ::fcntl(read, F_GETFD) >= 0; }
};

TEST(ScriptStep, ValuesAreLinesOfTheirDescriptorsReadOnceAndTheDescriptorsClosed)
{
    // Each value takes the next line of its descriptor, in the order of the steps, taken into Windows-1252;
    // only the lines needed are read, so a writer that keeps its end open holds nothing up.
    SPipe secrets("pa\xC3\xA9ss word\r\nSecond-pw1\nnot read\n", true);
    SPipe user("demo");
    std::vector<CScriptStep> steps =
        ParseScript("dialog 3009\nset 1106 " + user.Ref() + "\nset 1107 " + secrets.Ref() + "\npress 1\ndialog 3009\n"
                    "set 1107 " + secrets.Ref() + "\nset 1109 ${}\npicture <&0.png\n");
    TakeScriptSecrets(steps);
    EXPECT_EQ(steps[1].value, "demo");
    EXPECT_EQ(steps[1].descriptor, user.read);
    EXPECT_EQ(steps[2].value, "pa\xE9ss word");
    EXPECT_EQ(steps[5].value, "Second-pw1");
    EXPECT_EQ(steps[5].descriptor, secrets.read);
    EXPECT_FALSE(secrets.ReadEndOpen());
    EXPECT_FALSE(user.ReadEndOpen());
    // Other values, and values of other commands, are as written.
    EXPECT_EQ(steps[6].value, "${}");
    EXPECT_EQ(steps[6].descriptor, -1);
    EXPECT_EQ(steps[7].value, "<&0.png");

    // Standard input, once read, is left on /dev/null, so that no file opened later takes its number.
    const int saved = ::dup(0);
    SPipe input("Input-pw1\n");
    ::dup2(input.read, 0);
    ::close(input.read);
    std::vector<CScriptStep> fromInput = ParseScript("dialog 1\nset 2 <&0\n");
    TakeScriptSecrets(fromInput);
    char target[64] = {};
    const ssize_t length = ::readlink("/proc/self/fd/0", target, sizeof target - 1);
    ::dup2(saved, 0);
    ::close(saved);
    EXPECT_EQ(fromInput[1].value, "Input-pw1");
    EXPECT_EQ(std::string(target, std::max<ssize_t>(length, 0)), "/dev/null");

    // A value that cannot be read names its line, and nothing is taken, not even the values before it; the
    // descriptors are closed all the same.
    const struct {
        std::string text;
        bool keepOpen;
        int values;
        std::string message;
    } failures[] = {
        {"one\n", false, 2, "ended before the value of this line"},
        {"", false, 1, "ended before the value of this line"},
        {"one\n", true, 2, "gave no line in time"},
        {std::string(platform::kMaxScriptSecretBytes + 1, 'x') + "\n", false, 1, "is longer than 4096 bytes"},
    };
    for (const auto& c : failures) {
        SPipe pipe(c.text, c.keepOpen);
        std::string script = "dialog 1\n";
        for (int i = 0; i < c.values; ++i)
            script += "set 2 " + pipe.Ref() + "\n";
        std::vector<CScriptStep> failing = ParseScript(script);
        EXPECT_THAT([&] { TakeScriptSecrets(failing, std::chrono::milliseconds(200)); },
                    ThrowsMessage<std::invalid_argument>(testing::AllOf(
                        testing::StartsWith("Script line " + std::to_string(c.values + 1) + ": "),
                        testing::HasSubstr(c.message))))
            << c.text.substr(0, 10);
        EXPECT_EQ(failing[1].value, pipe.Ref());
        EXPECT_FALSE(pipe.ReadEndOpen());
    }
    std::vector<CScriptStep> closed = ParseScript("dialog 1\nset 2 <&987\n");
    EXPECT_THAT([&] { TakeScriptSecrets(closed); },
                ThrowsMessage<std::invalid_argument>("Script line 2: descriptor 987 is not open"));
}

// A value is read only from a descriptor the program was handed, and never waited for where no line can come: a
// descriptor the process opened itself (with close-on-exec, as Qt's connection to the display has it) is refused
// and left open for its owner; a terminal is refused, since a secret typed there would be shown; an empty or
// /dev/null standard input ends at once. None of them waits for the 30 seconds a pipe may take.
TEST(ScriptStep, OnlyDescriptorsHandedToTheProgramAreReadAndNoneIsWaitedForInVain)
{
    int own[2];
    ASSERT_EQ(::pipe2(own, O_CLOEXEC), 0);
    ASSERT_EQ(::write(own[1], "not yours\n", 10), 10);
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const std::string typed = ::ptsname(terminal);
    const auto emptyFile = [] {
        char name[] = "/tmp/yq-script-empty-XXXXXX";
        const int file = ::mkstemp(name);
        ::unlink(name);
        return file;
    };
    const std::string refusedTerminal =
        " is a terminal, on which a secret would be typed and shown: hand it over on a pipe or in a file";
    const struct {
        const char* name;
        std::function<int()> open; // a descriptor of the case
        bool asInput;              // handed over as standard input
        std::string message;       // after "descriptor N"
    } cases[] = {
        {"opened by the process itself", [&] { return own[0]; }, false, " was not handed to the program"},
        {"a terminal", [&] { return ::open(typed.c_str(), O_RDWR | O_NOCTTY); }, false, refusedTerminal},
        {"a terminal as standard input", [&] { return ::open(typed.c_str(), O_RDWR | O_NOCTTY); }, true,
         refusedTerminal},
        {"an empty file as standard input", emptyFile, true, " ended before the value of this line"},
        {"/dev/null as standard input", [] { return ::open("/dev/null", O_RDONLY); }, true,
         " ended before the value of this line"},
    };
    const int saved = ::dup(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int descriptor = c.open();
        ASSERT_GE(descriptor, 0);
        if (c.asInput) {
            ::dup2(descriptor, 0);
            ::close(descriptor);
            descriptor = 0;
        }
        std::vector<CScriptStep> steps = ParseScript("dialog 1\nset 2 <&" + std::to_string(descriptor) + "\n");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT([&] { TakeScriptSecrets(steps); },
                    ThrowsMessage<std::invalid_argument>("Script line 2: descriptor " + std::to_string(descriptor) +
                                                         c.message));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        ::dup2(saved, 0);
    }
    ::close(saved);
    // The process's own descriptor is left to it, with what it held.
    char held[10] = {};
    EXPECT_EQ(::read(own[0], held, sizeof held), 10);
    for (const int descriptor : {own[0], own[1], terminal})
        ::close(descriptor);
}

#if defined(__SANITIZE_ADDRESS__)
#define YQ_HEAP_IS_MALLOCS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YQ_HEAP_IS_MALLOCS 0
#endif
#endif
#ifndef YQ_HEAP_IS_MALLOCS
#define YQ_HEAP_IS_MALLOCS 1
#endif

// The byte i of a secret of 200 letters and digits that no other text of the test holds.
char SecretByte(std::size_t i)
{
    static constexpr char kSymbols[] = "Qz7Kp2Xw9Lm4Rt6Vb1Nc8Hd3Jf5Gs0Ya";
    return kSymbols[(i * 7 + i / 5) % (sizeof kSymbols - 1)];
}

// How many 16-byte pieces of the secret (from 4 places of it) the heap of the main thread holds, freed blocks
// included; found without making a block, so that none of the freed ones is given out again meanwhile.
int SecretPiecesInHeap()
{
    static char maps[1 << 16];
    const int in = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    std::size_t length = 0;
    while (in >= 0 && length < sizeof maps - 1) {
        const ssize_t n = ::read(in, maps + length, sizeof maps - 1 - length);
        if (n <= 0)
            break;
        length += static_cast<std::size_t>(n);
    }
    if (in >= 0)
        ::close(in);
    maps[length] = '\0';
    const char* heap = std::strstr(maps, "[heap]");
    if (heap == nullptr)
        return -1;
    const char* line = heap;
    while (line > maps && line[-1] != '\n')
        --line;
    char* end = nullptr;
    const auto* from = reinterpret_cast<const char*>(std::strtoull(line, &end, 16));
    const auto* to = reinterpret_cast<const char*>(std::strtoull(end + 1, nullptr, 16));
    int found = 0;
    for (const std::size_t first : {20, 70, 110, 180}) {
        char piece[16];
        for (std::size_t i = 0; i < sizeof piece; ++i)
            piece[i] = SecretByte(first + i);
        for (const char* at = from; at + sizeof piece <= to; ++at)
            if (*at == piece[0] && std::memcmp(at, piece, sizeof piece) == 0)
                ++found;
        std::memset(piece, 0, sizeof piece);
    }
    return found;
}

// A secret line is read into room it never outgrows and is wiped after use: no freed block keeps a piece of it.
TEST(ScriptStep, ASecretLeavesNoCopyInFreedMemory)
{
    if (!YQ_HEAP_IS_MALLOCS)
        GTEST_SKIP() << "the sanitizer's allocator keeps its blocks apart from the heap";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    {
        char line[201];
        for (std::size_t i = 0; i < 200; ++i)
            line[i] = SecretByte(i);
        line[200] = '\n';
        ASSERT_EQ(::write(fds[1], line, sizeof line), static_cast<ssize_t>(sizeof line));
        volatile char* wiped = line;
        for (std::size_t i = 0; i < sizeof line; ++i)
            wiped[i] = 0;
    }
    ::close(fds[1]);
    std::vector<CScriptStep> steps = ParseScript("dialog 1\nset 2 <&" + std::to_string(fds[0]) + "\n");
    TakeScriptSecrets(steps);
    const bool whole = steps[1].value.size() == 200 && steps[1].value[199] == SecretByte(199);
    platform::WipeText(steps[1].value);
    const int pieces = SecretPiecesInHeap();
    EXPECT_TRUE(whole);
    EXPECT_EQ(pieces, 0);
}

} // namespace
