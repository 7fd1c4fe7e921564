// The THOR dummy: reference values, corner resultants and PCA score, abdomen compression and acetabulum force.
#include "criteria/compute/ThorChest.h"

#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Evaluates chest, abdomen and acetabulum channels of a THOR 50th, with one class for each body
// region and a shared check of the dummy codes. Channels are filtered in place, combined into
// resultants where there are three axes, and reduced to peaks with their times. Chest and abdomen
// can be computed in one call, or piece by piece with a closing call that takes the largest stored
// peak as the result. In the piecewise way peaks stay stored between calls, so values of an
// earlier test must be cleared by a reset first.
const char kChestCritical[] = "ThorChest - critical error during computation";
const char kAbdomenCritical[] = "ThorAbdomenCompression - critical error during computation";
const char kAcetabulumCritical[] = "ThorAcetabulum - critical error during computation";

// Why the codes are not those of a THOR 50th, or nullptr when they are.
const char* ThorMismatch(const std::string& type, const std::string& size)
{
    // The type is tested before the size, so a dummy wrong in both is reported by its type. The
    // texts start with a dash because each caller puts its criterion's name in front.
    if (type != "TH" && type != "TK" && type != "TM")
        return " - Unknown/NonApplicable Dummy Type";
    if (size != "50")
        return " - NonApplicable Dummy Size";
    return nullptr;
}

} // namespace

// ---- chest

void YqThorChest::Clear()
{
    m_upperDifference = m_upperSum = m_lowerDifference = m_lowerSum = 0.0;
    m_cornerPeaks.fill(0.0);
    m_cornerTimes.fill(0.0);
    m_pcaScore = 0.0;
    SetResult(0.0);
}

void YqThorChest::Reset()
{
    YqInjuryCriteria::Reset();
    Clear();
}

bool YqThorChest::SelectReferenceValues()
{
    if (const char* why = ThorMismatch(TypeCode(), SizeCode()))
        return SetListedReference(false, 0.0, (std::string("ThorChest") + why).c_str());
    SetIarv(52.33);
    // Sums come first and differences second, upper before lower in each pair; m_divisors must
    // keep the same order.
    m_weights = {0.485, 0.499, 0.493, 0.522};
    m_divisors = {17.509, 15.526, 10.479, 11.996};
    return true;
}

bool YqThorChest::BuildCorner(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z, yq::CNSignal& resultant)
{
    return Guarded(kChestCritical, [&] {
        // The chain stops at the first axis that fails, so the later axes of that corner stay
        // unfiltered.
        if (!(TryFilterCfc(x, 180) && TryFilterCfc(y, 180) && TryFilterCfc(z, 180)))
            return false;
        return resultant.Resultant3(x, y, z);
    });
}

bool YqThorChest::ComputeAll(yq::CNSignal& luX, yq::CNSignal& luY, yq::CNSignal& luZ, yq::CNSignal& ruX,
                             yq::CNSignal& ruY, yq::CNSignal& ruZ, yq::CNSignal& llX, yq::CNSignal& llY,
                             yq::CNSignal& llZ, yq::CNSignal& rlX, yq::CNSignal& rlY, yq::CNSignal& rlZ)
{
    // ComputeFromCorners clears as well, but it is not reached when a corner fails; without this
    // call the values of the previous run would remain.
    Clear();
    // Every corner is filtered and built, also after one of them failed.
    std::array<yq::CNSignal, 4> r;
    bool ok = BuildCorner(luX, luY, luZ, r[0]);
    // BuildCorner stands left of the && so that an earlier failure cannot skip it.
    ok = BuildCorner(ruX, ruY, ruZ, r[1]) && ok;
    ok = BuildCorner(llX, llY, llZ, r[2]) && ok;
    ok = BuildCorner(rlX, rlY, rlZ, r[3]) && ok;
    return ok && ComputeFromCorners(r[0], r[1], r[2], r[3]);
}

bool YqThorChest::ComputeFromCorners(const yq::CNSignal& leftUpper, const yq::CNSignal& rightUpper,
                                     const yq::CNSignal& leftLower, const yq::CNSignal& rightLower)
{
    Clear();
    // The dummy is taken from the left upper resultant alone; the other three corners are not
    // consulted for it.
    if (!ComputeForDummyOf(leftUpper))
        return false;
    // The order must match the corner enum, because the loop index also selects the stored peak
    // and time.
    const yq::CNSignal* corners[] = {&leftUpper, &rightUpper, &leftLower, &rightLower};
    bool ok = true;
    for (std::size_t c = 0; c < 4; ++c)
        ok = corners[c]->GetYMaxPoint(m_cornerPeaks[c], m_cornerTimes[c]) && ok;
    const std::array<double, 4>& p = m_cornerPeaks;
    m_upperSum = p[kLeftUpper] + p[kRightUpper];
    m_upperDifference = std::fabs(p[kLeftUpper] - p[kRightUpper]);
    m_lowerSum = p[kLeftLower] + p[kRightLower];
    m_lowerDifference = std::fabs(p[kLeftLower] - p[kRightLower]);
    SetResult(*std::max_element(p.begin(), p.end()));
    // The indexes run 0, 2, 1, 3 because each sum is followed by its difference. Peaks of 40, 30,
    // 20 and 25 mm give sums 70 and 45, differences 10 and 5, a score of about 4.07 and a result
    // of 40.
    m_pcaScore = m_weights[0] * m_upperSum / m_divisors[0] + m_weights[2] * m_upperDifference / m_divisors[2] +
                 m_weights[1] * m_lowerSum / m_divisors[1] + m_weights[3] * m_lowerDifference / m_divisors[3];
    return ok;
}

