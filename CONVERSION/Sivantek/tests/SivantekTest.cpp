// Sivantek's dialog driven as the user drives it: titles, listings, quick search, the answer on the clipboard, sorting, command lines.
#include "CONVERSION/Sivantek/MyCommandLineInfo.h"
#include "CONVERSION/Sivantek/Resource.h"
#include "CONVERSION/Sivantek/SivantekDlg.h"
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"
#include "CONVERSION/Sivantek/tests/SivantekFixture.h"

#include "platform/base/tests/TempDir.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTreeView>

namespace {

using namespace platform::ui;
using sivantek::CSivantekDlg;
using testing::ElementsAre;
using testing::HasSubstr;

struct SOutcome {
    int result{0};
    std::string title;
    std::vector<std::string> codes;   // column 0 in display order
    int columns{0};
    std::vector<std::string> messages; // texts of the message boxes shown
    bool answered{false};
    std::string answer;
};

// Every case runs on both files the tool writes: the SQLite one and the Jet 4 one.
class SivantekTest : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite()
    {
        test::Application();
        s_folder = new platform::test::STempDir("sivantek");
        std::filesystem::create_directories(s_folder->path / "sqlite");
        std::filesystem::create_directories(s_folder->path / "jet");
        yq::tools::WriteSqliteCodeDatabase(s_folder->path / "sqlite" / "zcodes.mdb", sivantek::test::EdgeCaseTables());
        yq::tools::WriteJetCodeDatabase(s_folder->path / "jet" / "zcodes.mdb", sivantek::test::EdgeCaseTables());
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }
    void SetUp() override { m_db = sivantek::OpenCodeDatabase(s_folder->path / GetParam() / "zcodes.mdb"); }

    // Runs the dialog with the fields; action drives it once it is up.
    SOutcome Run(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                 const std::function<void(CSivantekDlg&, CModalRun&)>& action)
    {
        CSivantekDlg dlg(m_db.get());
        dlg.m_strReference = a;
        dlg.m_strCodeTable = b;
        dlg.m_strFilterColumn = c;
        dlg.m_strFilterValue = d;
        SOutcome out;
        CModalDriver driver;
        for (int i = 0; i < 12; ++i)
            driver.Push([&](CModalRun& run) {
                if (run.GetDialog() == nullptr) {
                    out.messages.push_back(run.GetText());
                    run.Press(IDOK);
                    return;
                }
                out.title = dlg.GetWindowText();
                out.columns = dlg.GetList().GetColumnCount();
                for (int row = 0; row < dlg.GetList().GetItemCount(); ++row)
                    out.codes.push_back(dlg.GetList().GetItemText(row, 0));
                action(dlg, run);
            });
        out.result = dlg.DoModal();
        out.answered = dlg.HasAnswer();
        out.answer = dlg.GetAnswer();
        return out;
    }

    static inline platform::test::STempDir* s_folder{nullptr};
    std::unique_ptr<sivantek::CCodeDatabase> m_db;
};

void Search(CSivantekDlg& dlg, const std::string& text)
{
    // One change of the edit, as a paste makes it.
    dlg.GetDlgItem(sivantek::IDC_QUICK_SEARCH)->SetWindowText(text);
}

