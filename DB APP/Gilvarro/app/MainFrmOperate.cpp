// Gilvarro's Operate menu: the signal operations on the kind's signals, average and reload, the one-sigma corridors and Fennick.
#include "DB APP/Gilvarro/app/MainFrm.h"

#include "DB APP/Gilvarro/app/Resource.h"
#include "DB APP/Gilvarro/core/Corridors.h"
#include "DB APP/Gilvarro/document/GilvarroDoc.h"
#include "platform/base/Process.h"
#include "platform/base/TempFile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Shell.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "yq/model/Database.h"
#include "yq/signal/File.h"
#include "yq/signal/NSignal.h"
#include "yqres/common/SignalOperations.h"
#include "yqres/selection/BatchTestNumbers.h"

namespace gilvarro {

namespace fs = std::filesystem;
using namespace platform::ui;

namespace {

// The operations that need no dialog, by command.
struct SPlainOperation {
    int id;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*apply)(yq::CNSignal&);
};

// AddOperateCommands turns each row into a command. A new row also needs its id in the enabling
// list there, which is kept separately.
const SPlainOperation kPlainOperations[] = {
    {ID_DERIVATE, [](yq::CNSignal& s) { s.Derivative(); }},
    {ID_INTEGRATE, [](yq::CNSignal& s) { s.Integrate(); }},
    {ID_FILTER_CFC60, [](yq::CNSignal& s) { s.FilterCfc(60); }},
    {ID_FILTER_CFC180, [](yq::CNSignal& s) { s.FilterCfc(180); }},
    {ID_FILTER_CFC600, [](yq::CNSignal& s) { s.FilterCfc(600); }},
    {ID_FILTER_CFC1000, [](yq::CNSignal& s) { s.FilterCfc(1000); }},
};

// The source kind of the batch dialog that reads the web service.
constexpr int kWebSource = 2;

} // namespace

void CMainFrame::AddOperateCommands()
{
    // These eleven commands share one condition, an existing chart. Corridors and Fennick have
    // their own conditions further down.
    for (const int id : {ID_DERIVATE, ID_INTEGRATE, ID_FILTER_CFC60, ID_FILTER_CFC180, ID_FILTER_CFC600,
                         ID_FILTER_CFC1000, ID_FILTER, ID_RESAMPLE, ID_TRUNCATE, ID_AVERAGE, ID_RELOAD})
        AddUpdateCommandUI(id, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(ChartExists()); });
    // The function pointer is copied into the handler, so the handler does not depend on the
    // loop's reference once the loop has ended.
    for (const auto& operation : kPlainOperations)
        AddCommand(operation.id, [this, apply = operation.apply] { ApplyToSignals(apply); });
    // The question is asked first and gives back the operation to run. An empty one is turned away
    // by ApplyToSignals, so nothing changes and nothing is redrawn. Resample and truncate work the
    // same way.
    AddCommand(ID_FILTER, [this] {
        if (CGilvarroDoc* doc = ActiveDocument())
            ApplyToSignals(yqres::AskFilterOperation(doc->GetBatch().GetSignals()));
    });
    AddCommand(ID_RESAMPLE, [this] {
        if (CGilvarroDoc* doc = ActiveDocument())
            ApplyToSignals(yqres::AskResampleOperation(doc->GetBatch().GetSignals()));
    });
    AddCommand(ID_TRUNCATE, [this] {
        if (CGilvarroDoc* doc = ActiveDocument())
            ApplyToSignals(yqres::AskTruncateOperation(doc->GetBatch().GetSignals()));
    });
    AddCommand(ID_AVERAGE, &CMainFrame::OnAverage);
    AddCommand(ID_RELOAD, &CMainFrame::OnReloadSignals);

    AddCommand(ID_STANDARD_DEVIATION, &CMainFrame::OnStandardDeviation);
    AddUpdateCommandUI(ID_STANDARD_DEVIATION, [this](CCmdUI* pCmdUI) {
        CGilvarroDoc* doc = ActiveDocument();
        // The same minimum of two signals is checked again in OnStandardDeviation; a single curve
        // has no spread to draw a corridor from.
        pCmdUI->Enable(doc != nullptr && doc->GetBatch().GetSignals().size() >= 2);
    });
    AddCommand(ID_FENNICK, &CMainFrame::OnStartComparison);
    AddUpdateCommandUI(ID_FENNICK, [this](CCmdUI* pCmdUI) {
        CGilvarroDoc* doc = ActiveDocument();
        pCmdUI->Enable(doc != nullptr && doc->HasSignals());
    });
    AddUpdateCommandUI(ID_ALIGN_SIGNALS, [](CCmdUI* pCmdUI) { pCmdUI->Enable(false); });
}

