// Alignment of a kind's signals to the first one and their one-sigma corridors.
#include "DB APP/Gilvarro/core/Corridors.h"

#include "yq/signal/NSignal.h"

#include <cmath>
#include <stdexcept>

namespace gilvarro {

namespace {

// Time steps are floating-point values that may differ by rounding, so they are compared with this
// tolerance, while point numbers and sample counts must be equal.
constexpr double kStepTolerance = 1e-4;

bool IsAlignedWith(const yq::CNSignal& first, const yq::CNSignal& other)
{
    return yq::CNSignal::IsClose(first.GetDEL(), other.GetDEL(), kStepTolerance) &&
           first.GetNFP() == other.GetNFP() && first.GetNLP() == other.GetNLP() &&
           first.GetNumberOfPoints() == other.GetNumberOfPoints() && first.GetYCount() == other.GetYCount();
}

} // namespace

std::vector<std::size_t> AlignToFirst(SignalList& signals)
{
    std::vector<std::size_t> unaligned;
    if (signals.size() < 2 || !signals.front())
        return unaligned;
    yq::CNSignal& first = *signals.front();
    // Take windows ending at 100, 100 and 80. The first pass meets the second signal while the
    // first still ends at 100, and only the third cuts the first to 80; the second pass then
    // brings the second signal to 80 as well. Two signals form a single pair and need one pass.
    const int passes = signals.size() >= 3 ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 1; i < signals.size(); ++i)
            first.CheckSameTimeStep(signals[i]);
    for (std::size_t i = 1; i < signals.size(); ++i)
        if (!signals[i] || !IsAlignedWith(first, *signals[i]))
            unaligned.push_back(i + 1);
    return unaligned;
}

SCorridors OneSigmaCorridors(const SignalList& aligned)
{
    SCorridors corridors;
    if (aligned.size() < 2 || !aligned.front())
        return corridors;
    // The first signal sets the length of the corridors. Samples that a longer signal has beyond
    // it are ignored, while a shorter one is refused before anything is computed.
    const std::size_t count = aligned.front()->GetYData().size();
    for (const auto& signal : aligned)
        if (!signal || signal->GetYData().size() < count)
            throw std::logic_error("Signal lengths not the same.  Resample/Tuncate.");
    if (count == 0)
        return corridors;
    const double n = static_cast<double>(aligned.size());
    std::vector<double> plus(count);
    std::vector<double> minus(count);
    for (std::size_t i = 0; i < count; ++i) {
        double sum = 0.0;
        for (const auto& signal : aligned)
            sum += signal->GetYData()[i];
        const double mean = sum / n;
        double squares = 0.0;
        for (const auto& signal : aligned) {
            const double d = signal->GetYData()[i] - mean;
            squares += d * d;
        }
        // For two signals with the values 1 and 3 the mean is 2 and the squares add up to 2, so
        // sigma is the root of 2 / 2 = 1 and the corridor runs from 1 to 3.
        const double sigma = std::sqrt(squares / n);
        plus[i] = mean + sigma;
        minus[i] = mean - sigma;
    }
    const auto corridor = [&](const std::vector<double>& y, const char* label) {
        // Starting from a copy of the first signal keeps its time axis, which fits because the new
        // Y has exactly as many samples.
        auto signal = std::make_shared<yq::CNSignal>(*aligned.front());
        signal->SetYData(y);
        signal->SetFileName("");
        signal->SetSignalLabel(label);
        signal->SetModified(true);
        return signal;
    };
    corridors.plus = corridor(plus, "Plus 1 Sigma");
    corridors.minus = corridor(minus, "Minus 1 Sigma");
    return corridors;
}

std::string TestCurveName(const yq::CNSignal& signal)
{
    return "Test/Curve Number: " + std::to_string(signal.GetTestNumber()) + "/" +
           std::to_string(signal.GetCurveNumber());
}

} // namespace gilvarro
