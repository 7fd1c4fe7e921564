// Saving and copying a program's curves: names by the program's rules, one file per curve written through a temporary file.
#include "yqres/export/CurveExport.h"

#include "platform/base/Cp1252.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"
#include "yqres/common/BrowseForFolder.h"
#include "yqres/common/Question.h"
#include "yqres/print/PointWriter.h"

#include <boost/algorithm/string/erase.hpp>
#include <boost/algorithm/string/replace.hpp>

#include <locale>
#include <set>
#include <sstream>
#include <system_error>

namespace yqres {

namespace fs = std::filesystem;
namespace ui = platform::ui;

namespace {

// "name.ext" -> "name_n.ext"; a name without an extension gets "_n" at its end.
std::string NumberedName(const std::string& name, int n)
{
    // The last dot starts the extension, so "a.b.txt" with 2 becomes "a.b_2.txt". A dot in first
    // place does not count as one: ".txt" becomes ".txt_2".
    const std::size_t dot = name.rfind('.');
    const std::size_t cut = dot == std::string::npos || dot == 0 ? name.size() : dot;
    return name.substr(0, cut) + "_" + std::to_string(n) + name.substr(cut);
}

// File names are compared without regard to case, as the folders they go to may be.
std::string FoldedName(const std::string& name)
{
    // Folds the letters A to Z alone and leaves other bytes untouched, so the result does not
    // depend on the locale.
    std::string folded = name;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

} // namespace

std::string AsciiNameWithoutDots(const std::string& fileName)
{
    // ".uds" has to go before the dots are replaced, or it would survive as "_uds". "a.b.uds"
    // gives "a_b.txt", while "run.UDS" keeps its ending and gives "run_UDS.txt".
    std::string name = boost::algorithm::erase_all_copy(fileName, ".uds");
    boost::algorithm::replace_all(name, ".", "_");
    return name + ".txt";
}

bool AskFileName(const yq::CNSignal&, std::string& name)
{
    CQuestion question(ui::AfxGetMainWnd());
    question.SetQuestion("Please enter a file name.");
    question.SetDefaultAnswer(name);
    // The caller's name is left unchanged on Cancel; it is overwritten after OK only.
    if (question.DoModal() != ui::IDOK)
        return false;
    name = question.GetAnswer();
    return true;
}

CCurveExportRules QuorlexExportRules()
{
    // The optional rules stay unset, so a save by these rules asks no questions and checks no
    // names.
    CCurveExportRules rules;
    rules.asciiName = [](const yq::CNSignal& curve) { return AsciiNameWithoutDots(curve.GetFileName()); };
    rules.udsName = [](const yq::CNSignal& curve) { return curve.GetFileName(); };
    rules.copyLabel = [](const yq::CNSignal& curve) { return "Curve Number: " + std::to_string(curve.GetCurveNumber()); };
    return rules;
}

std::string PlainFileName(const std::string& name)
{
    std::string plain = name;
    // The cast matters where char is signed: bytes from 128 up would be negative there, count as
    // below 32 and turn accented letters into "_".
    for (char& c : plain)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127)
            c = '_';
    // These two names mean the folder itself and its parent, so they could not be written as
    // files. An empty name passes through unchanged and is dealt with in Save.
    if (plain == "." || plain == "..")
        plain = "_" + plain;
    return plain;
}

CCurveExport::CCurveExport(CCurveExportRules rules) : m_rules(std::move(rules))
{
    // Calling an empty std::function throws, so the three rules that are called without a test get
    // a default here. The optional ones may stay empty, because Save tests them before use.
    const CCurveExportRules defaults = QuorlexExportRules();
    if (!m_rules.asciiName)
        m_rules.asciiName = defaults.asciiName;
    if (!m_rules.udsName)
        m_rules.udsName = defaults.udsName;
    if (!m_rules.copyLabel)
        m_rules.copyLabel = defaults.copyLabel;
}

CCurveSaveReport CCurveExport::SaveAscii(const fs::path& folder, const CurveList& curves) const
{
    return Save(EKind::Ascii, folder, curves);
}

CCurveSaveReport CCurveExport::SaveUds(const fs::path& folder, const CurveList& curves) const
{
    return Save(EKind::Uds, folder, curves);
}

CCurveSaveReport CCurveExport::Save(EKind kind, const fs::path& folder, const CurveList& curves) const
{
    CCurveSaveReport report;
    // Holds the folded names taken during this save. Files already in the folder are not looked
    // at, so they do not cause numbering.
    std::set<std::string> used;
    int place = 0;
    for (const auto& curve : curves) {
        // Counted before the null test, so a missing curve still uses up its place: in a list of
        // null and A, A has place 2.
        ++place;
        if (!curve)
            continue;
        std::string wanted = kind == EKind::Uds      ? m_rules.udsName(*curve)
                             : m_rules.asciiNameAt ? m_rules.asciiNameAt(*curve, place)
                                                   : m_rules.asciiName(*curve);
        // The rule may change the wanted name in place, which is why cleaning and numbering come
        // after it.
        if (m_rules.askName && !m_rules.askName(*curve, wanted)) {
            if (m_rules.cancelSkipsCurve)
                continue;
            report.cancelled = true;
            break;
        }
        wanted = PlainFileName(wanted);
        std::string name = wanted;
        // Each try numbers the wanted name afresh, so the names run "a_2.txt", "a_3.txt" and not
        // "a_2_3.txt". With "A.txt", "a.txt" and "a.txt" the files are "A.txt", "a_2.txt" and
        // "a_3.txt".
        for (int n = 2; used.count(FoldedName(name)) != 0; ++n)
            name = NumberedName(wanted, n);
        // The name is taken before the write, so a curve that fails still keeps it from the later
        // ones.
        used.insert(FoldedName(name));
        if (name != wanted)
            report.renamed.emplace_back(wanted, name);
        const fs::path file = folder / name;
        // The try block sits inside the loop so that one curve's error ends up in the report and
        // the next curve is still written. The check sees the final name, after any numbering.
        try {
            if (m_rules.checkName)
                m_rules.checkName(name);
            // Joined with the folder, an empty name would point at the folder itself.
            if (name.empty())
                throw std::logic_error("Failure to write file due to empty path and file name.");
            if (kind == EKind::Ascii) {
                SavePointFile(file, *curve, 1);
            } else {
                yq::CUDSFile uds;
                curve->CopyToUDSFile(uds);
                uds.Write(file.string());
            }
            report.written.push_back(file);
        } catch (const std::exception& error) {
            // Each names the file and says why: the ASCII text puts the error after the file, the UDS writer's
            // text (which names the file and the cause itself) comes first.
            report.failures.push_back(kind == EKind::Ascii ? "Failure to open: " + file.string() + "\n" + error.what()
                                                           : std::string(error.what()) + "\n" + file.string());
        }
    }
    return report;
}

std::string CCurveExport::CopyDataText(const CurveList& curves) const
{
    std::ostringstream text;
    // Fixes the decimal point and leaves out digit grouping, whatever the global locale is.
    text.imbue(std::locale::classic());
    std::size_t rows = 0;
    bool first = true;
    for (const auto& curve : curves) {
        if (!curve)
            continue;
        // The label is followed by an empty cell, so each curve takes two header cells to match
        // its X and Y columns.
        text << (first ? "" : "\t") << m_rules.copyLabel(*curve) << '\t';
        first = false;
        // The row count comes from the Y values; X values beyond them are not copied.
        rows = std::max(rows, curve->GetYData().size());
    }
    text << "\r\n";
    for (std::size_t i = 0; i < rows; ++i) {
        first = true;
        for (const auto& curve : curves) {
            if (!curve)
                continue;
            const auto& x = curve->GetXData();
            const auto& y = curve->GetYData();
            if (i < y.size()) {
                // A point without an X value is written with X as 0, which keeps its Y in the
                // right column.
                text << (first ? "" : "\t") << (i < x.size() ? x[i] : 0.0) << '\t' << y[i];
            } else {
                // A curve that has ended still fills its two cells, so the curves to its right do
                // not move over. The first curve needs one TAB less because no separator comes
                // before it.
                text << (first ? "\t" : "\t\t");
            }
            first = false;
        }
        text << "\r\n";
    }
    return text.str();
}

bool CCurveExport::CheckFolder(const std::string& folder)
{
    std::error_code error;
    // The form with an error code returns false when the path cannot be examined, where the other
    // form would throw.
    if (folder.empty() || !fs::is_directory(folder, error)) {
        ui::AfxMessageBox("Invalid Path:\n" + folder, ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    return true;
}

void CCurveExport::ShowReport(const CCurveSaveReport& report)
{
    // The paths are the file system's UTF-8; a box shows the program's code page.
    for (const std::string& failure : report.failures)
        ui::AfxMessageBox(platform::Utf8ToCp1252(failure), ui::MB_OK | ui::MB_ICONWARNING);
    if (report.renamed.empty())
        return;
    std::string text = "Curves with the same file name were saved under numbered names:";
    // The pairs are gathered into one box, whereas each failure above gets its own.
    for (const auto& [wanted, used] : report.renamed)
        text += "\n" + wanted + " -> " + used;
    ui::AfxMessageBox(text, ui::MB_OK | ui::MB_ICONINFORMATION);
}

bool CCurveExport::SaveWithDialog(EKind kind, ui::CWnd* owner, const CurveList& curves) const
{
    CDestination dialog(owner);
    dialog.SetTitle(kind == EKind::Ascii ? "Select a Folder: To Save ASCII Data: X-Y Format"
                                         : "Select a Folder: To Save UDS Data");
    dialog.SetFlags(ui::BIF_RETURNONLYFSDIRS | ui::BIF_STATUSTEXT);
    if (!dialog.SelectFolder())
        return false;
    // Created after the folder dialog has closed, so the wait cursor does not cover the user's
    // choice; it lasts until this method returns.
    ui::CWaitCursor wait;
    const std::string folder = dialog.GetSelectedFolder();
    if (!CheckFolder(folder))
        return false;
    const CCurveSaveReport report = Save(kind, folder, curves);
    ShowReport(report);
    // One written file is enough for true, even when other curves failed or the user cancelled
    // later.
    return !report.written.empty();
}

bool CCurveExport::SaveAsciiWithDialog(ui::CWnd* owner, const CurveList& curves) const
{
    return SaveWithDialog(EKind::Ascii, owner, curves);
}

bool CCurveExport::SaveUdsWithDialog(ui::CWnd* owner, const CurveList& curves) const
{
    return SaveWithDialog(EKind::Uds, owner, curves);
}

bool CCurveExport::CopyData(ui::CWnd* owner, const CurveList& curves) const
{
    // The text is complete before the clipboard is touched. With no curves it is a single line
    // end, which is still copied.
    if (ui::CopyTextToClipboard(CopyDataText(curves), owner))
        return true;
    ui::AfxMessageBox("Cannot open clipboard.", ui::MB_OK);
    return false;
}

} // namespace yqres