TEST_P(SivantekTest, TitlesAndListings)
{
    const auto look = [](CSivantekDlg&, CModalRun& run) { run.Press(IDCANCEL); };
    // The code table by reference; nulls reported, a null code gives no row.
    SOutcome make = Run("VEHDB", "MAKE", "", "", look);
    EXPECT_EQ(make.title, "MAKE Search");
    EXPECT_EQ(make.columns, 4);
    EXPECT_THAT(make.codes, ElementsAre("a0", "AB2", "B1", "L1", "N1", "ab1"));
    EXPECT_THAT(make.messages, ElementsAre("Type mismatch.", "Type mismatch.", "Type mismatch.")); // code, comment, description
    // The model listing whatever A is: column C begins with D.
    SOutcome model = Run("", "MODEL", "MAKE", "05", look);
    EXPECT_EQ(model.title, "MODEL Search");
    EXPECT_THAT(model.codes, ElementsAre("0501", "0502", "5501"));
    // Neither D nor A and B: no listing, no columns, OK is cancel.
    SOutcome none = Run("VEHDB", "", "", "", [](CSivantekDlg&, CModalRun& run) { run.Press(IDOK); });
    EXPECT_EQ(none.title, "Sivantek - VEHDB.");
    EXPECT_EQ(none.columns, 0);
    EXPECT_EQ(none.result, IDCANCEL);
    EXPECT_FALSE(none.answered);
    // An empty listing says so with its statement; OK then is cancel.
    SOutcome empty = Run("VEHDB", "BODY", "", "", [](CSivantekDlg&, CModalRun& run) { run.Press(IDOK); });
    ASSERT_EQ(empty.messages.size(), 1u);
    EXPECT_EQ(empty.messages[0], "No Data Fetched.\n\rSELECT BODY, BODYD, BODY_COMMENT FROM ZORVADB_BODY "
                                 "WHERE REFERENCE LIKE :REFERENCE ORDER BY BODY");
    EXPECT_EQ(empty.result, IDCANCEL);
    // A table the database does not have: the reader's text.
    SOutcome missing = Run("VEHDB", "AIRDEP", "", "", look);
    ASSERT_EQ(missing.messages.size(), 1u);
    EXPECT_THAT(missing.messages[0], HasSubstr("ZORVADB_AIRDEP"));
}

TEST_P(SivantekTest, HostileNamesAreRefusedAndValuesBound)
{
    const auto look = [](CSivantekDlg&, CModalRun& run) { run.Press(IDCANCEL); };
    for (const char* table : {"MAKE;DROP", "MAKE--", "MA KE", "MAKE'"}) {
        SCOPED_TRACE(table);
        SOutcome out = Run("VEHDB", table, "", "", look);
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_THAT(out.messages[0], HasSubstr(std::string("\"") + table + "\""));
        EXPECT_EQ(out.columns, 0);
    }
    SOutcome column = Run("VEHDB", "MODEL", "MAKE=MAKE OR 1", "05", look);
    ASSERT_EQ(column.messages.size(), 1u);
    EXPECT_THAT(column.messages[0], HasSubstr("filter column \"MAKE=MAKE OR 1\""));
    // A quote and a percent sign in A are values: the quote matches itself, "%" any text.
    EXPECT_THAT(Run("E'DB 1", "MAKE", "", "", look).codes, ElementsAre("Q1"));
    EXPECT_EQ(Run("%", "MAKE", "", "", look).codes.size(), 8u);
    // The tables are intact after all of it.
    EXPECT_EQ(Run("VEHDB", "MAKE", "", "", look).codes.size(), 6u);
}

// Types into the window that has the keyboard, key by key as the user types; "\b" is the backspace key. The
// dialog gives the keyboard to the quick search.
void TypeKeys(CSivantekDlg& dlg, const std::string& keys)
{
    QWidget* edit = dlg.GetDlgItem(sivantek::IDC_QUICK_SEARCH)->GetWidget();
    dlg.GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.GetWidget()));
    ASSERT_EQ(QApplication::focusWidget(), edit) << "the quick search has not the keyboard";
    for (const char key : keys) {
        if (key == '\b')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        else
            QTest::keyClick(QApplication::focusWidget(), key);
    }
}

// The codes of the selected rows, in display order.
std::vector<std::string> SelectedCodes(CSivantekDlg& dlg)
{
    std::vector<std::string> codes;
    for (int row = 0; row < dlg.GetList().GetItemCount(); ++row)
        if (dlg.GetList().GetItemState(row, LVIS_SELECTED) != 0)
            codes.push_back(dlg.GetList().GetItemText(row, 0));
    return codes;
}

