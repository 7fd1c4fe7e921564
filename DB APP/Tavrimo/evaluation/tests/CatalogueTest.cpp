// The criteria catalogue per dummy type: counts, order, names and the out-of-position marks.
#include "DB APP/Tavrimo/evaluation/CriteriaCatalogue.h"
#include "DB APP/Tavrimo/evaluation/TavrimoEvaluation.h"

#include "criteria/auto/AutoNeck208.h"
#include "criteria/auto/AutoNij.h"
#include "criteria/auto/AutoRibDeflection.h"
#include "criteria/auto/Belvantis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using tavrimo::CatalogueCriteria;

// Checks the list that CatalogueCriteria returns for a dummy type and size: how many criteria, in
// which order, under which names, and which of them take the out-of-position flag. Names and
// Flagged turn a list into its names in order, so that one comparison covers both membership and
// order; Flagged relies on OutOfPosition to read the flag from whichever class holds it. The tests
// share no state and need no loaded test. The last one goes through
// CTavrimoEvaluation::BuildCriteria to see the list replaced and the user's option applied.
std::vector<std::string> Names(const std::vector<std::shared_ptr<YqBelvantis>>& criteria)
{
    std::vector<std::string> names;
    for (const auto& c : criteria)
        names.push_back(c->GetCriterionName());
    return names;
}

// The out-of-position flag as each kind of criterion keeps it.
bool OutOfPosition(const YqBelvantis& c)
{
    // These three classes are asked through their own getter, and the rest answer with the general
    // option flag. A cast that does not match gives null and falls through to the next. A further
    // class with a getter of its own needs a branch here, or GetOptionFlag would be read for it
    // instead.
    if (const auto* nij = dynamic_cast<const YqAutoNij*>(&c))
        return nij->IsOutOfPosition();
    if (const auto* neck = dynamic_cast<const YqAutoNeck208*>(&c))
        return neck->IsOutOfPosition();
    if (const auto* ribs = dynamic_cast<const YqAutoRibDeflection*>(&c))
        return ribs->IsOutOfPosition();
    return c.GetOptionFlag();
}

// The names of the criteria that carry the flag.
std::vector<std::string> Flagged(const std::string& type, const std::string& size = "50")
{
    std::vector<std::string> names;
    // The flag is passed as true, so a criterion without it afterwards is one the catalogue does
    // not mark.
    for (const auto& c : CatalogueCriteria(type, size, true))
        if (OutOfPosition(*c))
            names.push_back(c->GetCriterionName());
    return names;
}

TEST(CriteriaCatalogue, CountsFirstAndLastNamesPerDummyType)
{
    // Type and size are compared exactly. For H3, P5, CH and HT the size "50" gives one criterion
    // more than the other sizes listed: H3 has 26 with "50", but 25 with "05", with no size and
    // with "50 " and its trailing blank. An unknown type, such as "h3" or "H3 ", gives an empty
    // list and no error.
    const struct {
        const char* type;
        const char* size;
        std::size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {"H3", "50", 26, "HIC15", "Tibia Index RU"},
        {"H3", "05", 25, "HIC15", "Tibia Index RU"},
        {"H3", "", 25, "HIC15", "Tibia Index RU"},
        {"H3", "50 ", 25, "HIC15", "Tibia Index RU"},
        {"P5", "50", 26, "HIC15", "Tibia Index RU"},
        {"P5", "95", 25, "HIC15", "Tibia Index RU"},
        {"CH", "50", 26, "HIC15", "Tibia Index RU"},
        {"CH", "06", 25, "HIC15", "Tibia Index RU"},
        {"HT", "50", 27, "HIC15", "Jervaine"},
        {"HT", "05", 26, "HIC15", "Jervaine"},
        {"TH", "50", 17, "HIC15", "Jervaine"},
        {"TM", "", 17, "HIC15", "Jervaine"},
        {"TK", "05", 17, "HIC15", "Jervaine"},
        {"SD", "50", 6, "HIC15", "Pelvis Lateral Acceleration"},
        {"S3", "50", 13, "HIC15", "Nij TF"},
        {"WS", "50", 9, "HIC15", "Sacro Illiac Force"},
        {"BS", "50", 8, "HIC15", "Pelvis Lateral Acceleration"},
        {"ES", "50", 10, "HIC36", "Pubic Symphysis Peak Force"},
        {"ER", "50", 10, "HIC36", "Pubic Symphysis Peak Force"},
        {"E2", "50", 10, "HIC36", "Pubic Symphysis Peak Force"},
        {"S2", "05", 14, "HIC36", "Acetabulum Illiac Force"},
        {"SF", "05", 14, "HIC36", "Acetabulum Illiac Force"},
        {"QC", "", 6, "HIC15", "Pelvis Lateral Acceleration"},
        {"QS", "", 6, "HIC15", "Pelvis Lateral Acceleration"},
        {"h3", "50", 0, nullptr, nullptr},
        {"H", "50", 0, nullptr, nullptr},
        {"H3 ", "50", 0, nullptr, nullptr},
        {"AS", "50", 0, nullptr, nullptr},
        {"", "", 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.size);
        const std::vector<std::string> names = Names(CatalogueCriteria(c.type, c.size, false));
        // Fatal, because front() and back() below need a list that is not empty; the rows with
        // count 0 also hold null names, which must not be compared.
        ASSERT_EQ(names.size(), c.count);
        if (c.count == 0)
            continue;
        EXPECT_EQ(names.front(), c.first);
        EXPECT_EQ(names.back(), c.last);
    }
}

