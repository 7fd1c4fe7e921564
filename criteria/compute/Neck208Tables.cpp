// The FMVSS 208 neck load criteria: each member's load, reference table and out-of-position values.
#include "criteria/compute/Neck208.h"

namespace {

// The types of the frontal, side and child dummies the tables know.
constexpr const char* kDummies[] = {"HY", "HT", "SD", "E2", "ER", "ES", "S3", "S2", "CH", "H3"};
// The dummies of kDummies plus "QC" and "QS". Compression is selected with kDummies, so those two
// types are listed for tension alone.
constexpr const char* kTensionDummies[] = {"HY", "HT", "SD", "E2", "ES", "ER", "S3", "S2", "CH", "QC", "QS", "H3"};
// kDummies without "ER" and "S2". The rear shear list below does have "ER", so the two shear
// directions do not cover the same dummies.
constexpr const char* kForwardShearDummies[] = {"HY", "HT", "SD", "E2", "ES", "S3", "CH", "H3"};
constexpr const char* kRearShearDummies[] = {"HY", "HT", "SD", "E2", "ES", "S3", "CH", "H3", "ER"};

// Values of the out-of-position dummies "S2", "H3"/"05", "H3"/"6C", "H3"/"3C".
constexpr std::array<double, 4> kExtensionOutOfPosition{61, 61, 37, 27};
// The element order must stay that of the extension values above: the array carries no size codes,
// so position alone ties a value to its dummy.
constexpr std::array<double, 4> kFlexionOutOfPosition{155, 155, 93, 68};
// Tension and compression both select with this one array, so a changed element moves both
// criteria.
constexpr std::array<double, 4> kAxialOutOfPosition{3880, 3880, 2800, 2120};

} // namespace

// ---- extension and flexion (N m)

bool YqNeckExtension::SelectReferenceValues()
{
    // The 6C row names "6W" as well, so one triple serves two size codes. A size "10" has no row
    // here, unlike in the tension and compression tables.
    static const SSizeRow kSizes[] = {
        {"12", nullptr, {12, 17, 17}}, {"3C", nullptr, {14, 27, 27}},    {"6C", "6W", {17, 37, 37}},
        {"05", nullptr, {28, 67, 61}}, {"50", nullptr, {57, 135, 135}}, {"95", nullptr, {78, 179, 179}},
    };
    // Static, so the address handed on in the next statement stays valid after this method
    // returns. The three values are equal, so the column makes no difference for this dummy.
    static const SValues kThor{94, 94, 94};
    // The triple {12, 17, 17} repeats the "12" row, as the matching argument does in the other
    // selections of this group; a change to that row needs the same change here.
    return SelectFromTable({"Neck Extension", kDummies, kSizes, {12, 17, 17}, &kThor, &kExtensionOutOfPosition, false});
}

bool YqNeckExtension::SelectOutOfPositionValue(const std::string& occupantType, const std::string& dummySize)
{
    // The qualifier is needed: a plain call would find this class's own two-parameter method and
    // not compile with three arguments.
    return YqNeck208::SelectOutOfPositionValue(occupantType, dummySize, kExtensionOutOfPosition);
}

bool YqNeckExtension::Compute(yq::CNSignal& moment)
{
    return ComputeLoad(moment, {"Neck Extension", 'Y', 600, true});
}

bool YqNeckExtension::ComputeCorrected(yq::CNSignal& moment, yq::CNSignal& shearForce)
{
    // Must carry the same description as Compute, or the corrected and uncorrected moments would
    // be evaluated by different rules.
    return ComputeCorrectedLoad(moment, shearForce, {"Neck Extension", 'Y', 600, true});
}

bool YqNeckFlexion::SelectReferenceValues()
{
    static const SSizeRow kSizes[] = {
        {"12", nullptr, {39, 43, 43}},    {"3C", nullptr, {46, 68, 68}},    {"6C", "6W", {57, 93, 93}},
        {"05", nullptr, {95, 155, 155}}, {"50", nullptr, {190, 310, 310}}, {"95", nullptr, {258, 415, 415}},
    };
    static const SValues kThor{67, 67, 67};
    return SelectFromTable({"Neck Flexion", kDummies, kSizes, {39, 43, 43}, &kThor, &kFlexionOutOfPosition, false});
}

bool YqNeckFlexion::SelectOutOfPositionValue(const std::string& occupantType, const std::string& dummySize)
{
    return YqNeck208::SelectOutOfPositionValue(occupantType, dummySize, kFlexionOutOfPosition);
}

