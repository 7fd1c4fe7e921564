// The chart's own commands as the programs' frames run them on the chart pane's chart, with their failure messages.
#pragma once

#include <cstdint>
#include <string>

namespace yqres {

// What Save and Customise do for the handle 0 or a handle that is no chart:
// nothing, or tell the failure as for a failed command.
enum class NoChart { Ignore, Tell };

// Print and copy do nothing for the handle 0 or a handle that is no chart.
// Save: "Failure to save the graph." (information icon) when the save fails,
// with a line feed and why where the file was not written ("Cannot write
// "<file>": No such file or directory"); a cancel tells nothing.
void SaveChart(std::uint64_t chart, NoChart noChart = NoChart::Ignore);
// Customise: "Failure to customize the graph." (information icon) when the dialog fails.
void CustomizeChart(std::uint64_t chart, NoChart noChart = NoChart::Ignore);
// The text of a failed chart command and, after a line feed, the chart's
// failure (a file and why) where it gave one, in the program's code page.
std::string ChartFailureText(const std::string& text, const std::string& failure);
// Print, through the print dialog; its outcome is not told.
void PrintChart(std::uint64_t chart);
// The chart's picture to the clipboard, drawn 10000 by 5000.
void CopyChartPicture(std::uint64_t chart);

} // namespace yqres
