// The side-impact upper-neck load criteria: their columns.
#include "criteria/auto/AutoUpperNeckLoad.h"

#include "criteria/compute/NeckMoment.h"
#include "criteria/compute/QNeckLateralForce.h"

// Turns the load description into result columns: each entry gets a function that reads its value
// from the criterion whenever the text is asked for, so the columns can be set up before anything
// is computed.
template <class Computation>
YqAutoUpperNeckLoad<Computation>::YqAutoUpperNeckLoad(int criterionId, const YqUpperNeckLoad& load)
    : YqAutoSideChannel<Computation>(criterionId, load.channel)
{
    using C = YqAutoSideChannel<Computation>;
    using EValue = YqUpperNeckLoad::EValue;
    std::vector<YqResultColumn<C>> columns;
    for (const YqUpperNeckLoad::SColumn& column : load.columns) {
        std::function<std::string(const C&)> text;
        // Every EValue has its case. A new one needs its own too, or its column gets an empty
        // function, which throws when called.
        switch (column.value) {
        case EValue::kLargest:
            // The lambdas capture nothing, so they do not depend on the load argument after
            // construction.
            text = [](const C& c) { return c.ValueText(c.GetComputation().GetLargest()); };
            break;
        case EValue::kSmallest:
            text = [](const C& c) { return c.ValueText(c.GetComputation().GetSmallest()); };
            break;
        case EValue::kTimeOfLargest:
            text = [](const C& c) { return c.ValueText(c.GetComputation().GetTimeOfLargest()); };
            break;
        case EValue::kTimeOfSmallest:
            text = [](const C& c) { return c.ValueText(c.GetComputation().GetTimeOfSmallest()); };
            break;
        case EValue::kReference:
            text = [](const C& c) { return c.ReferenceText(c.GetReferenceValue()); };
            break;
        }
        columns.push_back({column.title, text});
        if (column.coloured)
            columns.back().colour = C::ResultColouring;
    }
    // The base depends on the template parameter, so the call needs "this->template" to be parsed
    // as a member template.
    this->template SetResultColumns<C>("Senloc", columns);
}

// The constructor's body is in this source file, so each computation used elsewhere must be
// instantiated here, or linking fails.
template class YqAutoUpperNeckLoad<YqNeckLateralMoment>;
template class YqAutoUpperNeckLoad<YqNeckAxialMoment>;
template class YqAutoUpperNeckLoad<YqQNeckLateralForce>;
