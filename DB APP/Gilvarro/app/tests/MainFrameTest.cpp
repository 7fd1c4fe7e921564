// Gilvarro's main frame on a vehicle batch of the sample archive: Copy Data's bytes, the saves with their name
// question, the chart's commands, the Operate menu with its corridors, and the files Fennick is started with.
#include "DB APP/Gilvarro/app/tests/GilvarroFrameTest.h"

#include "platform/base/FileIO.h"
#include "platform/base/TempFile.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/print/DevMode.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"
#include "yq/signal/tests/SignalMaker.h"
#include "yqres/common/Resource.h"
#include "yqres/uds/Resource.h"
#include "yqres/uds/UDSDialog.h"

#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
namespace chart = platform::chart;
using namespace gilvarro;
using testing::ElementsAre;
using testing::HasSubstr;

// Reads the file byte for byte, so carriage returns and tabs reach the comparisons exactly as they
// were written.
std::string Bytes(const fs::path& file)
{
    const auto bytes = platform::ReadFileBytes(file);
    return {bytes.begin(), bytes.end()};
}

// Cuts the text at each newline and leaves out whatever follows the last one: "a\nb" gives only
// "a". A carriage return before the newline stays in its line, so the size of the result is the
// number of finished lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The recording stand-in for Fennick: its arguments, one a line, in args.txt beside it.
void WriteStandIn(const fs::path& folder)
{
    const fs::path program = folder / "Fennick";
    // The arguments go to args.tmp first and are then renamed to args.txt. The waiting test looks
    // only for args.txt, so it cannot read a list that is still being written.
    platform::WriteFileAtomic(program,
                              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.tmp\"\n"
                              "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
    // The script can only be started as a program with the execute permission, which writing the
    // file does not promise.
    fs::permissions(program, fs::perms::owner_all);
}

// Looks for args.txt up to 300 times with 10 ms between, so it gives up after about three seconds
// and answers an empty list. A program that never started therefore shows as a failed comparison
// and not as a hanging test.
std::vector<std::string> WaitForArguments(const fs::path& folder)
{
    const fs::path args = folder / "args.txt";
    for (int i = 0; i < 300 && !fs::exists(args); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!fs::exists(args))
        return {};
    const std::vector<std::string> lines = Lines(Bytes(args));
    // Taking the file away makes the next call wait for the next start; otherwise it would answer
    // the arguments of this one again.
    fs::remove(args);
    return lines;
}

class MainFrameTest : public test::GilvarroFrameTest {
protected:
    // A reference to the batch's own list: the tests replace, erase and empty signals through it,
    // and the frame's commands then work on the changed list.
    CGilvarroBatch::Signals& Signals() { return m_doc->GetBatch().GetSignals(); }

    // Sends the frame the same kind of update message that sets the state of a menu entry. A
    // command whose state nobody sets counts as enabled, so false means that a handler has
    // switched it off.
    bool Enabled(int id)
    {
        ui::CCmdUI state(id);
        m_frame->OnCmdMsg(id, ui::CmdMsg::Update, &state);
        return state.m_enabled.value_or(true);
    }

    void ChooseFolder(const fs::path& folder)
    {
        // The answer is queued here and runs later, when the command opens the dialog. It must be
        // pushed before the command is executed, and the folder is captured by copy because the
        // argument may be gone by then.
        m_source->Driver().Push([folder](ui::CModalRun& browser) {
            dynamic_cast<ui::CFolderDialog*>(browser.GetDialog())->SetSelection(folder);
            browser.Press(ui::IDOK);
        });
    }

    // The name question: its proposal is recorded, the answer typed (none: the proposal kept) or Cancel pressed.
    void Answer(std::vector<std::string>& proposals, const char* answer = nullptr, bool cancel = false)
    {
        // One push answers one dialog, and the pushes must stand in the order in which the dialogs
        // open. The proposals are held by reference, so the caller's vector must live until the
        // command has run.
        m_source->Driver().Push([&proposals, answer, cancel](ui::CModalRun& run) {
            EXPECT_EQ(run.GetDialog()->GetDlgItemText(yqres::IDC_QUESTION_TEXT), "Please enter a file name.");
            // The proposal is read before an answer is typed over it in the same field.
            proposals.push_back(run.GetDialog()->GetDlgItemText(yqres::IDC_QUESTION_ANSWER));
            if (answer != nullptr)
                run.GetDialog()->SetDlgItemText(yqres::IDC_QUESTION_ANSWER, answer);
            run.Press(cancel ? ui::IDCANCEL : ui::IDOK);
        });
    }

    // The next message box: its text and type recorded, OK pressed.
    void Told(std::string& text, unsigned& type)
    {
        // Both results are written only when the box opens, through references to the caller's
        // variables. Checking them makes sense only after the command that brings up the box.
        m_source->Driver().Push([&text, &type](ui::CModalRun& box) {
            text = box.GetText();
            type = box.GetType();
            box.Press(ui::IDOK);
        });
    }

    // Copies the Y values of every signal, so a result kept from before a command can be compared
    // with the list after it, even where the command changes the signals in place.
    std::vector<std::vector<double>> AllY()
    {
        std::vector<std::vector<double>> ys;
        for (const auto& signal : Signals())
            ys.push_back(signal->GetYData());
        return ys;
    }
};

TEST_F(MainFrameTest, CommandsWaitForAChartAndCopyDataLabelsEachSignalsTestAndCurve)
{
    for (const int id : {ID_SAVE_ASCII, ID_SAVE_UDS, ID_COPY_DATA, ID_SAVE_GRAPH, ID_DERIVATE, ID_AVERAGE, ID_RELOAD,
                         ID_STANDARD_DEVIATION, ID_FENNICK, ID_VIEW_UDS_SPECIFICATION})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_SPAWN_PATH));
    OpenVehicleBatch();
    // Two signals are the least with which Standard Deviation is enabled, so a smaller kind would
    // make the checks below meaningless.
    ASSERT_GE(ChooseLargestKind(), 2);
    for (const int id : {ID_SAVE_ASCII, ID_COPY_DATA, ID_FILTER, ID_RELOAD, ID_STANDARD_DEVIATION, ID_FENNICK,
                         ID_UDS_SPECIFICATION_BUTTON})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(ID_ALIGN_SIGNALS));

    // Two signals of 3 and 5 points: a heading, then five lines of four columns; the shorter leaves two empty cells.
    auto a = std::make_shared<yq::CNSignal>(yq::test::UniformSignal({1, 2, 3}, 0.5));
    auto b = std::make_shared<yq::CNSignal>(yq::test::UniformSignal({10, 11, 12, 13, 14.25}, 0.5));
    a->SetTestNumber(1234);
    a->SetCurveNumber(5);
    b->SetTestNumber(1234);
    b->SetCurveNumber(6);
    // The list is exchanged directly, without rebuilding the chart. The text expected below comes
    // from these two signals, so Copy Data must read the batch and not the curves drawn before.
    Signals() = {a, b};
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_COPY_DATA));
    // Each signal takes an X and a Y column, so its heading is followed by one empty cell. With a
    // step of 0.5, row four is X 1.5 and Y 13 of the second signal; the first ended at X 1, and
    // its two cells stay empty to keep the columns in place.
    EXPECT_EQ(ui::GetClipboardText(), "Test/Curve Number: 1234/5\t\tTest/Curve Number: 1234/6\t\r\n"
                                      "0\t1\t0\t10\r\n"
                                      "0.5\t2\t0.5\t11\r\n"
                                      "1\t3\t1\t12\r\n"
                                      "\t\t1.5\t13\r\n"
                                      "\t\t2\t14.25\r\n");
    // Only the signal with curve number 5 is left, which is the one the specification dialog must
    // show further down.
    Signals().resize(1);
    EXPECT_FALSE(Enabled(ID_STANDARD_DEVIATION)) << "a corridor needs two signals";
    EXPECT_TRUE(Enabled(ID_FENNICK));

    // The UDS specification shows the signals; Cancel closes it.
    bool shown = false;
    m_source->Driver().Push([&](ui::CModalRun& run) {
        auto* sheet = dynamic_cast<yqres::CUDSDialog*>(run.GetDialog());
        // The cast and the current signal are tested before the curve number is read, so another
        // dialog, or one without a signal, gives false instead of a crash.
        shown = sheet != nullptr && sheet->GetCurrentSignal() && sheet->GetCurrentSignal()->GetCurveNumber() == 5;
        run.Press(yqres::IDC_UDS_CANCEL);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_VIEW_UDS_SPECIFICATION));
    EXPECT_TRUE(shown);

    // Spawn Path: the folder chosen in its dialog is where Fennick is looked for.
    const platform::test::STempDir other{"gilvarro-other-spawn"};
    m_source->Driver().Push([&](ui::CModalRun& run) {
        run.GetDialog()->SetDlgItemText(yqres::IDC_SPAWN_PATH, other.path.string());
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SPAWN_PATH));
    // The folder is typed without a closing slash and comes back with one.
    EXPECT_EQ(m_frame->GetSpawnPath(), other.path.string() + "/");
    EXPECT_THAT(m_source->Driver().GetUnexpectedRuns(), testing::IsEmpty());
}

