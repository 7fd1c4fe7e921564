// One channel in memory: setting its samples, its statistics and status, and saving it as a UDS-1992 file.
#include "yq/signal/Data.h"

#include "platform/base/AsciiText.h"
#include "yq/signal/UDSFile.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace yq {

namespace {

// Keeps one channel's samples in step with the values derived from them. The sample setters check
// or build X, Y and Z, store them, mark the statistics as due and work out the time span and point
// count from NFP, NLP and DEL. The statistics wait until someone asks. A Z of zeros can be held as
// a mere count until it is needed. Loading copies a file object's header, widens its reals and
// maps status and filter class; saving fills a file object the opposite way and writes it.
[[noreturn]] void Fail(const char* text)
{
    throw std::logic_error(text);
}

struct SStatusName {
    const char* given;
    const char* status;
};

// Each full status name is also listed as a given text, so a status that was saved and read back
// maps to itself. The comparison is with upper-cased text, so new entries in the given column must
// be in capitals.
constexpr SStatusName kStatusNames[] = {
    {"AM", "AS MEASURED"},
    {"AS MEASURED", "AS MEASURED"},
    {"CM", "COMPUTED"},
    {"COMPUTED", "COMPUTED"},
    {"DFT", "DFT"},
    {"CF", "CHANNEL FAILED"},
    {"CHANNEL FAILED", "CHANNEL FAILED"},
    {"SF", "SYSTEM FAILED"},
    {"SYSTEM FAILED", "SYSTEM FAILED"},
    {"FILTERED", "FILTERED"},
    {"ALIGEND", "ALIGEND"},
    {"MODIFIED", "MODIFIED"},
    {"MN", "MEANINGLESS"},
    {"MEANINGLESS", "MEANINGLESS"},
    {"NO", "NO DATA"},
    {"NO DATA", "NO DATA"},
    {"QD", "QUESTIONABLE DATA"},
    {"QUESTIONABLE DATA", "QUESTIONABLE DATA"},
    {"SUBSAMPLED", "SUBSAMPLED"},
    {"SC", "SCALING FACTOR"},
    {"SCALED", "SCALING FACTOR"},
    {"SCALING FACTOR", "SCALING FACTOR"},
    {"TRUNCATED", "TRUNCATED"},
    {"UN", "NOT KNOW"},
    {"NOT KNOW", "NOT KNOW"},
};

// The larger of x and m, m when they compare equal or x is NaN.
inline double Higher(double x, double m)
{
    return x > m ? x : m;
}

// The mirror of Higher: m also stays on a tie or when x is NaN.
inline double Lower(double x, double m)
{
    return x < m ? x : m;
}

// The largest and smallest value as one pass from the front finds them,
// keeping the first occurrence of each: a NaN in front stays, later NaNs are
// passed over, and of -0 and +0 the earlier one is kept. Four chains of
// comparisons run side by side, so that the pass is not one long dependency.
void MinMax(const std::vector<double>& values, double& max, double& min)
{
    // The chains below start from v[0], so an empty array has to leave here.
    if (values.empty()) {
        max = min = 0.0;
        return;
    }
    const double* v = values.data();
    const std::size_t n = values.size();
    double h0 = v[0], h1 = v[0], h2 = v[0], h3 = v[0];
    double l0 = v[0], l1 = v[0], l2 = v[0], l3 = v[0];
    std::size_t i = 1;
    // Every chain starts at v[0], so the blocks begin at index 1. With 7 values one block takes
    // indexes 1 to 4, and the loop after it takes 5 and 6 into the first chain.
    for (; i + 4 <= n; i += 4) {
        h0 = Higher(v[i], h0);
        h1 = Higher(v[i + 1], h1);
        h2 = Higher(v[i + 2], h2);
        h3 = Higher(v[i + 3], h3);
        l0 = Lower(v[i], l0);
        l1 = Lower(v[i + 1], l1);
        l2 = Lower(v[i + 2], l2);
        l3 = Lower(v[i + 3], l3);
    }
    for (; i < n; ++i) {
        h0 = Higher(v[i], h0);
        l0 = Lower(v[i], l0);
    }
    max = Higher(h3, Higher(h2, Higher(h1, h0)));
    min = Lower(l3, Lower(l2, Lower(l1, l0)));
    // Only zeros compare equal with another bit pattern: the first one found decides the sign.
    if (max == 0.0)
        max = *std::find(v, v + n, 0.0);
    // std::find compares with ==, so it stops at a zero of either sign: for 1, -0, +0 the minimum
    // becomes -0.
    if (min == 0.0)
        min = *std::find(v, v + n, 0.0);
}

} // namespace

