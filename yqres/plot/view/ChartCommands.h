// The chart's own commands as the programs' frames run them on the chart pane's chart, with their failure messages.
#pragma once

#include <cstdint>

namespace yqres {

// What Save and Customise do for the handle 0 or a handle that is no chart:
// nothing, or tell the failure as for a failed command.
enum class NoChart { Ignore, Tell };

// Print and copy do nothing for the handle 0 or a handle that is no chart.
// Save: "Failure to save the graph." (information icon) when the save fails; a cancel tells nothing.
void SaveChart(std::uint64_t chart, NoChart noChart = NoChart::Ignore);
// Customise: "Failure to customize the graph." (information icon) when the dialog fails.
void CustomizeChart(std::uint64_t chart, NoChart noChart = NoChart::Ignore);
// Print, through the print dialog; its outcome is not told.
void PrintChart(std::uint64_t chart);
// The chart's picture to the clipboard, drawn 10000 by 5000.
void CopyChartPicture(std::uint64_t chart);

} // namespace yqres