TEST_F(MainFrameTest, SavesAskEveryNameWithGilvarrosProposalAndStopAtCancel)
{
    OpenVehicleBatch();
    ASSERT_GE(ChooseLargestKind(), 2);
    const auto loaded = Signals().front();
    // Makes an independent copy of a loaded signal with another file name and label. All the
    // copies hold real samples, so the saves can differ only in the names they propose.
    const auto copy = [&](const std::string& fileName, const std::string& label) {
        auto signal = std::make_shared<yq::CNSignal>(*loaded);
        signal->SetFileName(fileName);
        signal->SetSignalLabel(label);
        return signal;
    };
    // The four names each take another path: "AVG.uds" loses its ending, "T12.UDS" does not match
    // the lower-case ".uds" and becomes "T12_UDS", the empty name falls back to the label, and
    // "X.uds" is the one cancelled.
    Signals() = {copy("AVG.uds", "A"), copy("T12.UDS", "B"), copy("", "Plus 1 Sigma"), copy("X.uds", "D")};

    // ASCII: ".uds" taken out, else the first "." made "_", ".txt" added; the bare label without a file name.
    const platform::test::STempDir out{"gilvarro-save"};
    std::vector<std::string> proposals;
    // The folder is asked once and before the names, so its answer is queued first, followed by
    // one answer for each signal.
    ChooseFolder(out.path);
    Answer(proposals);
    Answer(proposals, "typed name.dat");
    Answer(proposals);
    Answer(proposals, nullptr, true);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_ASCII));
    EXPECT_THAT(proposals, ElementsAre("AVG.txt", "T12_UDS.txt", "Plus 1 Sigma", "X.txt"));
    // Every line holds two numbers with six decimals, parted by a tab and ended by carriage return
    // and newline; the pattern has to match the whole file.
    EXPECT_THAT(Bytes(out.path / "AVG.txt"), testing::MatchesRegex("(-?[0-9]+\\.[0-9]{6}\t-?[0-9]+\\.[0-9]{6}\r\n)+"));
    EXPECT_EQ(Lines(Bytes(out.path / "typed name.dat")).size(), loaded->GetYData().size()) << "the typed name as it is";
    EXPECT_TRUE(fs::exists(out.path / "Plus 1 Sigma"));
    EXPECT_FALSE(fs::exists(out.path / "X.txt")) << "Cancel stops the save";

    // UDS: the file name, else the label; Cancel at the second question of five leaves one file.
    proposals.clear();
    const platform::test::STempDir uds{"gilvarro-save-uds"};
    // The fifth signal also stays for the later ASCII save, where it is the third and last one
    // asked.
    Signals().push_back(copy("Y.uds", "E"));
    ChooseFolder(uds.path);
    Answer(proposals);
    Answer(proposals, nullptr, true);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_UDS));
    EXPECT_THAT(proposals, ElementsAre("AVG.uds", "T12.UDS"));
    // Counts all entries of the folder, so a leftover of the cancelled second save would be
    // noticed as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(uds.path), fs::directory_iterator()), 1);
    // Reading the file back shows that it is a real UDS file that kept the curve number, which its
    // mere existence would not prove.
    yq::CUDSFile file;
    file.Read((uds.path / "AVG.uds").string());
    EXPECT_EQ(file.GetCurveNumber(), loaded->GetCurveNumber());
    proposals.clear();
    // Drops "AVG.uds" and "T12.UDS", so the signal without a file name comes first and its label
    // must be the proposal.
    Signals().erase(Signals().begin(), Signals().begin() + 2);
    ChooseFolder(uds.path);
    Answer(proposals, nullptr, true);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_UDS));
    EXPECT_THAT(proposals, ElementsAre("Plus 1 Sigma"));

    // An ASCII file that cannot be written is told with its path and why, and the next signal is still asked.
    fs::remove(out.path / "Plus 1 Sigma");
    // A folder under the proposed name makes the write fail on purpose. The file of the first save
    // has to be removed before, because it occupies the same name.
    fs::create_directory(out.path / "Plus 1 Sigma");
    proposals.clear();
    std::string told;
    unsigned type = 0;
    ChooseFolder(out.path);
    Answer(proposals);
    Answer(proposals);
    Answer(proposals, nullptr, true);
    // Queued behind the three questions because the warning appears only when the asking is over,
    // here after Cancel at "Y.txt".
    Told(told, type);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_ASCII));
    EXPECT_EQ(told, "Failure to open: " + (out.path / "Plus 1 Sigma").string() + "\nCannot replace \"" +
                        (out.path / "Plus 1 Sigma").string() + "\": Is a directory");
    // The mask keeps the icon bits of the box type, so the check does not depend on which buttons
    // the box has.
    EXPECT_EQ(type & 0xF0u, static_cast<unsigned>(ui::MB_ICONWARNING));
    EXPECT_THAT(proposals, ElementsAre("Plus 1 Sigma", "X.txt", "Y.txt"));
    EXPECT_TRUE(fs::exists(out.path / "X.txt"));
    EXPECT_THAT(m_source->Driver().GetUnexpectedRuns(), testing::IsEmpty());
}