void CData::AssignFrom(const std::shared_ptr<const CData>& other)
{
    if (other && other.get() != this)
        *this = *other;
}

// ---- number of points, time span, statistics

int CData::CountPoints(int nfp, int nlp)
{
    if ((nfp == 0 && nlp == 0) || nlp < nfp)
        return 0;
    // The subtraction is done in 64 bits because the full int range would overflow: -20 to 100
    // gives 121, while INT_MIN to INT_MAX is capped at INT_MAX.
    return static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(nlp) - nfp + 1, INT_MAX));
}

int CData::UpdateNumberOfPoints()
{
    m_numberOfPoints = CountPoints(GetNFP(), GetNLP());
    return m_numberOfPoints;
}

double CData::ComputeTimeSpan()
{
    m_startTime = GetNFP() * GetDEL();
    m_endTime = GetNLP() * GetDEL();
    return m_endTime;
}

void CData::GetTimeSpan(double& start, double& end)
{
    // Recomputed first, so changes made through the plain header setters count here, while
    // GetStartTime and GetEndTime answer the last computed values.
    ComputeTimeSpan();
    start = m_startTime;
    end = m_endTime;
}

void CData::ComputeMinMax()
{
    // Writing through the array references does not set this flag, so it is forced here; otherwise
    // Statistics could return the old values.
    m_statisticsDue = true;
    Statistics();
}

CData::SStatistics& CData::Statistics() const
{
    // SetXMax and its siblings also come through here, so a pending pass runs before their value
    // is stored and cannot overwrite it. That value then lasts until the samples are next marked
    // as changed.
    if (m_statisticsDue) {
        MinMax(m_xData, m_statistics.xMax, m_statistics.xMin);
        MinMax(m_yData, m_statistics.yMax, m_statistics.yMin);
        MinMax(m_zData, m_statistics.zMax, m_statistics.zMin); // 0 and 0 for zeros held as their count
        m_statisticsDue = false;
    }
    return m_statistics;
}

std::vector<double> CData::TimeAxis() const
{
    const int n = CountPoints(GetNFP(), GetNLP());
    std::vector<double> x(static_cast<std::size_t>(n));
    // NFP is widened before i is added, so the sum cannot overflow an int. NFP -2, NLP 2 and DEL
    // 0.5 give -1, -0.5, 0, 0.5 and 1.
    for (int i = 0; i < n; ++i)
        x[static_cast<std::size_t>(i)] = (static_cast<double>(GetNFP()) + i) * GetDEL();
    return x;
}

std::vector<double>& CData::ZValues() const
{
    // The count is cleared only after the zeros exist: a failed allocation leaves it intact, and
    // ZSize, which adds both, does not count the zeros twice.
    if (m_zeroZ != 0) {
        m_zData.assign(m_zeroZ, 0.0);
        m_zeroZ = 0;
    }
    return m_zData;
}

void CData::SetZeroZ(std::size_t count)
{
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    std::vector<double>().swap(m_zData);
    m_zeroZ = count;
}

void CData::MakeTimeAxis()
{
    m_xData = TimeAxis();
    UpdateNumberOfPoints();
}

// ---- status and filter class

