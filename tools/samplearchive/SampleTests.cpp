// The channel records and samples that the sample archive's three databases share.
#include "tools/samplearchive/SampleTests.h"

#include "yq/model/bio/Instrumentation.h"
#include "yq/model/com/Instrumentation.h"
#include "yq/model/veh/Instrumentation.h"

#include <string>

namespace yq::tools {

namespace {

// A type that is not listed falls through to the displacement transducer, so a new sensor type
// needs its own line here.
const char* SensorTypeText(std::string_view type)
{
    if (type == "AC")
        return "ACCELEROMETER";
    if (type == "AV")
        return "ANGULAR RATE SENSOR";
    if (type == "LC")
        return "LOAD CELL";
    if (type == "RE")
        return "RIB EYE";
    if (type == "AD")
        return "ANGULAR DISPLACEMENT SENSOR";
    return "DISPLACEMENT TRANSDUCER";
}

// The second letter of the axis picks the frame: "XG" gives "X - GLOBAL", while "XL" and a bare
// "X" both give "X - LOCAL".
std::string AxisText(const std::string& axis)
{
    return axis.substr(0, 1) + (axis.size() > 1 && axis[1] == 'G' ? " - GLOBAL" : " - LOCAL");
}

} // namespace

// A text without a star comes back unchanged, and side 0 takes the left word like side 1. One star
// is replaced, the first.
std::string Sided(const char* text, int side)
{
    std::string sided = text;
    const std::size_t star = sided.find('*');
    if (star == std::string::npos)
        return sided;
    // A code has the letter, a description the word.
    const bool code = sided.find(' ') == std::string::npos;
    // The space decides between letter and word, so a starred description must have more than one
    // word.
    const char* left = code ? "L" : "LEFT";
    const char* right = code ? "R" : "RIGHT";
    return sided.replace(star, 1, side < 0 ? right : left);
}

template <class R>
std::shared_ptr<R> Channel(SSampleTest& test, const SChannelPlan& plan, int side, double delay, double factor)
{
    const SUnits& units = UnitsOf(plan.units);
    // Taken before the samples are appended, so curve n lies at index n - 1 of test.channels,
    // which is where FillInjuryValues looks it up.
    const int curveNumber = static_cast<int>(test.channels.size()) + 1;
    const std::string axis = plan.axis;
    // Lateral channels of the right side read with the opposite sign: a struck
    // right side compresses towards negative Y, rib-eye deflections included.
    const bool mirrored = side < 0 && axis[0] == 'Y';
    SPulse pulse;
    pulse.lobes = {plan.lobes[0], plan.lobes[1], SLobe{}};
    pulse.ringingShare = units.ringingShare;
    pulse.noise = units.noise;
    pulse.step = units.step;
    // Mirroring is a negative factor: a Y lobe of peak 40 on the right side becomes -40, with its
    // timing unchanged.
    pulse = Shifted(pulse, delay, mirrored ? -factor : factor);

    SSampleChannel channel;
    channel.curveNumber = curveNumber;
    // Test 101 has the seeds 101001, 101002 and so on. Seeds of different tests stay apart as long
    // as a test has at most 999 curves.
    channel.y = SamplePulse(pulse, kGrid, static_cast<std::uint64_t>(test.testNumber) * 1000 + curveNumber);
    for (int k = 0; k < kGrid.Count(); ++k)
        channel.x.push_back(kGrid.Time(k));
    test.channels.push_back(std::move(channel));

    // Held as a string so that the comparison with "CM" below compares the text and not two
    // pointers.
    const std::string dastat = plan.dastat;
    auto record = Record<R>(test.testNumber,
                            {{"SENTYP", plan.sentyp}, {"SENTYPD", SensorTypeText(plan.sentyp)},
                             {"SENATT", Sided(plan.senatt, side)}, {"SENATTD", Sided(plan.senattd, side)},
                             {"AXIS", axis}, {"AXISD", AxisText(axis)},
                             {"XUNITS", "SEC"}, {"XUNITSD", "SECONDS"},
                             {"YUNITS", units.code}, {"YUNITSD", units.description},
                             {"PREFIL", units.prefilter}, {"INSMAN", "ZR INSTRUMENTS"}, {"CALDAT", Date(9, 1, 2023)},
                             {"INSRAT", units.rating}, {"CHLMAX", units.rating},
                             {"NFP", kGrid.first}, {"NLP", kGrid.last}, {"DELT", kGrid.deltMicroseconds},
                             {"DASTAT", dastat}, {"DASTATD", dastat == "CM" ? "COMPUTED" : "AS MEASURED"},
                             {"SCFCTR", 1.0}, {"CHSTAT", "P"}, {"CHSTATD", "PRIMARY"},
                             {"XTYPE", "TIME"}, {"YTYPE", units.yType}});
    record->SetCURNO(curveNumber);
    return record;
}

// The template's body is in this source file, so each database's record type must be instantiated
// here or its callers do not link.
template std::shared_ptr<veh::CInstrumentation> Channel<veh::CInstrumentation>(SSampleTest&, const SChannelPlan&, int,
                                                                               double, double);
template std::shared_ptr<bio::CInstrumentation> Channel<bio::CInstrumentation>(SSampleTest&, const SChannelPlan&, int,
                                                                               double, double);
template std::shared_ptr<com::CInstrumentation> Channel<com::CInstrumentation>(SSampleTest&, const SChannelPlan&, int,
                                                                               double, double);

} // namespace yq::tools