TEST_F(MainFrameTest, TheChartsCommandsSavePrintAndTellAFailedSave)
{
    OpenVehicleBatch();
    ChooseLargestKind();
    const platform::test::STempDir out{"gilvarro-chart"};
    // The save callback holds this flag by reference, so setting it later makes the next save fail
    // without installing the dialogs again.
    bool refuse = false;
    // Puts callbacks in the place of the chart's save and print dialogs. They refer to local
    // variables of this test, so they must be taken out again before it ends.
    chart::SetChartDialogs({[&](ui::CWnd*, const std::string&, const std::vector<std::string>&,
                                const std::string&) -> std::optional<fs::path> {
                                if (refuse)
                                    return out.path / "no-such-folder" / "chart.png";
                                return out.path / "chart.png";
                            },
                            [&](ui::CWnd*, platform::print::DEVMODE& settings) {
                                // Sends the print job to a file, where the test can look at it,
                                // instead of to a printer.
                                settings.output = out.path / "chart.pdf";
                                return true;
                            }});
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_GRAPH));
    EXPECT_TRUE(fs::exists(out.path / "chart.png"));
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_PRINT_GRAPH));
    QFile pdf(QString::fromStdString((out.path / "chart.pdf").string()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these characters, so this tells a printed document from an empty or
    // foreign file.
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_COPY_PLOT));
    refuse = true;
    std::string told;
    unsigned type = 0;
    Told(told, type);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_GRAPH));
    // Takes the callbacks out before the first check of the failed save, so they do not outlive
    // the flag and folder they refer to.
    chart::SetChartDialogs({});
    EXPECT_EQ(told, "Failure to save the graph.\nCannot write \"" +
                        (out.path / "no-such-folder" / "chart.png").string() + "\": No such file or directory");
    // A failed graph is told with the information icon, while a failed ASCII file gets the warning
    // icon and a failed operation the error icon.
    EXPECT_EQ(type & 0xF0u, static_cast<unsigned>(ui::MB_ICONINFORMATION));
    EXPECT_THAT(m_source->Driver().GetUnexpectedRuns(), testing::IsEmpty());
}