void CData::SetStatus(const std::string& status)
{
    // Only a whole match counts: "cm" becomes "CM" and then "COMPUTED", but "cm" with a blank
    // beside it is kept as upper-cased text.
    const std::string given = platform::ToUpperAsciiCopy(status);
    for (const SStatusName& name : kStatusNames) {
        if (given == name.given) {
            m_statusText = name.status;
            return;
        }
    }
    m_statusText = given;
}

int CData::CfcFromFrequency(double prefilter, double cutoff)
{
    // The limits below are exclusive: 100 gives class 60, but exactly 110 gives 1001. With a
    // cut-off of 0 and a prefilter of 1650 the result is 1000.
    const double f = cutoff == 0.0 ? prefilter : cutoff;
    if (f > 90.0 && f < 110.0)
        return 60;
    if (f > 280.0 && f < 320.0)
        return 180;
    if (f > 980.0 && f < 1020.0)
        return 600;
    if (f > 1630.0 && f < 1700.0)
        return 1000;
    return 1001;
}

// ---- setting the samples

void CData::SetData(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z)
{
    if (x.empty() && y.empty() && z.empty())
        Fail("No X, Y or Z Siganl Data.");

    // Each array is given, kept or made. Nothing is stored before every check
    // has passed, and a given array may be one of this channel's own.
    std::vector<double> madeX;
    // These pointers only select the source of each array; the channel itself is not changed until
    // the moves further down.
    const std::vector<double>* newX = &m_xData;
    if (!x.empty()) {
        newX = &x;
    } else if (m_xData.empty()) {
        if (GetDEL() == 0.0)
            Fail("No x signal data and delt is zero.");
        if (GetNFP() == 0 && GetNLP() == 0)
            Fail("No x signal data, NFP and NLP are zero.\nSet x signal data or set NFP and NLP");
        madeX = TimeAxis();
        newX = &madeX;
        if (!y.empty() && y.size() != madeX.size())
            Fail("X and Y Counts are different");
    }
    if (y.empty() && m_yData.empty())
        Fail("No Y Signal Data");
    const std::vector<double>* newY = y.empty() ? &m_yData : &y;
    // Z is given, kept, or becomes zeros (held as their count).
    const bool givenZ = !z.empty();
    // A kept Z must fit the new Y. If the channel has 100 points and X and Y arrive with 200, the
    // old Z is dropped for 200 zeros.
    const bool zeroZ = !givenZ && ZSize() != newY->size();
    if (zeroZ && newX->size() != newY->size())
        Fail("x != y signal data");
    const std::size_t zSize = givenZ ? z.size() : newY->size();
    if (newX->size() != newY->size() || zSize != newY->size())
        Fail("x != y != z signal data");

    // Taken before the moves, since newY may point at an array of this channel that they replace.
    const std::size_t count = newY->size();
    // All copies are made before the first move. Passing the channel's own Y as X and its X as Y
    // therefore swaps them correctly, and a copy that runs out of memory changes nothing.
    std::vector<double> copyX = newX == &x ? x : std::vector<double>();
    std::vector<double> copyY = newY == &y ? y : std::vector<double>();
    std::vector<double> copyZ = givenZ ? z : std::vector<double>();
    if (newX == &x)
        m_xData = std::move(copyX);
    else if (newX == &madeX)
        m_xData = std::move(madeX);
    if (newY == &y)
        m_yData = std::move(copyY);
    if (givenZ) {
        m_zData = std::move(copyZ);
        m_zeroZ = 0;
    } else if (zeroZ) {
        SetZeroZ(count);
    }
    InvalidateStatistics();
    ComputeTimeSpan();
    UpdateNumberOfPoints();
}

void CData::SetXYData(const std::vector<double>& x, const std::vector<double>& y)
{
    if (x.empty() && y.empty())
        Fail("No X or Y Signal Data");
    SetData(x, y, {});
}

void CData::SetYData(const std::vector<double>& y)
{
    if (y.empty())
        Fail("No Y Signal Data");
    // The empty X and Z make SetData keep the channel's own where it can, or build them.
    SetData({}, y, {});
}