bool YqNeckFlexion::Compute(yq::CNSignal& moment)
{
    // Shares 'Y' and 600 with extension; apart from the name, the final flag is what tells the two
    // directions of the same moment apart.
    return ComputeLoad(moment, {"Neck Flexion", 'Y', 600, false});
}

bool YqNeckFlexion::ComputeCorrected(yq::CNSignal& moment, yq::CNSignal& shearForce)
{
    return ComputeCorrectedLoad(moment, shearForce, {"Neck Flexion", 'Y', 600, false});
}

// ---- tension and compression (N)

bool YqNeckTension::SelectReferenceValues()
{
    // The three columns can all differ here: "05" has 2080, 2620 and 2070. The order of the values
    // in a row therefore matters as much as the row itself.
    static const SSizeRow kSizes[] = {
        {"3C", nullptr, {1270, 1380, 1130}}, {"12", nullptr, {1150, 780, 780}},   {"6C", "6W", {1490, 1890, 1490}},
        {"10", nullptr, {2300, 2290, 1810}}, {"05", nullptr, {2080, 2620, 2070}}, {"50", nullptr, {3300, 4170, 4170}},
        {"95", nullptr, {4052, 5030, 5030}},
    };
    static const SValues kThor{3216, 3216, 3216};
    return SelectFromTable(
        {"Neck Tension", kTensionDummies, kSizes, {1150, 780, 780}, &kThor, &kAxialOutOfPosition, false});
}

bool YqNeckTension::SelectOutOfPositionValue(const std::string& occupantType, const std::string& dummySize)
{
    return YqNeck208::SelectOutOfPositionValue(occupantType, dummySize, kAxialOutOfPosition);
}

bool YqNeckTension::Compute(yq::CNSignal& axialForce)
{
    return ComputeLoad(axialForce, {"Neck Tension", 'Z', 1000, false});
}

bool YqNeckCompression::SelectReferenceValues()
{
    static const SSizeRow kSizes[] = {
        {"3C", nullptr, {1540, 1380, 1380}}, {"12", nullptr, {1390, 960, 960}},   {"6C", "6W", {1800, 1820, 1820}},
        {"10", nullptr, {2200, 2200, 2200}}, {"05", nullptr, {2520, 2520, 2520}}, {"50", nullptr, {4000, 4000, 4000}},
        {"95", nullptr, {4912, 4830, 4830}},
    };
    static const SValues kThor{4227, 4227, 4227};
    // Takes kDummies, not the longer tension list, yet hands over the same out-of-position array
    // as tension.
    return SelectFromTable(
        {"Neck Compression", kDummies, kSizes, {1390, 960, 960}, &kThor, &kAxialOutOfPosition, false});
}

bool YqNeckCompression::Compute(yq::CNSignal& axialForce)
{
    // The same 'Z' and 1000 as tension, with the final flag reversed for the opposite direction of
    // the axial force.
    return ComputeLoad(axialForce, {"Neck Compression", 'Z', 1000, true});
}

// ---- shear (N), one value for both

namespace {

// Shared by forward and rear shear, so an edit changes both. The second and third columns are 0 in
// every row; the shear value stands in the first.
const YqNeck208::SSizeRow kShearSizes[] = {
    {"3C", nullptr, {1200, 0, 0}}, {"12", nullptr, {1080, 0, 0}}, {"6C", "6W", {1400, 0, 0}},
    {"05", nullptr, {1950, 0, 0}}, {"50", nullptr, {3100, 0, 0}}, {"95", nullptr, {3807, 0, 0}},
};

} // namespace

bool YqNeckForwardShear::SelectReferenceValues()
{
    // The two null pointers say that shear has neither THOR nor out-of-position values. The
    // closing true sets both shear selections apart from the four moment and axial ones, which
    // pass false.
    return SelectFromTable(
        {"Neck ForwardShear", kForwardShearDummies, kShearSizes, {1080, 0, 0}, nullptr, nullptr, true});
}

bool YqNeckForwardShear::Compute(yq::CNSignal& shearForce)
{
    return ComputeLoad(shearForce, {"Neck ForwardShear", 'X', 1000, false});
}

bool YqNeckRearShear::SelectReferenceValues()
{
    return SelectFromTable({"Neck RearShear", kRearShearDummies, kShearSizes, {1080, 0, 0}, nullptr, nullptr, true});
}

bool YqNeckRearShear::Compute(yq::CNSignal& shearForce)
{
    return ComputeLoad(shearForce, {"Neck RearShear", 'X', 1000, true});
}
