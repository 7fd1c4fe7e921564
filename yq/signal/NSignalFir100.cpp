// The signal: Butterworth low-pass sections of order 1 to 4 and the FIR100 filter.
#include "yq/signal/NSignal.h"

#include <array>
#include <climits>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace yq {

namespace {

// Low-pass filters sample arrays with recursive Butterworth sections and runs the FIR100 chain on
// a channel. ButterworthFilter turns the attenuation into an order, splits it into sections of
// order 1 to 4 and runs them in place one after the other. Fir100 hands copies to Fir100Core,
// which prefilters, resamples to this step, optionally removes the bias and calls ApplyFir100.
// That order matters, as the prefilter has to act before the sample rate changes. The channel's
// fields are written only once the whole chain has succeeded.
constexpr double kFir100Step = 0.000625;
constexpr const char* kAboveNyquist = "Filter cutoff freq must be < (sample rate) / 2";
constexpr const char* kTooShort = "Too few data points to filter a signal";
// The mirrored ends of the FIR filter reach 25 samples into the data.
constexpr int kFir100Taps = 25;

// The symmetric FIR filter's coefficients; tap j and tap 49 - j share h[j].
constexpr std::array<double, kFir100Taps> kFir100 = {
    0.00209983,  0.00129339,  0.00065168, -0.00085462, -0.00290368, -0.0047466,  -0.00539656,
    -0.00400504, -0.00031044, 0.00502427, 0.0103673,   0.0134779,   0.012237,    0.00555978,
    -0.00587902, -0.019247,   -0.0300166, -0.0329821,  -0.0237764,  -0.00039844, 0.0357488,
    0.0797111,   0.123853,    0.15960801, 0.17961,
};

// y(t) = sum b[i] u(t - i) - sum a[i] y(t - i): numerator weights b (gain
// included) and denominator weights a[1..K] of one section.
template <int K>
struct SSection {
    std::array<double, K + 1> b{};
    // a[0] holds 1 and is not read by the recursion, which starts at a[1].
    std::array<double, K + 1> a{};
};

// The recursion over t = K .. n - 1 (forward) or n - 1 - K .. 0 (backward),
// in place; the K samples it starts from are its first inputs and outputs.
template <int K, bool Forward>
void RunPass(std::vector<double>& x, const SSection<K>& s)
{
    const std::size_t n = x.size();
    std::array<double, K> u{}; // u[i]: input i + 1 steps back
    std::array<double, K> y{}; // y[i]: output i + 1 steps back
    // The newest of the starting samples goes to index 0: for K = 2, forward takes x[1], x[0] and
    // backward x[n - 2], x[n - 1]. At least K samples must exist, which RunSection ensures.
    for (int i = 0; i < K; ++i)
        u[i] = y[i] = Forward ? x[K - 1 - i] : x[n - K + i];
    for (std::size_t k = K; k < n; ++k) {
        double& v = x[Forward ? k : n - 1 - k];
        // Saved because the filtered value overwrites it, while the next steps still need the raw
        // input.
        const double in = v;
        // The newest output enters last, so that one step waits on it for
        // one multiplication and one subtraction only.
        double sum = s.b[0] * in;
        for (int i = 0; i < K; ++i)
            sum += s.b[i + 1] * u[i];
        for (int i = K - 1; i > 0; --i)
            sum -= s.a[i + 1] * y[i];
        const double out = sum - s.a[1] * y[0];
        // Shifted from the oldest entry down, so that none is overwritten before it has moved on.
        for (int i = K - 1; i > 0; --i) {
            u[i] = u[i - 1];
            y[i] = y[i - 1];
        }
        u[0] = in;
        y[0] = out;
        v = out;
    }
}

template <int K>
void RunSection(std::vector<double>& x, const SSection<K>& s, int direction)
{
    if (x.size() <= static_cast<std::size_t>(K))
        return;
    // Direction 3 fulfils both conditions. The backward pass then runs over the forward result and
    // cancels its phase shift.
    if (direction != 2)
        RunPass<K, true>(x, s);
    if (direction != 1)
        RunPass<K, false>(x, s);
}

// The analog low-pass 1 / (1 + s) with s replaced by c (1 - 1/z) / (1 + 1/z); the other sections
// are built the same way. At a quarter of the sample rate c is 1, which gives g = 0.5 and a[1] =
// 0, the mean of two neighbouring samples. Constant input passes with gain 1.
SSection<1> Section1(double c)
{
    const double g = 1.0 / (1.0 + c);
    return {{g, g}, {1.0, (1.0 - c) * g}};
}

SSection<2> Section2(double c)
{
    const double r2 = std::sqrt(2.0);
    const double g = 1.0 / (1.0 + r2 * c + c * c);
    return {{g, 2.0 * g, g}, {1.0, (2.0 - 2.0 * c * c) * g, (1.0 - r2 * c + c * c) * g}};
}

// From the third-order Butterworth polynomial 1 + 2s + 2s^2 + s^3; the numerator weights are the
// binomial 1, 3, 3, 1 times g.
SSection<3> Section3(double c)
{
    const double c2 = c * c, c3 = c2 * c;
    const double g = 1.0 / (1.0 + 2.0 * c + 2.0 * c2 + c3);
    return {{g, 3.0 * g, 3.0 * g, g},
            {1.0, (3.0 + 2.0 * c - 2.0 * c2 - 3.0 * c3) * g, (3.0 - 2.0 * c - 2.0 * c2 + 3.0 * c3) * g,
             (1.0 - 2.0 * c + 2.0 * c2 - c3) * g}};
}

// The fourth-order polynomial's coefficients appear in g, and doubled in the inner denominator
// terms; a change to one must be carried into the other.
SSection<4> Section4(double c)
{
    const double c2 = c * c, c3 = c2 * c, c4 = c3 * c;
    const double g = 1.0 / (1.0 + 2.6131259 * c + 3.4142136 * c2 + 2.6131259 * c3 + c4);
    return {{g, 4.0 * g, 6.0 * g, 4.0 * g, g},
            {1.0, (4.0 + 5.2262518 * c - 5.2262518 * c3 - 4.0 * c4) * g, (6.0 - 6.8284272 * c2 + 6.0 * c4) * g,
             (4.0 - 5.2262518 * c + 5.2262518 * c3 - 4.0 * c4) * g,
             (1.0 - 2.6131259 * c + 3.4142136 * c2 - 2.6131259 * c3 + c4) * g}};
}

// The orders of the sections that make a filter of order 1 to 12.
constexpr std::array<std::array<int, 3>, 13> kSections = {{
    {0, 0, 0},
    {1, 0, 0},
    {2, 0, 0},
    {3, 0, 0},
    {4, 0, 0},
    {3, 2, 0},
    {3, 3, 0},
    {4, 3, 0},
    {4, 4, 0},
    {3, 3, 3},
    {4, 3, 3},
    {4, 4, 3},
    {4, 4, 4},
}};

void ApplySection(std::vector<double>& x, int order, double c, int direction)
{
    switch (order) {
    case 1:
        CNSignal::ButterworthPass1(x, c, direction);
        break;
    case 2:
        CNSignal::ButterworthPass2(x, c, direction);
        break;
    case 3:
        CNSignal::ButterworthPass3(x, c, direction);
        break;
    case 4:
        CNSignal::ButterworthPass4(x, c, direction);
        break;
    // The zeros that fill up the rows of kSections end here and do nothing.
    default:
        break;
    }
}

} // namespace

