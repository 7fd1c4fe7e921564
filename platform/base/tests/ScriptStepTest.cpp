// A scripted run's script: its grammar and its values read from inherited descriptors, once.
#include "platform/base/ScriptStep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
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

} // namespace
