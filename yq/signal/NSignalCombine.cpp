// The signal: truncation, alignment of two signals, sums, averages and resultants.
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <stdexcept>
#include <utility>

namespace yq {

// Cuts channels to a time or index range, brings two signals onto a common grid and combines the Y
// values of several into sums, averages and resultants. Truncate selects by X and TruncateIndex by
// grid index; Align uses the latter on both signals after resampling a copy of this one. The
// combining methods check lengths first and finish their result before storing it, because the
// target may be one of the inputs. Status texts are set along the way, and Refresh follows each
// change of samples.
bool CNSignal::Truncate(double start, double stop)
{
    // Written as a negation so that a NaN limit is refused too.
    if (!(start < stop)) {
        std::ostringstream text;
        // The classic locale keeps the numbers in the message free of local decimal and grouping
        // signs.
        text.imbue(std::locale::classic());
        text << "Stop time (" << stop << ") is before or equals Start Time (" << start << ")";
        throw std::logic_error(text.str());
    }
    const std::vector<double>& x = GetXData();
    const std::vector<double>& y = GetYData();
    if (x.size() != y.size())
        throw std::logic_error("The number of data (X and Y) points are not same.");

    // From the first sample at or after start while X stays below stop; the
    // signal's last sample is never kept.
    const std::size_t n = y.size();
    std::size_t first = 0;
    while (first < n && !(x[first] >= start))
        ++first;
    std::size_t end = first;
    // The test on end + 1 is what leaves out the last sample: X = 0 to 4 with start 1 and stop 10
    // keeps 1, 2 and 3. When no X reaches start, first equals n and the count is 0.
    while (end + 1 < n && x[end] < stop)
        ++end;
    const std::size_t count = end - first;
    if (count == 0)
        throw std::logic_error("No X or Y Signal Data");

    // The first kept sample keeps its place on the grid.
    int nfp = 0;
    // NFP = -20 with five samples dropped gives -15, and ten samples kept then give NLP = -6. An
    // X-Y channel starts again at 0.
    if (GetDEL() > 0.0)
        nfp = PointNumber(static_cast<double>(GetNFP()) + static_cast<double>(first));
    const int nlp = PointNumber(static_cast<double>(nfp) + static_cast<double>(count) - 1.0);

    const auto from = static_cast<std::ptrdiff_t>(first);
    const auto to = static_cast<std::ptrdiff_t>(end);
    // The ranges are copied into new vectors before the call, since x and y refer to the arrays
    // being replaced.
    SetXYData(std::vector<double>(x.begin() + from, x.begin() + to), std::vector<double>(y.begin() + from, y.begin() + to));
    SetNFP(nfp);
    SetNLP(nlp);
    SetStatus("Truncated");
    Refresh();
    return true;
}

bool CNSignal::TruncateIndex(int start, int stop)
{
    // Equal indices are refused as well, so at least two samples remain.
    if (start >= stop)
        throw std::logic_error("Start Index (" + std::to_string(start) + ")is >= Stop Index (" + std::to_string(stop) +
                               ")");
    // Positions in the arrays, in 64 bits so that the subtraction cannot overflow: NFP = -10 with
    // start 0 and stop 5 gives 10 and 15, six samples with both ends included.
    const std::int64_t i = static_cast<std::int64_t>(start) - GetNFP();
    const std::int64_t j = static_cast<std::int64_t>(stop) - GetNFP();
    const auto available = static_cast<std::int64_t>(std::min(GetYData().size(), GetXData().size()));
    if (i < 0 || j >= GetNumberOfPoints() || j >= available)
        throw std::logic_error("Unable to provide requested stop/start indices");

    const std::vector<double>& x = GetXData();
    const std::vector<double>& y = GetYData();
    SetXYData(std::vector<double>(x.begin() + i, x.begin() + j + 1), std::vector<double>(y.begin() + i, y.begin() + j + 1));
    SetNFP(start);
    SetNLP(stop);
    SetStatus("Truncated");
    Refresh();
    return true;
}

bool CNSignal::Align(CNSignal& other, bool requireOverlap)
{
    if (other.GetDEL() == 0.0)
        return false;
    // This signal is worked on as a copy, and the other is only cut, last, so
    // that both stay as they were when a step fails.
    CNSignal a(*this);
    // The tolerance is relative, so steps that differ by less than 0.01 percent count as equal and
    // are not resampled.
    if (!IsClose(a.GetDEL(), other.GetDEL(), 0.0001))
        a.Resample(other.GetDEL());
    if (a.GetNumberOfPoints() == other.GetNumberOfPoints() && a.GetNFP() == other.GetNFP() &&
        a.GetNLP() == other.GetNLP()) {
        *this = std::move(a);
        return true;
    }
    // The common range: -10 to 100 against 0 to 80 leaves 0 to 80.
    const int first = std::max(a.GetNFP(), other.GetNFP());
    const int last = std::min(a.GetNLP(), other.GetNLP());
    // A single shared index is not enough either. Without requireOverlap the same case fails in
    // TruncateIndex, with that method's message.
    if (requireOverlap && last <= first)
        throw std::logic_error("Signals do not have overlapping NFP-NLP regions (" + std::to_string(other.GetNFP()) +
                               "-" + std::to_string(other.GetNLP()) + ") and (" + std::to_string(a.GetNFP()) + "-" +
                               std::to_string(a.GetNLP()) + ")");
    // The copy is cut first: should it fail, the other signal has not been touched, and
    // TruncateIndex itself checks its range before changing anything.
    a.TruncateIndex(first, last);
    other.TruncateIndex(first, last);
    *this = std::move(a);
    return GetNumberOfPoints() == other.GetNumberOfPoints();
}

bool CNSignal::CheckSameTimeStep(const std::shared_ptr<CNSignal>& other)
{
    // An empty pointer gives false before it is dereferenced.
    return other && Align(*other, false);
}

bool CNSignal::CheckOverlap(CNSignal& other)
{
    return Align(other, true);
}

void CNSignal::Sum(const std::vector<std::shared_ptr<CNSignal>>& signals)
{
    if (signals.empty())
        throw std::logic_error("Empty Container of Signals.");
    // Every pointer is checked before the first one is dereferenced below.
    for (const std::shared_ptr<CNSignal>& s : signals)
        if (!s)
            throw std::logic_error("Missing signal in the container of signals.");
    const CNSignal& first = *signals.front();
    for (const std::shared_ptr<CNSignal>& s : signals) {
        if (s->GetYCount() != first.GetYCount())
            throw std::logic_error("Signal lengths not the same.  Resample/Tuncate.");
        first.RequireSameTimeBase(*s);
    }

    std::vector<double> sum = first.GetYData();
    for (std::size_t k = 1; k < signals.size(); ++k) {
        const std::vector<double>& add = signals[k]->GetYData();
        for (std::size_t i = 0; i < sum.size(); ++i)
            sum[i] += add[i];
    }
    // The copy brings the first signal's header and warnings. This signal is assigned only at the
    // end, as it may itself be among the inputs.
    CNSignal result(first);
    result.SetYData(sum);
    result.SetStatus("SUM");
    result.Refresh();
    *this = std::move(result);
}

void CNSignal::Average(const std::vector<std::shared_ptr<CNSignal>>& signals)
{
    if (signals.empty())
        throw std::logic_error("Empty Container of Signals.");
    CNSignal result;
    result.Sum(signals);
    const double share = 1.0 / static_cast<double>(signals.size());
    for (double& v : result.GetYData())
        v *= share;
    // Sum computed the statistics for the unscaled values, so they must be recomputed after the
    // scaling.
    result.Refresh();
    result.SetStatus("AVERAGE");
    result.SetFileName("AVG.uds");
    *this = std::move(result);
}

namespace {

// The samples of the target are replaced; the target is a or a copy of it.
void StoreResultant(CNSignal& target, const CNSignal& a, std::vector<double>&& y)
{
    // When the target is a itself, only Y needs replacing; otherwise a is copied whole, so the
    // target takes over its header and X.
    if (&target != &a) {
        CNSignal copy(a);
        copy.GetYData() = std::move(y);
        target = std::move(copy);
    } else {
        target.GetYData() = std::move(y);
    }
}

} // namespace

// The samples 2, 3 and 6 give 7. All values are computed before any signal changes, so this one
// may be a, b or c.
bool CNSignal::Resultant3(const CNSignal& a, const CNSignal& b, const CNSignal& c)
{
    if (b.GetYCount() != a.GetYCount() || c.GetYCount() != a.GetYCount())
        throw std::logic_error("Inconsistent Number of Data Points");
    const std::vector<double>& ya = a.GetYData();
    const std::vector<double>& yb = b.GetYData();
    const std::vector<double>& yc = c.GetYData();
    std::vector<double> r(ya.size());
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = std::sqrt(ya[i] * ya[i] + yb[i] * yb[i] + yc[i] * yc[i]);
    StoreResultant(*this, a, std::move(r));
    // Set after StoreResultant, which would otherwise overwrite the axis and status with those of
    // a.
    SetAxis("RS");
    SetStatus("COMPUTED");
    Refresh();
    return true;
}

bool CNSignal::Resultant2(const CNSignal& a, const CNSignal& b)
{
    if (b.GetYCount() != a.GetYCount())
        throw std::logic_error("Inconsistent Number of Data Points");
    const std::vector<double>& ya = a.GetYData();
    const std::vector<double>& yb = b.GetYData();
    std::vector<double> r(ya.size());
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = std::sqrt(ya[i] * ya[i] + yb[i] * yb[i]);
    StoreResultant(*this, a, std::move(r));
    SetAxis("RS");
    SetStatus("COMPUTED");
    Refresh();
    return true;
}

double CNSignal::RmsDifference(const CNSignal& other) const
{
    const std::vector<double>& a = GetYData();
    const std::vector<double>& b = other.GetYData();
    // Refusing empty signals also avoids dividing zero by zero below; differences of -1 and 7 give
    // sqrt(50 / 2) = 5.
    if (a.size() != b.size() || a.empty())
        throw std::logic_error("Signals have different sequence lengths");
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum / static_cast<double>(a.size()));
}

} // namespace yq
