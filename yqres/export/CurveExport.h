// Saving curves as X-Y text files or UDS-1992 files into a folder the user picks, and copying them to the clipboard as TAB text.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class CWnd;
}

namespace yq {
class CNSignal;
}

namespace yqres {

using CurveList = std::vector<std::shared_ptr<yq::CNSignal>>;

// What a program decides for its exports; the defaults are Quorlex's.
struct CCurveExportRules {
    // The X-Y text file's name of a curve (before it is made a plain file name).
    std::function<std::string(const yq::CNSignal&)> asciiName;
    // The UDS file's name of a curve.
    std::function<std::string(const yq::CNSignal&)> udsName;
    // When set, the X-Y text file's name of the curve at its place in the
    // list (1 for the first), in place of asciiName.
    std::function<std::string(const yq::CNSignal&, int place)> asciiNameAt;
    // When set, asked for each curve with the proposed name, which it may
    // change; false (Cancel) stops the save, the files written so far stay.
    std::function<bool(const yq::CNSignal&, std::string& name)> askName;
    // Cancel in askName skips that curve only; the later ones are still asked.
    bool cancelSkipsCurve{false};
    // When set, checks a curve's file name before it is written; what it
    // throws is that curve's failure (the next curve follows).
    std::function<void(const std::string& name)> checkName;
    // The header label of a curve's two columns in the copied text.
    std::function<std::string(const yq::CNSignal&)> copyLabel;
};

// Quorlex's rules: the X-Y name is the channel's file name without any
// ".uds" (exact case), every other "." made "_", and ".txt" added; the UDS
// name is the channel's file name; the copy label "Curve Number: n".
CCurveExportRules QuorlexExportRules();
std::string AsciiNameWithoutDots(const std::string& fileName);
// The name question of the saves that ask every file's name: "Please enter a
// file name." with the proposed name as the answer (CQuestion); false on Cancel.
bool AskFileName(const yq::CNSignal& curve, std::string& name);

// A name from a channel made a plain file name: folder separators and control
// characters become "_", and "." or ".." gains a "_" in front.
std::string PlainFileName(const std::string& name);

// The outcome of a save: the files written in curve order, the names that
// were taken already in this save (each written under a numbered name), and
// one text per curve that could not be written, naming its file and why:
// "Failure to open: <file>", a line feed and the error ("Cannot write
// "<file>": Read-only file system") for an ASCII file, the UDS writer's
// text, a line feed and the file for a UDS file.
struct CCurveSaveReport {
    std::vector<std::filesystem::path> written;
    std::vector<std::pair<std::string, std::string>> renamed; // wanted name, name used
    std::vector<std::string> failures;
    bool cancelled{false};
};

// The one export of a program's curves. The Save operations without a window
// write into the given folder, each file through a temporary file renamed over
// its target (a file of the same name from before is replaced); a failure on
// one curve is reported and the next curve follows. Two curves of one save
// that map to one name never overwrite each other: the later one gets
// "name_2.ext", "name_3.ext", ...
class CCurveExport {
public:
    explicit CCurveExport(CCurveExportRules rules = QuorlexExportRules());

    CCurveSaveReport SaveAscii(const std::filesystem::path& folder, const CurveList& curves) const;
    CCurveSaveReport SaveUds(const std::filesystem::path& folder, const CurveList& curves) const;
    // The clipboard text: a header line with each curve's label over its two
    // columns, then one row per point up to the longest curve, X TAB Y per
    // curve in the stream's general number format, empty cells past a
    // shorter curve's end; CR LF line ends.
    std::string CopyDataText(const CurveList& curves) const;

    // The commands as users run them: the folder dialog ("Select a Folder: To
    // Save ASCII Data: X-Y Format" or "Select a Folder: To Save UDS Data"),
    // then the save and its messages; false when nothing was saved (Cancel,
    // a bad folder).
    bool SaveAsciiWithDialog(platform::ui::CWnd* owner, const CurveList& curves) const;
    bool SaveUdsWithDialog(platform::ui::CWnd* owner, const CurveList& curves) const;
    // Copies CopyDataText to the clipboard; "Cannot open clipboard." when it is not to be had.
    bool CopyData(platform::ui::CWnd* owner, const CurveList& curves) const;

    // The messages of a finished save, shown to the user.
    static void ShowReport(const CCurveSaveReport& report);
    // The chosen folder checked as a folder to write into; false after "Invalid Path:\n" and the folder.
    static bool CheckFolder(const std::string& folder);

private:
    enum class EKind { Ascii, Uds };
    CCurveSaveReport Save(EKind kind, const std::filesystem::path& folder, const CurveList& curves) const;
    bool SaveWithDialog(EKind kind, platform::ui::CWnd* owner, const CurveList& curves) const;

    CCurveExportRules m_rules;
};

} // namespace yqres
