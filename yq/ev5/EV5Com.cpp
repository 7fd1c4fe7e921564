// The six sections of the component EV5 files, their lines derived from the component records' column lists.
#include "yq/ev5/EV5Com.h"

#include "yq/ev5/InstrumentationLine.h"

#include <array>
#include <cstddef>

namespace yq {

namespace {

using Test = CComTest;
template <class R>
using Line = CLineLayout<R>;
template <class R>
using Section = CSection<Test, R>;

bool IsRollover(const Test& test) { return test.GetTest() && test.GetTest()->GetTSTTYP() == "ROV"; }

// The plain lines of a rollover test are the long ones (form 1).
std::size_t VehicleForm(const Test& test, bool extension) { return !extension && IsRollover(test) ? 1 : 0; }

// The rollover record keeps the test number in its own member, and the
// aggregate's test record gets it too, which fails without a test record.
void PrepareRollover(const SReadState& state, Test& test, com::CRollover& rollover)
{
    if (state.testNumber != 0)
        test.SetTestNumber(state.testNumber);
    rollover.TSTNO = state.testNumber;
    rollover.VEHNO = 1;
}

// The sections in write order, built on first use.
CEV5File<Test>::Sections ComponentSections()
{
    static const Section<com::CTest> kTest({
        .marker = CEV5::kTest,
        .pipeLabel = "Test pipe count is ",
        .table = "Component: Test Table: ",
        .keyLabel = "Test Number: ",
        .keyCode = "TSTNO",
        .plain = {Line<com::CTest>().WithoutDescriptions()},
        .extension = {Line<com::CTest>().WithTestNumber()},
        .single = &Test::GetTest,
        .handOver = &Test::SetTest,
        .missingText = "Invalid Component Test",
    });

    // The seven members that only the long plain line carries close the column list.
    static const Section<com::CVehicle> kVehicle({
        .marker = CEV5::kVehicle,
        .pipeLabel = "Vehicle pipe count is ",
        .table = "Component: Vehicle Table: ",
        .keyLabel = "Vehicle Number: ",
        .keyCode = "VEHNO",
        .plain = {Line<com::CVehicle>().WithoutDescriptions().Without(
                      {"VIMFNO", "LOAD", "ENGINE", "ENGDSP", "TRANSM", "FUEL", "EQUIP"}),
                  Line<com::CVehicle>().WithoutDescriptions()},
        .extension = {Line<com::CVehicle>().Without({"VIMFNO", "LOAD", "ENGINE", "ENGDSP", "TRANSM", "FUEL", "EQUIP"})},
        .list = &Test::GetVehicles,
        .handOver = &Test::AddVehicle,
        .writeForm = &VehicleForm,
    });

    static const Section<com::CComponent> kComponent({
        .marker = CEV5::kComponent,
        .pipeLabel = "Component pipe count is ",
        .table = "Component: Component Table: ",
        .keyLabel = "Component Number: ",
        .keyCode = "CMPNO",
        .plain = {Line<com::CComponent>().WithoutDescriptions()},
        .extension = {Line<com::CComponent>()},
        .list = &Test::GetComponents,
        .handOver = &Test::AddComponent,
    });

    // The same line in both forms; the record's test and vehicle numbers are not on it.
    static const Section<com::CRollover> kRollover({
        .marker = CEV5::kRollover,
        .pipeLabel = "Rollover pipe count is ",
        .table = "Component: Rollover Table: ",
        .keyLabel = "Test Number: ",
        .keyCode = "TSTNO",
        .plain = {Line<com::CRollover>().Without({"VEHNO"})},
        .extension = {Line<com::CRollover>().Without({"VEHNO"})},
        .single = &Test::GetRollover,
        .handOver = &Test::SetRollover,
        .writeWhen = &IsRollover,
        .prepare = &PrepareRollover,
    });

    static const Section<com::CConfiguration> kConfiguration({
        .marker = CEV5::kConfiguration,
        .pipeLabel = "Configuration pipe count is ",
        .table = "Component: Configuration Table: ",
        .keyLabel = "Configuration Number: ",
        .keyCode = "CNFNO",
        .plain = {Line<com::CConfiguration>().WithoutDescriptions()},
        .extension = {Line<com::CConfiguration>()},
        .list = &Test::GetConfigurations,
        .handOver = &Test::AddConfiguration,
    });

    // The Extension line carries INIVEL before INSRAT and CHLMAX.
    static const Section<com::CInstrumentation> kInstrumentation({
        .marker = CEV5::kInstrumentation,
        .pipeLabel = "Instrumentation pipe count is ",
        .table = "Component: Instrumentation Table: ",
        .keyLabel = "Curve Number: ",
        .keyCode = "CURNO",
        .plain = {InstrumentationLine<com::CInstrumentation>(false)},
        .extension = {InstrumentationLine<com::CInstrumentation>(true).MoveBefore("INIVEL", "INSRAT")},
        .list = &Test::GetInstrumentationList,
        .handOver = &Test::AddInstrumentation,
    });

    static const std::array<const CSectionBase<Test>*, 6> kSections = {&kTest,     &kVehicle,       &kComponent,
                                                                       &kRollover, &kConfiguration, &kInstrumentation};
    return kSections;
}

} // namespace

CEV5Com::CEV5Com() : CEV5Com(false) {}

CEV5Com::CEV5Com(bool extension) : CEV5File(extension, "Invalid Component Test", ComponentSections()) {}

CEV5ComExt::CEV5ComExt() : CEV5Com(true) {}

} // namespace yq
