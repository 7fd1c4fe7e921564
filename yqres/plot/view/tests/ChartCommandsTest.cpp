// The chart commands without a chart: nothing happens, or the failure is told where the caller asks.
#include "yqres/plot/view/ChartCommands.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace ui = platform::ui;

TEST(ChartCommandsTest, WithoutAChartSaveAndCustomiseTellTheirFailureOnlyWhenAsked)
{
    ui::test::Application();
    struct SCase {
        const char* name;
        std::function<void()> command;
        std::string told;
    };
    const std::uint64_t noChart = 0x5eed; // a handle that names no chart
    const std::vector<SCase> cases = {
        {"save", [] { yqres::SaveChart(0); }, ""},
        {"save, told", [] { yqres::SaveChart(0, yqres::NoChart::Tell); }, "Failure to save the graph."},
        {"save of no chart, told", [&] { yqres::SaveChart(noChart, yqres::NoChart::Tell); }, "Failure to save the graph."},
        {"customise", [&] { yqres::CustomizeChart(noChart); }, ""},
        {"customise, told", [] { yqres::CustomizeChart(0, yqres::NoChart::Tell); }, "Failure to customize the graph."},
        {"print", [&] { yqres::PrintChart(noChart); }, ""},
        {"copy", [&] { yqres::CopyChartPicture(noChart); }, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui::CModalDriver driver;
        std::vector<std::string> told;
        driver.Push([&](ui::CModalRun& run) {
            told.push_back(run.GetText());
            EXPECT_EQ(run.GetType() & ui::MB_ICONINFORMATION, ui::MB_ICONINFORMATION);
            run.Press(ui::IDOK);
        });
        c.command();
        EXPECT_EQ(told, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
    }
}

} // namespace
