// The vehicle tests of the sample archive: one frontal and two side impacts, their records and channels.
#include "tools/samplearchive/SampleTests.h"

#include "yq/model/CurveNumber.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace yq::tools {

namespace {

// The VIN of sample test n with its check digit in the ninth place (49 CFR
// 565: transliterated characters weighted 8 7 6 5 4 3 2 10 0 9 8 7 6 5 4 3 2,
// the sum modulo 11, 10 written X); the tenth character N is the model year 2022.
std::string SampleVin(int n)
{
    // Eleven fixed characters and a six-digit serial make the 17 places; the 0 in the ninth place
    // holds room for the check digit.
    std::string vin = "ZRA4S1220NS" + std::to_string(100000 + n);
    // I, O and Q do not occur in a VIN. The values below run parallel to these letters, so the two
    // must be changed together.
    static constexpr std::string_view kLetters = "ABCDEFGHJKLMNPRSTUVWXYZ";
    static constexpr int kValues[] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 7, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr int kWeights[] = {8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (std::size_t i = 0; i < vin.size(); ++i) {
        const char c = vin[i];
        const std::size_t letter = kLetters.find(c);
        const int value = c >= '0' && c <= '9' ? c - '0' : letter != std::string_view::npos ? kValues[letter] : 0;
        // The ninth place has weight 0, so the digit that stands there for now does not influence
        // the sum.
        sum += value * kWeights[i];
    }
    // For n = 101 the sum is 270, and 270 modulo 11 is 6, which gives ZRA4S1226NS100101.
    vin[8] = sum % 11 == 10 ? 'X' : static_cast<char>('0' + sum % 11);
    return vin;
}

// What Build needs to make one test. The plan owns its list of seats but merely points at its
// texts, dummies and channels, so these must outlive it. Plan fills it by position, so a new
// member belongs at the end, with a default.
struct SVehiclePlan {
    int number;
    const char* description;
    int side; // 0 frontal, 1 left struck, -1 right struck
    int impactAngle;
    double speed;
    const char* title;
    const char* configuration;
    const char* configurationd;
    const char* barrierShape;
    const char* barrierShaped;
    std::vector<SSeat> seats;
    std::span<const SChannelPlan> vehicleChannels;
    // These channels come after all others in a test; an empty span adds none.
    std::span<const SChannelPlan> barrierChannels{};
    const char* performer{"ZRV"};
    const char* performerd{"ZORVA TEST CENTRE"};
    const char* testType{"NCA"};
    const char* testTyped{"NEW CAR ASSESSMENT"};
    // False leaves out the barrier record; the channels are not affected.
    bool barrier{true};
};

// The cells of a load-cell barrier, named by the function of (row, column)
// with row 0 the top row; the middle rows and columns carry most of the force.
struct SBarrierPlan {
    int rows;
    int columns;
    std::function<std::string(int row, int column)> name;
    // Adds a second channel of the same name for each cell, a moment about Y, after all the force
    // channels.
    bool yMoments;
};

// Lists the cells row by row from the top, forces first. Each call adds its names to the static
// list, so callers keep the result instead of asking again for the same barrier.
std::vector<SChannelPlan> BarrierChannels(const SBarrierPlan& barrier)
{
    // The plans point at their names, which live as long as the program.
    static std::vector<std::unique_ptr<std::string>> names;
    std::vector<SChannelPlan> plans;
    for (const bool moment : {false, true}) {
        if (moment && !barrier.yMoments)
            break;
        for (int row = 0; row < barrier.rows; ++row) {
            for (int column = 0; column < barrier.columns; ++column) {
                // The factor falls from the centre outwards. Of four rows the outer two get 1 -
                // 1.5 / 4 = 0.625 and the inner two 0.875; the 0.5 keeps the centre between two
                // rows when their number is even.
                const double middleRow = 1.0 - std::abs(row - (barrier.rows - 1) * 0.5) / barrier.rows;
                const double middleColumn = 1.0 - std::abs(column - (barrier.columns - 1) * 0.5) / barrier.columns;
                // Spreads the starts of the cells over 0 to 1.6 ms along the diagonals: row 1,
                // column 2 starts 1.2 ms late.
                const double delay = 0.0004 * ((row + column) % 5);
                // Every name has its own allocation because a short string keeps its characters
                // inside the object, and growing the vector would move them away from under the
                // plans.
                names.push_back(std::make_unique<std::string>(barrier.name(row, column)));
                const char* name = names.back()->c_str();
                // On a 4 x 9 barrier the corner cell peaks at 4000 + 26000 x 0.625 x 0.556, about
                // 13030 N, and the middle cell of row 1 at 26750 N. The second force lobe, a small
                // rebound, starts where the first ends, at 77 ms plus the delay. Moments have one
                // lobe, +350 in the upper half of the rows and -350 in the rest.
                if (!moment)
                    plans.push_back({name, "BARRIER LOAD CELL", "LC", "XG", EUnits::Newtons,
                                     {{{0.002 + delay, 0.075, 4000.0 + 26000.0 * middleRow * middleColumn},
                                       {0.077 + delay, 0.020, -600.0}}}});
                else
                    plans.push_back({name, "BARRIER LOAD CELL", "LC", "YL", EUnits::NewtonMeters,
                                     {{{0.002 + delay, 0.075, (row < barrier.rows / 2 ? 1.0 : -1.0) * 350.0}}}});
            }
        }
    }
    return plans;
}

// Gives the plan by value, so the builders further down can take one, change a few members and
// leave the table as it is.
SVehiclePlan Plan(int number)
{
    switch (number) {
    // The barrier, rear-impact, many-channel and 208 tests all start from this plan, so a change
    // here reaches them too.
    case 101:
        return {101, "frontal into a rigid wall at 56 km/h", 0, 0, 56.0, "NEW CAR ASSESSMENT - FULL FRONTAL",
                "VTB", "VEHICLE INTO BARRIER", "FLB", "FLAT BARRIER",
                {{&HybridIII50thMale(), "01", "LEFT FRONT SEAT", 0.0},
                 {&HybridIII5thFemale(), "03", "RIGHT FRONT SEAT", 0.004},
                 {&HybridIII10YearOld(), "04", "LEFT REAR SEAT", 0.006}},
                FrontalVehicleChannels()};
    // Side 1 means the car stands still: its own speed is written as 0 and the 50 km/h appear as
    // the closing speed. Test 501 starts from this plan.
    case 102:
        return {102, "left side struck by a moving barrier at 50 km/h", 1, 270, 50.0,
                "NEW CAR ASSESSMENT - SIDE BARRIER", "ITV", "IMPACTOR INTO VEHICLE", "MDB", "MOVING DEFORMABLE BARRIER",
                {{&Es2(), "01", "LEFT FRONT SEAT", 0.0}, {&SidIIs5thFemale(), "04", "LEFT REAR SEAT", 0.006}},
                SideVehicleChannels()};
    // Side -1 turns each '*' into the right-hand letter or word and mirrors the Y lobes. The car
    // itself moves here, so it keeps its speed.
    case 103:
        return {103, "right side against a rigid pole at 32 km/h", -1, 90, 32.0, "NEW CAR ASSESSMENT - SIDE POLE",
                "VTP", "VEHICLE INTO POLE", "POL", "POLE",
                {{&WorldSid50thMale(), "03", "RIGHT FRONT SEAT", 0.0},
                 {&SidIIs5thFemale(), "06", "RIGHT REAR SEAT", 0.008}},
                SideVehicleChannels()};
    // The same impact and vehicle channels as 101, with two occupants and no rear seat.
    case 104:
        return {104, "frontal into a rigid wall at 56 km/h with THOR dummies", 0, 0, 56.0,
                "NEW CAR ASSESSMENT - FULL FRONTAL THOR", "VTB", "VEHICLE INTO BARRIER", "FLB", "FLAT BARRIER",
                {{&Thor50thMale(), "01", "LEFT FRONT SEAT", 0.0}, {&Thor5thFemale(), "03", "RIGHT FRONT SEAT", 0.004}},
                FrontalVehicleChannels()};
    case 105:
        return {105, "frontal into a rigid wall at 56 km/h, the driver's left ankle measured", 0, 0, 56.0,
                "NEW CAR ASSESSMENT - FULL FRONTAL", "VTB", "VEHICLE INTO BARRIER", "FLB", "FLAT BARRIER",
                {{&HybridIII50thMaleLeftAnkle(), "01", "LEFT FRONT SEAT", 0.0}}, FrontalVehicleChannels()};
    case 106:
        return {106, "frontal into a rigid wall at 56 km/h with a belted 10-year-old child in the front seat", 0, 0,
                56.0, "CHILD RESTRAINT - FULL FRONTAL", "VTB", "VEHICLE INTO BARRIER", "FLB", "FLAT BARRIER",
                {{&HybridIII10YearOld(), "01", "LEFT FRONT SEAT", 0.0}}, FrontalVehicleChannels()};
    // Tests 106, 107 and 108 have the same seat, impact and vehicle channels, so that apart from
    // number and description they differ by their dummy alone.
    case 107:
        return {107, "test 106 with a Hybrid III 50th male carrying the lumbar and iliac load cells", 0, 0, 56.0,
                "CHILD RESTRAINT - FULL FRONTAL", "VTB", "VEHICLE INTO BARRIER", "FLB", "FLAT BARRIER",
                {{&HybridIII50thMaleLumbarPelvis(), "01", "LEFT FRONT SEAT", 0.0}}, FrontalVehicleChannels()};
    case 108:
        return {108, "test 106 without the right upper iliac load cell", 0, 0, 56.0, "CHILD RESTRAINT - FULL FRONTAL",
                "VTB", "VEHICLE INTO BARRIER", "FLB", "FLAT BARRIER",
                {{&HybridIII10YearOldWithoutPvru(), "01", "LEFT FRONT SEAT", 0.0}}, FrontalVehicleChannels()};
    // The public builders that pass a number on, such as VehicleTest, rely on this to reject an
    // unknown one.
    default:
        throw std::invalid_argument("The sample archive has no vehicle test " + std::to_string(number) + ".");
    }
}

// The toe pan of a frontal test measured before and after it, mm: a grid of
// five rows of four points (IPNO 4 x row + column, row 0 the highest), the
// brake pedal (21) and the instrument panel left and right (22, 23), on the
// driver's (D) and the passenger's (P) side of vehicles 1 and 2. Each point
// moves rearwards and up by its intrusion (0.8 of it in X, 0.6 in Z), so that
// its resultant is the intrusion; the passenger's side moves half as far and
// vehicle 2 a quarter.
CTestType::List<veh::CIntrusion> ToePanIntrusions(int number)
{
    // Intrusions in mm by row and column. Inside this function the name hides the sampling grid
    // kGrid of the header.
    static const double kGrid[5][4] = {
        {40, 60, 80, 100}, {80, 165, 240, 320}, {60, 120, 180, 200}, {30, 70, 110, 130}, {10, 30, 50, 60}};
    struct SPoint {
        int ipno;
        double x, y, z, intrusion;
    };
    std::vector<SPoint> points;
    // Row 1, column 2 gives IPNO 6 at X 2035, Y -470 and Z 295 with an intrusion of 165.
    for (int row = 0; row < 5; ++row)
        for (int column = 1; column <= 4; ++column)
            points.push_back({4 * row + column, 2000.0 + 35.0 * row, -560.0 + 90.0 * (column - 1),
                              350.0 - 55.0 * row, kGrid[row][column - 1]});
    points.push_back({21, 1950.0, -400.0, 300.0, 120.0});
    points.push_back({22, 1700.0, -600.0, 700.0, 40.0});
    points.push_back({23, 1700.0, -250.0, 700.0, 125.0});
    CTestType::List<veh::CIntrusion> list;
    // The 23 points are written for both sides of both vehicles, 92 records in all; VEHNO, IPLOC
    // and IPNO together tell them apart.
    for (const int vehicle : {1, 2}) {
        for (const char* side : {"D", "P"}) {
            const bool driver = side[0] == 'D';
            // For IPNO 8, with 320 mm, the shares give 320 and 160 mm on vehicle 1 and 80 and 40
            // mm on vehicle 2.
            const double share = (driver ? 1.0 : 0.5) * (vehicle == 1 ? 1.0 : 0.25);
            for (const SPoint& p : points) {
                // The points are laid out for the driver's side, at negative Y; the passenger's
                // are their mirror image.
                const double y = driver ? p.y : -p.y;
                // With d = 320 at IPNO 8, X goes from 2035 to 1779 and Z from 295 to 487: 256 and
                // 192 mm, whose resultant is 320 again.
                const double d = p.intrusion * share;
                list.push_back(Record<veh::CIntrusion>(
                    number, {{"VEHNO", vehicle}, {"IPNO", p.ipno}, {"IPLOC", side},
                             {"IPLOCD", driver ? "DRIVER" : "PASSENGER"}, {"IPCOM", "STR"},
                             {"IPCOMD", "STRUCTURE"}, {"BIX", p.x}, {"BIY", y}, {"BIZ", p.z},
                             {"AIX", p.x - 0.8 * d}, {"AIY", y}, {"AIZ", p.z + 0.6 * d},
                             {"TSTREF", "ZR-23-" + std::to_string(number)}}));
            }
        }
    }
    return list;
}

// Door and pillar points of a side test measured before and after it, mm.
CTestType::List<veh::CIntrusion> SideIntrusions(int number, int side)
{
    struct SPoint {
        const char* location;
        const char* locationd;
        double x, y, z, dx, dy;
    };
    // Written for the left side: Y is negative there, and a positive dy moves the point inwards,
    // towards the middle of the car.
    static const SPoint kSide[] = {
        {"BPU", "B-PILLAR UPPER", 2650.0, -780.0, 1050.0, 4.0, 118.0},
        {"BPM", "B-PILLAR MIDDLE", 2655.0, -800.0, 760.0, 6.0, 164.0},
        {"BPL", "B-PILLAR LOWER", 2660.0, -815.0, 430.0, 5.0, 142.0},
        {"FDR", "FRONT DOOR REAR EDGE", 2600.0, -810.0, 600.0, 3.0, 171.0},
        {"SIL", "SILL", 2700.0, -840.0, 250.0, 2.0, 63.0},
    };
    CTestType::List<veh::CIntrusion> list;
    // Points are numbered from 1 in the order of the table, so inserting a row renumbers those
    // after it.
    int n = 0;
    for (const SPoint& p : kSide) {
        // Position and movement change sign together, so the point still moves inwards: the middle
        // of the B-pillar goes from -800 to -636 on the left and from 800 to 636 on the right.
        const double y = side < 0 ? -p.y : p.y;
        const double dy = side < 0 ? -p.dy : p.dy;
        list.push_back(Record<veh::CIntrusion>(
            number, {{"VEHNO", 1}, {"IPNO", ++n}, {"IPLOC", p.location}, {"IPLOCD", p.locationd},
                     {"IPCOM", "STR"}, {"IPCOMD", "STRUCTURE"}, {"BIX", p.x}, {"BIY", y}, {"BIZ", p.z},
                     {"AIX", p.x + p.dx}, {"AIY", y + dy}, {"AIZ", p.z},
                     {"TSTREF", "ZR-23-" + std::to_string(number)}}));
    }
    return list;
}

// Makes the records of a plan and then its channels, in an order that fixes the curve numbers:
// dummies seat by seat, vehicle, floor, barrier. Intrusions and injury values follow. Changing the
// order renumbers the curves and, as the seed contains the number, changes their noise.
SSampleTest Build(const SVehiclePlan& plan, int floorChannels)
{
    SSampleTest sample;
    sample.database = CDatabase::kVehicle;
    sample.testNumber = plan.number;
    sample.description = plan.description;
    auto test = std::make_shared<CVehicleTest>();
    const int n = plan.number;
    const std::string reference = "ZR-23-" + std::to_string(n);
    test->SetTest(Record<veh::CTest>(
        n, {{"TITLE", plan.title}, {"TSTOBJ", "SAMPLE TEST OF THE ARCHIVE TOOLS"}, {"TSTDAT", Date(14, 3, 2023)},
            {"TSTPRF", plan.performer}, {"TSTPRFD", plan.performerd}, {"CONNO", "ZR-2023-07"}, {"TSTREF", reference},
            {"TSTTYP", plan.testType}, {"TSTTYPD", plan.testTyped}, {"TSTCFN", plan.configuration},
            {"TSTCFND", plan.configurationd}, {"TKSURF", "CON"}, {"TKSURFD", "CONCRETE"}, {"TKCOND", "DRY"},
            {"TKCONDD", "DRY"}, {"TEMP", 21}, {"RECTYP", "ONB"}, {"RECTYPD", "ON-BOARD"}, {"LINK", "NON"},
            {"LINKD", "NONE"}, {"CLSSPD", plan.speed}, {"IMPANG", plan.impactAngle}, {"MEASUR", "MET"},
            {"MEASURD", "METRIC"}, {"TSTCOM", plan.description}}));
    // Side 1 is the struck car with a deformable moving barrier; frontal and pole tests get a
    // rigid one.
    if (plan.barrier)
        test->SetBarrier(Record<veh::CBarrier>(
        n, {{"BARRIG", plan.side <= 0 ? "R" : "D"}, {"BARRIGD", plan.side <= 0 ? "RIGID" : "DEFORMABLE"},
            {"BARSHP", plan.barrierShape},
            {"BARSHPD", plan.barrierShaped}, {"BARCOM", plan.barrierShaped}}));
    // A car struck on the left has speed 0; every other plan gives it the speed of the test. The
    // impact angle is also used as PDOF.
    test->AddVehicle(Record<veh::CVehicle>(
        n, {{"VEHNO", 1}, {"MAKE", "71"}, {"MAKED", "ALDERA"}, {"MODEL", "12"}, {"MODELD", "SERENO"}, {"YEAR", 2022},
            {"BODY", "4S"}, {"BODYD", "FOUR DOOR SEDAN"}, {"VIN", SampleVin(n)},
            {"ENGINE", "4CTF"}, {"ENGINED", "4 CYLINDER TRANSVERSE FRONT"}, {"ENGDSP", 1.6}, {"TRANSM", "AF"},
            {"TRANSMD", "AUTOMATIC - FRONT WHEEL DRIVE"}, {"VEHTWT", 1580}, {"CURBWT", 1390}, {"WHLBAS", 2700},
            {"VEHLEN", 4630}, {"VEHWID", 1800}, {"VEHSPD", plan.side == 1 ? 0.0 : plan.speed}, {"MODIND", "P"},
            {"MODINDD", "PRODUCTION"}, {"PDOF", plan.impactAngle}}));

    for (const SSeat& seat : plan.seats) {
        test->AddOccupant(Record<veh::COccupant>(
            n, {{"VEHNO", 1}, {"OCCLOC", seat.location}, {"OCCLOCD", seat.locationd},
                {"OCCTYP", seat.dummy->occtyp}, {"OCCTYPD", seat.dummy->occtypd}, {"OCCSEX", seat.dummy->sex},
                {"OCCSEXD", seat.dummy->sexd}, {"OCCWT", seat.dummy->weight}, {"MTHCAL", seat.dummy->occtyp},
                {"DUMSIZ", seat.dummy->dumsiz}, {"DUMSIZD", seat.dummy->dumsizd}, {"DUMMAN", "ZR DUMMIES"},
                {"SEPOSN", "MD"}, {"SEPOSND", "MID POSITION"}}));
        // Locations "01" and "03" are the front seats; others, such as "04" and "06", have the
        // belt alone.
        const bool front = seat.location[0] == '0' && (seat.location[1] == '1' || seat.location[1] == '3');
        test->AddRestraint(Record<veh::CRestraint>(
            n, {{"VEHNO", 1}, {"OCCLOC", seat.location}, {"OCCLOCD", seat.locationd}, {"RSTNO", 1}, {"RSTTYP", "3PT"},
                {"RSTTYPD", "3 POINT BELT"}, {"RSTMNT", "BP"}, {"RSTMNTD", "B-PILLAR"}, {"DEPLOY", "NA"},
                {"DEPLOYD", "NOT APPLICABLE"}}));
        // The second restraint is an air bag: in the steering wheel for a frontal plan, in the
        // seat for a side one.
        if (front)
            test->AddRestraint(Record<veh::CRestraint>(
                n, {{"VEHNO", 1}, {"OCCLOC", seat.location}, {"OCCLOCD", seat.locationd}, {"RSTNO", 2},
                    {"RSTTYP", plan.side == 0 ? "ABG" : "TOR"},
                    {"RSTTYPD", plan.side == 0 ? "FRONTAL AIR BAG" : "SIDE AIR BAG"},
                    {"RSTMNT", plan.side == 0 ? "SW" : "ST"},
                    {"RSTMNTD", plan.side == 0 ? "STEERING WHEEL" : "SEAT"}, {"DEPLOY", "DT"},
                    {"DEPLOYD", "DEPLOYED - TIME"}}));
        for (const SChannelPlan& channel : seat.dummy->channels) {
            // The enumerator is the index, so the order of EUnits and that of the factors in
            // SDummy must agree.
            const double factor = seat.dummy->factors[static_cast<std::size_t>(channel.units)];
            // Channel appends the samples as it makes the record, so each record made here must
            // also go into the test, or a curve would have samples without a record.
            auto record = Channel<veh::CInstrumentation>(sample, channel, plan.side, seat.delay, factor);
            record->SetVEHNO(1);
            record->SetSENLOC(seat.location);
            record->SetSENLOCD(seat.locationd);
            // The descriptions are read back from the record because the '*' has already been
            // replaced there; the plan still has it.
            record->SetINSCOM(std::string(seat.locationd) + " " + seat.dummy->occtypd + " " +
                              record->GetSENATTD() + " " + record->GetAXISD());
            // The dummy's accelerometers move with the vehicle up to the impact.
            if (channel.axis[0] == 'X' && plan.side == 0 && std::string_view(channel.sentyp) == "AC")
                record->SetINIVEL(plan.speed);
            test->AddInstrumentation(record);
        }
    }
    // Shared by the vehicle, floor and barrier channels, which have no seat: no delay, and a
    // factor of 1.
    const auto addVehicleChannel = [&](const SChannelPlan& channel) {
        auto record = Channel<veh::CInstrumentation>(sample, channel, plan.side, 0.0, 1.0);
        record->SetVEHNO(1);
        record->SetSENLOC("NA");
        record->SetSENLOCD("NOT APPLICABLE");
        // The sensor type decides: a load cell here is named as a barrier channel and gets no
        // initial velocity, since it does not travel with the car.
        const bool barrier = std::string_view(channel.sentyp) == "LC";
        record->SetINSCOM((barrier ? "BARRIER " : "VEHICLE ") + record->GetSENATTD() + " " + record->GetAXISD());
        if (channel.axis[0] == 'X' && plan.side == 0 && !barrier)
            record->SetINIVEL(plan.speed);
        test->AddInstrumentation(record);
    };
    for (const SChannelPlan& channel : plan.vehicleChannels)
        addVehicleChannel(channel);
    // Numbered from 1, and none at all when floorChannels is 0.
    for (int i = 1; i <= floorChannels; ++i)
        addVehicleChannel(FloorChannel(i));
    for (const SChannelPlan& channel : plan.barrierChannels)
        addVehicleChannel(channel);
    // Side 0 gets the toe pan grid; the sign of any other side chooses the mirrored or the plain
    // door points.
    test->SetIntrusions(plan.side == 0 ? ToePanIntrusions(n) : SideIntrusions(n, plan.side));
    // This must come before FillInjuryValues, which reaches the occupants and instrumentation
    // through sample.records and the curves through sample.channels, so both have to be complete
    // by now.
    sample.records = test;
    FillInjuryValues(sample);
    return sample;
}

} // namespace

SSampleTest BarrierVehicleTest(int number)
{
    // The third character counts the rows down from D and the fourth the columns from 1: the top
    // left cell is LCD1 and the bottom right one LCA9. With the moments this makes 72 channels.
    static const SBarrierPlan kFourCharacter{
        4, 9, [](int row, int column) { return std::string{'L', 'C', static_cast<char>('D' - row), static_cast<char>('1' + column)}; },
        true};
    // Rows are numbered from the bottom, columns from the left: row 0, column 0 is LC0401 and row
    // 3, column 7 is LC0108.
    static const SBarrierPlan kKnownSix{4, 8, [](int row, int column) {
        char name[32];
        std::snprintf(name, sizeof name, "LC%.2d%.2d", 4 - row, column + 1);
        return std::string(name);
    }, false};
    // The same scheme with three rows, from LC0301 at the top left to LC0106 at the bottom right.
    static const SBarrierPlan kUnknownSix{3, 6, [](int row, int column) {
        char name[32];
        std::snprintf(name, sizeof name, "LC%.2d%.2d", 3 - row, column + 1);
        return std::string(name);
    }, false};
    // Speed, angle, configuration and vehicle channels are those of 101. Without seats the test
    // has no occupants, so no dummy channels or injury values either.
    SVehiclePlan plan = Plan(101);
    plan.number = number;
    plan.seats.clear();
    // All three lists are made at the first call and kept, because the plan's barrierChannels is a
    // span into one of them.
    static std::vector<SChannelPlan> kCells[3] = {BarrierChannels(kFourCharacter), BarrierChannels(kKnownSix),
                                                  BarrierChannels(kUnknownSix)};
    switch (number) {
    case 401:
        plan.description = "frontal into a load-cell barrier of 4 x 9 cells at 56 km/h";
        plan.performer = "CAL";
        plan.performerd = "CALIBRATION LABORATORY";
        plan.barrierChannels = kCells[0];
        break;
    case 402:
        plan.description = "frontal into a load-cell barrier of 4 x 8 cells of six-character names";
        plan.performer = "TRC";
        plan.performerd = "TRANSPORTATION RESEARCH CENTER";
        plan.barrierChannels = kCells[1];
        break;
    // Performer and performerd stay at the defaults of SVehiclePlan.
    case 403:
        plan.description = "frontal into a load-cell barrier of 3 x 6 cells by a performer without a layout";
        plan.barrierChannels = kCells[2];
        break;
    default:
        throw std::invalid_argument("The sample archive has no barrier test " + std::to_string(number) + ".");
    }
    // Common to the three tests, and set after the switch so that an unknown number has already
    // thrown.
    plan.title = "FRONTAL INTO A LOAD-CELL BARRIER";
    plan.barrierShape = "LCB";
    plan.barrierShaped = "LOAD CELL BARRIER";
    return Build(plan, 0);
}

SSampleTest VehicleTest(int number)
{
    return Build(Plan(number), 0);
}

SSampleTest GridBarrierVehicleTest(int number, int rows, int columns, const char* performer)
{
    // The names have two digits for the row and two for the column; 100 would make them seven
    // characters long.
    if (rows < 1 || rows > 99 || columns < 1 || columns > 99)
        throw std::invalid_argument("A barrier of six-character cell names has 1 to 99 rows and columns.");
    // The plan points at its texts, which live as long as the program.
    static std::vector<std::unique_ptr<std::string>> texts;
    // Rows count from the bottom here as well: with 5 rows, row 0 gives LC0501.
    const SBarrierPlan barrier{rows, columns, [rows](int row, int column) {
        char name[32];
        std::snprintf(name, sizeof name, "LC%.2d%.2d", rows - row, column + 1);
        return std::string(name);
    }, false};
    texts.push_back(std::make_unique<std::string>("frontal into a load-cell barrier of " + std::to_string(rows) +
                                                  " x " + std::to_string(columns) + " cells"));
    // The plan holds a span, so every call stores its cells here for good; calling twice for the
    // same grid stores them twice.
    static std::vector<std::unique_ptr<std::vector<SChannelPlan>>> cells;
    cells.push_back(std::make_unique<std::vector<SChannelPlan>>(BarrierChannels(barrier)));
    SVehiclePlan plan = Plan(101);
    plan.number = number;
    plan.seats.clear();
    plan.description = texts.back()->c_str();
    // The one text serves as both the code and the name of the performer.
    plan.performer = performer;
    plan.performerd = performer;
    plan.barrierChannels = *cells.back();
    plan.title = "FRONTAL INTO A LOAD-CELL BARRIER";
    plan.barrierShape = "LCB";
    plan.barrierShaped = "LOAD CELL BARRIER";
    return Build(plan, 0);
}

SSampleTest RearImpactVehicleTest(int number, int loadCells)
{
    // The upper limit leaves 99 of the 999 curve numbers for the vehicle's own channels.
    if (loadCells < 1 || loadCells > 900)
        throw std::invalid_argument("A rear-impact test has 1 to 900 seat-back load cells.");
    // The plans point at their names, which live as long as the program.
    static std::vector<std::unique_ptr<std::string>> names;
    static std::vector<std::unique_ptr<std::vector<SChannelPlan>>> cells;
    auto plans = std::make_unique<std::vector<SChannelPlan>>();
    for (int k = 1; k <= loadCells; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "SB%.3d", k);
        names.push_back(std::make_unique<std::string>(name));
        // The starts are spread over 0 to 3 ms in steps of half a millisecond.
        const double delay = 0.0005 * (k % 7);
        // Most cells are pressed (negative); every fifth is mounted the other way round
        // and every seventh stays above both thresholds.
        const double peak = k % 7 == 0 ? -3200.0 : -4800.0 - 300.0 * (k % 6);
        // Cell 1 peaks at -5100 N. Cell 5 would peak at -6300 N but is turned round to +6300 N,
        // and cell 35, a multiple of both 5 and 7, reads +3200 N. The small second lobe has the
        // opposite sign in each case.
        const double sign = k % 5 == 0 ? -1.0 : 1.0;
        plans->push_back({names.back()->c_str(), "SEAT BACK LOAD CELL", "LC", "XG", EUnits::Newtons,
                          {{{0.060 + delay, 0.080, sign * peak}, {0.145 + delay, 0.030, -sign * 500.0}}}});
    }
    // Moving the pointer leaves the plans where they are; the span taken from cells.back() below
    // refers to this list.
    cells.push_back(std::move(plans));
    SVehiclePlan plan = Plan(101);
    plan.number = number;
    plan.seats.clear();
    plan.description = "rear struck by a moving barrier at 48 km/h, seat-back load cells";
    plan.impactAngle = 180;
    plan.speed = 48.0;
    plan.title = "REAR IMPACT - SEAT BACK LOADS";
    // The seat-back cells take the place of barrier cells, so their curve numbers follow those of
    // the vehicle channels.
    plan.barrierChannels = *cells.back();
    return Build(plan, 0);
}

