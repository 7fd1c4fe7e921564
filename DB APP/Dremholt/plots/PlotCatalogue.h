// The plots that suit a loaded test, in the order of the "Plot Type" list, and the factory that makes them by kind.
#pragma once

#include "DB APP/Dremholt/plots/Plot.h"

#include <memory>
#include <vector>

namespace dremholt {

class CTestInfo;

using PlotCatalogue = std::vector<CPlotChoice>;

// Rebuilds the catalogue from the test information's lists and layout kind;
// the current kind becomes the first plot shown ("Total Force" with load
// cells, "Acceleration" with accelerometers alone) and is left as it was for
// an empty catalogue.
void BuildPlotCatalogue(const CTestInfo& testInfo, PlotCatalogue& catalogue, int& currentKind);

// A new plot of the kind; empty for a kind without a plot of its own.
std::shared_ptr<CPlot> CreatePlot(int kind);

} // namespace dremholt