TEST_F(MainFrameTest, OperationsChangeEverySignalOrNoneAndCorridorsFollowTheAlignedSignals)
{
    OpenVehicleBatch();
    const int n = ChooseLargestKind();
    ASSERT_GE(n, 2);
    // The loaded values are kept as a copy; after each Reload the list must equal them again,
    // whatever the commands did in between.
    const auto before = AllY();

    EXPECT_TRUE(m_frame->ExecuteCommand(ID_FILTER_CFC60));
    for (const auto& signal : Signals())
        EXPECT_TRUE(signal->IsModified());
    EXPECT_NE(AllY(), before);
    double y = 0;
    // Asks the chart itself for point 5 of curve 0, because changed signals alone do not show that
    // the curves were filled again.
    ASSERT_TRUE(chart::ChartGetCell(m_doc->m_chartHandle, chart::prop::YData, 0, 5, y));
    EXPECT_DOUBLE_EQ(y, Signals().front()->GetYData()[5]) << "the chart shows the filtered values";

    // A failure on the last signal: its text with the error icon, every signal as it was, the chart kept.
    const auto filtered = AllY();
    // Empties the last signal, so the operation can already have worked on the earlier ones when
    // it fails. An operation that wrote its results straight into the list would leave the first
    // signal changed.
    Signals().back()->GetYData().clear();
    Signals().back()->GetXData().clear();
    const std::uint64_t chartBefore = m_doc->m_chartHandle;
    std::string told;
    unsigned type = 0;
    Told(told, type);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_DERIVATE));
    EXPECT_FALSE(told.empty());
    EXPECT_EQ(type & 0xF0u, static_cast<unsigned>(ui::MB_ICONERROR));
    // Only the first signal is compared, since the last was emptied by the test and can no longer
    // equal its filtered values.
    EXPECT_EQ(AllY().front(), filtered.front());
    EXPECT_EQ(m_doc->m_chartHandle, chartBefore) << "no rebuild";

    // Reload reads the channels again; Average leaves one signal, Reload brings them all back unchanged.
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_RELOAD));
    EXPECT_EQ(AllY(), before);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_AVERAGE));
    ASSERT_EQ(Signals().size(), 1u);
    // Works out the mean of sample 9 from the kept values: with two signals of 2 and 4 it is 3.
    // The small tolerance allows for rounding when the sum is formed in another way.
    EXPECT_NEAR(Signals().front()->GetYData()[9], [&] {
        double sum = 0;
        for (const auto& ys : before)
            sum += ys[9];
        return sum / n;
    }(), 1e-9);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_RELOAD));
    EXPECT_EQ(AllY(), before);

    // Average of signals of different lengths: the length message, the list unchanged.
    Signals().front()->TruncateIndex(Signals().front()->GetNFP(), Signals().front()->GetNLP() - 3);
    Told(told, type);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_AVERAGE));
    EXPECT_EQ(told, "Signal lengths not the same.  Resample/Tuncate.");
    EXPECT_EQ(Signals().size(), static_cast<std::size_t>(n));

    // Standard Deviation: the signals aligned to the shortened first one, then the two corridors.
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_STANDARD_DEVIATION));
    ASSERT_EQ(Signals().size(), static_cast<std::size_t>(n + 2));
    // The corridors are appended behind the n channels, so index n is the upper one and n + 1 the
    // lower one; the channels keep their places.
    const auto& plus = *Signals()[n];
    const auto& minus = *Signals()[n + 1];
    EXPECT_EQ(plus.GetSignalLabel(), "Plus 1 Sigma");
    EXPECT_EQ(minus.GetSignalLabel(), "Minus 1 Sigma");
    EXPECT_EQ(plus.GetFileName(), "");
    // The other channels must have been cut as well, otherwise they would still have the three
    // samples more than the corridor.
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(Signals()[i]->GetYCount(), plus.GetYCount()) << i;
    // The chart and the plot arrays are counted separately, so a list that grew without the chart
    // being filled again would fail here.
    EXPECT_EQ(chart::ChartGetInt(m_doc->m_chartHandle, chart::prop::CurveCount), n + 2);
    EXPECT_EQ(m_doc->GetBatch().GetPlotArrays().curveCount, n + 2);
    ui::test::SavePicture(m_frame->GetFrameWindow(), "gilvarro-corridors");

    // A signal that cannot be aligned (no time step) is named; no corridor, the list as it was.
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_RELOAD));
    // The times 0, 0.1 and 0.3 are 0.1 and 0.2 apart, so there is no single time step to which
    // this signal could be aligned.
    auto xy = std::make_shared<yq::CNSignal>(yq::test::XYSignal({0, 0.1, 0.3}, {1, 2, 3}));
    xy->SetTestNumber(103);
    xy->SetCurveNumber(7);
    // Set at the second place, with numbers of its own, so the message can only name 103/7 if it
    // found the right signal.
    Signals()[1] = xy;
    Told(told, type);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_STANDARD_DEVIATION));
    EXPECT_THAT(told, HasSubstr("Test/Curve Number: 103/7"));
    EXPECT_EQ(type & 0xF0u, static_cast<unsigned>(ui::MB_ICONERROR));
    EXPECT_EQ(Signals().size(), static_cast<std::size_t>(n));
    EXPECT_EQ(AllY().front(), before.front()) << "the alignment ran on copies";
    EXPECT_THAT(m_source->Driver().GetUnexpectedRuns(), testing::IsEmpty());
}

