// The biomechanics test's occupants, injuries, anthropometry, chest bands, gauges and ribs.
#include "yqres/specification/SpecificationEngines.h"

#include "yq/model/bio/Anthropometric.h"
#include "yq/model/bio/BiologicalOccupant.h"
#include "yq/model/bio/ChestBandGauge.h"
#include "yq/model/bio/ChestBandOccupant.h"
#include "yq/model/bio/DummyOccupant.h"
#include "yq/model/bio/OccupantInjury.h"
#include "yq/model/bio/RibBending.h"

namespace yqres {

namespace {

using namespace yq::bio;

// Only the three coded rows carry a definition.
constexpr SSpecRow<CBiologicalOccupant> kBiologicalOccupantRows[] = {
    {"BOCCLOC", "BOCCLOCD"},
    {"BOCCSEX", "BOCCSEXD"},
    {"BSEPOSN", "BSEPOSND"},
    {"OCCAGE"},
    {"OCCWT"},
    {"BCOMPWT"},
    {"FRCTRB"},
    {"RBFRCT"},
    {"OCCREF"},
    {"NOTEST"},
    {"DTEDTH"},
    {"CSEDTH"},
    {"CADAPP"},
    {"BEDCON"},
    {"CADAN"},
    {"AORPRE"},
    {"CERPRE"},
    {"PULPRE"},
    {.code = "BMC", .decimals = 3},
    {"BMCLOC"},
    {"BMCUNITS"},
    {"BMCMETHOD"},
    {"BMCCOM"},
    {"BOCCOM"},
};
// The first number is the width of the titles and the second that of the values. This is a table
// for a single record, and it leaves waitCursor at its default, unlike the list tables of this
// file.
constexpr SSpecTable<CBiologicalOccupant> kBiologicalOccupantTable{kBiologicalOccupantRows, 25, 125};

// CTI alone in general notation.
constexpr SSpecRow<CDummyOccupant> kDummyOccupantRows[] = {
    {"DOCCLOC", "DOCCLOCD"},
    {"DOCCSEX", "DOCCSEXD"},
    {"DSEPOSN", "DSEPOSND"},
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
    {"CTI"},
    {.code = "VC", .decimals = 3},
    {"CMAX"},
    {.code = "NIJ", .decimals = 3},
    {"MTHCAL", "MTHCALD"},
    {"DUMSIZ", "DUMSIZD"},
    {"DUMMAN"},
    {"DUMMOD"},
    {"DUMDSC"},
    {"DCOMPWT"},
    {"DOCCOM"},
};
// The row type is tied to CDummyOccupant, so these rows cannot be passed for a biological occupant
// by mistake: the compiler rejects the mix.
constexpr SSpecTable<CDummyOccupant> kDummyOccupantTable{kDummyOccupantRows, 25, 125};

// The coded columns are paired with their definitions. AIS has one, whereas AIS90 is shown as a
// number with three decimals and has none.
constexpr SSpecRow<COccupantInjury> kInjuryRows[] = {
    {"INJNO"},
    {"BODYRG", "BODYRGD"},
    {"ASPECT", "ASPECTD"},
    {"LESION", "LESIOND"},
    {"SYSORG", "SYSORGD"},
    {"AIS", "AISD"},
    {.code = "AIS90", .decimals = 3},
    {"INJCOM"},
};
// Narrower values than in the single-record tables, since each injury adds its own pair of
// columns.
constexpr SSpecTable<COccupantInjury> kInjuryTable{.rows = kInjuryRows, .titlesWidth = 90, .valuesWidth = 95,
                                                   .waitCursor = false};

// In the record's column order.
constexpr SSpecRow<CAnthropometric> kAnthropometricRows[] = {
    {"STATUR"}, {"SHLDHT"}, {"VRTSYM"}, {"WASTHT"}, {"SHLDBD"}, {"CHSTBD"},
    {"WASTBD"}, {"HIPBD"}, {"SHLDEL"}, {"FARMHD"}, {"TIBLHT"}, {"ANKLHT"},
    {"FOOTBD"}, {"FOOTLN"}, {"HDTROC"}, {"SEATHT"}, {"KNEEHT"}, {"HEADLN"},
    {"HEADBD"}, {"HEADCH"}, {"BICPCR"}, {"ELBWCR"}, {"FARMCR"}, {"WRSTCR"},
    {"THGHCR"}, {"LTGHCR"}, {"KNEECR"}, {"CALFCR"}, {"ANKLCR"}, {"NECKCR"},
    {"SCYECR"}, {"CHSTCR"}, {"WASTCR"}, {"BUTTCR"}, {"CHSTDP"}, {"WASTDP"},
    {"BUTTDP"}, {"INSCYE"},
};
// All 38 rows name just a column, so none has a definition text and numbers take the default
// format.
constexpr SSpecTable<CAnthropometric> kAnthropometricTable{kAnthropometricRows, 25, 125};

// BANDNO comes first because it identifies the band; the gauge rows below begin with the same
// number.
constexpr SSpecRow<CChestBandOccupant> kChestBandRows[] = {
    {"BANDNO"},
    {"CHSDPT"},
    {"CHSBRD"},
    {"BANLEN"},
    {"ANTLOC"},
    {"POSLOC"},
    {"GAGSTR"},
    {"DISSTR"},
    {"GAGSPN"},
    {"DISSPN"},
    {"TOTGAG"},
    {"CHBCOM"},
};
// The table keeps no records itself: it ties the row list to its widths, and the records come in
// with each fill.
constexpr SSpecTable<CChestBandOccupant> kChestBandTable{.rows = kChestBandRows, .titlesWidth = 90,
                                                         .valuesWidth = 95, .waitCursor = false};

// The gauges of all bands arrive in one list, so BANDNO followed by GAGENO is what tells a reader
// which gauge a column belongs to.
constexpr SSpecRow<CChestBandGauge> kGaugeRows[] = {
    {"BANDNO"},
    {"GAGENO"},
    {"GAGDIS"},
    {"CURNO"},
    {"GAGCOM"},
};
constexpr SSpecTable<CChestBandGauge> kGaugeTable{.rows = kGaugeRows, .titlesWidth = 90, .valuesWidth = 95,
                                                  .waitCursor = false};

// RIBLOC is the one coded column here; the other rows show their value alone.
constexpr SSpecRow<CRibBending> kRibRows[] = {
    {"RIBNO"},
    {"RIBLOC", "RIBLOCD"},
    {"RIBIN"},
    {"NADIS"},
    {"SPLEN"},
    {"DEFL"},
    {"LOAD"},
    {"BRKLD"},
    {"ARMAR"},
    {"RAREA"},
};
constexpr SSpecTable<CRibBending> kRibTable{.rows = kRibRows, .titlesWidth = 90, .valuesWidth = 95,
                                            .waitCursor = false};

} // namespace

// Does not check which kind of occupant the test had: the record is handed on as the test returns
// it. Without a biomechanics test the call does nothing.
void CSpecification::FillBiologicalOccupantTable()
{
    if (const auto test = GetBioTest())
        FillRecordTable(test->GetBiologicalOccupant(), kBiologicalOccupantTable);
}

// Works on the same test as the biological table but on its separate dummy record, so the two can
// be filled independently.
void CSpecification::FillDummyOccupantTable()
{
    if (const auto test = GetBioTest())
        FillRecordTable(test->GetDummyOccupant(), kDummyOccupantTable);
}

// An occupant can have several injuries, so this takes the list path, with one column pair per
// injury.
void CSpecification::FillOccupantInjuryTable()
{
    if (const auto test = GetBioTest())
        FillListTable(test->GetOccupantInjuries(), kInjuryTable);
}

// The measurements form one record per test, so they are shown like the occupant and not as a
// list.
void CSpecification::FillAnthropometricTable()
{
    if (const auto test = GetBioTest())
        FillRecordTable(test->GetAnthropometric(), kAnthropometricTable);
}

// Shows the bands themselves; their gauges are a list of their own, filled by
// FillChestBandGaugeTable.
void CSpecification::FillChestBandOccupantTable()
{
    if (const auto test = GetBioTest())
        FillListTable(test->GetChestBandOccupants(), kChestBandTable);
}

// Takes the gauges from the test directly and not band by band, so it does not depend on the band
// table having been filled.
void CSpecification::FillChestBandGaugeTable()
{
    if (const auto test = GetBioTest())
        FillListTable(test->GetChestBandGauges(), kGaugeTable);
}

// Follows the list path with one column pair per rib record, and leaves the grid alone when there
// is no test.
void CSpecification::FillRibBendingTable()
{
    if (const auto test = GetBioTest())
        FillListTable(test->GetRibBendings(), kRibTable);
}

} // namespace yqres