// Clicks the row of the code, as the user does; the edit then shows the code, and the user gives the
// keyboard back to the edit with its text selected, to type over it.
void ClickRow(CSivantekDlg& dlg, const std::string& code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sivantek::CListCtrlEx& list = dlg.GetList();
    auto* view = static_cast<QTreeView*>(list.GetWidget());
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemText(row, 0) != code)
            continue;
        CRect rect;
        list.GetItemRect(row, &rect, LVIR_BOUNDS);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          view->viewport()->mapFrom(view, QPoint(rect.left + 5, (rect.top + rect.bottom) / 2)));
        auto* edit = dlg.GetDlgItemAs<CEdit>(sivantek::IDC_QUICK_SEARCH);
        edit->SetFocus();
        edit->SetSel(0, -1);
        return;
    }
    ADD_FAILURE() << "no row " << code;
}

void ClickHeading(CSivantekDlg& dlg, int column)
{
    QHeaderView* header = static_cast<QTreeView*>(dlg.GetList().GetWidget())->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    dlg.GetDlgItem(sivantek::IDC_QUICK_SEARCH)->SetFocus();
}

TEST_P(SivantekTest, QuickSearchAndAnswers)
{
    using Codes = std::vector<std::string>;
    struct SCase {
        const char* name;
        std::string a, b, c, d;
        std::function<void(CSivantekDlg&)> keys;
        Codes selected; // before OK
        int pressed;
        int result;
        bool answered;
        std::string answer;
    };
    const auto typed = [](const std::string& keys) { return [keys](CSivantekDlg& dlg) { TypeKeys(dlg, keys); }; };
    const std::vector<SCase> cases = {
        {"ab: the a selects a0, the b AB2 in its place (any case)", "VEHDB", "MAKE", "", "", typed("ab"), Codes{"AB2"},
         IDOK, IDOK, true, "AB2|Beta"},
        {"the model code 0502 typed digit by digit answers 0502, not 0501 that 0 and 05 found", "VEHDB", "MODEL",
         "MAKE", "05", typed("0502"), Codes{"0502"}, IDOK, IDOK, true, "0502|CAVALIER"},
        {"a backspace selects the shorter code's row alone", "VEHDB", "MAKE", "", "", typed("ab\b"), Codes{"a0"},
         IDOK, IDOK, true, "a0"},
        {"a code no row starts with leaves no row of the earlier keys selected: OK is cancel", "VEHDB", "MAKE", "", "",
         typed("lz"), Codes{}, IDOK, IDCANCEL, false, ""},
        {"the search's row goes also after a sort by description (which puts ab1 before AB2 and a0 first)", "VEHDB",
         "MAKE", "", "",
         [](CSivantekDlg& dlg) {
             TypeKeys(dlg, "a");
             ClickHeading(dlg, 1);
             TypeKeys(dlg, "b");
         },
         Codes{"ab1"}, IDOK, IDOK, true, "ab1|Alpha"},
        {"a null description answers the code alone", "VEHDB", "MAKE", "", "", typed("n"), Codes{"N1"}, IDOK, IDOK,
         true, "N1"},
        {"Clear Entry answers an empty text", "VEHDB", "MAKE", "", "", typed("ab"), Codes{"AB2"},
         sivantek::IDC_CLEAR_ENTRY, IDOK, true, ""},
        {"cancel answers nothing", "VEHDB", "MAKE", "", "", typed("ab"), Codes{"AB2"}, IDCANCEL, IDCANCEL, false, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CopyTextToClipboard("old text");
        const SOutcome out = Run(c.a, c.b, c.c, c.d, [&](CSivantekDlg& dlg, CModalRun& run) {
            c.keys(dlg);
            EXPECT_EQ(SelectedCodes(dlg), c.selected);
            run.Press(c.pressed);
        });
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.answered, c.answered);
        EXPECT_EQ(out.answer, c.answer);
        EXPECT_EQ(GetClipboardText(), c.answered ? c.answer : "old text");
    }
}

