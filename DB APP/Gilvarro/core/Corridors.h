// One-sigma corridors of a kind's signals: the signals aligned to the first one, then mean plus and minus the population deviation.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CNSignal;
}

namespace gilvarro {

using SignalList = std::vector<std::shared_ptr<yq::CNSignal>>;

// Brings every signal to the first one's time step and common grid window,
// in place: the first is resampled to each later signal's step and both are
// cut to their common window, signal by signal; with three signals or more a
// second pass narrows the signals met early to the window later ones left.
// Answers the places (from 1) of the signals that still differ from the first
// in time step, first or last point or number of samples. Exceptions of the
// resampling and truncation pass through.
std::vector<std::size_t> AlignToFirst(SignalList& signals);

// The corridor signals of aligned signals: copies of the first one without a
// file name, labelled "Plus 1 Sigma" and "Minus 1 Sigma", marked changed,
// whose Y is the point-wise mean plus and minus the population standard
// deviation (dividing by the number of signals). Throws std::logic_error when
// a signal holds fewer samples than the first; both are empty pointers for
// fewer than two signals or a first signal without samples.
struct SCorridors {
    std::shared_ptr<yq::CNSignal> plus;
    std::shared_ptr<yq::CNSignal> minus;
};
SCorridors OneSigmaCorridors(const SignalList& aligned);

// "Test/Curve Number: t/c", the name of a signal in Gilvarro's texts.
std::string TestCurveName(const yq::CNSignal& signal);

} // namespace gilvarro
