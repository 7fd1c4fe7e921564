// The Operate menus' operations on a list of signals, run on copies so that a failure changes nothing.
#include "yqres/common/SignalOperations.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "yq/signal/NSignal.h"
#include "yqres/common/SignalDialogs.h"

#include <exception>

namespace yqres {

namespace ui = platform::ui;

// Builds operations on a list of signals and runs them so that a failure leaves the list
// untouched. The Ask functions pack a dialog's answer into a function object, empty after a
// cancel; ApplyToEverySignal answers false for an empty one, so its caller can pass the answer
// straight on. It writes the results into the existing signal objects, so other holders of these
// pointers see the change, while average and sum put one new signal in place of the entries.
bool ApplyToEverySignal(SignalList& signals, const SignalOperation& operation)
{
    if (!operation)
        return false;
    ui::CWaitCursor wait;
    std::vector<yq::CNSignal> changed;
    changed.reserve(signals.size());
    try {
        for (const auto& signal : signals) {
            // A null entry gets a default signal as placeholder, which keeps the indexes of both
            // lists equal; the operation runs on it too, and the result is dropped below.
            changed.push_back(signal ? *signal : yq::CNSignal());
            operation(changed.back());
        }
    } catch (const std::exception& error) {
        ui::AfxMessageBox(error.what(), ui::MB_OK | ui::MB_ICONERROR);
        return false;
    }
    // Reached once the operation has succeeded on all copies. A signal listed twice was copied
    // both times before any change, so a filter takes effect on it once, not twice.
    for (std::size_t i = 0; i < changed.size(); ++i)
        if (signals[i])
            *signals[i] = std::move(changed[i]);
    return true;
}

SignalOperation AskFilterOperation(const SignalList& signals)
{
    CFilterClass dialog;
    if (dialog.DoModal(signals, 0) == ui::IDCANCEL)
        return {};
    if (dialog.IsCutoffFrequency()) {
        const double cutoff = dialog.GetCutoffFrequency();
        // The cutoff is captured by value, because the dialog is gone by the time the operation
        // runs.
        return [cutoff](yq::CNSignal& s) { s.Filter(cutoff); };
    }
    const int filterClass = dialog.GetFilterClass();
    return [filterClass](yq::CNSignal& s) { s.FilterCfc(filterClass); };
}

SignalOperation AskResampleOperation(const SignalList& signals)
{
    CResampleDlg dialog;
    if (!signals.empty() && signals.front()) {
        dialog.SetNumberOfPoints(signals.front()->GetNumberOfPoints());
        dialog.SetTimeStep(signals.front()->GetDEL());
    }
    if (dialog.DoModal() == ui::IDCANCEL)
        return {};
    const double step = dialog.GetTimeStep();
    return [step](yq::CNSignal& s) { s.Resample(step); };
}

SignalOperation AskTruncateOperation(const SignalList& signals)
{
    CTruncateDlg dialog;
    if (!signals.empty() && signals.front()) {
        dialog.SetMinTime(signals.front()->GetStartTime(), true);
        dialog.SetMaxTime(signals.front()->GetXMax(), true);
    }
    if (dialog.DoModal() == ui::IDCANCEL)
        return {};
    const double start = dialog.GetMinTime();
    const double stop = dialog.GetMaxTime();
    return [start, stop](yq::CNSignal& s) { s.Truncate(start, stop); };
}

namespace {

bool ReplaceByCombination(SignalList& signals, bool average)
{
    ui::CWaitCursor wait;
    auto result = std::make_shared<yq::CNSignal>();
    try {
        if (average)
            result->Average(signals);
        else
            result->Sum(signals);
    } catch (const std::exception& error) {
        ui::AfxMessageBox(error.what(), ui::MB_OK | ui::MB_ICONERROR);
        return false;
    }
    // The former signals are not written to; they live on wherever else their pointers are held.
    signals = {std::move(result)};
    return true;
}

} // namespace

bool ReplaceByAverage(SignalList& signals)
{
    return ReplaceByCombination(signals, true);
}

bool ReplaceBySum(SignalList& signals)
{
    return ReplaceByCombination(signals, false);
}

} // namespace yqres
