// Time-to-collision series of a crash-avoidance test: channel classes, unit conversion, combinations and formulas.
#include "yq/tca/TcaTtc.h"

#include "yq/tca/TcaData.h"
#include "yq/tca/TcaText.h"

#include <algorithm>
#include <cmath>

namespace yq::tca {

namespace {

// Divisors from -kGuard to kGuard are replaced by +kGuard.
constexpr double kGuard = 0.0001;
// Metres per second squared in one g, used to convert "G'S" channels to "MS2".
constexpr double kStandardGravity = 9.80665;

} // namespace

double GuardedDivide(double a, double b)
{
    // The sign of a tiny divisor is lost: 5 over -0.00005 gives 5 / 0.0001 = 50000. A zero divisor
    // therefore gives a large value instead of a division by zero.
    return (b > kGuard || b < -kGuard) ? a / b : a / kGuard;
}

double ClosingSpeedTtc(double r, double sv, double pv)
{
    // Positive while sv is above pv: range 20 at speeds 15 and 10 gives 4. Equal speeds give 20 /
    // 0.0001 = 200000.
    return GuardedDivide(r, sv - pv);
}

// Solves r + dv * t + da * t * t / 2 = 0 for t. With r 14, sv 15, pv 10, sa 0 and pa -2, dv is -5,
// da is -2, the root is 9 and t is 2.
double QuadraticTtc(double r, double sv, double pv, double sa, double pa)
{
    const double dv = pv - sv;
    double da = pa - sa;
    // The root is taken with the acceleration difference as it is; only the divisor is guarded.
    const double root = std::sqrt(dv * dv - 2.0 * da * r);
    if (da >= -kGuard && da <= kGuard)
        da = kGuard;
    return -(dv + root) / da;
}

void TtcRangeOverSpeed(const std::vector<double>& r, const std::vector<double>& sv, std::vector<double>& out)
{
    // Samples are paired by position, not by time, and the shortest channel sets the length; NFP
    // and DELT play no part. An empty channel gives an empty series.
    const std::size_t n = std::min(r.size(), sv.size());
    out.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        out[k] = GuardedDivide(r[k], sv[k]);
}

void TtcRangeOverClosingSpeed(const std::vector<double>& r, const std::vector<double>& sv,
                              const std::vector<double>& pv, std::vector<double>& out)
{
    const std::size_t n = std::min({r.size(), sv.size(), pv.size()});
    out.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        out[k] = ClosingSpeedTtc(r[k], sv[k], pv[k]);
}

void TtcWithAcceleration(const std::vector<double>& r, const std::vector<double>& sv, const std::vector<double>& pv,
                         const std::vector<double>& sa, const std::vector<double>& pa, std::vector<double>& out)
{
    const std::size_t n = std::min({r.size(), sv.size(), pv.size(), sa.size(), pa.size()});
    out.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        out[k] = QuadraticTtc(r[k], sv[k], pv[k], sa[k], pa[k]);
}

} // namespace yq::tca

