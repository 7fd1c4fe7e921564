// The neck injury criterion Nij: intercept tables, channel checks and the four load modes.
#include "criteria/compute/Nij.h"

#include "yq/signal/NSignal.h"

#include <algorithm>
#include <iterator>

namespace {

// Turns a neck moment and an axial force into four load-mode series, each with its peak, index and
// time, and takes the largest peak as the result. Compute first corrects the moment with the shear
// force and then calls ComputeModes, which can also be entered directly with a moment that is
// already corrected. The intercepts are members chosen from the moment channel's dummy, and they
// must be set before the sample loop because it divides by them. The getters read what the last
// computation left in the members.
constexpr const char* kCriticalError = "Nij - critical error during computation";

} // namespace

// One row of an intercept table: the dummy sizes it serves (a second one or
// none) and its values in N and N m.
struct YqNij::SIntercepts {
    const char* size;
    const char* otherSize;
    // The table rows are filled by position, so this order is binding: flexion comes before
    // extension, although the class declares them the other way round. The compression intercept
    // is positive, the peak compression limit negative.
    double tension, compression, flexion, extension, peakTension, peakCompression;
};

void YqNij::Reset()
{
    YqInjuryCriteria::Reset();
    m_condyleCorrected = false;
    m_peakIndex.fill(0);
    m_peak.fill(0.0);
    m_peakTime.fill(0.0);
    // The intercepts are divisors in ComputeModes, so their neutral value is 1.0 and not 0.
    m_tension = m_compression = m_extension = m_flexion = 1.0;
    m_peakTensionLimit = m_peakCompressionLimit = 1.0;
    for (std::vector<double>& series : m_series)
        series.clear();
}

// ---- intercepts

bool YqNij::Take(const SIntercepts* rows, std::size_t count)
{
    const std::string size = SizeCode();
    for (std::size_t k = 0; k < count; ++k) {
        const SIntercepts& row = rows[k];
        // The null test must come first, since comparing a std::string with a null pointer is
        // undefined. Of several matching rows the first would win.
        if (size == row.size || (row.otherSize != nullptr && size == row.otherSize)) {
            m_tension = row.tension;
            m_compression = row.compression;
            m_flexion = row.flexion;
            m_extension = row.extension;
            m_peakTensionLimit = row.peakTension;
            m_peakCompressionLimit = row.peakCompression;
            // The Nij limit is 1 for every dummy but the THOR.
            SetIarv(1.0);
            return true;
        }
    }
    // 1 is a real Nij limit; an unknown size has none.
    SetIarv(0.0);
    AddMessage("Nij - Unknown Dummy size, " + size);
    return false;
}

bool YqNij::SelectReferenceValues()
{
    // Tested before the size table, so these types get their values whatever size code is stored.
    if (IsOneOf(TypeCode(), {"TH", "TK", "TM"})) {
        m_tension = 4200.0;
        m_compression = 6400.0;
        m_flexion = 88.1;
        m_extension = 117.0;
        m_peakTensionLimit = 4170.0;
        m_peakCompressionLimit = -4000.0;
        SetIarv(0.85);
        return true;
    }
    static const SIntercepts kInPosition[] = {
        {"12", nullptr, 1460, 1460, 43, 17, 780, -960},     {"3C", nullptr, 2330, 2130, 67, 29.3, 1430, -1380},
        {"6C", "6W", 3080, 2820, 96, 42, 1890, -1820},      {"10", nullptr, 3710, 3390, 125, 55, 2290, -2200},
        {"05", nullptr, 4287, 3880, 155, 67, 2620, -2520},  {"50", nullptr, 6806, 6160, 310, 135, 4170, -4000},
        {"95", nullptr, 8216, 7440, 415, 179, 5030, -4830},
    };
    // std::size counts the rows of the array itself, so a new row needs no other change.
    return Take(kInPosition, std::size(kInPosition));
}

