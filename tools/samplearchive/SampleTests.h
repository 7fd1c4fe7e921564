// The tests of the sample archive before they are written: records from column tables, channels from plans.
#pragma once

#include "tools/samplearchive/SampleArchive.h"
#include "tools/samplearchive/SampleChannels.h"
#include "yq/model/Column.h"

#include <ctime>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace yq::tools {

using Fields = std::initializer_list<std::pair<std::string_view, ColumnValue>>;

// A record of the test (public, where records have a security) with the columns given by code.
template <class R>
std::shared_ptr<R> Record(int testNumber, Fields fields)
{
    auto record = std::make_shared<R>();
    record->SetTestNumber(testNumber);
    if constexpr (requires { record->SetSECURITY("PUBLIC"); })
        record->SetSECURITY("PUBLIC");
    for (const auto& [code, value] : fields)
        GetColumn<R>(code).Set(*record, value);
    return record;
}

inline std::tm Date(int day, int month, int year)
{
    std::tm date{};
    date.tm_mday = day;
    date.tm_mon = month - 1;
    date.tm_year = year - 1900;
    return date;
}

// The grid of every channel of the archive: 10 ms before time zero to 200 ms after, at 10 kHz.
inline constexpr SGrid kGrid{-100, 1999, 100.0};

// Where a dummy sits and how its channels are placed: the struck side (0 for
// a frontal test, 1 left, -1 right) and a delay of its pulses.
struct SSeat {
    const SDummy* dummy;
    const char* location;  // OCCLOC and SENLOC
    const char* locationd;
    double delay;
};

// The instrumentation columns that the three databases share, of one channel
// of the plan, and its samples appended to the test's channels.
template <class R>
std::shared_ptr<R> Channel(SSampleTest& test, const SChannelPlan& plan, int side, double delay, double factor);

// The two letters and the word of the struck side put in for the '*' of a code.
std::string Sided(const char* text, int side);

SSampleTest VehicleTest(int number);
SSampleTest FrontalVehicleTest(int number, int channelCount);
SSampleTest RearImpactVehicleTest(int number, int loadCells);
SSampleTest BarrierVehicleTest(int number);
SSampleTest GridBarrierVehicleTest(int number, int rows, int columns, const char* performer);
SSampleTest FaultSeededVehicleTest(int number);
SSampleTest BioTest();
SSampleTest ComTest();
SSampleTest RoofTest();

// Sets HIC (36 ms), T1, T2 and CLIP3M of every occupant of a vehicle test from
// its head and chest accelerometers, computed by the criteria as a reader of
// the written channels would; an occupant without all three axes of one keeps
// 0 there. Every vehicle test of the archive is built with them.
void FillInjuryValues(SSampleTest& sample);

} // namespace yq::tools