TEST(CriteriaCatalogue, OrderOfTheHybridIIIAndSideDummies)
{
    EXPECT_THAT(Names(CatalogueCriteria("H3", "50", false)),
                testing::ElementsAre("HIC15", "HIC36", "Skull Fracture Correlate", "Neck Forward Shear",
                                     "Neck Rear Shear", "Neck Tension", "Neck Compression", "Neck Flexion",
                                     "Neck Extension", "Nij", "Nij CE", "Nij CF", "Nij TE", "Nij TF", "3ms Clip",
                                     "Chest Compression", "Femur Left", "Femur Right", "Left Knee Displacement",
                                     "Right Knee Displacement", "Left Tibia Force", "Right Tibia Force",
                                     "Tibia Index LL", "Tibia Index LU", "Tibia Index RL", "Tibia Index RU"));
    // Three measures appear twice, told apart only by "(2011)" and "(Tomorrow)". FindCriterion
    // returns the first criterion of a name, so without the suffix the second of each pair could
    // not be found by name. HIC36 comes before HIC15 here, the reverse of the H3 list.
    EXPECT_THAT(Names(CatalogueCriteria("SF", "05", false)),
                testing::ElementsAre("HIC36", "HIC15", "BrIC", "Nij", "Neck Tension", "Neck Compression",
                                     "Rib Deflection (2011)", "Rib Deflection (Tomorrow)", "Rib Deflection Rate",
                                     "Abdomen Deflection (2011)", "Abdomen Deflection (Tomorrow)",
                                     "Lower Spine Resultant (2011)", "Lower Spine Resultant (Tomorrow)",
                                     "Acetabulum Illiac Force"));
    // The size is left empty, and the 13 names agree with the count the table above expects for S3
    // with size "50".
    EXPECT_THAT(Names(CatalogueCriteria("S3", "", false)),
                testing::ElementsAre("HIC15", "HIC36", "Head Resultant Acceleration", "TTI", "Viscous Criteria",
                                     "Pelvis Lateral Acceleration", "Neck Axial Moment", "Neck Lateral Moment", "Nij",
                                     "Nij CE", "Nij CF", "Nij TE", "Nij TF"));
    // The three the catalogue leaves at their constructor's name and version.
    EXPECT_THAT(Names(CatalogueCriteria("ES", "", false)),
                testing::Contains("Rib Deflection"));
    EXPECT_THAT(Names(CatalogueCriteria("WS", "", false)), testing::Contains("Lower Spine Resultant"));
}

TEST(CriteriaCatalogue, OnlyTheMarkedCriteriaTakeTheOutOfPositionFlag)
{
    // Being on the list is not enough: Neck Forward Shear and Neck Rear Shear belong to H3 as well
    // but stay without the flag, while the other neck criteria take it.
    EXPECT_THAT(Flagged("H3"), testing::ElementsAre("HIC15", "HIC36", "Neck Tension", "Neck Compression",
                                                    "Neck Flexion", "Neck Extension", "Nij", "Nij CE", "Nij CF",
                                                    "Nij TE", "Nij TF"));
    EXPECT_THAT(Flagged("TH"), testing::ElementsAre("Nij", "Nij CE", "Nij CF", "Nij TE", "Nij TF"));
    // S3 lists the same five Nij criteria as H3, yet none is marked. The mark belongs to the
    // dummy's list and not to the kind of criterion.
    EXPECT_THAT(Flagged("S3"), testing::IsEmpty());
    EXPECT_THAT(Flagged("S2"), testing::ElementsAre("HIC36", "HIC15", "Rib Deflection (2011)"));
    EXPECT_THAT(Flagged("QC"), testing::ElementsAre("HIC15"));
    // With the flag passed as false, even the marked criteria must stay without it.
    for (const auto& c : CatalogueCriteria("H3", "50", false))
        EXPECT_FALSE(OutOfPosition(*c)) << c->GetCriterionName();
}

TEST(CriteriaCatalogue, TheDocumentReplacesItsListAndUsesTheUsersOption)
{
    tavrimo::CTavrimoEvaluation evaluation;
    evaluation.BuildCriteria("TH", "50");
    // Built twice on purpose: a build that appended would hold 34 criteria instead of 17.
    evaluation.BuildCriteria("TH", "50");
    ASSERT_EQ(evaluation.GetCriteria().size(), 17u) << "emptied first";
    EXPECT_FALSE(OutOfPosition(*evaluation.GetCriteria()[2]));
    // Setting the option only stores it; the criteria already built keep their flag, so the list
    // has to be built again before it shows.
    evaluation.SetOutOfPosition(true);
    evaluation.BuildCriteria("TH", "50");
    EXPECT_TRUE(OutOfPosition(*evaluation.GetCriteria()[2])) << "Nij";
    // An unlisted type still replaces the list, so the 17 criteria of the previous dummy must be
    // gone and not left standing for the wrong one.
    evaluation.BuildCriteria("XX", "50");
    EXPECT_TRUE(evaluation.GetCriteria().empty());
    EXPECT_TRUE(evaluation.GetMessages().empty()) << "an unlisted dummy is not reported";
}

} // namespace
