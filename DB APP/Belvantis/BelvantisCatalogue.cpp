// The catalogue of the Belvantis criteria: one row per criterion id with the class that computes it.
#include "DB APP/Belvantis/BelvantisCatalogue.h"

#include "criteria/auto/AutoAbdomenDeflectionRate.h"
#include "criteria/auto/AutoAbdominalImpulseRatio.h"
#include "criteria/auto/AutoAbdominalPC.h"
#include "criteria/auto/AutoAcetabulumForce.h"
#include "criteria/auto/AutoAcetabulumIlliacForce.h"
#include "criteria/auto/AutoBric.h"
#include "criteria/auto/AutoChestAcc.h"
#include "criteria/auto/AutoChestDisp.h"
#include "criteria/auto/AutoCti.h"
#include "criteria/auto/AutoFemurForce.h"
#include "criteria/auto/AutoHeadResultantAcc.h"
#include "criteria/auto/AutoHic.h"
#include "criteria/auto/AutoHip.h"
#include "criteria/auto/AutoJervaine.h"
#include "criteria/auto/AutoKneeDisp.h"
#include "criteria/auto/AutoLowerSpineAcc.h"
#include "criteria/auto/AutoNeck208.h"
#include "criteria/auto/AutoNeckMoment.h"
#include "criteria/auto/AutoNij.h"
#include "criteria/auto/AutoPelvicAcc.h"
#include "criteria/auto/AutoResultantPeak.h"
#include "criteria/auto/AutoRibDeflection.h"
#include "criteria/auto/AutoShoulderDeflection.h"
#include "criteria/auto/AutoSkullFractureCorrelate.h"
#include "criteria/auto/AutoTTI.h"
#include "criteria/auto/AutoTibiaForce.h"
#include "criteria/auto/AutoTibiaIndex.h"
#include "criteria/auto/AutoVc.h"

#include <functional>

namespace belvantis {

namespace {

// Maps criterion ids to factories that create the computing objects. One static table feeds
// everything: CatalogueIds lists its ids, NewCriterion looks up one row and BuildCatalogue creates
// an object from each row. Every factory has the same signature taking the out-of-position flag,
// so callers need not know which classes use it. A new criterion therefore needs only its header
// and one row.
struct SEntry {
    int id;
    std::function<std::shared_ptr<YqBelvantis>(bool)> make;
};

// For classes built without arguments: the flag is accepted and dropped, so T needs a default
// constructor.
template <class T>
SEntry Plain(int id)
{
    return {id, [](bool) { return std::make_shared<T>(); }};
}

// For classes whose constructor takes the flag; it is passed on unchanged.
template <class T>
SEntry OutOfPosition(int id)
{
    return {id, [](bool oop) { return std::make_shared<T>(oop); }};
}

// The table is built on the first call and then shared, so the returned reference stays valid
// while the program runs.
const std::vector<SEntry>& Entries()
{
    // Row order is visible to callers, because both the id list and the built catalogue follow it.
    // It is not numeric: the list starts 1, 5, 6, 2, 11. Ids must stay unique, since a lookup
    // stops at the first match and a second row with the same id would never be reached by it.
    static const std::vector<SEntry> entries{
        OutOfPosition<YqAutoHic>(1),
        OutOfPosition<YqAutoNij>(5),
        OutOfPosition<YqAutoNeck208>(6),
        Plain<YqAutoBric>(2),
        Plain<YqAutoChestAcc>(11),
        Plain<YqAutoChestDisp>(12),
        Plain<YqAutoVc>(18),
        Plain<YqAutoCti>(14),
        Plain<YqAutoTTI>(15),
        Plain<YqAutoPelvicAcc>(28),
        Plain<YqAutoFemurForce>(38),
        Plain<YqAutoKneeDisp>(37),
        Plain<YqAutoTibiaIndex>(40),
        Plain<YqAutoJervaine>(42),
        Plain<YqAutoTibiaForce>(39),
        Plain<YqAutoSkullFractureCorrelate>(3),
        Plain<YqAutoHeadResultantAcc>(4),
        Plain<YqAutoNeckLateralMoment>(7),
        Plain<YqAutoNeckAxialMoment>(8),
        Plain<YqAutoShoulderDeflection>(9),
        OutOfPosition<YqAutoRibDeflection>(16),
        OutOfPosition<YqAutoRibDeflectionRate>(17),
        Plain<YqAutoLowerSpineAcc>(19),
        Plain<YqAutoLowerSpineResultant>(20),
        Plain<YqAutoAbdominalPC>(23),
        Plain<YqAutoAbdomenDeflection>(24),
        Plain<YqAutoAbdomenDeflectionRate>(25),
        Plain<YqAutoPelvicResultant>(29),
        Plain<YqAutoPubicSymphysis>(30),
        Plain<YqAutoIlliacWingForce>(33),
        Plain<YqAutoAcetabulumForce>(34),
        Plain<YqAutoAcetabulumIlliacForce>(35),
        Plain<YqAutoAbdominalImpulseRatio>(26),
        Plain<YqAutoHip>(kHipCriterionId),
    };
    return entries;
}

} // namespace

const std::vector<int>& CatalogueIds()
{
    // The lambda runs once, on the first call; later calls return the same list.
    static const std::vector<int> ids = [] {
        std::vector<int> list;
        for (const SEntry& e : Entries())
            list.push_back(e.id);
        return list;
    }();
    return ids;
}

// Returns a new object on each call, or null for an id without a row, so callers must check. Id 16
// with true builds YqAutoRibDeflection(true), while id 2 with true builds a YqAutoBric that never
// sees the flag.
std::shared_ptr<YqBelvantis> NewCriterion(int criterionId, bool outOfPosition)
{
    for (const SEntry& e : Entries())
        if (e.id == criterionId)
            return e.make(outOfPosition);
    return nullptr;
}

std::vector<std::shared_ptr<YqBelvantis>> BuildCatalogue()
{
    std::vector<std::shared_ptr<YqBelvantis>> catalogue;
    // Objects are created in table order, so the element at index i belongs to CatalogueIds()[i].
    // All are built with the flag false; an out-of-position object has to come from NewCriterion.
    // Each call creates a fresh set, so callers do not share criterion objects through this
    // function.
    for (const SEntry& e : Entries())
        catalogue.push_back(e.make(false));
    return catalogue;
}

} // namespace belvantis
