// The flat X and Y arrays a chart draws from a list of signals: one block per signal, padded with the null value.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace yq {
class CNSignal;
}

namespace yqres {

// The value that fills the places of a block no sample occupies (2^-52, bit
// pattern 0x3CB0000000000000); the charts are told to treat it as no data.
inline constexpr double kPlotNullValue = 2.220446049250313e-16;

// Both arrays hold curveCount x pointCount values: block i (signal i of the
// list) starts at i x pointCount with that signal's samples, the rest of the
// block is nullValue. pointCount is the largest number of Y samples.
struct CPlotArrays {
    double nullValue{kPlotNullValue};
    int curveCount{0};
    int pointCount{0};
    std::vector<double> x;
    std::vector<double> y;

    void Clear();
    bool IsEmpty() const { return curveCount <= 0 || x.empty() || y.empty(); }
    // The place of point p of curve i in both arrays.
    std::size_t Index(int curve, int point) const
    {
        return static_cast<std::size_t>(curve) * static_cast<std::size_t>(pointCount) + static_cast<std::size_t>(point);
    }
};

// Rebuilds the arrays from the signals, in list order (empty pointers count
// as signals without samples). An empty list leaves counts 0 and empty
// arrays. A signal's X values beyond its block are not copied, so a block
// never reaches into the next.
void BuildPlotArrays(std::span<const std::shared_ptr<yq::CNSignal>> signals, CPlotArrays& arrays);

} // namespace yqres
