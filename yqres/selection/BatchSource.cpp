// The batch dialogs' source selection, list-file and empty-batch messages.
#include "yqres/selection/BatchSource.h"

#include "platform/base/Cp1252.h"
#include "platform/ui/MessageBox.h"
#include "yq/agents/DataAgent.h"
#include "yqres/selection/SourceSelection.h"

namespace yqres {

namespace ui = platform::ui;

namespace {
// Runs the source selection for the batch dialogs and words their messages. ChooseBatchSource
// repeats a selector, or the standard dialog, until the answer has an agent and is not local
// files. The message functions convert file names to code page 1252 for display.
constexpr int kLocalFiles = 3;
}

// The values are copied back only after OK, so a cancelled dialog leaves source as it was.
bool RunSourceSelectionDialog(SBatchSource& source)
{
    CSourceSelection selection;
    if (source.agent)
        selection.SetDataAgent(source.agent);
    selection.SetDatabase(source.database);
    selection.SetTestTypes(source.mask);
    selection.SetDirectory(source.directory);
    selection.SetSelection(source.kind);
    if (selection.DoModal() != ui::IDOK)
        return false;
    // The order follows the fields of SBatchSource: kind, agent, database, mask, directory.
    source = {selection.GetSelection(), selection.GetDataAgent(), selection.GetDatabase(), selection.GetTestTypes(),
              selection.GetDirectory()};
    return true;
}

bool ChooseBatchSource(ui::CWnd* owner, SBatchSource& source, const BatchSourceSelector& selector)
{
    for (;;) {
        // A refused answer stays in source, so the next round starts from it.
        if (!(selector ? selector(source) : RunSourceSelectionDialog(source)))
            return false;
        if (source.kind != kLocalFiles && source.agent)
            return true;
        ui::MessageBox(owner, "File Selection is not avaiable for Batch Processing.\r\nPlease choose a different source.",
                       {}, ui::MB_OK | ui::MB_ICONINFORMATION);
    }
}

std::string ListFileStopText(const std::filesystem::path& file, std::size_t line)
{
    return "Line " + std::to_string(line) + " of " + platform::Utf8ToCp1252(file.string()) +
           " is not a test number of 1 to 5 digits on a line of its own.\r\n"
           "The test numbers from that line on were not read.";
}

std::string ListFileFailureText(const std::filesystem::path& file, const std::exception& error)
{
    // The file's error names the file as the file window gave it, in the file system's UTF-8, and why.
    return "Failure to open file: " + platform::Utf8ToCp1252(file.string()) + "\n" +
           platform::Utf8ToCp1252(error.what());
}

// Only informs; the calling dialog must itself return without ending.
void TellNoTestToProcess(platform::ui::CWnd* owner)
{
    ui::MessageBox(owner, "Please choose a Test to Process.", {}, ui::MB_OK | ui::MB_ICONINFORMATION);
}

} // namespace yqres