SSampleTest FrontalVehicleTest(int number, int channelCount)
{
    SVehiclePlan plan = Plan(101);
    plan.number = number;
    // Counts what Build will make from this plan without floor channels: the vehicle's own
    // channels and those of every dummy.
    int planned = static_cast<int>(plan.vehicleChannels.size());
    for (const SSeat& seat : plan.seats)
        planned += static_cast<int>(seat.dummy->channels.size());
    // Checked before building, since curve numbers beyond the maximum would otherwise be handed
    // out.
    if (channelCount > CCurveNumber::kMaximum)
        throw std::invalid_argument("A test has at most 999 channels.");
    // Floor channels fill the gap: if 900 are wanted and 150 are planned, 750 are added. A count
    // below the planned one adds none and leaves the test with all its planned channels.
    return Build(plan, channelCount > planned ? channelCount - planned : 0);
}

} // namespace yq::tools

namespace yq::tools {

SSampleTest FaultSeededVehicleTest(int number)
{
    switch (number) {
    case 501: {
        // The struck car of 102 in a 214 test, its VIN's check digit wrong, with
        // the moving barrier and a third vehicle as vehicle records of their own.
        SVehiclePlan plan = Plan(102);
        plan.number = number;
        plan.description = "214 side impact with three vehicle records and a wrong VIN check digit";
        plan.testType = "214";
        plan.testTyped = "FMVSS 214 SIDE IMPACT";
        plan.speed = 53.0;
        // The moving barrier is vehicle 2 in this test, so there is no barrier record.
        plan.barrier = false;
        SSampleTest sample = Build(plan, 0);
        // This pointer shares the test with the sample, so the changes below reach the sample that
        // is returned.
        auto test = std::static_pointer_cast<CVehicleTest>(sample.records);
        // Set after Build, which has given the car a valid VIN. For serial 100501 the sum is 286,
        // a multiple of 11, so the right check digit is 0 and not 5.
        test->GetVehicles().front()->SetVIN("ZRA4S1225NS100501");
        test->AddVehicle(Record<veh::CVehicle>(
            number, {{"VEHNO", 2}, {"MAKE", "32"}, {"MAKED", "ZORVA"}, {"MODEL", "01"}, {"MODELD", "MOVING BARRIER"},
                     {"YEAR", 2020}, {"BODY", "MB"}, {"BODYD", "MOVING DEFORMABLE BARRIER"}, {"VEHTWT", 1370},
                     {"VEHLEN", 4100}, {"VEHWID", 1700}, {"WHLBAS", 2600}, {"VEHSPD", 53.0}, {"CRBANG", 27},
                     {"MODIND", "P"}, {"MODINDD", "PRODUCTION"}}));
        // The third vehicle stands still. Adding 1000 gives it serial 101501, different from that
        // of the struck car, and SampleVin gives it a matching check digit.
        test->AddVehicle(Record<veh::CVehicle>(
            number, {{"VEHNO", 3}, {"MAKE", "71"}, {"MAKED", "ALDERA"}, {"MODEL", "12"}, {"MODELD", "SERENO"},
                     {"YEAR", 2022}, {"VIN", SampleVin(number + 1000)}, {"VEHTWT", 1580}, {"VEHLEN", 4630},
                     {"VEHWID", 1800}, {"WHLBAS", 2700}, {"VEHSPD", 0.0}, {"MODIND", "P"},
                     {"MODINDD", "PRODUCTION"}}));
        return sample;
    }
    case 502: {
        // The frontal test of 101 as a 208 test, its barrier record left out.
        SVehiclePlan plan = Plan(101);
        plan.number = number;
        plan.description = "208 frontal into a rigid wall at 56 km/h without its barrier record";
        plan.testType = "208";
        plan.testTyped = "FMVSS 208 OCCUPANT PROTECTION";
        plan.title = "FMVSS 208 - FULL FRONTAL";
        // Build then skips the barrier record, while TSTCFN still says that the vehicle runs into
        // a barrier. Occupants and channels remain those of 101.
        plan.barrier = false;
        return Build(plan, 0);
    }
    default:
        throw std::invalid_argument("The sample archive has no fault-seeded test " + std::to_string(number) + ".");
    }
}

} // namespace yq::tools
