// Synthetic tests of the three test databases, built from the records' column lists.
#include "tools/sampledb/SampleRecords.h"

#include <stdexcept>

namespace yq::tools {

namespace {

// Track and media of a test, the media items numbered 1 up.
template <class T>
void AddTrackAndMedia(T& test, int tstno, const std::string& status)
{
    // SampleRecord looks the fixed codes up column by column, so a code the record type lacks is
    // ignored without an error. The columns not fixed here take numbers from the seed: 100, 101
    // and on for seed 1, 200 and on for seed 2.
    test.SetTrack(SampleRecord<CTrack>(1, {{"TSTNO", tstno}, {"STATUS", status}}));
    test.SetPhotos({SampleRecord<CPhotos>(1, {{"PHOTOTSTNO", tstno}, {"PHOTONO", 1}}),
                    SampleRecord<CPhotos>(2, {{"PHOTOTSTNO", tstno}, {"PHOTONO", 2}})});
    test.SetReports({SampleRecord<CReports>(1, {{"REPTTSTNO", tstno}, {"REPNO", 1}})});
    test.SetVideos({SampleRecord<CVideos>(1, {{"VIDEOTSTNO", tstno}, {"CAMNO", 1}}),
                    SampleRecord<CVideos>(2, {{"VIDEOTSTNO", tstno}, {"CAMNO", 2}, {"VSCFACTOR", 3.0}})});
}

void CheckChannels(int channels)
{
    // Zero is allowed and leaves the test without instrumentation records; the callers check
    // before they build anything.
    if (channels < 0 || channels > 999)
        throw std::invalid_argument("A sample test has 0 to 999 channels, not " + std::to_string(channels) + ".");
}

} // namespace

std::tm SampleDate(int n)
{
    // Each field is a remainder that stays in its range for n from 0 up, and the day ends at 28 so
    // that it exists in every month. For example, n = 105 gives 2005-10-22 09:45:15.
    std::tm d{};
    d.tm_year = 90 + n % 30;
    d.tm_mon = n % 12;
    d.tm_mday = n % 28 + 1;
    d.tm_hour = n % 24;
    d.tm_min = n % 60;
    d.tm_sec = (n * 7) % 60;
    return d;
}

ColumnValue SampleValue(EColumnType type, const std::string& code, int n)
{
    // With n = 203 a text column TITLE gets "TITLE-203", an integer 203 and a double 203.25. The
    // date case only leaves the switch, so that the function ends in a return on every path.
    switch (type) {
    case EColumnType::Text: return code == "SECURITY" ? std::string("PUBLIC") : code + "-" + std::to_string(n);
    case EColumnType::Int: return n;
    case EColumnType::Double: return n + 0.25;
    case EColumnType::Date: break;
    }
    return SampleDate(n);
}

CVehicleTest SampleVehicleTest(int tstno, const std::string& status, int channels)
{
    using namespace yq::veh;
    CheckChannels(channels);
    CVehicleTest test;
    AddTrackAndMedia(test, tstno, status);
    test.SetTest(SampleRecord<CTest>(1, {{"TSTNO", tstno}}));
    test.SetBarrier(SampleRecord<CBarrier>(1, {{"TSTNO", tstno}}));
    // Occupants, restraints and intrusions all belong to vehicle 1, while vehicle 2 has none.
    // Occupant i and restraint i share the location "01" or "02", which ties them together.
    for (int i = 1; i <= 2; ++i) {
        const std::string location = "0" + std::to_string(i);
        test.AddVehicle(SampleRecord<CVehicle>(i, {{"TSTNO", tstno}, {"VEHNO", i}}));
        test.AddOccupant(SampleRecord<yq::veh::COccupant>(i, {{"TSTNO", tstno}, {"VEHNO", 1}, {"OCCLOC", location}}));
        test.AddRestraint(
            SampleRecord<CRestraint>(i, {{"TSTNO", tstno}, {"VEHNO", 1}, {"OCCLOC", location}, {"RSTNO", i}}));
        test.GetIntrusions().push_back(SampleRecord<CIntrusion>(i, {{"TSTNO", tstno}, {"VEHNO", 1}, {"IPNO", i}}));
    }
    // The curve number is also the seed, so curve 3 takes its free columns from 300 up and differs
    // from its neighbours.
    for (int curve = 1; curve <= channels; ++curve)
        test.AddInstrumentation(
            SampleRecord<yq::veh::CInstrumentation>(curve, {{"TSTNO", tstno}, {"CURNO", curve}, {"SCFCTR", 1.5}}));
    return test;
}

CBioTest SampleBioTest(int tstno, const std::string& status, int channels)
{
    using namespace yq::bio;
    CheckChannels(channels);
    CBioTest test;
    AddTrackAndMedia(test, tstno, status);
    test.SetTest(SampleRecord<CTest>(1, {{"TSTNO", tstno}}));
    test.SetAnthropometric(SampleRecord<CAnthropometric>(1, {{"TSTNO", tstno}}));
    test.SetBiologicalOccupant(SampleRecord<CBiologicalOccupant>(1, {{"TSTNO", tstno}}));
    test.SetDummyOccupant(SampleRecord<CDummyOccupant>(1, {{"TSTNO", tstno}}));
    for (int i = 1; i <= 2; ++i) {
        test.AddChestBandOccupant(SampleRecord<CChestBandOccupant>(i, {{"TSTNO", tstno}, {"BANDNO", i}}));
        // Both gauges sit on band 1, and gauge i names curve i; the loop below makes both curves
        // when there are at least two channels.
        test.AddChestBandGauge(
            SampleRecord<CChestBandGauge>(i, {{"TSTNO", tstno}, {"BANDNO", 1}, {"GAGENO", i}, {"CURNO", i}}));
        test.AddOccupantInjury(SampleRecord<COccupantInjury>(i, {{"TSTNO", tstno}, {"INJNO", i}}));
        test.AddRestraint(SampleRecord<CRestraint>(i, {{"TSTNO", tstno}, {"RSTNO", i}}));
        test.AddRibBending(SampleRecord<CRibBending>(i, {{"TSTNO", tstno}, {"RIBNO", i}}));
    }
    for (int curve = 1; curve <= channels; ++curve)
        test.AddInstrumentation(SampleRecord<yq::bio::CInstrumentation>(curve, {{"TSTNO", tstno}, {"CURNO", curve}}));
    return test;
}

CComTest SampleComTest(int tstno, const std::string& status, int channels)
{
    using namespace yq::com;
    CheckChannels(channels);
    CComTest test;
    AddTrackAndMedia(test, tstno, status);
    test.SetTest(SampleRecord<CTest>(1, {{"TSTNO", tstno}}));
    for (int i = 1; i <= 2; ++i) {
        test.AddVehicle(SampleRecord<CVehicle>(i, {{"TSTNO", tstno}, {"VEHNO", i}}));
        // The keys form a chain: both components belong to vehicle 1, and both configurations to
        // its component 1.
        test.AddComponent(SampleRecord<CComponent>(i, {{"TSTNO", tstno}, {"VEHNO", 1}, {"CMPNO", i}}));
        test.AddConfiguration(
            SampleRecord<CConfiguration>(i, {{"TSTNO", tstno}, {"VEHNO", 1}, {"CMPNO", 1}, {"CNFNO", i}}));
    }
    for (int curve = 1; curve <= channels; ++curve)
        test.AddInstrumentation(
            SampleRecord<yq::com::CInstrumentation>(curve, {{"TSTNO", tstno}, {"VEHNO", 1}, {"CURNO", curve}}));
    test.SetRollover(SampleRecord<CRollover>(1, {{"TSTNO", tstno}, {"VEHNO", 1}}));
    return test;
}

} // namespace yq::tools