// Common path of the plain operations and those with a dialog: the operation runs on the batch's
// own signals, and the plot is rebuilt after a full success.
void CMainFrame::ApplyToSignals(const std::function<void(yq::CNSignal&)>& operation)
{
    CGilvarroDoc* doc = ActiveDocument();
    if (doc == nullptr || !operation)
        return;
    // Every signal changes, or none: the first failure is told and the chart stays as it was.
    if (yqres::ApplyToEverySignal(doc->GetBatch().GetSignals(), operation))
        Rebuild(*doc);
}

void CMainFrame::OnAverage()
{
    CGilvarroDoc* doc = ActiveDocument();
    // The null test comes first, so the batch is reached through a valid document; a refused
    // average skips the rebuild.
    if (doc != nullptr && yqres::ReplaceByAverage(doc->GetBatch().GetSignals()))
        Rebuild(*doc);
}

void CMainFrame::OnReloadSignals()
{
    CGilvarroDoc* doc = ActiveDocument();
    if (doc == nullptr)
        return;
    CWaitCursor wait;
    // The list is cleared inside each case and not before the switch, so an unknown code returns
    // with the signals untouched. Clearing also drops averages and corridors that were added to
    // the list, and undoes earlier operations.
    switch (doc->GetDatabaseCode()) {
    case yq::CDatabase::kBiomechanics: doc->GetBatch().GetSignals().clear(); doc->LoadBioSignals(); break;
    case yq::CDatabase::kComponent: doc->GetBatch().GetSignals().clear(); doc->LoadComSignals(); break;
    case yq::CDatabase::kVehicle: doc->GetBatch().GetSignals().clear(); doc->LoadVehSignals(); break;
    default: return;
    }
    Rebuild(*doc);
}

// Works in three stages: align copies, compute the corridors from them, then write the copies back
// and append the corridors. The document is first changed after the last step that reports an
// error by message.
void CMainFrame::OnStandardDeviation()
{
    CGilvarroDoc* doc = ActiveDocument();
    if (doc == nullptr || doc->GetBatch().GetSignals().size() < 2)
        return;
    CWaitCursor wait;
    // The alignment runs on copies: a failure, or a signal that cannot be aligned, leaves the list as it was.
    SignalList aligned;
    // An empty entry gets a blank signal instead of being skipped, so that place i in the copies
    // matches place i in the document's list. The write-back below relies on this.
    for (const auto& signal : doc->GetBatch().GetSignals())
        aligned.push_back(std::make_shared<yq::CNSignal>(signal ? *signal : yq::CNSignal()));
    SCorridors corridors;
    try {
        // The returned places count from 1, hence the minus one below: place 3 names the curve
        // aligned[2].
        const std::vector<std::size_t> unaligned = AlignToFirst(aligned);
        if (!unaligned.empty()) {
            std::string text = "These signals cannot be aligned with the first signal; no corridor was made:";
            for (const std::size_t place : unaligned) {
                text += '\n';
                text += TestCurveName(*aligned[place - 1]);
            }
            AfxMessageBox(text, MB_OK | MB_ICONERROR);
            return;
        }
        // This stays inside the try block: if it throws, the error is told and the aligned copies
        // are dropped with the document's list unchanged.
        corridors = OneSigmaCorridors(aligned);
    } catch (const std::exception& error) {
        AfxMessageBox(error.what(), MB_OK | MB_ICONERROR);
        return;
    }
    auto& signals = doc->GetBatch().GetSignals();
    // The contents are moved into the existing signal objects, so pointers to them stay valid and
    // now see the aligned samples. Empty entries stay empty.
    for (std::size_t i = 0; i < signals.size(); ++i)
        if (signals[i])
            *signals[i] = std::move(*aligned[i]);
    // Appending must wait until the loop above is done, since that loop runs to signals.size() and
    // aligned has no entries for the corridors. Three signals become five when both corridors were
    // made.
    if (corridors.plus)
        signals.push_back(corridors.plus);
    if (corridors.minus)
        signals.push_back(corridors.minus);
    Rebuild(*doc);
}