// Whatever the user selected before (a click, Ctrl+click, the keys in the list, an earlier search), a search
// selects its match alone and is the answer, taken by the OK button, Enter or a double click on it; a code that no
// row starts with leaves nothing selected, and OK is cancel.
TEST_P(SivantekTest, ASearchSelectsItsMatchAloneWhateverWasSelectedBefore)
{
    using Codes = std::vector<std::string>;
    const auto giveTheSearchTheKeyboard = [](CSivantekDlg& dlg) {
        auto* edit = dlg.GetDlgItemAs<CEdit>(sivantek::IDC_QUICK_SEARCH);
        edit->SetFocus();
        edit->SetSel(0, -1);
    };
    const struct {
        const char* name;
        std::function<void(CSivantekDlg&)> before;
        Codes selectedBefore;
    } befores[] = {
        {"a click", [](CSivantekDlg& dlg) { ClickRow(dlg, "AB2"); }, Codes{"AB2"}},
        {"a click and a Ctrl+click",
         [](CSivantekDlg& dlg) {
             ClickRow(dlg, "a0");
             ClickRow(dlg, "L1", Qt::ControlModifier);
         },
         Codes{"a0", "L1"}},
        {"the keys in the list",
         [&](CSivantekDlg& dlg) {
             QWidget* view = dlg.GetList().GetWidget();
             view->setFocus();
             QTest::keyClick(view, Qt::Key_Home);
             QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
             giveTheSearchTheKeyboard(dlg);
         },
         Codes{"a0", "AB2"}},
        {"an earlier search",
         [&](CSivantekDlg& dlg) {
             TypeKeys(dlg, "ab");
             giveTheSearchTheKeyboard(dlg);
         },
         Codes{"AB2"}},
        {"a search, then a Ctrl+click",
         [&](CSivantekDlg& dlg) {
             TypeKeys(dlg, "b");
             ClickRow(dlg, "a0", Qt::ControlModifier);
         },
         Codes{"a0", "B1"}},
    };
    enum class EAnswer { kOkButton, kEnter, kDoubleClick };
    const std::pair<EAnswer, const char*> answers[] = {
        {EAnswer::kOkButton, "OK"}, {EAnswer::kEnter, "Enter"}, {EAnswer::kDoubleClick, "a double click"}};
    for (const auto& before : befores) {
        for (const auto& [how, answerName] : answers) {
            SCOPED_TRACE(std::string(before.name) + ", answered by " + answerName);
            CopyTextToClipboard("old text");
            const SOutcome out = Run("VEHDB", "MAKE", "", "", [&](CSivantekDlg& dlg, CModalRun& run) {
                before.before(dlg);
                EXPECT_EQ(SelectedCodes(dlg), before.selectedBefore);
                TypeKeys(dlg, "n");
                ASSERT_EQ(SelectedCodes(dlg), Codes{"N1"});
                switch (how) {
                case EAnswer::kOkButton: run.Press(IDOK); break;
                case EAnswer::kEnter: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
                case EAnswer::kDoubleClick: {
                    sivantek::CListCtrlEx& list = dlg.GetList();
                    auto* view = static_cast<QTreeView*>(list.GetWidget());
                    int found = 0;
                    while (found < list.GetItemCount() && list.GetItemText(found, 0) != "N1")
                        ++found;
                    CRect rect;
                    list.GetItemRect(found, &rect, LVIR_BOUNDS);
                    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                                       view->viewport()->mapFrom(view, QPoint(rect.left + 5, (rect.top + rect.bottom) / 2)));
                    break;
                }
                }
            });
            EXPECT_EQ(out.result, IDOK);
            EXPECT_EQ(out.answer, "N1");
            EXPECT_EQ(GetClipboardText(), "N1");
        }
        // A code no row starts with: nothing is selected, nothing answered.
        SCOPED_TRACE(std::string(before.name) + ", then a code no row has");
        CopyTextToClipboard("old text");
        const SOutcome none = Run("VEHDB", "MAKE", "", "", [&](CSivantekDlg& dlg, CModalRun& run) {
            before.before(dlg);
            TypeKeys(dlg, "z");
            EXPECT_EQ(SelectedCodes(dlg), Codes{});
            run.Press(IDOK);
        });
        EXPECT_EQ(none.result, IDCANCEL);
        EXPECT_FALSE(none.answered);
        EXPECT_EQ(GetClipboardText(), "old text");
    }
}

