// The side-impact upper-neck load criteria: their columns.
#include "criteria/auto/AutoUpperNeckLoad.h"

#include "criteria/compute/NeckMoment.h"
#include "criteria/compute/QNeckLateralForce.h"

template <class Computation>
std::string YqAutoUpperNeckLoad<Computation>::GetColumnText(int column) const
{
    const auto index = static_cast<std::size_t>(column - YqBelvantis::kFirstResultColumn);
    if (column < YqBelvantis::kFirstResultColumn || index >= m_columns->size())
        return this->GetIdentityText(column);
    const Computation& c = this->m_computation;
    using EValue = YqUpperNeckLoad::EValue;
    switch ((*m_columns)[index]) {
    case EValue::kLargest:
        return this->ValueText(c.GetLargest());
    case EValue::kSmallest:
        return this->ValueText(c.GetSmallest());
    case EValue::kTimeOfLargest:
        return this->ValueText(c.GetTimeOfLargest());
    case EValue::kTimeOfSmallest:
        return this->ValueText(c.GetTimeOfSmallest());
    case EValue::kReference:
        return this->ReferenceText(this->GetReferenceValue());
    }
    return {};
}

template class YqAutoUpperNeckLoad<YqNeckLateralMoment>;
template class YqAutoUpperNeckLoad<YqNeckAxialMoment>;
template class YqAutoUpperNeckLoad<YqQNeckLateralForce>;
