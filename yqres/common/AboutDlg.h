// The about box every program shows: title, description, version, links and pictures.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/StaticLink.h"
#include "yqres/common/TransparentImage.h"
#include "yqres/common/VersionStrings.h"

#include <QIcon>

#include <string>

// Dialog 3011. The caller sets the title, caption, description, icon and the
// module whose version is shown, then runs DoModal. Without a title it shows
// "No Application Title", without a version "Version: No Version"; the
// caption is the caption, else the title, else "About Application Support
// Information". The links (the agency's web site, the support firm's, and a
// hidden mail address) and the research division's name are configuration:
// section "About" (entries "Web", "Support", "Mail", "Division") of the
// profile, else of the machine-wide file, else the installation's defaults.
class CYQAboutDlg : public platform::ui::CDialog {
public:
    explicit CYQAboutDlg(platform::ui::CWnd* parent = nullptr);

    void SetAppTitle(const std::string& title) { m_title = title; }
    void SetCaption(const std::string& caption) { m_caption = caption; }
    void SetDescription(const std::string& description) { m_description = description; }
    void SetIcon(const QIcon& icon) { m_icon = icon; }
    // Appends the module's product version to the version text (again at every call).
    void SetVersion(const CModuleVersion* module);

    const std::string& GetVersionText() const { return m_versionText; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;

private:
    void ShowWholeDescription();

    QIcon m_icon;
    std::string m_title;
    std::string m_versionText{"Version: "};
    std::string m_caption;
    std::string m_description;
    std::string m_mailLink;
    std::string m_webLink;
    std::string m_supportLink;
    std::string m_division;
    platform::ui::CStaticLink m_mail;
    platform::ui::CStaticLink m_web;
    platform::ui::CStaticLink m_support;
    VersionStrings m_version;
    CTransparentImage m_banner;
    CTransparentImage m_logo;
};

namespace yqres {
// The about box's pictures (bitmaps 3056, 3057, 3069), the installation's own
// plain artwork, registered with the resources unless the program has its own.
void AddAboutArtwork();

// A program's about box: the title, the caption "About: <title>", the
// module's version, the program's icon and its description, run modally.
void ShowProgramAbout(const std::string& title, const CModuleVersion* module, const QIcon& icon,
                      const std::string& description = {});
} // namespace yqres