bool YqNij::SelectOutOfPositionValues()
{
    // The table below has no rows for these two sizes, so they take the in-position route,
    // including its test of the dummy type.
    if (IsOneOf(SizeCode(), {"50", "95"}))
        return SelectReferenceValues();
    // The "12" row equals its in-position counterpart; the other rows differ from theirs in at
    // least the tension intercept.
    static const SIntercepts kOutOfPosition[] = {
        {"12", nullptr, 1460, 1460, 43, 17, 780, -960},  {"3C", nullptr, 2120, 2120, 68, 27, 1130, -1380},
        {"6C", "6W", 2800, 2800, 93, 37, 1490, -1820},   {"10", nullptr, 3390, 3390, 128, 50, 1810, -2200},
        {"05", nullptr, 3880, 3880, 155, 61, 2070, -2520},
    };
    return Take(kOutOfPosition, std::size(kOutOfPosition));
}

bool YqNij::ComputeForDummy(const std::string& occupantType, const std::string& dummySize)
{
    // Both codes must be stored before the selection, which takes no arguments and reads them back
    // through TypeCode and SizeCode.
    SetOccupantType(occupantType);
    SetDummySize(dummySize);
    return IsOutOfPosition() ? SelectOutOfPositionValues() : SelectReferenceValues();
}

// ---- checks

bool YqNij::CheckSignal(const yq::CNSignal& signal)
{
    if (signal.GetXType() != "TIME")
        AddMessage("Warning - Nij, UDS must have X Type TIME, " + signal.GetXType());
    if (!yq::CNSignal::IsSeconds(signal.GetXUnits()))
        AddMessage("Warning - Nij, UDS xUnits not SECONDS, " + signal.GetXUnits());
    const char axis = AxisLetter(signal.GetAxis());
    if (axis == '\0')
        AddMessage("Warning - Nij, Axis not specified");
    else if (axis != 'Y' && axis != 'Z')
        AddMessage("Warning - Nij, UDS axis not Y or Z axis, " + signal.GetAxis());
    // Units are tested only against the axis they belong to. A channel on another axis gets the
    // axis warning but no units warning.
    if (axis == 'Z' && !IsNewtons(signal.GetYUnits()))
        AddMessage("Warning - Nij, UDS Z Units not Newtons, " + signal.GetYUnits());
    if (axis == 'Y' && !IsNewtonMeters(signal.GetYUnits()))
        AddMessage("Warning - Nij, UDS Y Units not Newton-Meters, " + signal.GetYUnits());
    return signal.GetDEL() > 0.0;
}

bool YqNij::CheckSignals(const yq::CNSignal& moment, const yq::CNSignal& axialForce)
{
    // Both answers are taken before they are combined at the end, so a failing moment channel does
    // not suppress the messages about the force channel.
    const bool momentOk = CheckSignal(moment);
    const bool forceOk = CheckSignal(axialForce);
    // An empty axis is passed over here because CheckSignal has a message of its own for an
    // unspecified one.
    if (!moment.GetAxis().empty() && AxisLetter(moment.GetAxis()) != 'Y')
        AddMessage("Nij - Incorrect axis for Neck Flexion / Extension");
    if (!axialForce.GetAxis().empty() && AxisLetter(axialForce.GetAxis()) != 'Z')
        AddMessage("Nij - Incorrect axis for Tension / Compression, " + axialForce.GetAxis());
    // A mismatch only warns. The computation goes on with the intercepts of the moment channel's
    // dummy, not the force channel's.
    if (moment.GetOccupantType1() != axialForce.GetOccupantType1())
        AddMessage("Nij - Dummy Types do Not Match, " + moment.GetOccupantType1() + " & " +
                   axialForce.GetOccupantType1());
    if (moment.GetOccupantSize1() != axialForce.GetOccupantSize1())
        AddMessage("Nij - Dummy Sizes do Not Match, " + moment.GetOccupantSize1() + " & " +
                   axialForce.GetOccupantSize1());
    return momentOk && forceOk;
}

// ---- computation

