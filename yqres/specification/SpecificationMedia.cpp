// The specification dialog's media opening (a double-click on a media number) and its EV5 save.
#include "yqres/specification/Specification.h"

#include "platform/base/AsciiText.h"
#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Shell.h"
#include "platform/ui/WaitCursor.h"
#include "yq/ev5/EV5Bio.h"
#include "yq/ev5/EV5Com.h"
#include "yq/ev5/EV5Veh.h"
#include "yq/model/Database.h"
#include "yqres/specification/Resource.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace yqres {

namespace ui = platform::ui;
namespace fs = std::filesystem;

namespace {

// The file name the test's record of that kind and number names, empty when there is none.
template <class T>
std::string MediaFileName(const std::shared_ptr<T>& test, int mediaKind, int sequenceNumber)
{
    if (!test)
        return {};
    // A generic lambda, because the photo, report and video lists hold different types. It skips
    // null entries and takes the first record with the number if several share it.
    auto find = [sequenceNumber](const auto& list) -> std::string {
        for (const auto& media : list)
            if (media && media->GetSequenceNumber() == sequenceNumber)
                return media->GetFILENAME();
        return {};
    };
    if (mediaKind == yq::CDataAgent::kPhoto)
        return find(test->GetPhotos());
    if (mediaKind == yq::CDataAgent::kReport)
        return find(test->GetReports());
    // Any kind other than photo or report ends up here, so callers must rule out 0 first, as
    // OnOpenMedia does.
    return find(test->GetVideos());
}

// Ignores the case of ASCII letters only: "CLIP.AVI" equals "clip.avi". An empty first name
// matches nothing, so two missing names do not count as equal.
bool SameNameNoCase(const std::string& a, const std::string& b)
{
    return !a.empty() && platform::ToUpperAsciiCopy(a) == platform::ToUpperAsciiCopy(b);
}

} // namespace

// The dialog's kind picks the test. No test, no such record and an unknown kind all give an empty
// name, which OnOpenMedia cannot match with a file.
std::string CSpecification::GetMediaFileName(int mediaKind, int sequenceNumber) const
{
    switch (m_kind) {
    case yq::CDatabase::kBiomechanics: return MediaFileName(GetBioTest(), mediaKind, sequenceNumber);
    case yq::CDatabase::kComponent: return MediaFileName(GetComTest(), mediaKind, sequenceNumber);
    case yq::CDatabase::kVehicle: return MediaFileName(GetVehicleTest(), mediaKind, sequenceNumber);
    default: return {};
    }
}

// Asks in the order photos, reports, videos and takes the first that is checked; 0 when none is.
int CSpecification::GetCheckedMediaKind() const
{
    if (IsDlgButtonChecked(IDC_MEDIA_PHOTOS) != 0)
        return yq::CDataAgent::kPhoto;
    if (IsDlgButtonChecked(IDC_MEDIA_REPORTS) != 0)
        return yq::CDataAgent::kReport;
    if (IsDlgButtonChecked(IDC_MEDIA_VIDEOS) != 0)
        return yq::CDataAgent::kVideo;
    return 0;
}

// Fetches the medium through the agent and hands its location to the shell. The early refusals are
// silent; a failed load and a file that does not belong to the test are reported in a message box.
bool CSpecification::OnOpenMedia(int sequenceNumber)
{
    if (!m_agent)
        return false;
    const ui::CWaitCursor wait;
    if (m_testNumber <= 0 || sequenceNumber <= 0)
        return false;
    const int mediaKind = GetCheckedMediaKind();
    if (mediaKind == 0)
        return false;
    try {
        // The load leaves its result in the agent, where GetMediaLocation picks it up, so the
        // order of the two calls matters.
        m_agent->LoadMedia(m_kind, mediaKind, m_testNumber, sequenceNumber);
    } catch (const std::exception& e) {
        ui::MessageBox(this, e.what(), "Test Specification", ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    const std::string location = m_agent->GetMediaLocation();
    if (location.empty())
        return false;
    // A web address, or the file of the test's record of that number: never
    // anything else the agent's answer might name, and never run as a program.
    if (ui::ShellTargetKind(location) == ui::shell::Web)
        return ui::ShellOpen(this, location, ui::shell::Web);
    // The location is in code page 1252 while the path is built from UTF-8. The file name is
    // converted back below, so that it is compared in the code page of the record's name.
    const fs::path file(platform::Cp1252ToUtf8(location));
    std::error_code error;
    // With the error_code a missing or unreadable file gives false instead of an exception and
    // ends in the message below. The name is checked in the same condition, so both have to hold.
    if (!fs::is_regular_file(file, error) ||
        !SameNameNoCase(platform::Utf8ToCp1252(file.filename().string()), GetMediaFileName(mediaKind, sequenceNumber))) {
        ui::MessageBox(this, "The media file " + location + " is not a file of this test.", "Test Specification",
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    return ui::ShellOpen(this, location, ui::shell::File);
}

void CSpecification::OnSaveEv5()
{
    ui::CFileDialog dialog(false, "ev5", "*.ev5", ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT,
                           "EV5 Files (*.ev5)|*.ev5||", this);
    if (dialog.DoModal() != ui::IDOK)
        return;
    SaveEv5(dialog.GetPathName());
}

// Returns true when a file was written, which includes the empty file for a missing test.
bool CSpecification::SaveEv5(const fs::path& file)
{
    bool written = false;
    bool failed = false;
    // Shared by the three writers, which have different types. A null test leaves both flags
    // false; a failed write sets failed and shows the writer's own error text.
    auto run = [&](auto& ev5, const auto& test) {
        if (!test)
            return;
        ev5.SetTest(test);
        written = ev5.WriteFile(file);
        if (!written) {
            failed = true;
            ui::MessageBox(this, ev5.GetErrorText(), "Test Specification", ui::MB_OK | ui::MB_ICONEXCLAMATION);
        }
    };
    if (m_kind == yq::CDatabase::kBiomechanics) {
        yq::CEV5Bio ev5;
        run(ev5, GetBioTest());
    } else if (m_kind == yq::CDatabase::kComponent) {
        yq::CEV5Com ev5;
        run(ev5, GetComTest());
    } else if (m_kind == yq::CDatabase::kVehicle) {
        yq::CEV5Veh ev5;
        run(ev5, GetVehicleTest());
    }
    // A failed write must stop here too: judged by written alone, it would go on and replace the
    // chosen file with an empty one.
    if (written || failed)
        return written;
    // Without the test of the kind the file is left empty.
    try {
        // Reached for a missing test and for an unknown kind. Failure arrives as an exception, not
        // as a result, and is reported below.
        platform::WriteFileAtomic(file, std::string_view{});
        return true;
    } catch (const std::exception& e) {
        ui::MessageBox(this, e.what(), "Test Specification", ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
}

} // namespace yqres
