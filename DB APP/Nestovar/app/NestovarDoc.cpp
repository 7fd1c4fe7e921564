// Nestovar's document: File Open through the test selection, the report by database, added comments, the test specification.
#include "DB APP/Nestovar/app/NestovarDoc.h"

#include "DB APP/Nestovar/app/Resource.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/Database.h"
#include "yq/model/TestNumber.h"
#include "yq/model/VehicleTest.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/specification/Specification.h"

namespace nestovar {

using namespace platform::ui;

namespace {

// Biomechanics, component and vehicle tests.
constexpr int kTestTypes = yq::CDatabase::kBiomechanics + yq::CDatabase::kComponent + yq::CDatabase::kVehicle;

// Copies the object itself, not just the pointer, so that setting a value on the copy leaves the
// source as it was. Null stays null.
template <class T>
std::shared_ptr<T> CopyOf(const std::shared_ptr<T>& value)
{
    return value ? std::make_shared<T>(*value) : nullptr;
}

// The loaded test's own number, 0 without one (a test without its test record throws).
template <class T>
int NumberOf(const std::shared_ptr<T>& test)
{
    try {
        return test ? test->GetTestNumber() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

// Works on a copy, so that filling in the number does not change the one held by the selection. A
// number already there wins; just when it is 0 is the loaded test asked. With 0 chosen and a
// loaded vehicle test numbered 1234, the result carries 1234. The result is never null.
std::shared_ptr<yq::CTestNumber> CNestovarDoc::ChosenTestNumber() const
{
    auto number = CopyOf(m_selection->GetTestNumber());
    if (!number)
        number = std::make_shared<yq::CTestNumber>();
    if (number->GetTestNumber() != 0)
        return number;
    // A test chosen as a folder of local files has no number typed: it is the test's own.
    int loaded = 0;
    const auto database = m_selection->GetDatabase();
    // A missing database counts as 0 and ends in the default case, which leaves loaded at 0 and
    // the number untouched.
    switch (database ? database->GetDatabase() : 0) {
    case yq::CDatabase::kBiomechanics: loaded = NumberOf(m_selection->GetBioTest()); break;
    case yq::CDatabase::kComponent: loaded = NumberOf(m_selection->GetComTest()); break;
    case yq::CDatabase::kVehicle: loaded = NumberOf(m_selection->GetVehicleTest()); break;
    default: break;
    }
    try {
        if (loaded != 0)
            number->SetTestNumber(loaded);
    } catch (const std::exception&) {
        // Out of range: the report says it has no test number.
    }
    return number;
}

CNestovarDoc::CNestovarDoc() : m_selection(std::make_unique<yqres::CDataSelection>())
{
    AddCommand(ID_FILE_OPEN, &CNestovarDoc::OnFileOpen);
}

CNestovarDoc::~CNestovarDoc() = default;

// Runs the selection, builds the report from what was chosen and then tells the views. Cancel
// returns before the report is touched, and a failed build shows its message and returns without
// an update of the views.
void CNestovarDoc::OnFileOpen()
{
    m_selection->SetTestTypes(kTestTypes);
    if (m_selection->DoModal() == IDCANCEL)
        return;
    CReportRun::EOpen opened = CReportRun::EOpen::InvalidDatabase;
    {
        // The inner block ends the wait cursor before a message box can open.
        CWaitCursor wait;
        // Number and database are handed over as copies, the three tests as the selection's own
        // shared pointers.
        opened = m_run.Open(ChosenTestNumber(), CopyOf(m_selection->GetDatabase()),
                            m_selection->GetBioTest(), m_selection->GetComTest(), m_selection->GetVehicleTest());
    }
    switch (opened) {
    case CReportRun::EOpen::InvalidDatabase:
        AfxMessageBox(CReportRun::kInvalidDatabase, MB_OK | MB_ICONERROR);
        return;
    case CReportRun::EOpen::NoTest:
        AfxMessageBox(CReportRun::kNoTest, MB_OK | MB_ICONEXCLAMATION);
        return;
    case CReportRun::EOpen::Built:
        break;
    }
    // Reached only when the report was built. The views are updated twice, first with the hint for
    // a new report and then without a hint.
    UpdateAllViews(nullptr, HINT_NEW_REPORT);
    UpdateAllViews(nullptr, 0);
}

void CNestovarDoc::AddComments(const std::string& comments)
{
    {
        CWaitCursor wait;
        m_run.AddComments(comments, m_selection->GetBioTest(), CopyOf(m_selection->GetDatabase()));
    }
    // The wait cursor has ended by now, and the views get the same hint as after File Open.
    UpdateAllViews(nullptr, HINT_NEW_REPORT);
}

bool CNestovarDoc::HasTest() const
{
    return m_selection->GetDataAgent() != nullptr && m_run.HasTest();
}

void CNestovarDoc::ShowTestSpecification()
{
    yqres::CSpecification specification;
    // Database code and test both come from the report run, not from the selection, so the
    // specification belongs to the test of the report. Another code returns before the dialog is
    // shown.
    switch (m_run.GetDatabaseCode()) {
    case yq::CDatabase::kBiomechanics:
        specification.SetBioTest(m_run.GetBioTest());
        break;
    case yq::CDatabase::kComponent:
        specification.SetComTest(m_run.GetComTest());
        break;
    case yq::CDatabase::kVehicle:
        specification.SetVehicleTest(m_run.GetVehicleTest());
        break;
    default:
        return;
    }
    specification.DoModal();
}

} // namespace nestovar