// After a click the same code typed again (here pasted over the clicked row's code) is searched again.
TEST_P(SivantekTest, TheSameCodeTypedAfterAClickIsSearchedAgain)
{
    const SOutcome out = Run("VEHDB", "MAKE", "", "", [&](CSivantekDlg& dlg, CModalRun& run) {
        Search(dlg, "N1");
        ClickRow(dlg, "B1");
        EXPECT_EQ(dlg.GetDlgItem(sivantek::IDC_QUICK_SEARCH)->GetWindowText(), "B1");
        Search(dlg, "N1");
        EXPECT_EQ(SelectedCodes(dlg), std::vector<std::string>{"N1"});
        run.Press(IDOK);
    });
    EXPECT_EQ(out.answer, "N1");
}

// While the user types, the list shows the row the search selected in the selection's colour.
TEST_P(SivantekTest, TheListShowsTheSearchsRowWhileTheUserTypes)
{
    Run("VEHDB", "MAKE", "", "", [&](CSivantekDlg& dlg, CModalRun& run) {
        TypeKeys(dlg, "b");
        sivantek::CListCtrlEx& list = dlg.GetList();
        ASSERT_EQ(SelectedCodes(dlg), std::vector<std::string>{"B1"});
        auto* view = static_cast<QTreeView*>(list.GetWidget());
        EXPECT_FALSE(view->hasFocus());
        const QImage shown = view->viewport()->grab().toImage();
        CRect rect;
        list.GetItemRect(2, &rect, LVIR_BOUNDS);
        const QPoint inRow = view->viewport()->mapFrom(view, QPoint(rect.left + 40, (rect.top + rect.bottom) / 2));
        const QPoint belowRows = view->viewport()->mapFrom(view, QPoint(rect.left + 40, rect.bottom + 5 * rect.Height()));
        const QColor highlight = view->palette().color(QPalette::Inactive, QPalette::Highlight);
        EXPECT_EQ(shown.pixelColor(inRow * shown.devicePixelRatio()), highlight);
        EXPECT_NE(shown.pixelColor(belowRows * shown.devicePixelRatio()), highlight);
        test::SavePicture(dlg.GetWidget(), "sivantek-search-" + GetParam());
        run.Press(IDCANCEL);
    });
}

