// The about box: title, caption and version rules by table, links from configuration, and pictures with a magenta mask.
#include "yqres/common/AboutDlg.h"
#include "yqres/common/Resource.h"

#include "platform/base/tests/TempDir.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Resources.h"
#include "platform/ui/testing/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>

#include <cstdlib>
#include <map>
#include <string>

namespace {

using namespace platform::ui;

// Checks the about box as a user sees it, along with the version records and the picture mask it
// relies on. The dialog tests push a callback to the modal driver before they call DoModal; the
// callback inspects the open dialog and presses OK, which lets DoModal return. The fixture points
// the configuration folders into a temporary folder of its own, and does so before it asks for the
// application, so that settings are not looked up in the user's folders.
class AboutDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        test::Application();
    }
    platform::test::STempDir m_home{"yqres-about"};
    CModalDriver m_driver;
};

// Runs one dialog per table row. An empty title gives way to a fixed text; an empty caption gives
// way to the title, or to a fixed text when the title is empty too.
TEST_F(AboutDlgTest, TitleCaptionAndVersionRules)
{
    CModuleVersion module;
    module.productVersion[0] = 2;
    module.productVersion[1] = 1;
    module.productVersion[2] = 0;
    module.productVersion[3] = 15;
    const struct {
        const char* title;
        const char* caption;
        int versions; // how often SetVersion is called with the module
        const char* shownTitle;
        const char* shownCaption;
        const char* shownVersion;
    } cases[] = {
        {"", "", 0, "No Application Title", "About Application Support Information", "Version: No Version"},
        {"Quorlex", "About: Quorlex", 1, "Quorlex", "About: Quorlex", "Version: 2,1,0,15"},
        {"Tavrimo", "", 1, "Tavrimo", "Tavrimo", "Version: 2,1,0,15"},
        {"", "Caption only", 2, "No Application Title", "Caption only", "Version: 2,1,0,152,1,0,15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownCaption);
        CYQAboutDlg dlg;
        dlg.SetAppTitle(c.title);
        dlg.SetCaption(c.caption);
        for (int i = 0; i < c.versions; ++i)
            dlg.SetVersion(&module);
        // The closing null call must add nothing: the first row, which has no other call, still
        // shows "No Version", and the others keep their numbers.
        dlg.SetVersion(nullptr);
        m_driver.Push([&](CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), c.shownCaption);
            EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_ABOUT_TITLE), c.shownTitle);
            EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_ABOUT_VERSION), c.shownVersion);
            run.Press(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
}

