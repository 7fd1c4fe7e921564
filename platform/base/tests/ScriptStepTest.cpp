// A scripted run's script: its grammar and its environment variables, read once and then removed.
#include "platform/base/ScriptStep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::CScriptStep;
using platform::ParseScript;
using platform::TakeScriptVariables;
using testing::ThrowsMessage;

TEST(ScriptStep, ParsesEveryCommandAndNamesTheLineOfAMalformedOne)
{
    const auto steps = ParseScript("# log on\n\ndialog 900\n  set 1001 ${PASSWORD}\nset 1002 Vehicle Test \npress 1\n"
                                   "message 6\npicture /tmp/main window.png\ntimeout 5\nwait 250\nexit\n"
                                   "click 59648 2022 ALDERA > LEFT FRONT SEAT > G'S X - LOCAL\n");
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].kind, CScriptStep::Kind::Dialog);
    EXPECT_EQ(steps[0].id, 900);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].value, "${PASSWORD}");
    EXPECT_EQ(steps[2].value, "Vehicle Test");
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
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.script);
        EXPECT_THAT([&] { ParseScript(c.script); }, ThrowsMessage<std::invalid_argument>(c.message));
    }
}

TEST(ScriptStep, VariablesAreReadOnceAndLeaveTheEnvironment)
{
    ::setenv("YQ_STEP_SECRET", "pa\xC3\xA9ss word", 1);
    ::setenv("YQ_STEP_USER", "demo", 1);
    std::vector<CScriptStep> steps = ParseScript("dialog 3009\nset 1106 ${YQ_STEP_USER}\nset 1107 ${YQ_STEP_SECRET}\n"
                                                 "press 1\ndialog 3009\nset 1107 ${YQ_STEP_SECRET}\nset 1108 ${}\n"
                                                 "set 1109 $YQ_STEP_USER\npicture ${YQ_STEP_USER}.png\n");
    TakeScriptVariables(steps);
    // Both set lines of the same variable get its value, taken into Windows-1252; the variables are gone.
    EXPECT_EQ(steps[1].value, "demo");
    EXPECT_EQ(steps[1].variable, "YQ_STEP_USER");
    EXPECT_EQ(steps[2].value, "pa\xE9ss word");
    EXPECT_EQ(steps[5].value, "pa\xE9ss word");
    EXPECT_EQ(steps[5].variable, "YQ_STEP_SECRET");
    EXPECT_EQ(std::getenv("YQ_STEP_SECRET"), nullptr);
    EXPECT_EQ(std::getenv("YQ_STEP_USER"), nullptr);
    // Other values, and values of other commands, are as written.
    EXPECT_EQ(steps[6].value, "${}");
    EXPECT_TRUE(steps[6].variable.empty());
    EXPECT_EQ(steps[7].value, "$YQ_STEP_USER");
    EXPECT_EQ(steps[8].value, "${YQ_STEP_USER}.png");

    // A variable that is not set names its line, and nothing is taken: not even the variables before it.
    ::setenv("YQ_STEP_SECRET", "x", 1);
    std::vector<CScriptStep> missing =
        ParseScript("dialog 1\nset 2 ${YQ_STEP_SECRET}\n\nset 3 ${YQ_STEP_NONE}\nset 4 ${YQ_STEP_NONE}\n");
    EXPECT_THAT([&] { TakeScriptVariables(missing); },
                ThrowsMessage<std::invalid_argument>("Script line 4: the environment variable YQ_STEP_NONE is not set"));
    EXPECT_EQ(missing[1].value, "${YQ_STEP_SECRET}");
    EXPECT_STREQ(std::getenv("YQ_STEP_SECRET"), "x");
    ::unsetenv("YQ_STEP_SECRET");
}

} // namespace
