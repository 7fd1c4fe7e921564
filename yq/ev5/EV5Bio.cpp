// The ten sections of the biomechanics EV5 files, their lines derived from the biomechanics records' column lists.
#include "yq/ev5/EV5Bio.h"

#include "yq/ev5/InstrumentationLine.h"

#include <array>

namespace yq {

namespace {

using Test = CBioTest;
// Describes each kind of biomechanics record as a constant section: its marker, message texts,
// plain and Extension line layouts, and the CBioTest members that fetch a record and hand one
// over. BiomechanicsSections lists these in file order, and the CEV5Bio constructor passes the
// list to CEV5File with the chosen form. CEV5BioExt differs only in choosing the Extension form.
// The descriptions hold no test data, so all file objects share them, and a file object works on
// the aggregate it was given.
template <class R>
using Line = CLineLayout<R>;
template <class R>
using Section = CSection<Test, R>;

// The sections in write order, built on first use.
CEV5File<Test>::Sections BiomechanicsSections()
{
    // The test record exists once per aggregate, so it is fetched through single and handed over
    // with a Set member. It is the one section here with a missingText, the same words that the
    // constructor gives CEV5File. The test number is added to the Extension line only.
    static const Section<bio::CTest> kTest({
        .marker = CEV5::kTest,
        .pipeLabel = "Test pipe count is ",
        .table = "Biomechanics: Test Table: ",
        .plain = {Line<bio::CTest>().WithoutDescriptions()},
        .extension = {Line<bio::CTest>().WithTestNumber()},
        .single = &Test::GetTest,
        .handOver = &Test::SetTest,
        .missingText = "Invalid Biomechanics Test",
    });

    // Like the other sections with a single record, it has no key label or key code, as there is
    // no second record to tell it from.
    static const Section<bio::CBiologicalOccupant> kBiologicalOccupant({
        .marker = CEV5::kBioOccupant,
        .pipeLabel = "Biological Occupant pipe count is ",
        .table = "Biomechanics: Biological Occupant Table: ",
        .plain = {Line<bio::CBiologicalOccupant>().WithoutDescriptions()},
        .extension = {Line<bio::CBiologicalOccupant>()},
        .single = &Test::GetBiologicalOccupant,
        .handOver = &Test::SetBiologicalOccupant,
    });

    // The Extension line keeps an empty field after each of twelve injury values.
    static const Section<bio::CDummyOccupant> kDummyOccupant({
        .marker = CEV5::kDummyOccupant,
        .pipeLabel = "Dummy Occupant pipe count is ",
        .table = "Biomechanics: Dummy Occupant Table: ",
        .plain = {Line<bio::CDummyOccupant>().WithoutDescriptions()},
        .extension = {Line<bio::CDummyOccupant>().GapsAfter(
            {"HIC", "T1", "T2", "CLIP3M", "LFEM", "RFEM", "TTI", "PELVG", "CTI", "VC", "CMAX", "NIJ"})},
        .single = &Test::GetDummyOccupant,
        .handOver = &Test::SetDummyOccupant,
    });

    // A section with many records: list takes the place of single, an Add member that of Set, and
    // RSTNO is the key that identifies a record.
    static const Section<bio::CRestraint> kRestraint({
        .marker = CEV5::kRestraint,
        .pipeLabel = "Restraint pipe count is ",
        .table = "Biomechanics: Restraint Table: ",
        .keyLabel = "Restraint Number: ",
        .keyCode = "RSTNO",
        .plain = {Line<bio::CRestraint>().WithoutDescriptions()},
        .extension = {Line<bio::CRestraint>()},
        .list = &Test::GetRestraints,
        .handOver = &Test::AddRestraint,
    });

    // The plain reader names the column of the first thirteen fields in its messages.
    static const Section<bio::CAnthropometric> kAnthropometric({
        .marker = CEV5::kAnthropometry,
        .pipeLabel = "Anthropometric pipe count is ",
        .table = "Biomechanics: Anthropometric Table: ",
        .plain = {Line<bio::CAnthropometric>().NamedInMessages({"STATUR", "SHLDHT", "VRTSYM", "WASTHT", "SHLDBD",
                                                                "CHSTBD", "WASTBD", "HIPBD", "SHLDEL", "FARMHD",
                                                                "TIBLHT", "ANKLHT", "FOOTBD"})},
        .extension = {Line<bio::CAnthropometric>()},
        .single = &Test::GetAnthropometric,
        .handOver = &Test::SetAnthropometric,
    });

    // The Extension form has its own label here, with RibBending as one word. It stands last
    // because designated initializers must follow the order in which the members are declared.
    static const Section<bio::CRibBending> kRibBending({
        .marker = CEV5::kRib,
        .pipeLabel = "Rib Bending pipe count is ",
        .table = "Biomechanics: Rib Bending Table: ",
        .keyLabel = "Rib Number: ",
        .keyCode = "RIBNO",
        .plain = {Line<bio::CRibBending>().WithoutDescriptions()},
        .extension = {Line<bio::CRibBending>()},
        .list = &Test::GetRibBendings,
        .handOver = &Test::AddRibBending,
        .extensionPipeLabel = "RibBending pipe count is ",
    });

    // The plain layout leaves out the descriptions and the Extension layout keeps them. Both start
    // from the record's column list, so a change to that list changes the file format.
    static const Section<bio::COccupantInjury> kOccupantInjury({
        .marker = CEV5::kOccupantInjury,
        .pipeLabel = "Occupant Injury pipe count is ",
        .table = "Biomechanics: Occupant Injury Table: ",
        .keyLabel = "Injury Number: ",
        .keyCode = "INJNO",
        .plain = {Line<bio::COccupantInjury>().WithoutDescriptions()},
        .extension = {Line<bio::COccupantInjury>()},
        .list = &Test::GetOccupantInjuries,
        .handOver = &Test::AddOccupantInjury,
    });

    // The layout comes from a template that the component files use too, so a change there reaches
    // both databases. The flag chooses the Extension columns.
    static const Section<bio::CInstrumentation> kInstrumentation({
        .marker = CEV5::kInstrumentation,
        .pipeLabel = "Instrumentation pipe count is ",
        .table = "Biomechanics: Instrumentation Table: ",
        .keyLabel = "Curve Number: ",
        .keyCode = "CURNO",
        .plain = {InstrumentationLine<bio::CInstrumentation>(false)},
        .extension = {InstrumentationLine<bio::CInstrumentation>(true)},
        .list = &Test::GetInstrumentationList,
        .handOver = &Test::AddInstrumentation,
    });

    // Both forms have the same layout, so nothing is taken out of the plain one.
    static const Section<bio::CChestBandOccupant> kChestBandOccupant({
        .marker = CEV5::kChestBand,
        .pipeLabel = "Chest Band Occupant pipe count is ",
        .table = "Biomechanics: Chest Band Occupant Table: ",
        .keyLabel = "Chest Band Number: ",
        .keyCode = "BANDNO",
        .plain = {Line<bio::CChestBandOccupant>()},
        .extension = {Line<bio::CChestBandOccupant>()},
        .list = &Test::GetChestBandOccupants,
        .handOver = &Test::AddChestBandOccupant,
    });

    // The key is that of the chest band section, so it names the band and not the gauge; gauges of
    // one band share it.
    static const Section<bio::CChestBandGauge> kChestBandGauge({
        .marker = CEV5::kChestBandGauge,
        .pipeLabel = "Chest Band Gauge pipe count is ",
        .table = "Biomechanics: Chest Band Gauge Table: ",
        .keyLabel = "Chest Band Number: ",
        .keyCode = "BANDNO",
        .plain = {Line<bio::CChestBandGauge>()},
        .extension = {Line<bio::CChestBandGauge>()},
        .list = &Test::GetChestBandGauges,
        .handOver = &Test::AddChestBandGauge,
    });

    // The order here is the order of the sections in a written file. The sections have different
    // types, one per record type, so the array holds pointers to their common base. It is static
    // like the sections themselves, which keeps the pointers valid after the function returns.
    static const std::array<const CSectionBase<Test>*, 10> kSections = {
        &kTest,       &kBiologicalOccupant, &kDummyOccupant,   &kRestraint,         &kAnthropometric,
        &kRibBending, &kOccupantInjury,     &kInstrumentation, &kChestBandOccupant, &kChestBandGauge};
    return kSections;
}

} // namespace

// The public constructor always makes the plain form; the form is fixed at construction.
CEV5Bio::CEV5Bio() : CEV5Bio(false) {}

// Protected in the class, so that only derived classes such as CEV5BioExt can choose the form.
CEV5Bio::CEV5Bio(bool extension) : CEV5File(extension, "Invalid Biomechanics Test", BiomechanicsSections()) {}

// Passing true is the whole difference from CEV5Bio: the sections are the same, and their
// extension layouts apply.
CEV5BioExt::CEV5BioExt() : CEV5Bio(true) {}

} // namespace yq
