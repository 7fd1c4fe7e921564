// The catalogue of criteria per dummy type.
#include "DB APP/Tavrimo/evaluation/CriteriaCatalogue.h"

#include "criteria/auto/AutoAbdominalPC.h"
#include "criteria/auto/AutoAcetabulumIlliacForce.h"
#include "criteria/auto/AutoBric.h"
#include "criteria/auto/AutoChestAcc.h"
#include "criteria/auto/AutoChestDisp.h"
#include "criteria/auto/AutoFemurForce.h"
#include "criteria/auto/AutoHeadResultantAcc.h"
#include "criteria/auto/AutoHic.h"
#include "criteria/auto/AutoJervaine.h"
#include "criteria/auto/AutoKneeDisp.h"
#include "criteria/auto/AutoLowerSpineAcc.h"
#include "criteria/auto/AutoNeck208.h"
#include "criteria/auto/AutoNeckMoment.h"
#include "criteria/auto/AutoNij.h"
#include "criteria/auto/AutoPelvicAcc.h"
#include "criteria/auto/AutoQChestDeflection.h"
#include "criteria/auto/AutoQNeckLateralForce.h"
#include "criteria/auto/AutoResultantPeak.h"
#include "criteria/auto/AutoRibDeflection.h"
#include "criteria/auto/AutoShoulderDeflection.h"
#include "criteria/auto/AutoSkullFractureCorrelate.h"
#include "criteria/auto/AutoTTI.h"
#include "criteria/auto/AutoThorChest.h"
#include "criteria/auto/AutoTibiaForce.h"
#include "criteria/auto/AutoTibiaIndex.h"
#include "criteria/auto/AutoTibiaMoment.h"
#include "criteria/auto/AutoVc.h"
#include "criteria/auto/AutoWsRibeye.h"
#include "criteria/auto/AutoWsShoulderForce.h"

#include <initializer_list>
#include <type_traits>
#include <utility>

