// The document of one Ruvenza child window: the web test it shows (WEB entry) and the file names of the listed channels with data.
#pragma once

#include "platform/ui/Document.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace yqres {
class CDataSelection;
}

namespace ruvenza {

// "DB Access" (57601, Ctrl+O) chooses and loads the window's web test through
// the data selection: hint 1 tells the views when a test was loaded, hint 100
// when the choice was cancelled (the view closes its window). "Save Curve
// Names" writes FileNameList, one name a line ended by CR LF.
class CRuvenzaDoc : public platform::ui::CDocument {
public:
    CRuvenzaDoc();
    ~CRuvenzaDoc() override;

    bool OnNewDocument() override;
    bool OnSaveDocument(const std::string& pathName) override;
    void OnDbAccess();

    // Writes the names, each followed by CR LF, through the atomic file writer.
    static void WriteCurveNames(const std::filesystem::path& file, const std::vector<std::string>& names);

    std::vector<std::string> FileNameList;
    std::shared_ptr<yqres::CDataSelection> DataSelection;
    // 2 until a web test was loaded; then 4, 16 or 256.
    int DatabaseCode{2};

private:
    void OnFileSave();
    void OnFileSaveAs();
    bool SaveAs();
};

} // namespace ruvenza
