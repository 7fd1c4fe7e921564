// The head injury criterion: channel checks, reference values and the three-axis and resultant computations.
#include "criteria/compute/HicCriteria.h"

#include "yq/signal/NSignal.h"

#include <algorithm>

namespace {

// Computes the head injury criterion for a 15 ms, 36 ms or unlimited window and chooses the
// matching limit. The public forms differ only in window and input: the three-axis ones filter and
// combine in ComputeAxes, and both kinds meet in ComputeResultant. That stores the window, lets
// ComputeHic check the channel, choose the references and run the search, and only then sets the
// IARV. The window has to be stored first because the reference choice depends on it.
constexpr const char* kCriticalError = "HIC - critical error during computation";

} // namespace

void YqHicCriteria::Reset()
{
    YqInjuryCriteria::Reset();
    m_t1 = 0.0;
    m_t2 = 0.0;
    m_window = 15.0;
}

// ---- reference values

bool YqHicCriteria::UnknownDummy()
{
    // No reference of an earlier dummy may pass for this one's; 0 is "no limit".
    m_reference36 = 0.0;
    // Both references are cleared, since the window decides only later which of them becomes the
    // IARV.
    m_reference15 = 0.0;
    AddMessage("Hic - Unknown/NonApplicable Dummy Type");
    return false;
}

bool YqHicCriteria::SelectReferenceValues()
{
    const std::string type = TypeCode();
    const std::string size = SizeCode();

    // m_window must already hold the window of this computation; a leftover 15 would select the
    // out-of-position values for a 36 ms run.
    if (IsOutOfPosition() && yq::CNSignal::Round(m_window) == 15) {
        // This type takes 779 whatever its size.
        if (type == "S2") {
            m_reference15 = 779.0;
            return true;
        }
        if (type == "H3" && !size.empty()) {
            switch (size.front()) {
            case '0':
                // Only the 5th percentile has an out-of-position value; another
                // size is computed without a limit.
                m_reference15 = size == "05" ? 779.0 : 0.0;
                return true;
            case '3':
                m_reference15 = 570.0;
                return true;
            case '6':
                m_reference15 = 723.0;
                return true;
            // Sizes starting with another digit, such as "50", fall through to the regular table
            // below and get 700 for 15 ms.
            default:
                break;
            }
        }
    }

    // Returns true so that a table row can set both references and answer in one statement.
    auto set = [this](double reference36, double reference15) {
        m_reference36 = reference36;
        m_reference15 = reference15;
        return true;
    };
    if (IsOneOf(type, {"H3", "HT", "S3", "SD", "S2", "SF", "ES", "E2", "ER", "WS", "BS", "CR", "QC", "QS", "CH"})) {
        if (size == "12")
            return set(660.0, 390.0);
        if (size == "3C")
            return set(900.0, 570.0);
        if (IsOneOf(size, {"6C", "6W", "10", "05", "50", "95"}))
            return set(1000.0, 700.0);
        // For the types listed above an unknown size is an error, unlike for the groups below,
        // which go on without a limit.
        return UnknownDummy();
    }
    // THOR and pedestrian dummies of another size are computed without a limit.
    if (IsOneOf(type, {"TH", "TK", "TM"}))
        return size == "50" ? set(1000.0, 700.0) : set(0.0, 0.0);
    if (IsOneOf(type, {"P5", "PA"}))
        return size == "50" ? set(1000.0, 1000.0) : set(0.0, 0.0);
    // A type in none of the lists gets the general pair whatever its size, and is not refused.
    return set(1000.0, 700.0);
}

// ---- checks

bool YqHicCriteria::CheckSignal(const yq::CNSignal& signal)
{
    // Written as a negated comparison so that a step that is not a number is refused too.
    if (!(signal.GetDEL() > 0.0)) {
        AddMessage("HIC - Invalid Time Step, must have constant time increment");
        return false;
    }
    if (signal.GetXType() != "TIME")
        AddMessage("HIC - UDS must have X Type TIME");
    if (!yq::CNSignal::IsSeconds(signal.GetXUnits()))
        AddMessage("HIC - UDS xUnits not SECONDS");
    // Warns when time zero lies outside the samples: the first index is above 0 or the last is
    // below it.
    if (signal.GetNFP() > 0 || signal.GetNLP() < 0)
        AddMessage("HIC - NonStandard X-Axis Span");
    if (!IsResultantAxis(signal.GetAxis()))
        AddMessage("HIC -  requires Resultant data(axis RS)");
    const std::string& senatt = signal.GetSensorAttachment();
    if (!IsHeadCg(senatt)) {
        if (IsHead9ArrayCenter(senatt) || IsHead9ArrayXArm(senatt) || IsHead9ArrayYArm(senatt) ||
            IsHead9ArrayZArm(senatt))
            AddMessage("HIC - Warning NAP accelerometer may not be at Head CG");
        else
            AddMessage("HIC - UDS sensor Attachment not on HEAD");
    }
    if (!yq::CNSignal::IsGs(signal.GetYUnits()))
        AddMessage("HIC - UDS Y Units not G'S");
    if (signal.GetFCUT() != 0.0 && signal.GetFilterClass() != 1000)
        AddMessage("HIC - UDS data must be Class 1000");
    return true;
}