bool YqNij::Compute(yq::CNSignal& shearForce, yq::CNSignal& moment, yq::CNSignal& axialForce)
{
    return Guarded(kCriticalError, [&] {
        moment.FilterCfc(600);
        ApplyTruncation(moment);
        // The shear force gets the same filter class and truncation as the moment, so that the
        // correction combines like with like.
        shearForce.FilterCfc(600);
        ApplyTruncation(shearForce);
        m_condyleCorrected = CorrectForCondyle(moment, shearForce);
        // Without the correction the modes are not evaluated, because they are defined on the
        // moment at the condyle.
        if (!m_condyleCorrected) {
            AddMessage("Nij - Error Unable to compute Condyle Correction");
            return false;
        }
        return ComputeModes(moment, axialForce);
    });
}

bool YqNij::ComputeModes(yq::CNSignal& moment, yq::CNSignal& axialForce)
{
    return Guarded(kCriticalError, [&] {
        bool ok = CheckSignals(moment, axialForce);
        // The intercepts are chosen whatever the checks said.
        ok = ComputeForDummyOf(moment) && ok;
        // The filter call precedes && so that it runs whatever the earlier checks answered; a
        // warning or a failed step changes the answer, not the work done.
        ok = moment.FilterCfc(600) && ok;
        ApplyTruncation(moment);
        ok = axialForce.FilterCfc(600) && ok;
        ApplyTruncation(axialForce);

        for (std::vector<double>& series : m_series)
            series.clear();
        m_peak.fill(0.0);
        const std::vector<double>& my = moment.GetYData();
        const std::vector<double>& fz = axialForce.GetYData();
        const std::vector<double>& time = moment.GetXData();
        // Samples are paired by index, not by time, so both channels need the same start and step.
        // With 1000 moment and 800 force samples, the first 800 pairs are used.
        const std::size_t n = std::min({my.size(), fz.size(), time.size()});
        for (std::vector<double>& series : m_series)
            series.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            // At most one of t and c, and at most one of f and e, is above 0. A sample of exactly
            // zero falls into the second branch of its pair and contributes nothing.
            const double t = fz[i] > 0.0 ? fz[i] / m_tension : 0.0;
            const double c = fz[i] <= 0.0 ? -fz[i] / m_compression : 0.0;
            const double f = my[i] > 0.0 ? my[i] / m_flexion : 0.0;
            const double e = my[i] <= 0.0 ? -my[i] / m_extension : 0.0;
            // A mode counts only when both of its parts are above 0, so pure tension without a
            // moment gives 0 in all four. For size "05" in position, 2143.5 N and -33.5 N m give t
            // = 0.5 and e = 0.5: tension-extension gets 1.0, the other three 0.
            m_series[kTensionFlexion].push_back(t > 0.0 && f > 0.0 ? t + f : 0.0);
            m_series[kTensionExtension].push_back(t > 0.0 && e > 0.0 ? t + e : 0.0);
            m_series[kCompressionFlexion].push_back(c > 0.0 && f > 0.0 ? c + f : 0.0);
            m_series[kCompressionExtension].push_back(c > 0.0 && e > 0.0 ? c + e : 0.0);
        }
        // The index doubles as the Mode value, so the series, peaks, indexes and times must keep
        // the order of that enum.
        for (std::size_t mode = 0; mode < m_series.size(); ++mode) {
            const std::vector<double>& series = m_series[mode];
            // max_element of an empty series would return its end, which must not be dereferenced.
            if (series.empty())
                continue;
            // The first of equal largest values.
            const auto peak = std::max_element(series.begin(), series.end());
            const auto at = static_cast<std::size_t>(peak - series.begin());
            m_peak[mode] = *peak;
            m_peakIndex[mode] = static_cast<int>(at);
            // In range because each series has n entries and n is no larger than the time vector.
            m_peakTime[mode] = time[at];
        }
        // Also runs without samples: the peaks were filled with 0 above, so the result is then 0
        // and the answer below is false.
        SetResult(*std::max_element(m_peak.begin(), m_peak.end()));
        if (n == 0) {
            // Nothing was evaluated, so there is no value to answer.
            AddMessage("Nij - No common data points for Moment and Axial Force");
            return false;
        }
        return ok;
    });
}