TEST_F(MainFrameTest, FennickGetsOneFilePerSignalAsAnArgumentListAndTheTemporaryFilesGoWithTheProgram)
{
    WriteStandIn(m_spawn.path);
    OpenVehicleBatch();
    const int n = ChooseLargestKind();
    ASSERT_GE(n, 2);
    // Unchanged channels go as their own files, paths of this machine in the test's UDS folder.
    std::vector<std::string> own;
    for (const auto& signal : Signals()) {
        // The signal holds only its file name; the folder belongs to the test with the same test
        // number, so both are joined to get the expected path.
        const auto test = std::find_if(s_tests->begin(), s_tests->end(),
                                       [&](const auto& t) { return t.testNumber == signal->GetTestNumber(); });
        ASSERT_NE(test, s_tests->end());
        own.push_back((test->udsFolder / signal->GetFileName()).string());
        EXPECT_TRUE(fs::is_regular_file(own.back())) << own.back();
    }
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_FENNICK));
    // The comparison includes the order: Fennick gets the files in the order of the signals.
    EXPECT_EQ(WaitForArguments(m_spawn.path), own);

    // After a corridor: the channels' own files, then the two corridors as private temporary UDS files.
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_STANDARD_DEVIATION));
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_FENNICK));
    const std::vector<std::string> arguments = WaitForArguments(m_spawn.path);
    ASSERT_EQ(arguments.size(), static_cast<std::size_t>(n + 2));
    // A channel the alignment cut is changed and goes as a temporary file too.
    std::vector<fs::path> temporary;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Index n and above are the corridors, which have no file of their own. A lower index
        // keeps its own file only while the signal is unmodified, and every other argument must be
        // a temporary file.
        if (i < own.size() && !Signals()[i]->IsModified()) {
            EXPECT_EQ(arguments[i], own[i]);
            continue;
        }
        temporary.push_back(arguments[i]);
    }
    // Two is the least number, for the two corridors; each channel that the alignment changed adds
    // one more.
    ASSERT_GE(temporary.size(), 2u);
    EXPECT_EQ(temporary.back(), fs::path(arguments.back()));
    for (const fs::path& file : temporary) {
        EXPECT_EQ(file.parent_path(), platform::PrivateTempFolder());
        yq::CUDSFile uds;
        uds.Read(file.string());
        yq::CNSignal back;
        back.SetFromUDSFile(uds);
        // After the alignment all signals have the same number of samples, so the last one, a
        // corridor, gives the expected count for every temporary file.
        EXPECT_EQ(back.GetYCount(), Signals().back()->GetYCount());
    }
    // The status bar names every argument after the heading, the channels' own files too, parted
    // by single blanks.
    EXPECT_EQ(m_frame->GetStatusBar().GetPaneText(0), "Created Temporary Files: " + [&] {
        std::string joined;
        for (const auto& a : arguments)
            joined += (joined.empty() ? "" : " ") + a;
        return joined;
    }());

    // A missing program is told by its path; the temporary files go when the frame ends.
    fs::remove(m_spawn.path / "Fennick");
    std::string told;
    unsigned type = 0;
    Told(told, type);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_FENNICK));
    EXPECT_THAT(told, HasSubstr((m_spawn.path / "Fennick").string()));
    EXPECT_THAT(m_source->Driver().GetUnexpectedRuns(), testing::IsEmpty());
    // Ends the frame, so all checks that need it stand before this line. The paths looked at
    // afterwards are the copies collected from the successful start.
    m_template.reset();
    for (const fs::path& file : temporary)
        EXPECT_FALSE(fs::exists(file)) << file;
}

} // namespace
