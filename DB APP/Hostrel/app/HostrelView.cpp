// Hostrel's report view, its display, printing margins and Save.
#include "DB APP/Hostrel/app/HostrelView.h"

#include "DB APP/Hostrel/app/HostrelDoc.h"
#include "DB APP/Hostrel/app/Resource.h"

#include "platform/base/AsciiText.h"
#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"
#include "platform/print/PreviewView.h"
#include "platform/print/ViewPrinting.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "yq/model/VehicleTest.h"

#include <stdexcept>

namespace hostrel {

using namespace platform::ui;

namespace {

// Half an inch on every side, in twips.
constexpr int kMargin = 720;

} // namespace

// Test 101 gives "vehicle_00101". A number outside 1 to 99999, such as 123456, does not fit five
// digits and falls back to the test reference. Without a test record the number is not even asked
// for.
std::string DefaultReportName(const yq::CVehicleTest& test)
{
    if (!test.GetTest())
        return "vehicle";
    const int number = test.GetTestNumber();
    if (number >= 1 && number <= 99999)
        return "vehicle_" + test.GetTestNumberPadded();
    if (!test.GetTSTREF().empty())
        return "vehicle_" + test.GetTSTREF();
    return "vehicle";
}

// The texts are joined without a separator, so each must bring its own line ends. The trimming
// affects only the display; WriteReport saves the texts untrimmed.
std::string DisplayedReport(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += text;
    return std::string(platform::TrimSpace(joined));
}

void WriteReport(const std::filesystem::path& file, const std::vector<std::string>& texts)
{
    std::string lines;
    for (const std::string& text : texts) {
        // "a\nb" is written as "a\r\nb". The texts must hold bare line feeds, since an existing CR
        // LF would come out as CR CR LF.
        for (const char c : text) {
            if (c == '\n')
                lines += '\r';
            lines += c;
        }
    }
    // Declared outside the try blocks so that making the file and writing it can fail with
    // different messages.
    std::unique_ptr<platform::CAtomicFileWriter> writer;
    try {
        writer = std::make_unique<platform::CAtomicFileWriter>(file);
    } catch (const std::exception& error) {
        throw std::runtime_error("Failure to open: " + file.string() + "\n" + error.what());
    }
    try {
        writer->Write(lines.data(), lines.size());
        // Only Commit replaces the target. When Write throws, it is not reached and the old file
        // stays.
        writer->Commit();
    } catch (const std::exception& error) {
        throw std::runtime_error("Failure to write: " + file.string() + "\n" + error.what());
    }
}

CHostrelView::CHostrelView()
{
    AddCommand(ID_FILE_SAVE, &CHostrelView::OnFileSave);
    AddCommand(ID_FILE_PRINT, [this] { platform::print::OnFilePrint(*this); });
    AddCommand(ID_FILE_PRINT_DIRECT, [this] { platform::print::OnFilePrint(*this, true); });
    AddCommand(ID_FILE_PRINT_PREVIEW, [this] { platform::print::OnFilePrintPreview(*this); });
    AddUpdateCommandUI(ID_FILE_SAVE, &CHostrelView::OnUpdateFileSave);
}

// Gives null when the view has no document or one of another type, so callers test the result.
CHostrelDoc* CHostrelView::GetHostrelDoc() const
{
    return dynamic_cast<CHostrelDoc*>(GetDocument());
}

bool CHostrelView::PreCreateWindow(CREATESTRUCT& cs)
{
    // Must be set before the base call passes the structure on. It stops typing, while OnUpdate
    // can still replace the text through the control.
    cs.style |= ES_READONLY;
    return CRichEditView::PreCreateWindow(cs);
}

void CHostrelView::OnInitialUpdate()
{
    CRichEditView::OnInitialUpdate();
    SetMargins({kMargin, kMargin, kMargin, kMargin});
}

void CHostrelView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    const CHostrelDoc* document = GetHostrelDoc();
    // Other hints leave the display alone. As a cancelled File Open sends none, the previous
    // report stays visible after it.
    if (lHint != HINT_REPORT_BUILT || document == nullptr || document->GetReportTexts().empty())
        return;
    CWaitCursor wait;
    CRichEditCtrl& control = GetRichEditCtrl();
    // The old text is selected and removed first, so that the format is set at the empty insertion
    // point and the new text takes it. The height is in twips: 200 is 10 points.
    control.SetSel(0, -1);
    control.ReplaceSel("");
    CHARFORMAT format;
    format.szFaceName = "COURIER NEW";
    format.yHeight = 200;
    control.SetSelectionCharFormat(format);
    control.ReplaceSel(DisplayedReport(document->GetReportTexts()), false);
    control.SetSel(0, 0);
}

bool CHostrelView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CHostrelView::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    const CHostrelDoc* document = GetHostrelDoc();
    // The first text is the header, so Save needs at least one more text after it.
    pCmdUI->Enable(document != nullptr && document->GetTest() && document->GetReportTexts().size() >= 2);
}

void CHostrelView::OnFileSave()
{
    const CHostrelDoc* document = GetHostrelDoc();
    if (document == nullptr || !document->GetTest())
        return;
    // The file type chosen affects only the name; the content is the same plain text for .doc and
    // .txt.
    CFileDialog dialog(false, "doc", DefaultReportName(*document->GetTest()), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Word Document (*.doc)|*.doc|Text Document (*.txt)|*.txt|All Files (*.*)|*.*||",
                       AfxGetMainWnd());
    if (dialog.DoModal() != IDOK)
        return;
    try {
        WriteReport(dialog.GetPathName(), document->GetReportTexts());
    } catch (const std::exception& error) {
        // The path is the file system's UTF-8; the box shows the program's code page.
        AfxMessageBox(platform::Utf8ToCp1252(error.what()), MB_OK | MB_ICONWARNING);
    }
}

} // namespace hostrel