namespace yq {

void CTcaData::BuildTtcCombinations()
{
    // Must run first: the three builders below combine the position lists it fills. They do not
    // depend on each other.
    ClassifyTtcChannels();
    BuildPairCombinations();
    BuildFiveChannelCombinations();
    BuildThreeChannelCombinations();
}

void CTcaData::ClassifyTtcChannels()
{
    // Emptied first, so a repeated call does not list a channel twice.
    for (std::vector<int>* list : {&m_hdw, &m_svs, &m_pvs, &m_sva, &m_pva})
        list->clear();
    for (std::size_t i = 0; i < m_insts.size(); ++i) {
        const CTcaInstInfo& c = m_insts[i];
        const int p = static_cast<int>(i);
        // Either code is enough, and the tests are independent: a channel with CHANTYP "HDW" and
        // DEPVAR "SS" lands in both m_hdw and m_svs. The lists hold positions in m_insts, so they
        // go stale when channels are added, removed or reordered.
        if (c.CHANTYP == "HDW" || c.DEPVAR == "HY")
            m_hdw.push_back(p);
        if (c.CHANTYP == "SVS" || c.DEPVAR == "SS")
            m_svs.push_back(p);
        if (c.CHANTYP == "PVS" || c.DEPVAR == "PS")
            m_pvs.push_back(p);
        if (c.CHANTYP == "SVA" || c.DEPVAR == "SA")
            m_sva.push_back(p);
        if (c.CHANTYP == "PVA" || c.DEPVAR == "PA")
            m_pva.push_back(p);
    }
    // Changes the stored channels themselves, not copies.
    ConvertAccelerationList(m_sva);
    ConvertAccelerationList(m_pva);
}

bool CTcaData::ConvertAccelerationList(const std::vector<int>& positions)
{
    bool last = false;
    for (int p : positions)
        last = ConvertGsToMs2(p);
    return last;
}

bool CTcaData::ConvertGsToMs2(int position)
{
    if (position < 0 || position >= static_cast<int>(m_insts.size()))
        return false;
    CTcaInstInfo& c = m_insts[static_cast<std::size_t>(position)];
    // This check keeps a channel from being scaled twice. Once converted it carries "MS2", so
    // another classification, or a place in both acceleration lists, leaves it alone.
    if (c.YUNITS != "G'S")
        return false;
    // A sample of 0.5 becomes 4.903325.
    tca::ScaleSamples(c.Samples, tca::kStandardGravity);
    c.YUNITS = "MS2";
    // Comes after the unit change because the signal name is built from YUNITS among other codes.
    c.BuildSignalName(m_testNumber);
    return true;
}

void CTcaData::BuildPairCombinations()
{
    m_pairCombinations.clear();
    // Every headway position with every speed position: two and three channels give six pairs, and
    // an empty list gives none. The order inside a combination is the argument order ComputeTtc
    // relies on.
    for (int h : m_hdw)
        for (int s : m_svs)
            m_pairCombinations.push_back({h, s});
}

void CTcaData::BuildThreeChannelCombinations()
{
    m_threeChannelCombinations.clear();
    for (int h : m_hdw)
        for (int s : m_svs)
            for (int p : m_pvs)
                m_threeChannelCombinations.push_back({h, s, p});
}

void CTcaData::BuildFiveChannelCombinations()
{
    m_fiveChannelCombinations.clear();
    for (int h : m_hdw)
        for (int s : m_svs)
            for (int p : m_pvs)
                for (int a : m_sva)
                    for (int b : m_pva)
                        m_fiveChannelCombinations.push_back({h, s, p, a, b});
}

// The answer refers to m_ttcSeries, which the next call overwrites, so a caller that needs two
// series has to copy the first.
const std::vector<double>& CTcaData::ComputeTtc(const std::vector<int>& combination)
{
    m_ttcSeries.clear();
    std::vector<const std::vector<double>*> lists;
    for (int p : combination) {
        // A combination made before the channels changed may name none.
        if (p < 0 || p >= static_cast<int>(m_insts.size()))
            return m_ttcSeries;
        // Only addresses are kept, so no samples are copied; they stay valid because m_insts does
        // not change before the formula runs.
        lists.push_back(&m_insts[static_cast<std::size_t>(p)].Samples);
    }
    // The number of channels picks the formula; any count other than 2, 3 or 5 leaves the series
    // empty.
    if (lists.size() == 2)
        tca::TtcRangeOverSpeed(*lists[0], *lists[1], m_ttcSeries);
    else if (lists.size() == 3)
        tca::TtcRangeOverClosingSpeed(*lists[0], *lists[1], *lists[2], m_ttcSeries);
    else if (lists.size() == 5)
        tca::TtcWithAcceleration(*lists[0], *lists[1], *lists[2], *lists[3], *lists[4], m_ttcSeries);
    return m_ttcSeries;
}

} // namespace yq
