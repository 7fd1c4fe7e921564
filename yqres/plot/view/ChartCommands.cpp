// The chart commands of the programs' frames: save, customise, print and copy of one chart.
#include "yqres/plot/view/ChartCommands.h"

#include "platform/base/Cp1252.h"
#include "platform/chart/ChartApi.h"
#include "platform/ui/MessageBox.h"

namespace yqres {

namespace chart = platform::chart;
namespace ui = platform::ui;

namespace {

bool IsChart(std::uint64_t handle)
{
    return handle != 0 && chart::IsChart(handle);
}

} // namespace

std::string ChartFailureText(const std::string& text, const std::string& failure)
{
    // The chart's failure names the file in the file system's UTF-8; the box shows the program's code page.
    return failure.empty() ? text : text + "\n" + platform::Utf8ToCp1252(failure);
}

void SaveChart(std::uint64_t handle, NoChart noChart)
{
    std::string failure;
    if (!IsChart(handle) ? noChart == NoChart::Tell : chart::ChartSave(handle, &failure) == 0)
        ui::AfxMessageBox(ChartFailureText("Failure to save the graph.", failure), ui::MB_OK | ui::MB_ICONINFORMATION);
}

void CustomizeChart(std::uint64_t handle, NoChart noChart)
{
    if (!IsChart(handle) ? noChart == NoChart::Tell : chart::ChartCustomize(handle) == -1)
        ui::AfxMessageBox("Failure to customize the graph.", ui::MB_OK | ui::MB_ICONINFORMATION);
}

void PrintChart(std::uint64_t handle)
{
    if (IsChart(handle))
        chart::ChartPrint(handle);
}

void CopyChartPicture(std::uint64_t handle)
{
    if (IsChart(handle))
        chart::ChartCopyPicture(handle, 10000, 5000);
}

} // namespace yqres