bool YqThorChest::ComputeCorner(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z, int position)
{
    // Accepts 0, 3, 6 and 9 only, which the division below turns into corners 0 to 3; position 6
    // is the left lower corner.
    const bool stored = position >= 0 && position <= 9 && position % 3 == 0;
    // A negative position becomes a huge index here, and 7 would give corner 2, so the value may
    // be used only when stored is true.
    const auto corner = static_cast<std::size_t>(position / 3);
    // Cleared before the work starts, so a corner that fails to build counts as 0 and not with its
    // old peak.
    if (stored)
        m_cornerPeaks[corner] = m_cornerTimes[corner] = 0.0;
    yq::CNSignal resultant;
    if (!BuildCorner(x, y, z, resultant))
        return false;
    if (!ComputeForDummyOf(resultant))
        return false;
    if (stored)
        return resultant.GetYMaxPoint(m_cornerPeaks[corner], m_cornerTimes[corner]);
    return true;
}

bool YqThorChest::TakeLargestCorner()
{
    // A corner not computed since the last clearing takes part with 0. Sums, differences and the
    // PCA score are not touched here; only ComputeFromCorners fills them.
    SetResult(*std::max_element(m_cornerPeaks.begin(), m_cornerPeaks.end()));
    return true;
}

// ---- abdomen

void YqThorAbdomenCompression::Reset()
{
    YqInjuryCriteria::Reset();
    m_side1Peak = m_side1Time = m_side0Peak = m_side0Time = 0.0;
}

bool YqThorAbdomenCompression::SelectReferenceValues()
{
    if (const char* why = ThorMismatch(TypeCode(), SizeCode()))
        return SetListedReference(false, 0.0, (std::string("ThorAbdomenCompression") + why).c_str());
    SetIarv(88.6);
    return true;
}

bool YqThorAbdomenCompression::ComputeBothSides(yq::CNSignal& side0, yq::CNSignal& side1)
{
    m_side1Peak = m_side1Time = m_side0Peak = m_side0Time = 0.0;
    SetResult(0.0);
    return Guarded(kAbdomenCritical, [&] {
        // Side 0 alone decides the dummy, and nothing is filtered when that fails.
        if (!ComputeForDummyOf(side0))
            return false;
        // Each step keeps its own flag, so a failure on one side does not stop the other from
        // being filtered and searched.
        const bool a = TryFilterCfc(side0, 600);
        const bool b = side0.GetYMinPoint(m_side0Peak, m_side0Time);
        const bool c = TryFilterCfc(side1, 600);
        const bool d = side1.GetYMinPoint(m_side1Peak, m_side1Time);
        TakeLargerSide();
        return a && b && c && d;
    });
}

bool YqThorAbdomenCompression::ComputeOneSide(yq::CNSignal& channel, int side)
{
    // An index other than 0 or 1 leaves both pointers null, which is what the later tests use to
    // skip storing.
    double* peak = side == 0 ? &m_side0Peak : side == 1 ? &m_side1Peak : nullptr;
    double* time = side == 0 ? &m_side0Time : side == 1 ? &m_side1Time : nullptr;
    if (peak != nullptr)
        *peak = *time = 0.0;
    return Guarded(kAbdomenCritical, [&] {
        if (!ComputeForDummyOf(channel))
            return false;
        const bool filtered = TryFilterCfc(channel, 600);
        if (peak == nullptr)
            return filtered;
        // The peak search stands first so that it runs even after a failed filter; the failure
        // still reaches the caller.
        return channel.GetYMinPoint(*peak, *time) && filtered;
    });
}

bool YqThorAbdomenCompression::TakeLargerSide()
{
    // Peaks are signed minima, so magnitudes are compared: -60 and -72 mm give 72.
    SetResult(std::max(std::fabs(m_side0Peak), std::fabs(m_side1Peak)));
    return true;
}

// ---- acetabulum

void YqThorAcetabulum::Reset()
{
    YqInjuryCriteria::Reset();
    m_peak = m_timeOfPeak = 0.0;
}

bool YqThorAcetabulum::SelectReferenceValues()
{
    if (const char* why = ThorMismatch(TypeCode(), SizeCode()))
        return SetListedReference(false, 0.0, (std::string("ThorAcetabulum") + why).c_str());
    SetIarv(3486.0);
    return true;
}

bool YqThorAcetabulum::ComputeResultant(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z)
{
    // ComputePeak clears these too, but a failed filter or resultant returns before reaching it.
    m_peak = m_timeOfPeak = 0.0;
    return Guarded(kAcetabulumCritical, [&] {
        if (!(TryFilterCfc(x, 600) && TryFilterCfc(y, 600) && TryFilterCfc(z, 600)))
            return false;
        yq::CNSignal resultant;
        return resultant.Resultant3(x, y, z) && ComputePeak(resultant);
    });
}

bool YqThorAcetabulum::ComputePeak(const yq::CNSignal& resultant)
{
    m_peak = m_timeOfPeak = 0.0;
    if (!ComputeForDummyOf(resultant))
        return false;
    return resultant.GetYMaxPoint(m_peak, m_timeOfPeak);
}