void CNSignal::ButterworthPass1(std::vector<double>& values, double c, int direction)
{
    RunSection(values, Section1(c), direction);
}

void CNSignal::ButterworthPass2(std::vector<double>& values, double c, int direction)
{
    RunSection(values, Section2(c), direction);
}

void CNSignal::ButterworthPass3(std::vector<double>& values, double c, int direction)
{
    RunSection(values, Section3(c), direction);
}

void CNSignal::ButterworthPass4(std::vector<double>& values, double c, int direction)
{
    RunSection(values, Section4(c), direction);
}

void CNSignal::ButterworthFilter(std::vector<double>& values, double step, double cutoff, double attenuation,
                                 int direction, double stopFrequency)
{
    // Rounds the required order to the nearest integer: -40 dB at 10^0.5 times the cut-off gives
    // 0.5 + 40 / 10 = 4.5, hence 4.
    const double poles = std::trunc(0.5 - attenuation / (20.0 * std::log10(stopFrequency / cutoff)));
    // Also catches NaN and infinity, the latter for instance when the stop frequency equals the
    // cut-off and the logarithm is zero.
    if (!(poles >= 0.0 && poles <= INT_MAX))
        throw std::logic_error("Invalid Number of poles for Filtering");
    int order = static_cast<int>(poles);
    if (direction == 3)
        order = (order + 1) / 2;
    if (order == 0)
        return;
    // At or above the Nyquist frequency the sections would be unstable.
    if (!(step > 0.0 && cutoff > 0.0 && cutoff * step < 0.5))
        throw std::logic_error(kAboveNyquist);

    // The cotangent matches the digital cut-off to the analog one. With cutoff x step below 0.5
    // the angle stays under a right angle and c is positive.
    const double angle = std::numbers::pi * cutoff * step;
    const double c = std::cos(angle) / std::sin(angle);
    // Order 14 runs one section of order 4, and the remaining 10 runs as 4, 3 and 3.
    while (order > 12) {
        ApplySection(values, 4, c, direction);
        order -= 4;
    }
    for (const int sectionOrder : kSections[static_cast<std::size_t>(order)])
        ApplySection(values, sectionOrder, c, direction);
}

