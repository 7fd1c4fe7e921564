// Worker print jobs: the choice on this thread, the pages on the worker from its own copy, the end told back here, a cancelled choice starting nothing.
#include "platform/print/PrintThread.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/tests/PrintTest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <latch>
#include <memory>

namespace {

using namespace platform::print;
using platform::CRect;

class PrintThreadTest : public testing::Test {
protected:
    void SetUp() override { test::GuiApplication(); }

    // The pages of a report as a job draws them: its title and a line per point.
    struct Report {
        std::string title;
        std::vector<double> points;
    };

    static int PrintReport(CDC& dc, const Report& report)
    {
        if (dc.StartDoc(report.title) <= 0)
            return 2;
        dc.StartPage();
        CRect line(0, 0, dc.GetDeviceCaps(HORZRES), 40);
        dc.DrawText(report.title, &line, DT_SINGLELINE);
        for (const double p : report.points) {
            line.OffsetRect(0, 40);
            dc.DrawText(std::to_string(p), &line, DT_SINGLELINE);
        }
        dc.EndPage();
        return dc.EndDoc() > 0 ? 0 : 3;
    }

    static DEVMODE Png(const std::filesystem::path& file)
    {
        DEVMODE mode;
        mode.format = EPrintFormat::Png;
        mode.dmPrintQuality = 72;
        mode.output = file;
        return mode;
    }

    static void RunEventsUntil(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

// The worker prints what the report was when the job started, though the
// report changes and goes away before the worker draws a thing.
TEST_F(PrintThreadTest, TheWorkerPrintsItsOwnCopyAfterTheChoiceOnThisThread)
{
    const platform::test::STempDir dir("yq-print");
    auto report = std::make_shared<Report>(Report{"UDS File Specification Report", {1.5, -3.0, 0.0}});

    std::thread::id choseOn;
    std::latch changed(1);
    std::thread::id printedOn;
    auto job = CPrintThread::Start(
        [&](DEVMODE& settings) {
            choseOn = std::this_thread::get_id();
            settings = Png(dir.path / "worker.png");
            return true;
        },
        [copy = *report, &changed, &printedOn](CDC& dc) {
            printedOn = std::this_thread::get_id();
            changed.wait();
            return PrintReport(dc, copy);
        });
    ASSERT_NE(job, nullptr);
    report->title = "Full UDS File Report";
    report->points.assign(500, 9.0);
    report.reset();
    changed.count_down();
    EXPECT_EQ(job->Wait(), 0);
    EXPECT_FALSE(job->IsRunning());
    EXPECT_EQ(choseOn, std::this_thread::get_id());
    EXPECT_NE(printedOn, std::this_thread::get_id());
    EXPECT_EQ(printedOn, job->GetThreadId());

    // The same report printed here gives the same page.
    CPrinterDC here(Png(dir.path / "here.png"));
    ASSERT_EQ(PrintReport(here, Report{"UDS File Specification Report", {1.5, -3.0, 0.0}}), 0);
    EXPECT_EQ(platform::ReadFileBytes(dir.path / "worker-1.png"), platform::ReadFileBytes(dir.path / "here-1.png"));
}

TEST_F(PrintThreadTest, ACancelledChoiceStartsNothing)
{
    const platform::test::STempDir dir("yq-print");
    bool ran = false;
    auto job = CPrintThread::Start([](DEVMODE&) { return false; },
                                   [&](CDC&) {
                                       ran = true;
                                       return 0;
                                   });
    EXPECT_EQ(job, nullptr);
    CPrintThread::WaitForAll();
    EXPECT_FALSE(ran);
}

// The end of a job, and its failure, are told on this thread.
TEST_F(PrintThreadTest, TheEndIsToldOnThisThread)
{
    const platform::test::STempDir dir("yq-print");
    platform::WriteFileAtomic(dir.path / "taken", "x");
    struct Told {
        bool done{false};
        int code{0};
        std::string error;
        std::thread::id thread;
    };
    Told good, bad;
    const auto tell = [](Told& told) {
        return [&told](int code, const std::string& error) {
            told = {true, code, error, std::this_thread::get_id()};
        };
    };
    DEVMODE ok;
    ok.output = dir.path / "ok.pdf";
    CPrintThread::Start(ok, [](CDC& dc) { return PrintReport(dc, {"Report", {1.0}}); }, tell(good));
    DEVMODE blocked;
    blocked.output = dir.path / "taken" / "blocked.pdf";
    CPrintThread::Start(blocked, [](CDC& dc) { return PrintReport(dc, {"Report", {1.0}}); }, tell(bad));
    CPrintThread::WaitForAll();
    RunEventsUntil([&] { return good.done && bad.done; });

    ASSERT_TRUE(good.done);
    EXPECT_EQ(good.code, 0);
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.thread, std::this_thread::get_id());
    EXPECT_EQ(test::ReadPdfPages(dir.path / "ok.pdf").size(), 1u);
    ASSERT_TRUE(bad.done);
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.error.find("taken"), std::string::npos) << bad.error;

    // A job that throws ends with -1 and the exception's text.
    auto thrown = CPrintThread::Start(ok, [](CDC&) -> int { throw std::runtime_error("Out of paper"); });
    EXPECT_EQ(thrown->Wait(), -1);
    EXPECT_EQ(thrown->GetError(), "Out of paper");
}

} // namespace