namespace tavrimo {

namespace {

using List = std::vector<std::shared_ptr<YqBelvantis>>;

// Compares the whole text by content and with case, so "H3" matches the list entry "H3" while "h3"
// or "H3 " does not.
bool IsOneOf(const std::string& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == c)
            return true;
    return false;
}

// Builds a new criterion and appends it, so the order of the calls is the order of the results.
// The arguments go straight to the constructor of C; a call without any needs a criterion that can
// be built from nothing.
template <class C, class... A>
void Add(List& list, A&&... args)
{
    list.push_back(std::make_shared<C>(std::forward<A>(args)...));
}

// The neck-load and Nij criteria take the flag through their setter.
template <class C>
void AddFlagged(List& list, bool outOfPosition)
{
    // The constructor is given a constant false; the caller's flag reaches the criterion through
    // the setter alone.
    auto c = std::make_shared<C>(false);
    c->SetOutOfPosition(outOfPosition);
    list.push_back(std::move(c));
}

// Adds one of the two versions of a criterion that the catalogue can list twice. With tomorrow
// false and then true, two separate objects stand next to each other in the list, each keeping its
// own version.
template <class C>
void AddVersion(List& list, bool tomorrow, bool outOfPosition = false)
{
    std::shared_ptr<C> c;
    // Decided per type at compile time: a criterion with a constructor taking a bool gets the
    // flag, the others are built without it. For those an outOfPosition passed in would have no
    // effect, which is why their callers leave it at its default.
    if constexpr (std::is_constructible_v<C, bool>)
        c = std::make_shared<C>(outOfPosition);
    else
        c = std::make_shared<C>();
    // The rib criterion names its setter for the rating, the abdomen and spine criteria theirs for the version.
    if constexpr (requires { c->SetTomorrowVersion(tomorrow); })
        c->SetTomorrowVersion(tomorrow);
    else
        c->SetVersion(tomorrow);
    list.push_back(std::move(c));
}

// Adds five criteria that share one flag, the general one ahead of its four variants. Callers that
// need just the general one add it directly, as AddSid2s does.
void AddNijFamily(List& list, bool outOfPosition)
{
    AddFlagged<YqAutoNij>(list, outOfPosition);
    AddFlagged<YqAutoNijCE>(list, outOfPosition);
    AddFlagged<YqAutoNijCF>(list, outOfPosition);
    AddFlagged<YqAutoNijTE>(list, outOfPosition);
    AddFlagged<YqAutoNijTF>(list, outOfPosition);
}

// The common list for four type codes, with two additions: size "50" brings in the skull criterion
// and type "HT" ends with YqAutoJervaine. So "H3" of size "50" gets 26 criteria, "H3" of another
// size 25, and "HT" of size "50" 27.
void AddHybridIII(List& list, const std::string& type, const std::string& size, bool oop)
{
    Add<YqAutoHic15>(list, oop);
    Add<YqAutoHic36>(list, oop);
    if (size == "50")
        Add<YqAutoSkullFractureCorrelate>(list);
    // The two shear criteria get a constant false whatever oop is, unlike the four neck criteria
    // after them.
    AddFlagged<YqAutoNeckFwdShear>(list, false);
    AddFlagged<YqAutoNeckRearShear>(list, false);
    AddFlagged<YqAutoNeckTension>(list, oop);
    AddFlagged<YqAutoNeckCompression>(list, oop);
    AddFlagged<YqAutoNeckFlexion>(list, oop);
    AddFlagged<YqAutoNeckExtension>(list, oop);
    AddNijFamily(list, oop);
    Add<YqAutoChestAcc>(list);
    Add<YqAutoChestDisp>(list);
    Add<YqAutoFemurLeft>(list);
    Add<YqAutoFemurRight>(list);
    Add<YqAutoKneeLeft>(list);
    Add<YqAutoKneeRight>(list);
    Add<YqAutoTibiaForceLeft>(list);
    Add<YqAutoTibiaForceRight>(list);
    Add<YqAutoTibiaIndexLL>(list);
    Add<YqAutoTibiaIndexLU>(list);
    Add<YqAutoTibiaIndexRL>(list);
    Add<YqAutoTibiaIndexRU>(list);
    if (type == "HT")
        Add<YqAutoJervaine>(list);
}

// Here oop reaches the Nij family alone; the head criterion is built with false even for an
// out-of-position test.
void AddThor(List& list, bool oop)
{
    Add<YqAutoHic15>(list, false);
    Add<YqAutoBric>(list);
    AddNijFamily(list, oop);
    Add<YqAutoThorChest>(list);
    Add<YqAutoThorAbdomenCompression>(list);
    Add<YqAutoThorAcetabulum>(list);
    Add<YqAutoFemurLeft>(list);
    Add<YqAutoFemurRight>(list);
    Add<YqAutoTibiaForceLeft>(list);
    Add<YqAutoTibiaForceRight>(list);
    Add<YqAutoTibiaMomentLeft>(list);
    Add<YqAutoTibiaMomentRight>(list);
    Add<YqAutoJervaine>(list);
}

// Serves two type codes: both get the first six criteria, and "S3" goes on to the neck moments and
// the Nij family, 13 in all. No flag comes in, so those that take one get false.
void AddSid(List& list, const std::string& type)
{
    Add<YqAutoHic15>(list, false);
    Add<YqAutoHic36>(list, false);
    Add<YqAutoHeadResultantAcc>(list);
    Add<YqAutoTTI>(list);
    Add<YqAutoVc>(list);
    Add<YqAutoPelvicAcc>(list);
    if (type != "S3")
        return;
    Add<YqAutoNeckAxialMoment>(list);
    Add<YqAutoNeckLateralMoment>(list);
    AddNijFamily(list, false);
}

// Takes no out-of-position flag, because nothing in this list varies with it.
// YqAutoLowerSpineResultant keeps the version its constructor gives it, whereas AddSid2s sets the
// version explicitly.
void AddWorldSid(List& list)
{
    Add<YqAutoHic15>(list, false);
    Add<YqAutoBric>(list);
    Add<YqAutoWsShoulderForce>(list);
    Add<YqAutoWSThoraxRibeye>(list);
    Add<YqAutoWsAbdomenRibeye>(list);
    Add<YqAutoLowerSpineResultant>(list);
    Add<YqAutoPelvicResultant>(list);
    Add<YqAutoPubicSymphysis>(list);
    Add<YqAutoSacroIlliacForce>(list);
}

// The same eight criteria that "S3" gets before its Nij family, but with the neck moments ahead of
// YqAutoTTI. Merging the two lists would change the order of the results.
void AddBioSid(List& list)
{
    Add<YqAutoHic15>(list, false);
    Add<YqAutoHic36>(list, false);
    Add<YqAutoHeadResultantAcc>(list);
    Add<YqAutoNeckAxialMoment>(list);
    Add<YqAutoNeckLateralMoment>(list);
    Add<YqAutoTTI>(list);
    Add<YqAutoVc>(list);
    Add<YqAutoPelvicAcc>(list);
}

// YqAutoHic36 comes before YqAutoHic15 here and in AddSid2s, the reverse of the other lists; the
// order is visible in the results.
void AddEuroSid(List& list)
{
    Add<YqAutoHic36>(list, false);
    Add<YqAutoHic15>(list, false);
    Add<YqAutoHeadResultantAcc>(list);
    Add<YqAutoRibDeflection>(list, false);
    Add<YqAutoRibDeflectionRate>(list, false);
    Add<YqAutoTTI>(list);
    Add<YqAutoAbdominalPC>(list);
    Add<YqAutoLowerSpineAcc>(list);
    Add<YqAutoLowerSpineResultant>(list);
    Add<YqAutoPubicSymphysis>(list);
}

// Rib deflection, abdomen deflection and lower spine each appear twice, once per version, with the
// false version first. Of the neck loads, tension and compression are included, with their flag
// off.
void AddSid2s(List& list, bool oop)
{
    Add<YqAutoHic36>(list, oop);
    Add<YqAutoHic15>(list, oop);
    Add<YqAutoBric>(list);
    AddFlagged<YqAutoNij>(list, false);
    AddFlagged<YqAutoNeckTension>(list, false);
    AddFlagged<YqAutoNeckCompression>(list, false);
    // The first rib criterion follows oop; the second, with tomorrow set, relies on the default
    // and stays at false.
    AddVersion<YqAutoRibDeflection>(list, false, oop);
    AddVersion<YqAutoRibDeflection>(list, true);
    Add<YqAutoRibDeflectionRate>(list, false);
    AddVersion<YqAutoAbdomenDeflection>(list, false);
    AddVersion<YqAutoAbdomenDeflection>(list, true);
    AddVersion<YqAutoLowerSpineResultant>(list, false);
    AddVersion<YqAutoLowerSpineResultant>(list, true);
    Add<YqAutoAcetabulumIlliacForce>(list);
}

// The head criterion is the single one here that depends on oop.
void AddQ(List& list, bool oop)
{
    Add<YqAutoHic15>(list, oop);
    Add<YqAutoQNeckLateralForce>(list);
    Add<YqAutoShoulderDeflection>(list);
    Add<YqAutoQUpperSpineLateralAcc>(list);
    Add<YqAutoQChestDeflection>(list);
    Add<YqAutoPelvicAcc>(list);
}

} // namespace

// Each code belongs to one branch at most, so the order of the tests does not matter. Size is used
// by the Hybrid III branch alone. Every call builds new objects, so two evaluations never share a
// criterion's state.
std::vector<std::shared_ptr<YqBelvantis>> CatalogueCriteria(const std::string& type, const std::string& size,
                                                             bool outOfPosition)
{
    List list;
    if (IsOneOf(type, {"H3", "HT", "P5", "CH"}))
        AddHybridIII(list, type, size, outOfPosition);
    else if (IsOneOf(type, {"TH", "TM", "TK"}))
        AddThor(list, outOfPosition);
    else if (IsOneOf(type, {"SD", "S3"}))
        AddSid(list, type);
    else if (type == "WS")
        AddWorldSid(list);
    else if (type == "BS")
        AddBioSid(list);
    else if (IsOneOf(type, {"ES", "ER", "E2"}))
        AddEuroSid(list);
    else if (IsOneOf(type, {"S2", "SF"}))
        AddSid2s(list, outOfPosition);
    else if (IsOneOf(type, {"QC", "QS"}))
        AddQ(list, outOfPosition);
    return list;
}

} // namespace tavrimo
