// The side-impact upper-neck load criteria: the run, columns, colour, command line and query.
#include "criteria/auto/AutoUpperNeckLoad.h"

#include "criteria/compute/NeckMoment.h"
#include "criteria/compute/QNeckLateralForce.h"
#include "yq/signal/NSignal.h"

template <class Computation>
YqAutoUpperNeckLoad<Computation>::YqAutoUpperNeckLoad(int criterionId, const YqUpperNeckLoad& load)
    : YqAutoSideInjuryCriteria(criterionId), m_load(&load)
{
    YqAutoUpperNeckLoad::Reset();
    SetSignalCount(1);
    SetProgramName("Corvell.exe");
}

template <class Computation>
void YqAutoUpperNeckLoad<Computation>::Reset()
{
    YqAutoSideInjuryCriteria::Reset();
    m_computation.Reset();
    m_succeeded = false;
}

template <class Computation>
bool YqAutoUpperNeckLoad<Computation>::ComputeTvr()
{
    m_computation.Reset();
    m_succeeded = false;
    if (!BeginCompute())
        return false;
    PassTruncation(m_computation);
    m_succeeded = m_computation.Compute(*GetSignal(0));
    SetComputed(m_succeeded);
    TakeMessages(m_computation);
    return IsComputed();
}

template <class Computation>
std::optional<double> YqAutoUpperNeckLoad<Computation>::GetReferenceValue() const
{
    return KnownReference(m_succeeded, m_computation.GetIarv());
}

template <class Computation>
std::string YqAutoUpperNeckLoad<Computation>::GetColumnText(int column) const
{
    if (column < kFirstResultColumn)
        return GetIdentityText(column);
    const auto index = static_cast<std::size_t>(column - kFirstResultColumn);
    if (index >= m_load->columns.size())
        return {};
    using EValue = YqUpperNeckLoad::EValue;
    switch (m_load->columns[index]) {
    case EValue::kLargest:
        return ValueText(m_computation.GetLargest());
    case EValue::kSmallest:
        return ValueText(m_computation.GetSmallest());
    case EValue::kTimeOfLargest:
        return ValueText(m_computation.GetTimeOfLargest());
    case EValue::kTimeOfSmallest:
        return ValueText(m_computation.GetTimeOfSmallest());
    case EValue::kReference:
        return ReferenceText(GetReferenceValue());
    }
    return {};
}

template <class Computation>
void YqAutoUpperNeckLoad<Computation>::GetColumnColour(int column, COLORREF& colour) const
{
    colour = kWhite;
    if (IsComputed() && column == m_load->colouredColumn)
        colour = GetLimitColour(m_computation.GetResult(), GetReferenceValue());
}

template <class Computation>
std::vector<std::string> YqAutoUpperNeckLoad<Computation>::GetCommandArguments(int) const
{
    std::vector<std::string> arguments;
    AddFileArgument(arguments, 0);
    arguments.push_back("/CFC600");
    AddCriticalValueArgument(arguments);
    return arguments;
}

template <class Computation>
bool YqAutoUpperNeckLoad<Computation>::WriteSignalCondition(std::ostream& out, int) const
{
    out << m_load->condition;
    return true;
}

template class YqAutoUpperNeckLoad<YqNeckLateralMoment>;
template class YqAutoUpperNeckLoad<YqNeckAxialMoment>;
template class YqAutoUpperNeckLoad<YqQNeckLateralForce>;
