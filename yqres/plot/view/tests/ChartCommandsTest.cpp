// The chart commands without a chart: nothing happens, or the failure is told where the caller asks; a chart's save
// that fails is told with its file and why.
#include "yqres/plot/view/ChartCommands.h"

#include "platform/base/tests/TempDir.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace chart = platform::chart;
namespace fs = std::filesystem;
namespace ui = platform::ui;

// The texts of the message boxes the command shows, each an information box answered with OK.
std::vector<std::string> BoxesShown(const std::function<void()>& command)
{
    ui::CModalDriver driver;
    std::vector<std::string> told;
    driver.Push([&](ui::CModalRun& run) {
        told.push_back(run.GetText());
        EXPECT_EQ(run.GetType() & ui::MB_ICONINFORMATION, ui::MB_ICONINFORMATION);
        run.Press(ui::IDOK);
    });
    command();
    return told;
}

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
        EXPECT_EQ(BoxesShown(c.command), c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
    }
}

// Save Graph on a chart: a file that cannot be written is told with the file, as the user chose it, and why; a
// written file and a cancel tell nothing.
TEST(ChartCommandsTest, ASaveThatCannotBeWrittenIsToldWithTheFileAndWhy)
{
    ui::test::Application();
    const platform::test::STempDir dir("chart-commands");
    fs::create_directories(dir.path / "taken.png");
    QWidget window;
    window.resize(400, 300);
    ui::CWnd parent(&window);
    const chart::HCHART handle =
        chart::ChartCreate(chart::CHART_SCIENTIFIC, 0, chart::ChartRect{0, 0, 400, 300}, &parent, 1);
    ASSERT_NE(handle, 0u);
    const std::string at = dir.path.string() + "/";
    const struct {
        const char* name;
        std::optional<fs::path> chosen;
        std::string told;
    } cases[] = {
        {"no such folder", dir.path / "none" / "graph.png",
         "Failure to save the graph.\nCannot write \"" + at + "none/graph.png\": No such file or directory"},
        {"a folder in the file's place", dir.path / "taken.png",
         "Failure to save the graph.\nCannot replace \"" + at + "taken.png\": Is a directory"},
        {"a name in the code page", dir.path / "r\xc3\xa9sum\xc3\xa9" / "graph.png",
         "Failure to save the graph.\nCannot write \"" + at + "r\xe9sum\xe9/graph.png\": No such file or directory"},
        {"written", dir.path / "graph.png", ""},
        {"cancelled", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chart::SetChartDialogs({[&](ui::CWnd*, const std::string&, const std::vector<std::string>&,
                                    const std::string&) { return c.chosen; },
                                nullptr});
        EXPECT_EQ(BoxesShown([&] { yqres::SaveChart(handle); }),
                  c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
    }
    chart::SetChartDialogs({});
    EXPECT_TRUE(fs::exists(dir.path / "graph.png"));
    EXPECT_TRUE(fs::is_empty(dir.path / "taken.png"));
    chart::ChartDestroy(handle);
}

} // namespace
