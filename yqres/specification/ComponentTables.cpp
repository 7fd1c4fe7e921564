// The component test's components, configurations and vehicles: one column pair per record.
#include "yqres/specification/SpecificationEngines.h"

#include "yq/model/com/Component.h"
#include "yq/model/com/Configuration.h"
#include "yq/model/com/Vehicle.h"

namespace yqres {

namespace {

using namespace yq::com;

// VEHNO and CMPNO lead because together they place a component; the weight is the one value given
// a fixed number of decimals.
constexpr SSpecRow<CComponent> kComponentRows[] = {
    {"VEHNO"},
    {"CMPNO"},
    {"CMPNT", "CMPNTD"},
    {"CMPTYP", "CMPTYPD"},
    {.code = "CMPWGT", .decimals = 3},
    {"MODIND", "MODINDD"},
    {"MODDSC"},
    {"OCCTYP", "OCCTYPD"},
    {"DUMSIZ", "DUMSIZD"},
    {"DUMMAN"},
    {"CMPCOM"},
};
// Each component takes a pair of columns, hence the narrow values.
constexpr SSpecTable<CComponent> kComponentTable{.rows = kComponentRows, .titlesWidth = 90, .valuesWidth = 95,
                                                 .waitCursor = false};

// VEHNO, CMPNO and CNFNO lead in this order, so a configuration can be matched to its component in
// the table above. The two speeds have three decimals; the contact angle keeps the default format.
constexpr SSpecRow<CConfiguration> kConfigurationRows[] = {
    {"VEHNO"},
    {"CMPNO"},
    {"CNFNO"},
    {"TSTDEV", "TSTDEVD"},
    {.code = "DEVSPD", .decimals = 3},
    {"DEVCOM"},
    {"CONFIG", "CONFIGD"},
    {.code = "CMPSPD", .decimals = 3},
    {"CNTANG"},
    {"CNTLOC1"},
    {"CNTLOC2"},
    {"CNTCOM"},
    {"CNFCOM"},
};
constexpr SSpecTable<CConfiguration> kConfigurationTable{.rows = kConfigurationRows, .titlesWidth = 90,
                                                         .valuesWidth = 95, .waitCursor = false};

// CVehicle is the record of yq::com, brought in by the using directive, not one from the vehicle
// database.
constexpr SSpecRow<CVehicle> kVehicleRows[] = {
    {"VEHNO"},
    {"MAKE", "MAKED"},
    {"MODEL", "MODELD"},
    {"YEAR"},
    {"ZORVANO"},
    {"BODY", "BODYD"},
    {"VIN"},
    {"CRTEST", "CRTESTD"},
    {"VEHCOM"},
};
constexpr SSpecTable<CVehicle> kVehicleTable{.rows = kVehicleRows, .titlesWidth = 90, .valuesWidth = 95,
                                             .waitCursor = false};

} // namespace

// With no component test the condition fails and the grid is left untouched.
void CSpecification::FillComponentTable()
{
    if (const auto test = GetComTest())
        FillListTable(test->GetComponents(), kComponentTable);
}

// Configurations are read from the test as one list and not through their components.
void CSpecification::FillConfigurationTable()
{
    if (const auto test = GetComTest())
        FillListTable(test->GetConfigurations(), kConfigurationTable);
}

// The vehicles come from the component test, so GetVehicleTest plays no part here.
void CSpecification::FillComVehicleTable()
{
    if (const auto test = GetComTest())
        FillListTable(test->GetVehicles(), kVehicleTable);
}

} // namespace yqres
