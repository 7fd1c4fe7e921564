// The report of an opened test: the kind by database, the refused openings, switching kinds and adding comments.
#include "DB APP/Nestovar/report/ReportRun.h"
#include "DB APP/Nestovar/report/tests/RecordingPage.h"

#include <gmock/gmock.h>

using nestovar::CReportRun;
using nestovar::test::ReportFixture;
using testing::ElementsAre;

namespace {

// Exercises CReportRun, which holds the report of the test opened last and prints its pages by
// number. Open picks the report kind from the database code and either builds that report or
// answers why it refused. The tests are small objects made in memory, so each section list can be
// worked out by hand. Since the state lives on in the run, most checks open more than once on the
// same object and look at what the later call kept, dropped or replaced.
std::shared_ptr<yq::CTestNumber> Number(int n)
{
    auto number = std::make_shared<yq::CTestNumber>();
    number->SetTestNumber(n);
    return number;
}
// Codes used here are 4 for biomechanics, 16 for component, 256 for vehicle, and 65536, which has
// no report.
std::shared_ptr<yq::CDatabase> Database(int code)
{
    auto database = std::make_shared<yq::CDatabase>();
    database->SetByCode(code);
    return database;
}
// A record and a dummy occupant and nothing more, which gives the sections 100, 200, 300, 500 and
// 800.
std::shared_ptr<yq::CBioTest> BioTest()
{
    auto test = std::make_shared<yq::CBioTest>();
    test->SetTest(std::make_shared<yq::bio::CTest>());
    test->SetDummyOccupant(std::make_shared<yq::bio::CDummyOccupant>());
    return test;
}
// One component but no vehicle, configuration or curves, so the sections 400, 600 and 700 are
// absent from its report.
std::shared_ptr<yq::CComTest> ComTest()
{
    auto test = std::make_shared<yq::CComTest>();
    test->SetTest(std::make_shared<yq::com::CTest>());
    test->AddComponent(std::make_shared<yq::com::CComponent>());
    return test;
}

using ReportRun = ReportFixture;

TEST_F(ReportRun, EachDatabaseBuildsItsOwnKindAndPrintsOnlyThat)
{
    CReportRun run;
    EXPECT_EQ(run.GetPageCount(), 0);
    EXPECT_FALSE(run.HasTest());
    auto empty = NewPage();
    run.PrintPage(empty, 1);
    EXPECT_TRUE(empty->texts.empty()); // nothing opened yet

    // The last three arguments are the biomechanics, component and vehicle tests; the database
    // decides which of them is used.
    ASSERT_EQ(run.Open(Number(201), Database(4), BioTest(), nullptr, nullptr), CReportRun::EOpen::Built);
    EXPECT_TRUE(run.HasTest());
    EXPECT_THAT(run.GetBioReport()->GetSectionCodes(), ElementsAre("100", "200", "300", "500", "800"));
    EXPECT_EQ(run.GetPageCount(), 5);
    const auto bioReport = run.GetBioReport();

    // A component test next: its report prints, the biomechanics one stays unused.
    ASSERT_EQ(run.Open(Number(301), Database(16), BioTest(), ComTest(), nullptr), CReportRun::EOpen::Built);
    EXPECT_EQ(run.GetBioReport(), bioReport);
    // A biomechanics test was passed to this opening too, but the database is the component one,
    // so the run doesn't keep it.
    EXPECT_EQ(run.GetBioTest(), nullptr);
    EXPECT_EQ(run.GetPageCount(), 5); // 100 200 300 500 800
    auto title = NewPage();
    run.PrintPage(title, 1);
    EXPECT_NE(title->Find("COMPONENT DATABASE"), nullptr);
    EXPECT_NE(title->Find("FOR TEST NUMBER: 00301"), nullptr);
    auto component = NewPage();
    // With no vehicle section the list is 100, 200, 300, 500, 800, which makes the component page
    // the fourth.
    run.PrintPage(component, 4);
    EXPECT_NE(component->Find("COMPONENT INFORMATION"), nullptr);
}

TEST_F(ReportRun, RefusedOpeningsBuildNoReport)
{
    CReportRun run;
    // Starts from a report that was built, so the refusal below has something to clear away.
    ASSERT_EQ(run.Open(Number(301), Database(16), nullptr, ComTest(), nullptr), CReportRun::EOpen::Built);
    // Crash avoidance has no report kind.
    EXPECT_EQ(run.Open(Number(9), Database(65536), nullptr, nullptr, nullptr), CReportRun::EOpen::InvalidDatabase);
    EXPECT_EQ(run.GetPageCount(), 0);
    // A refused opening still records the database it was asked for.
    EXPECT_EQ(run.GetDatabaseCode(), 65536);
    EXPECT_FALSE(run.HasTest());
    auto page = NewPage();
    run.PrintPage(page, 1);
    EXPECT_TRUE(page->texts.empty());

    // The selection loaded no test of the chosen kind: no report of no test.
    EXPECT_EQ(run.Open(Number(302), Database(16), nullptr, nullptr, nullptr), CReportRun::EOpen::NoTest);
    EXPECT_EQ(run.GetPageCount(), 0);
    EXPECT_EQ(run.GetCompReport(), nullptr);
    // The page is the one used above; it can be reused because nothing has been recorded on it.
    run.PrintPage(page, 1);
    EXPECT_TRUE(page->texts.empty());
    EXPECT_EQ(run.Open(Number(101), Database(256), nullptr, nullptr, nullptr), CReportRun::EOpen::NoTest);
    EXPECT_EQ(run.Open(Number(201), Database(4), nullptr, nullptr, nullptr), CReportRun::EOpen::NoTest);
    EXPECT_EQ(run.GetBioReport(), nullptr);
    // With neither database nor test, the missing database is the answer, not the missing test.
    EXPECT_EQ(run.Open(nullptr, nullptr, nullptr, nullptr, nullptr), CReportRun::EOpen::InvalidDatabase);
}

TEST_F(ReportRun, AddedCommentsMakeANewReportWithItsCommentsPage)
{
    CReportRun run;
    const auto test = BioTest();
    ASSERT_EQ(run.Open(Number(201), Database(4), test, nullptr, nullptr), CReportRun::EOpen::Built);
    const auto before = run.GetBioReport();
    // No database is passed here, so the run stays with the biomechanics one it was opened with.
    run.AddComments("FILM 3 LOST.\r\nSEE LAB NOTES.", test);
    EXPECT_NE(run.GetBioReport(), before);
    EXPECT_EQ(run.GetComments(), "FILM 3 LOST.\r\nSEE LAB NOTES.");
    EXPECT_THAT(run.GetBioReport()->GetSectionCodes(), ElementsAre("100", "200", "300", "500", "800", "900"));
    EXPECT_EQ(run.GetPageCount(), 6);
    auto comments = NewPage();
    // The fifth of six pages is section 800, the comments; the end page has moved to 900.
    run.PrintPage(comments, 5);
    EXPECT_NE(comments->Find("EXTRA COMMENTS"), nullptr);
    EXPECT_NE(comments->Find("FOR TEST NUMBER: 00201"), nullptr);
    // A new opening empties the comments.
    ASSERT_EQ(run.Open(Number(201), Database(4), test, nullptr, nullptr), CReportRun::EOpen::Built);
    EXPECT_EQ(run.GetComments(), "");
    EXPECT_EQ(run.GetPageCount(), 5);

    // Comments added after an opening of another kind: the biomechanics database
    // given becomes the run's, so the comments report is the one printed.
    ASSERT_EQ(run.Open(Number(301), Database(16), nullptr, ComTest(), nullptr), CReportRun::EOpen::Built);
    // The run was opened for component database 16. Without the database argument the change of
    // kind would not be asked for.
    run.AddComments("SLED ONLY.", test, Database(4));
    EXPECT_EQ(run.GetDatabaseCode(), 4);
    auto added = NewPage();
    run.PrintPage(added, 5);
    EXPECT_NE(added->Find("EXTRA COMMENTS"), nullptr);
    EXPECT_NE(added->Find("FOR TEST NUMBER: 00301"), nullptr) << "the number of the last opening";
}

} // namespace
