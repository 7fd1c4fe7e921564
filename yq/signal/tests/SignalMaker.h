// Signals for the tests: uniformly sampled time channels and X-Y channels with given samples.
#pragma once

#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace yq::test {

// Y sampled every del seconds from grid index nfp, X = (nfp + i) x del.
inline CNSignal UniformSignal(const std::vector<double>& y, double del, int nfp = 0)
{
    CNSignal s;
    s.SetXType("TIME");
    s.SetXUnits("SECONDS");
    s.SetDEL(del);
    s.SetNFP(nfp);
    s.SetNLP(nfp + static_cast<int>(y.size()) - 1);
    std::vector<double> x(y.size());
    for (std::size_t i = 0; i < y.size(); ++i)
        x[i] = (nfp + static_cast<double>(i)) * del;
    s.SetXYData(x, y);
    s.SetModified(false);
    return s;
}

inline CNSignal XYSignal(const std::vector<double>& x, const std::vector<double>& y)
{
    CNSignal s;
    s.SetDEL(0.0);
    s.SetNFP(0);
    s.SetNLP(static_cast<int>(y.size()) - 1);
    s.SetXYData(x, y);
    return s;
}

// f(t) at t = (nfp + i) x del for n samples.
template <class F>
std::vector<double> Sampled(int n, double del, int nfp, F f)
{
    std::vector<double> y(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        y[static_cast<std::size_t>(i)] = f((nfp + i) * del);
    return y;
}

// What the operations change, to check that a refused one changed nothing.
struct SSignalState {
    std::vector<double> x, y, z;
    int nfp{0}, nlp{0}, points{0}, filterClass{0};
    double del{0.0}, fcut{0.0}, fstp{0.0}, yMin{0.0}, yMax{0.0};
    std::string status, xUnits, yUnits, axis, resultType, fileName;
    std::vector<std::string> warnings;
    bool modified{false};
    bool operator==(const SSignalState&) const = default;
};

inline SSignalState StateOf(const CNSignal& s)
{
    return {s.GetXData(),   s.GetYData(),     s.GetZData(),      s.GetNFP(),         s.GetNLP(),
            s.GetNumberOfPoints(), s.GetFilterClass(), s.GetDEL(), s.GetFCUT(),    s.GetFSTP(),
            s.GetYMin(),    s.GetYMax(),      s.GetStatusText(), s.GetXUnits(),      s.GetYUnits(),
            s.GetAxis(),    s.GetResultType(), s.GetFileName(),  s.GetWarnings(),    s.IsModified()};
}

// An operation that must be refused with its message, leaving the signal as it was.
struct SRefusal {
    const char* name;
    CNSignal signal;
    std::function<void(CNSignal&)> run;
    std::string message;
};

inline void ExpectRefused(const std::vector<SRefusal>& cases)
{
    for (const SRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        CNSignal s = c.signal;
        EXPECT_THAT([&] { c.run(s); }, testing::ThrowsMessage<std::logic_error>(c.message));
        EXPECT_TRUE(StateOf(s) == StateOf(c.signal));
    }
}

} // namespace yq::test