bool CNSignal::ApplyFir100(std::vector<double>& values, std::vector<double>& work, int count, double step)
{
    if (!(step > 0.0) || 0.5 / step <= 100.0)
        throw std::logic_error(kAboveNyquist);
    // The mirroring below reads 25 samples from each end, so fewer would run outside the data.
    if (count < kFir100Taps || values.size() < static_cast<std::size_t>(count))
        throw std::logic_error(kTooShort);
    const std::size_t n = static_cast<std::size_t>(count);
    const std::size_t m = kFir100Taps;
    if (work.size() < n + 2 * m)
        work.resize(n + 2 * m + 1);

    // Each end extended by its point reflection: e[m - 1 - j] = 2 x[0] - x[j].
    double* e = work.data();
    for (std::size_t k = 0; k < n; ++k)
        e[m + k] = values[k];
    // The end sample itself is repeated once: data starting 1, 3 is preceded by -1, 1.
    for (std::size_t j = 0; j < m; ++j)
        e[m - 1 - j] = 2.0 * e[m] - e[m + j];
    for (std::size_t j = 0; j < m; ++j)
        e[n + m + j] = 2.0 * e[n + m - 1] - e[n + m - 1 - j];

    // Reads from e and writes to values, so no filtered sample enters a later sum. The window e[k]
    // to e[k + 49] covers 25 samples before sample k, the sample itself and 24 after it.
    for (std::size_t k = 0; k < n; ++k) {
        double sum = 0.0;
        for (std::size_t j = 0; j < m; ++j)
            sum += kFir100[j] * (e[k + j] + e[k + 2 * m - 1 - j]);
        values[k] = sum;
    }
    return true;
}

bool CNSignal::Fir100Core(std::vector<double>& values, std::vector<double>& out, int& first, int& last, double& step,
                          bool removeBias)
{
    // Order 2 in each direction, with the stop frequency near 949 Hz. It changes values even if a
    // later step fails, so the caller has to pass a copy. A step of 1/600 s or longer is refused
    // here.
    ButterworthFilter(values, step, 300.0, -40.0, 3, 300.0 * std::pow(10.0, 0.5));
    int newFirst = 0, newLast = 0;
    std::vector<double> resampled;
    if (!ResampleArray(values, first, last, step, kFir100Step, resampled, newFirst, newLast))
        return false;
    const int count = CountPoints(newFirst, newLast);
    if (count < kFir100Taps)
        throw std::logic_error(kTooShort);
    // Done on the new grid and before the FIR filter; the returned bias is not needed.
    if (removeBias)
        ComputeBias(resampled);
    std::vector<double> work(static_cast<std::size_t>(count) + 2 * kFir100Taps + 1);
    ApplyFir100(resampled, work, count, kFir100Step);
    // The outputs are set only now, so a refusal above leaves out, first, last and step as they
    // were.
    out = std::move(resampled);
    first = newFirst;
    last = newLast;
    step = kFir100Step;
    return true;
}

bool CNSignal::Fir100(bool removeBias)
{
    if (GetFilterClass() == 1)
        throw std::logic_error("Signal was previously filterd with FIR100");
    if (!(GetDEL() > 0.0))
        throw std::logic_error("Signal must have constant time interval");

    // The work is done on copies; the channel changes only with a complete result.
    std::vector<double> y = GetYData();
    std::vector<double> out;
    int first = GetNFP(), last = GetNLP();
    double step = GetDEL();
    if (!Fir100Core(y, out, first, last, step, removeBias))
        throw std::logic_error("Error Interpolating Data");
    // Compares the stop frequency recorded by earlier filtering with half the prefilter value: 600
    // against 1000 is refused, as 600 > 500. It must run before FSTP is overwritten below, and it
    // stands ahead of the first change to the channel.
    if (GetPrefilter() > 0.0 && GetFSTP() > 0.5 * GetPrefilter())
        throw std::logic_error("Filter causes overlap distortion with previous filtering");

    // NFP, NLP and DEL go in before MakeTimeAxis is called, since X on a uniform channel follows
    // from them.
    SetNFP(first);
    SetNLP(last);
    SetDEL(step);
    MakeTimeAxis();
    SetYData(out);
    SetStatus("FIR100 FILTERED");
    // This value makes a second call fail at the first check.
    SetFilterClass(1);
    SetFCUT(100.0);
    SetFSTP(189.0);
    Refresh();
    return true;
}

} // namespace yq
