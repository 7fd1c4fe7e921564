// Channels for the criteria tests: uniformly sampled time channels with the header fields the criteria check.
#pragma once

#include "yq/signal/NSignal.h"
#include "yq/signal/tests/SignalMaker.h"

#include <string>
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

} // namespace criteria::test
