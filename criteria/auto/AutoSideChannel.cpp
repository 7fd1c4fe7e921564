// The side-impact criteria of one channel: the run, reference, columns, colour, command line and query.
#include "criteria/auto/AutoSideChannel.h"

#include "criteria/compute/NeckMoment.h"
#include "criteria/compute/QChestDeflection.h"
#include "criteria/compute/QNeckLateralForce.h"
#include "criteria/compute/ShoulderDeflection.h"
#include "criteria/compute/WsRibeye.h"
#include "yq/signal/NSignal.h"

// Carries a one-channel side-impact criterion from its signal to its columns, command line and
// query, with the computation as template parameter. The constructor stores only the address of
// the channel description, which must therefore outlive the criterion. ComputeTvr resets, checks
// the signal, passes truncation and side, and runs the computation guarded against exceptions. Its
// outcome is kept in m_succeeded, which decides whether a reference is known. Result, Time and
// Reference build columns for derived constructors to combine.
template <class Computation>
YqAutoSideChannel<Computation>::YqAutoSideChannel(int criterionId, const YqSideChannel& channel)
    : YqAutoSideInjuryCriteria(criterionId), m_channel(&channel)
{
    YqAutoSideChannel::Reset();
    SetSignalCount(1);
    SetProgramName("Corvell.exe");
}

template <class Computation>
void YqAutoSideChannel<Computation>::Reset()
{
    YqAutoSideInjuryCriteria::Reset();
    m_computation.Reset();
    m_succeeded = false;
}

template <class Computation>
bool YqAutoSideChannel<Computation>::ComputeTvr()
{
    m_computation.Reset();
    m_succeeded = false;
    if (!BeginCompute())
        return false;
    PassTruncation(m_computation);
    // Tested at compile time, so a computation without SetLeftSide still fits the template and is
    // just not told the side.
    if constexpr (requires { m_computation.SetLeftSide(true); })
        m_computation.SetLeftSide(IsLeftSide());
    // There are three outcomes: empty when Compute threw, false when it ran and failed, true when
    // it succeeded. Testing the optional itself therefore asks only about the exception.
    const std::optional<bool> succeeded = RunGuarded([this] { return m_computation.Compute(*GetSignal(0)); });
    if (!succeeded) {
        // The exception is the row's error; nothing of the broken run shows.
        m_computation.Reset();
        SetComputed(false);
        return false;
    }
    m_succeeded = *succeeded;
    // With computedWhenFilled set, a failed computation does not clear the computed state;
    // m_succeeded still records the failure and withholds the reference.
    if (!m_channel->computedWhenFilled)
        SetComputed(m_succeeded);
    TakeMessages(m_computation);
    return IsComputed();
}

template <class Computation>
std::optional<double> YqAutoSideChannel<Computation>::GetReferenceValue() const
{
    return KnownReference(m_succeeded, m_computation.GetIarv());
}

template <class Computation>
std::optional<YqColouring> YqAutoSideChannel<Computation>::ResultColouring(const YqAutoSideChannel& c)
{
    // Always compares the result with the reference, whichever of the two cells is coloured, so
    // both columns can share it.
    return YqColouring{c.m_computation.GetResult(), c.GetReferenceValue()};
}

template <class Computation>
YqResultColumn<YqAutoSideChannel<Computation>> YqAutoSideChannel<Computation>::Result(const char* title, bool coloured)
{
    YqResultColumn<YqAutoSideChannel> column{
        title, [](const YqAutoSideChannel& c) { return c.ValueText(c.m_computation.GetResult()); }};
    if (coloured)
        column.colour = ResultColouring;
    return column;
}

// The time of the result is preferred to the time of the peak where a computation offers both; one
// that offers neither still compiles and shows an empty cell.
template <class Computation>
YqResultColumn<YqAutoSideChannel<Computation>> YqAutoSideChannel<Computation>::Time(const char* title)
{
    return {title, [](const YqAutoSideChannel& c) {
                if constexpr (requires { c.m_computation.GetTimeOfResult(); })
                    return c.ValueText(c.m_computation.GetTimeOfResult());
                else if constexpr (requires { c.m_computation.GetTimeOfPeak(); })
                    return c.ValueText(c.m_computation.GetTimeOfPeak());
                else
                    return std::string();
            }};
}

template <class Computation>
YqResultColumn<YqAutoSideChannel<Computation>> YqAutoSideChannel<Computation>::Reference(const char* title,
                                                                                            bool coloured)
{
    YqResultColumn<YqAutoSideChannel> column{
        title, [](const YqAutoSideChannel& c) { return c.ReferenceText(c.GetReferenceValue()); }};
    if (coloured)
        column.colour = ResultColouring;
    return column;
}

template <class Computation>
std::vector<std::string> YqAutoSideChannel<Computation>::GetCommandArguments(int) const
{
    return StandardArguments({m_channel->filterOption});
}

template <class Computation>
bool YqAutoSideChannel<Computation>::WriteSignalCondition(std::ostream& out, int) const
{
    // The right-hand text is used only when the right side is struck and the channel has one. The
    // shoulder then asks for SHLR, while the chest deflection, which sets none, asks for CHST on
    // either side.
    out << (!IsLeftSide() && m_channel->rightCondition ? m_channel->rightCondition : m_channel->condition);
    return true;
}

// These lines generate the code for each supported computation, which is why the headers of all of
// them are included above.
template class YqAutoSideChannel<YqNeckLateralMoment>;
template class YqAutoSideChannel<YqNeckAxialMoment>;
template class YqAutoSideChannel<YqQNeckLateralForce>;
template class YqAutoSideChannel<YqQChestDeflection>;
template class YqAutoSideChannel<YqQUpperSpineLateralAcc>;
template class YqAutoSideChannel<YqShoulderDeflection>;
template class YqAutoSideChannel<YqWsShoulderForce>;