int CData::SetFromPoints(const PointList& points)
{
    if (points.empty())
        Fail("No Information.");
    // Filled apart from the channel, so an allocation failure leaves the old samples in place.
    std::vector<double> x(points.size()), y(points.size()), z(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        x[i] = points[i]->GetX();
        y[i] = points[i]->GetY();
        z[i] = points[i]->GetZ();
    }
    m_xData = std::move(x);
    m_yData = std::move(y);
    m_zData = std::move(z);
    m_zeroZ = 0;
    InvalidateStatistics();
    ComputeTimeSpan();
    return UpdateNumberOfPoints();
}

int CData::SetFromUDSFile(const CUDSFile& file)
{
    if (file.GetPointCount() == 0)
        Fail("No Information.");
    std::vector<double> x, y, z;
    file.CopySamples(x, y, z);
    return TakeFromFile(file, std::move(x), std::move(y), std::move(z));
}

int CData::SetFromUDSFile(CUDSFile&& file)
{
    // Checked before TakeSamples, so a refused file object is not touched.
    if (file.GetPointCount() == 0)
        Fail("No Information.");
    std::vector<double> x, y, z;
    file.TakeSamples(x, y, z);
    return TakeFromFile(file, std::move(x), std::move(y), std::move(z));
}

int CData::TakeFromFile(const CUDSFile& file, std::vector<double> x, std::vector<double> y, std::vector<double> z)
{
    // The cast limits the assignment to the shared header part. The doubles still hold the
    // previous channel's values until WidenReals refreshes them from the floats just copied.
    static_cast<CUDSFields&>(*this) = static_cast<const CUDSFields&>(file);
    WidenReals();
    m_clip3m = file.GetCLIP3M();
    SetStatus(file.GetStatus());
    m_fileName = file.GetFileName();
    m_path = file.GetPath();
    m_signalLabel = file.GetSignalLabel();
    m_xData = std::move(x);
    m_yData = std::move(y);
    // A file holds no Z: its points' Z is 0.
    if (z.empty()) {
        SetZeroZ(m_yData.size());
    } else {
        m_zData = std::move(z);
        m_zeroZ = 0;
    }
    m_filterClass = CfcFromFrequency(GetPrefilter(), GetFCUT());
    InvalidateStatistics();
    ComputeTimeSpan();
    return UpdateNumberOfPoints();
}

PointList& CData::GetPoints()
{
    // The returned reference is to the cache, so the next call replaces the points a caller still
    // holds by it.
    m_pointCache.points = MakePointList(m_xData, m_yData, m_zData);
    return m_pointCache.points;
}

// ---- saving

void CData::CopyToUDSFile(CUDSFile& file) const
{
    // Zeros held as their count go as no Z, which the file takes as zeros.
    file.SetSamples(m_xData, m_yData, m_zeroZ != 0 && m_zeroZ == m_yData.size() ? std::vector<double>() : ZValues());
    if (m_bigEndian)
        file.SetBigEndian();
    file.SetFileName(m_fileName);
    file.SetPath(m_path);
    file.SetSignalLabel(m_signalLabel);
    static_cast<CUDSFields&>(file) = static_cast<const CUDSFields&>(*this);
    // Must follow the header assignment, which would otherwise overwrite the narrowed values with
    // this channel's own floats.
    NarrowRealsInto(file);
    file.SetCLIP3M(static_cast<float>(m_clip3m));
    file.SetStatus(m_statusText);
    file.SetFileId("UDS-1992");
    // Without a step X cannot be rebuilt from NFP and NLP, hence the form that names both axes.
    file.SetFileForm(GetDEL() == 0.0 ? "X-Y" : "Y");
}

void CData::SaveAsUDS(const std::string& path) const
{
    // Whatever standard exception filling or writing raises leaves as std::logic_error with its
    // text unchanged, so callers need a single handler.
    try {
        CUDSFile file;
        CopyToUDSFile(file);
        file.Write(path);
    } catch (const std::exception& e) {
        throw std::logic_error(e.what());
    }
}

} // namespace yq
