// The six sections of the vehicle EV5 files, their lines derived from the vehicle records' column lists.
#include "yq/ev5/EV5Veh.h"

#include "yq/ev5/InstrumentationLine.h"

#include <array>

namespace yq {

namespace {

using Test = CVehicleTest;
template <class R>
using Line = CLineLayout<R>;
template <class R>
using Section = CSection<Test, R>;

// The numbers of vehicles and occupants that the test record keeps beside its
// columns; the Extension test line ends with them.
constexpr auto kVehicleCount = CColumn<veh::CTest>::Make<EColumnType::Int>(
    "Vehicle Count", "Number of Vehicles", [](const veh::CTest& t) { return t.GetVehicleCount(); },
    [](veh::CTest& t, int n) { t.SetVehicleCount(n); });
constexpr auto kOccupantCount = CColumn<veh::CTest>::Make<EColumnType::Int>(
    "Occupant Count", "Number of Occupants", [](const veh::CTest& t) { return t.GetOccupantCount(); },
    [](veh::CTest& t, int n) { t.SetOccupantCount(n); });

// The sections in write order, built on first use.
CEV5File<Test>::Sections VehicleSections()
{
    // VERNO is written as it stands and read as the record's own "V5".
    static const Section<veh::CTest> kTest({
        .marker = CEV5::kTest,
        .pipeLabel = "Test pipe count is ",
        .table = "Vehicle: Test Table: ",
        .keyLabel = "Test Number: ",
        .keyCode = "TSTNO",
        .plain = {Line<veh::CTest>().WithoutDescriptions().Without({"MEASUR"}).WrittenOnly({"VERNO"})},
        .extension =
            {Line<veh::CTest>().WithTestNumber().WrittenOnly({"VERNO"}).Append(kVehicleCount).Append(kOccupantCount)},
        .single = &Test::GetTest,
        .handOver = &Test::SetTest,
        .missingText = "Invalid Vehicle Test",
    });

    // Both forms carry CURBWT, the shorter lines of older files do not; the longer is written.
    static const Section<veh::CVehicle> kVehicle({
        .marker = CEV5::kVehicle,
        .pipeLabel = "Vehicle pipe count is ",
        .table = "Vehicle: Vehicle Table: ",
        .keyLabel = "Vehicle Number: ",
        .keyCode = "VEHNO",
        .plain = {Line<veh::CVehicle>().WithoutDescriptions(),
                  Line<veh::CVehicle>().WithoutDescriptions().Without({"CURBWT"})},
        .extension = {Line<veh::CVehicle>(), Line<veh::CVehicle>().Without({"CURBWT"})},
        .list = &Test::GetVehicles,
        .handOver = &Test::AddVehicle,
    });

    static const Section<veh::CBarrier> kBarrier({
        .marker = CEV5::kBarrier,
        .pipeLabel = "Barrier pipe count is ",
        .table = "Vehicle: Barrier Table: ",
        .keyLabel = "Test Number: ",
        .keyCode = "TSTNO",
        .plain = {Line<veh::CBarrier>().WithoutDescriptions()},
        .extension = {Line<veh::CBarrier>()},
        .single = &Test::GetBarrier,
        .handOver = &Test::SetBarrier,
    });

    // The Extension line keeps an empty field after each of eight injury values.
    static const Section<veh::COccupant> kOccupant({
        .marker = CEV5::kOccupant,
        .pipeLabel = "Occupant pipe count is ",
        .table = "Vehicle: Occupant Table: ",
        .keyLabel = "Vehicle Number: ",
        .keyCode = "VEHNO",
        .plain = {Line<veh::COccupant>().WithoutDescriptions()},
        .extension = {Line<veh::COccupant>().GapsAfter({"HIC", "T1", "T2", "CLIP3M", "LFEM", "RFEM", "TTI", "PELVG"})},
        .list = &Test::GetOccupants,
        .handOver = &Test::AddOccupant,
    });

    static const Section<veh::CRestraint> kRestraint({
        .marker = CEV5::kRestraint,
        .pipeLabel = "Restraint pipe count is ",
        .table = "Vehicle: Restraint Table: ",
        .keyLabel = "Restraint Number: ",
        .keyCode = "RSTNO",
        .plain = {Line<veh::CRestraint>().WithoutDescriptions()},
        .extension = {Line<veh::CRestraint>()},
        .list = &Test::GetRestraints,
        .handOver = &Test::AddRestraint,
    });

    static const Section<veh::CInstrumentation> kInstrumentation({
        .marker = CEV5::kInstrumentation,
        .pipeLabel = "Instrumentation pipe count is ",
        .table = "Vehicle: Instrumentation Table: ",
        .keyLabel = "Curve Number: ",
        .keyCode = "CURNO",
        .plain = {InstrumentationLine<veh::CInstrumentation>(false)},
        .extension = {InstrumentationLine<veh::CInstrumentation>(true)},
        .list = &Test::GetInstrumentationList,
        .handOver = &Test::AddInstrumentation,
    });

    static const std::array<const CSectionBase<Test>*, 6> kSections = {&kTest,     &kVehicle,   &kBarrier,
                                                                       &kOccupant, &kRestraint, &kInstrumentation};
    return kSections;
}

} // namespace

CEV5Veh::CEV5Veh() : CEV5Veh(false) {}

CEV5Veh::CEV5Veh(bool extension) : CEV5File(extension, "Invalid Vehicle Test", VehicleSections()) {}

CEV5VehExt::CEV5VehExt() : CEV5Veh(true) {}

} // namespace yq
