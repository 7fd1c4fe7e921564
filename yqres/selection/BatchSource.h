// What the two batch dialogs share: the source selection that refuses local files, the list-file and empty-batch messages.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform::ui {
class CWnd;
}

namespace yq {
class CDataAgent;
class CDatabase;
class CDirectory;
} // namespace yq

namespace yqres {

// What a source selection works on and hands back: the choice (1 database,
// 2 web, 3 local files, 0 none yet), the agent, the database, the test-type
// mask and the archive directory.
struct SBatchSource {
    int kind{0};
    std::shared_ptr<yq::CDataAgent> agent;
    std::shared_ptr<yq::CDatabase> database;
    int mask{0};
    std::shared_ptr<yq::CDirectory> directory;
};

// Runs a source selection modally on the values given, which it changes to
// the user's choice; false when the user cancelled it.
using BatchSourceSelector = std::function<bool(SBatchSource&)>;

// The source selection dialog (3009) without parent on the values given.
bool RunSourceSelectionDialog(SBatchSource& source);

// Runs the selector (the source selection dialog when it is empty) until the
// user chooses a source that a batch can load from: local files, or an answer
// without an agent, are refused with a message box over owner and asked again.
// false when the user cancelled; source is then as the last run left it.
bool ChooseBatchSource(platform::ui::CWnd* owner, SBatchSource& source, const BatchSourceSelector& selector = {});

// The warning after a list file whose reading stopped at that 1-based line.
std::string ListFileStopText(const std::filesystem::path& file, std::size_t line);
// A list file that cannot be read or written: "Failure to open file: <file>", a line feed and the error's text,
// which names the file and why ("Cannot write "<file>": Read-only file system"); the file as the user named it
// in the file window.
std::string ListFileFailureText(const std::filesystem::path& file, const std::exception& error);

// OK with no test to load: "Please choose a Test to Process." in an information box over owner; the dialog stays.
void TellNoTestToProcess(platform::ui::CWnd* owner);

} // namespace yqres
