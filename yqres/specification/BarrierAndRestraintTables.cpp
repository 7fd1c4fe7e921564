// The vehicle test's barrier, intrusion points and restraints, and the biomechanics test's restraints.
#include "yqres/specification/SpecificationEngines.h"

#include "yq/model/bio/Restraint.h"
#include "yq/model/veh/Barrier.h"
#include "yq/model/veh/Intrusion.h"
#include "yq/model/veh/Restraint.h"

namespace yqres {

namespace {

using yq::veh::CBarrier;
using yq::veh::CIntrusion;

// A row names a column and, optionally, the column that holds its definition; with one name the
// definition stays empty.
constexpr SSpecRow<CBarrier> kBarrierRows[] = {
    {"BARRIG", "BARRIGD"},
    {"BARSHP", "BARSHPD"},
    {"BARANG"},
    {"BARDIA"},
    {"BARCOM"},
};
// The two numbers are the widths of the titles and of the values, in the order that the named
// initializers below spell out.
constexpr SSpecTable<CBarrier> kBarrierTable{kBarrierRows, 25, 125};

// No definition column: a code and its description are two rows.
constexpr SSpecRow<CIntrusion> kIntrusionRows[] = {
    {"VEHNO"},
    {"IPNO"},
    {"IPLOC"},
    {"IPLOCD"},
    {"IPCOM"},
    {"IPCOMD"},
    {.code = "BIX", .decimals = 0},
    {.code = "BIY", .decimals = 0},
    {.code = "BIZ", .decimals = 0},
    {.code = "AIX", .decimals = 0},
    {.code = "AIY", .decimals = 0},
    {.code = "AIZ", .decimals = 0},
    {"TSTREF"},
};
// The rows start at VEHNO and hold no test number, so testNumberRow asks for that row separately.
constexpr SSpecTable<CIntrusion> kIntrusionTable{.rows = kIntrusionRows, .titlesWidth = 90, .valuesWidth = 95,
                                                 .testNumberRow = true};

// Vehicle restraints also need the vehicle and the seat position to be told apart; the
// biomechanics rows below do without both.
constexpr SSpecRow<yq::veh::CRestraint> kVehicleRestraintRows[] = {
    {"VEHNO"},
    {"OCCLOC", "OCCLOCD"},
    {"RSTNO"},
    {"RSTTYP", "RSTTYPD"},
    {"RSTMNT", "RSTMNTD"},
    {"DEPLOY", "DEPLOYD"},
    {"RSTCOM"},
};
constexpr SSpecTable<yq::veh::CRestraint> kVehicleRestraintTable{kVehicleRestraintRows, 90, 125};

constexpr SSpecRow<yq::bio::CRestraint> kBioRestraintRows[] = {
    {"RSTNO"},
    {"RSTTYP", "RSTTYPD"},
    {"RSTMNT", "RSTMNTD"},
    {"DEPLOY", "DEPLOYD"},
    {"RSTCOM"},
};
// Named initializers let waitCursor be switched off while the members not listed keep their
// defaults.
constexpr SSpecTable<yq::bio::CRestraint> kBioRestraintTable{.rows = kBioRestraintRows, .titlesWidth = 90,
                                                             .valuesWidth = 95, .waitCursor = false};

} // namespace

// A test has one barrier record, hence FillRecordTable and not one of the list functions. With no
// vehicle test at hand nothing is filled.
void CSpecification::FillBarrierTable()
{
    if (const auto test = GetVehicleTest())
        FillRecordTable(test->GetBarrier(), kBarrierTable);
}

// Intrusion points go through FillColumnTable, since a code and its description are separate rows
// and no definition column is needed.
void CSpecification::FillIntrusionTable()
{
    if (const auto test = GetVehicleTest())
        FillColumnTable(test->GetIntrusions(), kIntrusionTable);
}

// The suffix A goes with the biomechanics test and C with the vehicle test; the row type must
// match the record type of that test's list.
void CSpecification::FillRestraintTableA()
{
    if (const auto test = GetBioTest())
        FillListTable(test->GetRestraints(), kBioRestraintTable);
}

// The local pointer holds the test until the fill has returned, so the list it hands over stays
// valid.
void CSpecification::FillRestraintTableC()
{
    if (const auto test = GetVehicleTest())
        FillListTable(test->GetRestraints(), kVehicleRestraintTable);
}

} // namespace yqres
