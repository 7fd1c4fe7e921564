// The vehicle and vehicle occupant tables: one value and definition column pair per record.
#include "yqres/specification/SpecificationEngines.h"

#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Vehicle.h"

namespace yqres {

namespace {

using VehicleRow = SSpecRow<yq::veh::CVehicle>;
// In the table's own order, which is not the record's.
constexpr VehicleRow kVehicleRows[] = {
    {"VEHNO"},
    {"MAKE", "MAKED"},
    {"MODEL", "MODELD"},
    {"YEAR"},
    {"ZORVANO"},
    {"BODY", "BODYD"},
    {"VIN"},
    {"ENGINE", "ENGINED"},
    {.code = "ENGDSP", .decimals = 3},
    {"TRANSM", "TRANSMD"},
    {"VEHTWT"},
    {"WHLBAS"},
    {"VEHLEN"},
    {"VEHWID"},
    {"VEHCG"},
    {"STRSEP", "STRSEPD"},
    {"COLMEC", "COLMECD"},
    {"MODIND", "MODINDD"},
    {"MODDSC"},
    {.code = "VEHSPD", .decimals = 3},
    {"CRBANG"},
    {"PDOF"},
    {"BMPENG", "BMPENGD"},
    {"SILENG", "SILENGD"},
    {"APLENG", "APLENGD"},
    {"VDI"},
    {"LENCNT"},
    {"DAMDST"},
    {"CRHDST"},
    {"CARANG"},
    {"VEHOR"},
    {"VEHCOM"},
    {"DPD1"}, {"DPD2"}, {"DPD3"}, {"DPD4"}, {"DPD5"}, {"DPD6"},
    {"BX1"}, {"BX2"}, {"BX3"}, {"BX4"}, {"BX5"}, {"BX6"}, {"BX7"}, {"BX8"}, {"BX9"}, {"BX10"}, {"BX11"},
    {"BX12"}, {"BX13"}, {"BX14"}, {"BX15"}, {"BX16"}, {"BX17"}, {"BX18"}, {"BX19"}, {"BX20"}, {"BX21"},
    {"AX1"}, {"AX2"}, {"AX3"}, {"AX4"}, {"AX5"}, {"AX6"}, {"AX7"}, {"AX8"}, {"AX9"}, {"AX10"}, {"AX11"},
    {"AX12"}, {"AX13"}, {"AX14"}, {"AX15"}, {"AX16"}, {"AX17"}, {"AX18"}, {"AX19"}, {"AX20"}, {"AX21"},
};
// The 80 rows follow the engine's row 0, so a row's place here is its grid row: VEHTWT is the
// eleventh and appears at row 11. Adding or moving a row shifts those after it.
constexpr SSpecTable<yq::veh::CVehicle> kVehicleTable{kVehicleRows, 90, 135};

using OccupantRow = SSpecRow<yq::veh::COccupant>;
// In the record's order; each description column beside its code.
constexpr OccupantRow kOccupantRows[] = {
    {"VEHNO"},
    {"OCCLOC", "OCCLOCD"},
    {"OCCTYP", "OCCTYPD"},
    {"OCCAGE"},
    {"OCCSEX", "OCCSEXD"},
    {"OCCHT"},
    {"OCCWT"},
    {"MTHCAL", "MTHCALD"},
    {"DUMSIZ", "DUMSIZD"},
    {"DUMMAN"},
    {"DUMMOD"},
    {"DUMDSC"},
    {"HH"}, {"HW"}, {"HR"}, {"HS"}, {"CD"}, {"CS"}, {"AD"}, {"HD"}, {"KD"}, {"HB"}, {"NB"}, {"CB"}, {"KB"},
    {"SEPOSN", "SEPOSND"},
    {"CNTRH1", "CNTRH1D"},
    {"CNTRH2", "CNTRH2D"},
    {"CNTRC1", "CNTRC1D"},
    {"CNTRC2", "CNTRC2D"},
    {"CNTRL1", "CNTRL1D"},
    {"CNTRL2", "CNTRL2D"},
    {"HIC"},
    {.code = "T1", .decimals = 3},
    {.code = "T2", .decimals = 3},
    {.code = "CLIP3M", .decimals = 3},
    {"LFEM"},
    {"RFEM"},
    {"CSI"},
    {"LBELT"},
    {"SBELT"},
    {.code = "TTI", .decimals = 3},
    {.code = "PELVG", .decimals = 3},
    {"OCCCOM"},
};
// These 44 rows make 45 with row 0. The times and some of the criteria have 3 decimals, so a T1 of
// 67.5 reads 67.500, while HIC has none set and reads 225.
constexpr SSpecTable<yq::veh::COccupant> kOccupantTable{kOccupantRows, 90, 150};

} // namespace

// Hands the whole vehicle list to the list engine, which gives each record its own pair of
// columns. Empty entries are passed on too and take no columns.
void CSpecification::FillVehicleTable()
{
    // The local pointer keeps the test alive while its list is being read. Without a vehicle test
    // nothing is written to the grid.
    if (const auto test = GetVehicleTest())
        FillListTable(test->GetVehicles(), kVehicleTable);
}

void CSpecification::FillOccupantTable()
{
    // The same guard as for the vehicles: no test, no table. An occupant's VEHNO row tells which
    // vehicle it belongs to, as the columns are not grouped by vehicle.
    if (const auto test = GetVehicleTest())
        FillListTable(test->GetOccupants(), kOccupantTable);
}

} // namespace yqres
