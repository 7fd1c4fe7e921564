// The record and media buttons of the three databases.
#include "yqres/specification/SpecificationButtons.h"

#include "yqres/specification/Resource.h"

namespace yqres {

namespace {

// The three test classes share these getter names, so one template serves each of them, and a
// button table names the instance for its type, such as HoldsTrack<Bio>. A track or a test is a
// single record, and a null pointer means that it is missing.
template <class T>
bool HoldsTrack(const T& test)
{
    return test.GetTrack() != nullptr;
}
template <class T>
bool HoldsTest(const T& test)
{
    return test.GetTest() != nullptr;
}
// Instrumentation and the media are lists, so an empty list is what disables their button.
template <class T>
bool HoldsInstrumentation(const T& test)
{
    return !test.GetInstrumentationList().empty();
}
template <class T>
bool HoldsPhotos(const T& test)
{
    return !test.GetPhotos().empty();
}
template <class T>
bool HoldsReports(const T& test)
{
    return !test.GetReports().empty();
}
template <class T>
bool HoldsVideos(const T& test)
{
    return !test.GetVideos().empty();
}

using Bio = yq::CBioTest;
using Com = yq::CComTest;
using Veh = yq::CVehicleTest;

} // namespace

// Each row joins a button's id and tooltip with a function that tells whether a test has the data
// and the method that fills the table. Display uses the function to enable the button, and
// RefreshTables calls the method when the button is checked. A last value of true marks a
// three-column table; rows without it leave the flag out. A new record table needs a row here to
// be enabled, given a tooltip and filled.
std::span<const SRecordButton<Bio>> BiomechanicsButtons()
{
    // The array is static because the returned span merely points to it and must stay valid after
    // the call. It is set up once, on the first call.
    static const SRecordButton<Bio> kButtons[] = {
        {IDC_BIO_TRACK, "Biomenechanics Track Specification", HoldsTrack<Bio>, &CSpecification::FillTrackTableA},
        {IDC_BIO_TEST, "Biomenechanics Test Specification", HoldsTest<Bio>, &CSpecification::FillTestTableA},
        {IDC_BIO_ANTHROPOMETRIC, "Biomenechanics Anthropometric Specification",
         [](const Bio& t) { return t.GetAnthropometric() != nullptr; }, &CSpecification::FillAnthropometricTable},
        {IDC_BIO_BIOLOGICAL_OCCUPANT, "Biomenechanics Biological Occupant Specification",
         [](const Bio& t) { return t.GetBiologicalOccupant() != nullptr; }, &CSpecification::FillBiologicalOccupantTable},
        {IDC_BIO_GAUGE, "Biomenechanics Chest Band Gauge Specification",
         [](const Bio& t) { return !t.GetChestBandGauges().empty(); }, &CSpecification::FillChestBandGaugeTable},
        {IDC_BIO_CHEST_BAND, "Biomenechanics Chest Band Occupant Specification",
         [](const Bio& t) { return !t.GetChestBandOccupants().empty(); }, &CSpecification::FillChestBandOccupantTable},
        {IDC_BIO_DUMMY_OCCUPANT, "Biomenechanics Dummy Occupant Specification",
         [](const Bio& t) { return t.GetDummyOccupant() != nullptr; }, &CSpecification::FillDummyOccupantTable},
        {IDC_BIO_INSTRUMENTATION, "Biomenechanics Instrumentation Specification", HoldsInstrumentation<Bio>, &CSpecification::FillInstrumentationTableA},
        {IDC_BIO_INJURY, "Biomenechanics Occupant Injury Specification",
         [](const Bio& t) { return !t.GetOccupantInjuries().empty(); }, &CSpecification::FillOccupantInjuryTable},
        {IDC_BIO_RESTRAINT, "Biomenechanics Restraint Specification",
         [](const Bio& t) { return !t.GetRestraints().empty(); }, &CSpecification::FillRestraintTableA},
        {IDC_BIO_RIB, "Biomenechanics Rib Bending Specification",
         [](const Bio& t) { return !t.GetRibBendings().empty(); }, &CSpecification::FillRibBendingTable},
        {IDC_MEDIA_PHOTOS, "Biomenechanics Photos Specification", HoldsPhotos<Bio>, &CSpecification::FillPhotoTableA, true},
        {IDC_MEDIA_REPORTS, "Biomenechanics Report Specification", HoldsReports<Bio>, &CSpecification::FillReportTableA, true},
        {IDC_MEDIA_VIDEOS, "Biomenechanics Videos Specification", HoldsVideos<Bio>, &CSpecification::FillVideoTableA, true},
    };
    return kButtons;
}

// The media ids are the same as in the other two tables, but tooltip, data test and fill method
// are the component ones. This lets one set of media buttons serve all databases, with the kind
// choosing which table is consulted.
std::span<const SRecordButton<Com>> ComponentButtons()
{
    // The flag is set on the media rows alone. RefreshComponent does not read it but asks whether
    // a media button is checked, so setting it on a record row here would not change that table's
    // columns. The same holds for the biomechanics table.
    static const SRecordButton<Com> kButtons[] = {
        {IDC_COM_TRACK, "Component Track Specification", HoldsTrack<Com>, &CSpecification::FillTrackTableB},
        {IDC_COM_TEST, "Component Test Specification", HoldsTest<Com>, &CSpecification::FillTestTableB},
        {IDC_COM_COMPONENT, "Component Component Specification",
         [](const Com& t) { return !t.GetComponents().empty(); }, &CSpecification::FillComponentTable},
        {IDC_COM_CONFIGURATION, "Component Configuration Specification",
         [](const Com& t) { return !t.GetConfigurations().empty(); }, &CSpecification::FillConfigurationTable},
        {IDC_COM_INSTRUMENTATION, "Component Instrumentation Specification", HoldsInstrumentation<Com>, &CSpecification::FillInstrumentationTableB},
        {IDC_COM_VEHICLE, "Component Vehicle Specification", [](const Com& t) { return !t.GetVehicles().empty(); },
         &CSpecification::FillComVehicleTable},
        {IDC_MEDIA_PHOTOS, "Component Photos Specification", HoldsPhotos<Com>, &CSpecification::FillPhotoTableB, true},
        {IDC_MEDIA_REPORTS, "Component Report Specification", HoldsReports<Com>, &CSpecification::FillReportTableB, true},
        {IDC_MEDIA_VIDEOS, "Component Videos Specification", HoldsVideos<Com>, &CSpecification::FillVideoTableB, true},
    };
    return kButtons;
}

// This table is also the fallback for an unknown kind in DisplayTest and GetCheckedButton.
std::span<const SRecordButton<Veh>> VehicleButtons()
{
    // Intrusion is the one record row with the three-column flag. RefreshVehicle therefore reads
    // the flag of the checked row, and every vehicle row must carry the right value: without it a
    // table starts with four columns.
    static const SRecordButton<Veh> kButtons[] = {
        {IDC_VEH_TRACK, "Vehicle Track Specification", HoldsTrack<Veh>, &CSpecification::FillTrackTableC},
        {IDC_VEH_TEST, "Vehicle Test Specification", HoldsTest<Veh>, &CSpecification::FillTestTableC},
        {IDC_VEH_BARRIER, "Vehicle Barrier Specification", [](const Veh& t) { return t.GetBarrier() != nullptr; },
         &CSpecification::FillBarrierTable},
        {IDC_VEH_INSTRUMENTATION, "Vehicle Instrumentation Specification", HoldsInstrumentation<Veh>, &CSpecification::FillInstrumentationTableC},
        {IDC_VEH_INTRUSION, "Vehicle Intrusion Specification", [](const Veh& t) { return !t.GetIntrusions().empty(); },
         &CSpecification::FillIntrusionTable, true},
        {IDC_VEH_OCCUPANT, "Vehicle Occupant Specification", [](const Veh& t) { return !t.GetOccupants().empty(); },
         &CSpecification::FillOccupantTable},
        {IDC_VEH_RESTRAINTS, "Vehicle Restraint Specification",
         [](const Veh& t) { return !t.GetRestraints().empty(); }, &CSpecification::FillRestraintTableC},
        {IDC_VEH_VEHICLE, "Vehicle Vehicle Specification", [](const Veh& t) { return !t.GetVehicles().empty(); },
         &CSpecification::FillVehicleTable},
        {IDC_MEDIA_PHOTOS, "Vehicle Photos Specification", HoldsPhotos<Veh>, &CSpecification::FillPhotoTableC, true},
        {IDC_MEDIA_REPORTS, "Vehicle Report Specification", HoldsReports<Veh>, &CSpecification::FillReportTableC, true},
        {IDC_MEDIA_VIDEOS, "Vehicle Videos Specification", HoldsVideos<Veh>, &CSpecification::FillVideoTableC, true},
    };
    return kButtons;
}

// Tells the shared media buttons from those of a single database. GroupControls uses it to leave
// them out, the constructor to give them the common Refresh handler, and RefreshTables to choose
// the column set. A media id missing here would count as a record button of each group: it would
// be moved with the groups and get a handler tied to one database.
std::span<const int> MediaButtons()
{
    // The order differs from that of the button tables, which does no harm because the ids are
    // just searched or visited one by one. Each id here also has a row in all three tables.
    static const int kButtons[] = {IDC_MEDIA_REPORTS, IDC_MEDIA_PHOTOS, IDC_MEDIA_VIDEOS};
    return kButtons;
}

} // namespace yqres
