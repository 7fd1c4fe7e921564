// Channels for the criteria tests: uniformly sampled time channels with the header fields the criteria check.
#pragma once

#include "yq/signal/NSignal.h"
#include "yq/signal/tests/SignalMaker.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace criteria::test {

struct SHeader {
    std::string yUnits{"G'S"};
    std::string axis{"RS"};
    std::string senatt{"HDCG"};
    std::string type{"H3"};
    std::string size{"50"};
    // 60, the lowest class, keeps every criterion from filtering the samples.
    int filterClass{60};
};

// y sampled every del seconds from grid index nfp, with the header fields h.
inline yq::CNSignal Channel(const std::vector<double>& y, double del, int nfp, const SHeader& h)
{
    yq::CNSignal s = yq::test::UniformSignal(y, del, nfp);
    s.SetYUnits(h.yUnits);
    s.SetAxis(h.axis);
    s.SetSensorAttachment(h.senatt);
    s.SetOccupantType1(h.type);
    s.SetOccupantSize1(h.size);
    s.SetFilterClass(h.filterClass);
    return s;
}

// Straight lines through the knots (time in ms, value), sampled every del
// seconds from time 0 to ms; the value of the nearest end knot outside them.
inline std::vector<double> Knots(double del, double ms, const std::vector<std::pair<double, double>>& knots)
{
    std::vector<double> y;
    const int n = static_cast<int>(std::lround(ms * 0.001 / del)) + 1;
    for (int i = 0; i < n; ++i) {
        const double t = i * del * 1000.0;
        double v = knots.front().second;
        for (std::size_t k = 1; k < knots.size(); ++k) {
            const auto& [t0, v0] = knots[k - 1];
            const auto& [t1, v1] = knots[k];
            if (t >= t1)
                v = v1;
            else if (t > t0)
                v = v0 + (v1 - v0) * (t - t0) / (t1 - t0);
        }
        y.push_back(v);
    }
    return y;
}

} // namespace criteria::test