// Matches patterns instead of fixed numbers, so that the test holds when the project's version
// changes.
TEST_F(AboutDlgTest, TheProgramsBuildVersion)
{
    VersionStrings strings;
    strings.ReadFromModule(ProgramModule(), "040904b0", "ProductVersion");
    EXPECT_THAT(strings.m_productVersion, testing::MatchesRegex("[0-9]+,[0-9]+,[0-9]+,[0-9]+"));
    // Both texts come from the same four build numbers, so they must be equal.
    EXPECT_EQ(strings.m_fileVersion, strings.m_productVersion);
    EXPECT_THAT(strings.m_value, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+"));
    VersionStrings unchanged;
    unchanged.m_value = "kept";
    // A name missing from the record must leave the earlier value in place.
    unchanged.ReadFromModule(ProgramModule(), "040904b0", "NoSuchValue");
    EXPECT_EQ(unchanged.m_value, "kept");
}

TEST_F(AboutDlgTest, AProgramsOwnVersionRecord)
{
    const CModuleVersion module = ProductModuleVersion("Sample", {3, 2, 0, 14});
    const std::map<std::string, std::string> expected{
        {"040904b0\\CompanyName", "ZORVA Vazuderizuzuroz Research"}, {"040904b0\\FileVersion", "3.2.0.14"},
        {"040904b0\\InternalName", "Sample.exe"},       {"040904b0\\OriginalFilename", "Sample.exe"},
        {"040904b0\\ProductName", "Sample"},            {"040904b0\\ProductVersion", "3.2.0.14"}};
    // Comparing the whole map also catches an entry too many, which single lookups would miss.
    EXPECT_EQ(module.strings, expected);
    VersionStrings strings;
    strings.ReadFromModule(&module, "040904b0", "ProductName");
    EXPECT_EQ(strings.m_value, "Sample");
    EXPECT_EQ(strings.m_fileVersion, "3,2,0,14");
    EXPECT_EQ(strings.m_productVersion, "3,2,0,14");
}

TEST_F(AboutDlgTest, LinksFromConfigurationAndMaskedPictures)
{
    // Written before the dialog is created, so that the web link can take its text and target from
    // the profile. The support and mail links get no entry in this test.
    test::Application().GetProfile().WriteProfileString("About", "Web", "https://www.example.org/research");
    CYQAboutDlg dlg;
    dlg.SetAppTitle("Jervaine");
    dlg.SetCaption("About: Jervaine");
    dlg.SetDescription("Utility Program for Jervaine");
    dlg.SetVersion(ProgramModule());
    QImage icon(32, 32, QImage::Format_RGB32);
    // One solid colour lets a single pixel inside the icon's label prove that the icon was drawn.
    icon.fill(Qt::darkGreen);
    dlg.SetIcon(QIcon(QPixmap::fromImage(icon)));
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_ABOUT_DESCRIPTION), "Utility Program for Jervaine");
        auto* web = dlg.GetDlgItemAs<CStaticLink>(yqres::IDC_ABOUT_WEB);
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->GetWindowText(), "https://www.example.org/research");
        EXPECT_EQ(web->GetTarget(), "https://www.example.org/research");
        auto* support = dlg.GetDlgItemAs<CStaticLink>(yqres::IDC_ABOUT_SUPPORT);
        ASSERT_NE(support, nullptr);
        EXPECT_EQ(support->GetTarget(), "https://support.zorva.example/");
        auto* mail = dlg.GetDlgItemAs<CStaticLink>(yqres::IDC_ABOUT_MAIL);
        ASSERT_NE(mail, nullptr);
        // The mail link is hidden here, yet it must still carry a mail target.
        EXPECT_FALSE(mail->IsWindowVisible());
        EXPECT_THAT(mail->GetTarget(), testing::StartsWith("mailto:"));

        // Magenta pixels of a picture show the dialog behind them; the icon is shown.
        const QImage shot = run.GetWindow()->grab().toImage();
        const QWidget* logo = dlg.GetDlgItem(yqres::IDC_ABOUT_LOGO)->GetWidget();
        // This point lies one pixel inside the logo's corner, where the picture is expected to be
        // magenta. It must show the window's own colour, and the banner's corner must show the
        // same.
        const QColor background = shot.pixelColor(logo->geometry().topLeft() + QPoint(1, 1));
        EXPECT_NE(background, QColor(255, 0, 255));
        EXPECT_EQ(background, run.GetWindow()->palette().color(QPalette::Window));
        const QWidget* banner = dlg.GetDlgItem(yqres::IDC_ABOUT_BANNER)->GetWidget();
        EXPECT_EQ(shot.pixelColor(banner->geometry().topLeft() + QPoint(2, 1)), background);
        // A label with no picture would pass the background checks as well, so a white pixel
        // within the logo shows that the picture is there.
        EXPECT_EQ(shot.pixelColor(logo->geometry().topLeft() + QPoint(32, 32)), QColor(255, 255, 255)) << "the logo is drawn";
        const QWidget* iconLabel = dlg.GetDlgItem(yqres::IDC_ABOUT_ICON)->GetWidget();
        EXPECT_EQ(shot.pixelColor(iconLabel->geometry().topLeft() + QPoint(5, 5)), QColor(Qt::darkGreen));
        test::SavePicture(run.GetWindow(), "About-3011");
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);

    // The mask has no tolerance: pixel 0 is exact magenta and becomes fully transparent, while
    // pixel 1, with red at 254, stays opaque. The source format has no alpha of its own, so the 0
    // can come from the mask alone. The other two pixels are not set and not looked at.
    QImage picture(4, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, QColor(255, 0, 255));
    picture.setPixelColor(1, 0, QColor(254, 0, 255));
    const QImage masked = TransparentImage(picture);
    EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(masked.pixel(1, 0)), 255);
}

} // namespace
