// Hostrel's view: the report texts read-only in a monospaced rich-text control, printed between half-inch margins, and saved as plain text.
#pragma once

#include "platform/ui/RichEditView.h"

#include <filesystem>
#include <string>
#include <vector>

namespace yq {
class CVehicleTest;
}

namespace hostrel {

class CHostrelDoc;

// The name Save proposes: "vehicle_" and the five-digit test number, else
// "vehicle_" and the test reference, else "vehicle".
std::string DefaultReportName(const yq::CVehicleTest& test);
// The displayed text: the report texts joined, white space trimmed at both ends.
std::string DisplayedReport(const std::vector<std::string>& texts);
// Writes the report texts as they are, lines ended by CR LF, through a
// temporary file. Throws std::runtime_error with the text the user sees:
// "Failure to open: " and the path when the file cannot be made, "Failure to
// write: " when writing fails (the target is then unchanged), each followed
// by a line feed and the reason, which names the file ("Cannot write
// "<file>": No space left on device").
void WriteReport(const std::filesystem::path& file, const std::vector<std::string>& texts);

// On HINT_REPORT_BUILT the view shows the document's report, caret at the start.
class CHostrelView : public platform::ui::CRichEditView {
public:
    CHostrelView();

    CHostrelDoc* GetHostrelDoc() const;

    void OnInitialUpdate() override;
    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    bool OnPreparePrinting(platform::ui::CPrintInfo* pInfo) override;
    void OnFileSave();
    void OnUpdateFileSave(platform::ui::CCmdUI* pCmdUI);

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
};

} // namespace hostrel
