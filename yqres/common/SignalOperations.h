// The signal operations of the programs' Operate menus on a whole list of signals: every signal changes, or none.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace yq {
class CNSignal;
}

namespace yqres {

using SignalList = std::vector<std::shared_ptr<yq::CNSignal>>;
using SignalOperation = std::function<void(yq::CNSignal&)>;

// Runs the operation on a copy of each signal, in list order, under the wait
// cursor. Only when every copy succeeded do the copies replace the signals;
// the first standard exception is shown with the error icon and the list
// stays as it was. Answers whether the list changed.
bool ApplyToEverySignal(SignalList& signals, const SignalOperation& operation);

// The operation of a dialog, asked with no parent; empty when the user
// cancels. The resample and truncate dialogs start on the first signal's
// step and number of points, or on its time span with both bounds on.
SignalOperation AskFilterOperation(const SignalList& signals);
SignalOperation AskResampleOperation(const SignalList& signals);
SignalOperation AskTruncateOperation(const SignalList& signals);

// The list replaced by its point-wise mean or sum, one signal; a standard
// exception is shown with the error icon and the list stays as it was.
bool ReplaceByAverage(SignalList& signals);
bool ReplaceBySum(SignalList& signals);

} // namespace yqres