fs::path CMainFrame::GetTempUdsFileName()
{
    // The frame keeps the owner object and gives out just the path. A caller must not expect the
    // file to outlive the frame, and each call adds another file.
    m_tempFiles.push_back(std::make_unique<platform::CTempFile>(platform::PrivateTempFolder() / "UDS"));
    return m_tempFiles.back()->GetPath();
}

bool CMainFrame::WriteComparisonFiles(std::vector<std::string>& files)
{
    CGilvarroDoc* doc = ActiveDocument();
    if (doc == nullptr || !ChartExists())
        return false;
    // The source applies to the batch as a whole: with the web source, every signal is written to
    // a temporary file. Without a batch dialog the signals count as not from the web.
    const bool web = doc->GetBatchDialog() && doc->GetBatchDialog()->GetSelection() == kWebSource;
    // Paths are gathered in a local list and moved to the caller at the end, so a failure halfway
    // leaves the caller's vector as it was.
    std::vector<std::string> list;
    std::string shown;
    CWinApp* app = AfxGetApp();
    // Without an application object there is no profile to read, and an empty drive map is used.
    const platform::CDriveMap drives =
        app != nullptr ? platform::CDriveMap::FromProfile(app->GetProfile()) : platform::CDriveMap{};
    for (const auto& signal : doc->GetBatch().GetSignals()) {
        if (!signal)
            continue;
        std::string path;
        // A changed or computed signal (average, corridor) has no file of its own that holds its samples; an own
        // file goes as a path of this machine, and one that names no file there goes as a temporary file too.
        std::optional<fs::path> own;
        // With an error code passed in, is_regular_file gives false instead of throwing when a
        // path cannot be examined, and the signal then goes to a temporary file.
        std::error_code ignored;
        if (!signal->IsModified() && !web)
            own = yq::CFile::LocalPathOf(signal->GetPath(), signal->GetFileName(), drives);
        // An unset path is tested before it is dereferenced. With three signals of which the
        // second was filtered, the list becomes own file, temporary file, own file.
        if (!own || !fs::is_regular_file(*own, ignored)) {
            try {
                const fs::path file = GetTempUdsFileName();
                signal->SaveAsUDS(file.string());
                path = file.string();
            } catch (const std::exception& error) {
                AfxMessageBox(std::string("Failure to created a temporary File.\n") + error.what(),
                              MB_OK | MB_ICONERROR);
                // One failed file ends the whole run. Temporary files already made stay in
                // m_tempFiles until the frame ends.
                return false;
            }
        } else {
            path = own->string();
        }
        // Empty entries were skipped above, so the list can be shorter than the batch, but its
        // order is kept.
        list.push_back(path);
        shown += (shown.empty() ? "" : " ") + path;
    }
    SetMessageText("Created Temporary Files: " + shown);
    files = std::move(list);
    return true;
}

void CMainFrame::OnStartComparison()
{
    if (ActiveDocument() == nullptr)
        return;
    CWaitCursor wait;
    std::vector<std::string> files;
    // No message is needed here, because WriteComparisonFiles has already told of a failed file.
    if (!WriteComparisonFiles(files))
        return;
    // Only the spawn folder's program is started; a missing one is told, never looked for elsewhere.
    fs::path program;
    try {
        program = platform::ProgramPath("Fennick.exe", m_spawnPath);
    } catch (const std::exception& error) {
        AfxMessageBox(error.what(), MB_OK | MB_ICONERROR);
        return;
    }
    // The started program reads the files after this method has returned, which is why the frame
    // owns the temporary ones and not this method.
    StartProgram(this, program, files);
}

} // namespace gilvarro