TEST_P(SivantekTest, HeadingsSortAndClicksFillTheSearch)
{
    const SOutcome out = Run("VEHDB", "MAKE", "", "", [](CSivantekDlg& dlg, CModalRun&) {
        sivantek::CListCtrlEx& list = dlg.GetList();
        auto* view = static_cast<QTreeView*>(list.GetWidget());
        const auto clickHeading = [&](int col, Qt::MouseButton button = Qt::LeftButton) {
            QHeaderView* header = view->header();
            QTest::mouseClick(header->viewport(), button, Qt::NoModifier,
                              QPoint(header->sectionViewportPosition(col) + 5, header->height() / 2));
        };
        const auto column = [&](int col) {
            std::vector<std::string> texts;
            for (int row = 0; row < list.GetItemCount(); ++row)
                texts.push_back(list.GetItemText(row, col));
            return texts;
        };
        for (int row = 0; row < list.GetItemCount(); ++row)
            list.SetItemData(row, static_cast<DWORD_PTR>(100 + row));
        clickHeading(1);
        EXPECT_THAT(column(1), ElementsAre("", "", "Alpha", "Bee", "Beta", std::string(400, 'L') + "!"));
        EXPECT_THAT(column(0), ElementsAre("a0", "N1", "ab1", "B1", "AB2", "L1"));
        EXPECT_EQ(list.GetItemData(2), 105u); // ab1 keeps its data
        clickHeading(1);
        EXPECT_EQ(column(1).front(), std::string(400, 'L') + "!");
        clickHeading(0, Qt::RightButton); // only the left button sorts
        EXPECT_EQ(column(1).front(), std::string(400, 'L') + "!");
        clickHeading(0);
        EXPECT_THAT(column(0), ElementsAre("AB2", "B1", "L1", "N1", "a0", "ab1")); // B before a
        EXPECT_TRUE(list.IsSortAscending());

        // A click on a row puts its code into the search without searching it.
        CRect rect;
        list.GetItemRect(2, &rect, LVIR_BOUNDS);
        // The row's rectangle is the list's; the clicks go to its viewport, below the headings.
        const QPoint point = view->viewport()->mapFrom(view, QPoint(rect.left + 5, (rect.top + rect.bottom) / 2));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        EXPECT_EQ(dlg.GetDlgItem(sivantek::IDC_QUICK_SEARCH)->GetWindowText(), "L1");
        EXPECT_EQ(list.GetSelectedCount(), 1u);
        test::SavePicture(dlg.GetWidget(), "sivantek-dialog-" + GetParam());
        // A double click answers.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    });
    EXPECT_EQ(out.result, IDOK);
    EXPECT_EQ(out.answer, "L1|" + std::string(400, 'L') + "!");
}

// A Windows-1252 text comes back as it was stored, in the list and on the clipboard.
TEST_P(SivantekTest, TextsInTheCodePage)
{
    CopyTextToClipboard("old text");
    const SOutcome out = Run("BIODB", "UNITS", "", "", [](CSivantekDlg& dlg, CModalRun& run) {
        EXPECT_EQ(dlg.GetList().GetItemText(0, 1), "Pelvic G\x92s");
        Search(dlg, "pg");
        run.Press(IDOK);
    });
    EXPECT_EQ(out.answer, "PG|Pelvic G\x92s");
    EXPECT_EQ(GetClipboardText(), "PG|Pelvic G\x92s");
}

INSTANTIATE_TEST_SUITE_P(Files, SivantekTest, testing::Values("sqlite", "jet"));

TEST(SivantekCommandLine, SplitsTheParameter)
{
    struct SCase {
        std::vector<std::string> params;
        std::vector<bool> flags;
        const char *a, *b, *c, *d;
    };
    const SCase cases[] = {
        {{"VEHDB|MAKE"}, {false}, "VEHDB", "MAKE", "", ""},
        {{"VEHDB|MODEL|MAKE|05"}, {false}, "VEHDB", "MODEL", "MAKE", "05"},
        {{"VEHDB|MAKE|X"}, {false}, "VEHDB", "MAKE", "", ""},
        {{"|MAKE"}, {false}, "", "MAKE", "", ""},
        {{"VEHDB"}, {false}, "", "", "", ""},
        {{"x|MAKE"}, {true}, "", "", "", ""}, // "/x|MAKE" arrives as a flag
        {{}, {}, "", "", "", ""},
        {{"VEHDB|MODEL|MAKE|05", "COMDB|BODY"}, {false, false}, "COMDB", "BODY", "MAKE", "05"},
        {{"A|B|C|D|E"}, {false}, "A", "B", "", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.params.empty() ? "none" : c.params[0]);
        sivantek::MyCommandLineInfo info;
        for (std::size_t i = 0; i < c.params.size(); ++i)
            info.ParseParam(c.params[i], c.flags[i], i + 1 == c.params.size());
        EXPECT_EQ(info.GetReference(), c.a);
        EXPECT_EQ(info.GetCodeTable(), c.b);
        EXPECT_EQ(info.GetFilterColumn(), c.c);
        EXPECT_EQ(info.GetFilterValue(), c.d);
    }
    EXPECT_THAT(sivantek::MyCommandLineInfo::SplitByDelimiters("|A||", "|", true), ElementsAre("", "A", "", ""));
}

} // namespace