// ---- computations

bool YqHicCriteria::ComputeHic(yq::CNSignal& signal, double windowMs)
{
    return Guarded(kCriticalError, [&] {
        bool ok = CheckSignal(signal);
        // The references are chosen even for a channel that fails its checks,
        // so that the IARV never belongs to an earlier dummy.
        ok = ComputeForDummyOf(signal) && ok;
        ApplyTruncation(signal);
        // The exit follows the truncation, so a refused channel is still cut to the limits, while
        // T1, T2 and its header's HIC fields are not written.
        if (!ok)
            return false;

        const std::vector<double>& a = signal.GetYData();
        if (a.empty()) {
            AddMessage("HIC - UDS has no data points");
            return false;
        }
        // With a first index of -20 the search starts at sample 20. With -200 and 100 samples it
        // is held at 100, one past the end, and the search finds no window and gives 0.
        const long long nfp = signal.GetNFP();
        // The sample at time zero; beyond the last sample when the channel ends before it.
        const int zero = nfp < 0 ? static_cast<int>(std::min<long long>(-nfp, static_cast<long long>(a.size()))) : 0;
        const double dt = signal.GetDEL();
        m_window = windowMs;

        double hic = 0.0, t1 = 0.0, t2 = 0.0;
        ok = SearchHicWindow(a, zero, static_cast<int>(a.size()) - 1, windowMs, dt, hic, t1, t2) && ok;
        // The search counts time from its starting sample. For a channel starting at index 10 with
        // a step of 0.0001 s that sample lies at 1 ms, so both times move by 1 ms; with an index
        // of 0 or below no shift is needed.
        if (nfp >= 1) {
            t1 += static_cast<double>(nfp) * dt * 1000.0;
            t2 += static_cast<double>(nfp) * dt * 1000.0;
        }
        SetResult(hic);
        m_t1 = t1;
        m_t2 = t2;
        if (ok) {
            signal.SetHICDTUP(windowMs);
            signal.SetHIC(hic);
            signal.SetHICT1(t1);
            signal.SetHICT2(t2);
        }
        return ok;
    });
}

bool YqHicCriteria::ComputeResultant(yq::CNSignal& resultant, double windowMs)
{
    m_window = windowMs;
    const bool ok = ComputeHic(resultant, windowMs);
    // Follows ComputeHic because the references are chosen there. The unwindowed form shares the
    // 36 ms reference.
    SetIarv(windowMs == 15.0 ? m_reference15 : m_reference36);
    return ok;
}

bool YqHicCriteria::ComputeAxes(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z, double windowMs)
{
    return Guarded(kCriticalError, [&] {
        // The first refusal ends the loop, so the axes before it are already filtered in place and
        // those after it are untouched.
        for (yq::CNSignal* axis : {&x, &y, &z}) {
            if (!TryFilterCfc(*axis, 1000)) {
                AddMessage("Hic - Error Filtering Acceleration Data");
                return false;
            }
        }
        // The HIC fields are written into this temporary's header, so a three-axis caller reads
        // HIC, T1 and T2 from the criterion, not from its channels.
        yq::CNSignal resultant;
        resultant.Resultant3(x, y, z);
        return ComputeResultant(resultant, windowMs);
    });
}

bool YqHicCriteria::ComputeHic15(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z)
{
    // At a step of 0.0001 s this lets a window span at most 150 sample steps.
    return ComputeAxes(x, y, z, 15.0);
}

bool YqHicCriteria::ComputeHic36(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z)
{
    return ComputeAxes(x, y, z, 36.0);
}

bool YqHicCriteria::ComputeHicUnwindowed(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z)
{
    // A window of 0 makes the search allow every length the samples offer.
    return ComputeAxes(x, y, z, 0.0);
}

bool YqHicCriteria::ComputeHic15(yq::CNSignal& resultant)
{
    return ComputeResultant(resultant, 15.0);
}

bool YqHicCriteria::ComputeHic36(yq::CNSignal& resultant)
{
    return ComputeResultant(resultant, 36.0);
}

bool YqHicCriteria::ComputeHicUnwindowed(yq::CNSignal& resultant)
{
    return ComputeResultant(resultant, 0.0);
}
