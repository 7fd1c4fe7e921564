// Opening a document's file: what the user is told of a file that cannot be opened, as he named it and why.
#include "platform/ui/Document.h"

#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/tests/WorkingFolder.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace platform::ui;

// Adds nothing of its own, so what the tests see is OnOpenDocument as CDocument itself has it.
class CPlainDoc : public CDocument {};

// Opens the document's file and answers the text of the one message box shown (empty for none).
std::string Told(const std::string& pathName, bool& opened)
{
    CModalDriver driver;
    std::string told;
    // The handler copies the box's text by assignment, so a later box would replace the text of an
    // earlier one.
    driver.SetUnansweredHandler([&](CModalRun& run) { told = run.GetText(); });
    CPlainDoc document;
    opened = document.OnOpenDocument(pathName);
    return told;
}

TEST(DocumentTest, AFileThatCannotBeOpenedIsToldAsNamedWithTheCause)
{
    test::Application();
    const platform::test::STempDir dir("document");
    platform::WriteFileAtomic(dir.path / "test.qdoc", std::string("document"));
    // On the disk the name is UTF-8 (c3 a9), while the case below gives it with the single byte
    // e9: it opens only if the name is converted on the way.
    platform::WriteFileAtomic(dir.path / "r\xc3\xa9sum\xc3\xa9.qdoc", std::string("document"));
    fs::create_directories(dir.path / "folder.qdoc");
    // gone.qdoc is never made, so the link exists but following it ends in "No such file or
    // directory".
    fs::create_symlink(dir.path / "gone.qdoc", dir.path / "dangling.qdoc");
    ::mkfifo((dir.path / "pipe.qdoc").c_str(), 0600);
    const platform::test::CWorkingFolder working(dir.path);
    // Ends at the opening quote; a case adds the name, the closing quote and the cause.
    const std::string failed = "Failed to open document.\nCannot open \"";
    const struct {
        const char* name;
        std::string pathName; // as the user gave it, in the program's code page
        // Empty where the file must open; the loop derives the expected result from this too.
        std::string told;
    } cases[] = {
        {"missing, as typed", "nosuch.qdoc", failed + "nosuch.qdoc\": No such file or directory"},
        {"missing, by its whole path", (dir.path / "nosuch.qdoc").string(),
         failed + (dir.path / "nosuch.qdoc").string() + "\": No such file or directory"},
        {"a folder", "folder.qdoc", failed + "folder.qdoc\": Is a directory"},
        {"a link to nothing", "dangling.qdoc", failed + "dangling.qdoc\": No such file or directory"},
        {"below a file", "test.qdoc/inner.qdoc", failed + "test.qdoc/inner.qdoc\": Not a directory"},
        {"missing, named in the code page", "r\xe9sum\xe9-gone.qdoc",
         failed + "r\xe9sum\xe9-gone.qdoc\": No such file or directory"},
        {"a file", "test.qdoc", ""},
        {"a file named in the code page", "r\xe9sum\xe9.qdoc", ""},
        {"a named pipe, opened without waiting", "pipe.qdoc", ""},
    };
    // The pipe has no writer: an open for reading that waited for one would hang the test here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool opened = false;
        EXPECT_EQ(Told(c.pathName, opened), c.told);
        // A failure must come with a message and a success without one.
        EXPECT_EQ(opened, c.told.empty());
    }
}

TEST(DocumentTest, AFileItsModeKeepsFromTheUserIsToldSo)
{
    test::Application();
    const platform::test::STempDir dir("document");
    platform::WriteFileAtomic(dir.path / "test.qdoc", std::string("document"));
    fs::permissions(dir.path / "test.qdoc", fs::perms::none);
    // Root ordinarily passes over mode bits, and the file would then open.
    const platform::test::CModesHold held; // root too
    // Starts as true, so that the false below can only come from the call.
    bool opened = true;
    EXPECT_EQ(Told((dir.path / "test.qdoc").string(), opened),
              "Failed to open document.\nCannot open \"" + (dir.path / "test.qdoc").string() + "\": Permission denied");
    EXPECT_FALSE(opened);
}

} // namespace
