// The file data agent: folders, the test file of the asked test, channel names, intrusions, point and UDS channels.
#include "yq/agents/DataAgentFile.h"

#include "yq/agents/FileName.h"
#include "yq/ev5/EV5Bio.h"
#include "yq/ev5/EV5Com.h"
#include "yq/ev5/EV5Veh.h"
#include "yq/ev5/IP5File.h"
#include "yq/model/Directory.h"
#include "yq/signal/ChannelFileErrors.h"
#include "yq/signal/File.h"
#include "yq/signal/Points.h"
#include "yq/signal/UDSFile.h"

#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace yq {

namespace {

// Loads a test kept as a file into the agent's held test and reads single channels of that test
// into a UDS file object. A test load lets the base select the database, settles the folder, finds
// and reads the text file, and has the reader for that database and file type fill a new
// aggregate. Curve loads come afterwards, since they need the held test, the curve number and the
// channel locator. Steps report failure by throwing; the guard around a test load turns that into
// false with an error text, while curve exceptions pass on to the caller.
const char kUnknownType[] = "Unknown File Type.";

// Throws the std::logic_error that curve callers are promised. As it never returns, a case that
// ends with it needs no break.
[[noreturn]] void Fail(const std::string& text)
{
    throw std::logic_error(text);
}

// The readers of one database's test files and the text of a missing test.
template <class Test>
struct STestFiles;

// The primary template is only declared, so a load for a test class without a specialization does
// not compile. Plain reads "ev5" files and Extension reads "e5x" files.
template <>
struct STestFiles<CBioTest> {
    using Plain = CEV5Bio;
    using Extension = CEV5BioExt;
    // Goes to PrepareTest, so it must name the database whose aggregate is a CBioTest.
    static constexpr int kCode = CDatabase::kBiomechanics;
    static constexpr const char* kInvalid = "Invalid Biomechanics Test";
};

template <>
struct STestFiles<CComTest> {
    using Plain = CEV5Com;
    using Extension = CEV5ComExt;
    static constexpr int kCode = CDatabase::kComponent;
    static constexpr const char* kInvalid = "Invalid Component Test";
};

template <>
struct STestFiles<CVehicleTest> {
    using Plain = CEV5Veh;
    using Extension = CEV5VehExt;
    static constexpr int kCode = CDatabase::kVehicle;
    static constexpr const char* kInvalid = "Invalid Vehicle Test";
};

// True for types 1 to 5. The UDS type, 21, lies outside the range, so callers check for it
// separately.
bool IsPointType(int fileType)
{
    return fileType >= 1 && fileType <= CFile::kEv5Type;
}

} // namespace

CDataAgentFile::CDataAgentFile()
    : m_testFile(std::make_shared<CFile>()),
      m_curveFile(std::make_shared<CFile>())
{
    m_testFile->SetExtensionMode(kUdsType);
    // Until an output folder is set, curves are therefore looked for in the archive's UDS folder.
    m_curveFile->SetExtensionMode(kUdsType);
}

CDataAgentFile::~CDataAgentFile() = default;

// ---- folders

bool CDataAgentFile::SetFolder(CFile& locator, const std::string& folder, int fileType, bool& given)
{
    if (fileType == kUnsetType)
        return false;
    try {
        // The path goes first: a refused folder throws here, before the type or the given flag
        // changes.
        locator.SetPath(folder);
        locator.SetExtensionMode(fileType);
        given = true;
        return true;
    } catch (const std::exception& e) {
        SetErrorText(e.what());
        return false;
    }
}

bool CDataAgentFile::SetInputFolder(const std::string& folder, int fileType)
{
    return SetFolder(*m_testFile, folder, fileType, m_testFolderGiven);
}

bool CDataAgentFile::SetOutputFolder(const std::string& folder, int fileType)
{
    return SetFolder(*m_curveFile, folder, fileType, m_curveFolderGiven);
}

bool CDataAgentFile::SetIntrusionFolder(const std::string& folder)
{
    try {
        // A new locator replaces the old one before the folder is checked, so a refused folder
        // also ends the use of an earlier one. Being new, it needs the stored drive map.
        m_intrusionFile = std::make_shared<CFile>();
        m_intrusionFile->SetDriveMap(m_drives);
        m_intrusionFile->SetPath(folder);
        m_intrusionFile->SetExtensionMode(CFile::kEv5Type);
        m_curveFolderGiven = true;
        return true;
    } catch (const std::exception& e) {
        m_intrusionFile.reset();
        SetErrorText(e.what());
        return false;
    }
}

bool CDataAgentFile::SetInputFile(const std::string& pathAndFileName)
{
    try {
        m_testFile->SetFullPath(pathAndFileName);
        m_testFile->SetExtensionMode(kZipType);
        m_testFolderGiven = true;
        m_curveFolderGiven = true;
        return true;
    } catch (const std::exception& e) {
        SetErrorText(e.what());
        return false;
    }
}

void CDataAgentFile::SetDriveMap(const platform::CDriveMap& drives)
{
    // Kept as well as passed on, because SetIntrusionFolder creates its locator later and takes
    // the map from here.
    m_drives = drives;
    m_testFile->SetDriveMap(drives);
    m_curveFile->SetDriveMap(drives);
    if (m_intrusionFile)
        m_intrusionFile->SetDriveMap(drives);
}

void CDataAgentFile::DeriveTestFolder()
{
    switch (m_testFile->GetExtensionMode()) {
    case CFile::kEv5Type: {
        CDirectory archive;
        archive.SetDatabase(GetDatabase().GetDatabase());
        archive.SetTestNumber(GetTestNumber().GetTestNumber());
        m_testFile->SetPath(archive.GetEvdataFolder());
        break;
    }
    // No folder is needed for these types, because LoadTestFileOf refuses both with its own text
    // before it uses a path.
    case kXmlType:
    case kZipType:
        break;
    default:
        Fail("Unknow File Type.");
    }
}

void CDataAgentFile::DeriveCurveFolder()
{
    if (m_curveFolderGiven)
        return;
    const int type = m_curveFile->GetExtensionMode();
    if (!IsPointType(type) && type != kUdsType)
        Fail(kUnknownType);
    // The given flag stays false, so the folder is worked out again for each curve and follows a
    // change of database or test number.
    CDirectory archive;
    archive.SetDatabase(GetDatabase().GetDatabase());
    archive.SetTestNumber(GetTestNumber().GetTestNumber());
    m_curveFile->SetPath(type == kUdsType ? archive.GetUdsFolder() : archive.GetEvdataFolder());
}

// ---- tests

template <class Step>
bool CDataAgentFile::GuardTestLoad(Step load)
{
    // A number found by an earlier load from the folder asks for nothing: this load finds its own.
    if (!IsTestNumberAsked())
        AdoptTestNumber(0);
    try {
        load();
        return true;
    } catch (const std::exception& e) {
        std::string text;
        // Built before the cleanup below, which may clear the number. A load without a number
        // asked can still have one here, if it adopted one before a later step failed.
        if (GetTestNumber().GetTestNumber() != 0)
            text = "Failure to load test number: " + GetTestNumber().GetTestNumberText() + "\n";
        SetErrorText(text + e.what());
        // Drops the held tests of all three databases, not only the one being loaded.
        ReleaseTests();
        // A number adopted during the failed load goes; one set by the caller stays for the next
        // try.
        if (!IsTestNumberAsked())
            AdoptTestNumber(0);
        // Intrusions may have left a warning before a later step failed; the error text replaces
        // it.
        m_warningText.clear();
        return false;
    }
}

bool CDataAgentFile::LoadDatabaseTest(int databaseCode)
{
    // Cleared before the base is asked, so that a load the base refuses does not show an older
    // warning either.
    m_warningText.clear();
    if (!CDataAgent::LoadDatabaseTest(databaseCode))
        return false;
    return GuardTestLoad([&] { LoadTestFile(); });
}

bool CDataAgentFile::LoadTest(CTestType& test)
{
    m_warningText.clear();
    if (!CDataAgent::LoadTest(test))
        return false;
    return GuardTestLoad([&] {
        LoadTestFile();
        // The copy comes last and inside the guard: a failed read never gets this far, and a
        // refused copy counts as a failed load that releases the tests.
        if (!CopyHeldTest(test))
            Fail("Invalid Database: " + GetDatabase().GetTitle());
    });
}

void CDataAgentFile::LoadTestFile()
{
    if (!m_testFolderGiven)
        DeriveTestFolder();
    switch (GetDatabase().GetDatabase()) {
    case CDatabase::kBiomechanics:
        LoadTestFileOf<CBioTest>();
        break;
    case CDatabase::kComponent:
        LoadTestFileOf<CComTest>();
        break;
    case CDatabase::kVehicle:
        LoadTestFileOf<CVehicleTest>();
        break;
    default:
        Fail("Invalid Database: " + GetDatabase().GetTitle());
    }
}

// Tries the file name without its extension, then the last part of the folder path. With a file
// named for no test in a folder ending in "v00101\", the separator is stripped and "v00101" is
// examined. Call it after FindTestFile, which settles the file name.
int CDataAgentFile::NamedTestNumber() const
{
    const char letter = GetDatabase().GetLetter()[0];
    const std::string& file = m_testFile->GetFileName();
    int number = CFile::TestNumberOfName(std::string_view(file).substr(0, file.rfind('.')), letter);
    if (number <= 0) {
        std::string_view folder = m_testFile->GetPath();
        // A trailing separator would otherwise leave an empty last part.
        while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
            folder.remove_suffix(1);
        const std::size_t slash = folder.find_last_of("\\/");
        number = CFile::TestNumberOfName(slash == std::string_view::npos ? folder : folder.substr(slash + 1), letter);
    }
    return number > 0 ? number : 0;
}

template <class Test, class Reader>
std::shared_ptr<Test> CDataAgentFile::ReadTest(const std::string& extension)
{
    // Without a number asked, GuardTestLoad has already cleared any adopted one, so the search
    // below gets 0.
    const bool asked = IsTestNumberAsked();
    m_testFile->FindTestFile(extension, GetTestNumber().GetTestNumber(), GetDatabase().GetLetter()[0]);
    m_testFile->ReadText();
    // Without a number asked, the test is the one its file or folder is named
    // for, and the records get its number as a load by that number gives them;
    // a test file named for none keeps the number its text holds (the
    // Extension test line's), if any.
    const int number = asked ? GetTestNumber().GetTestNumber() : NamedTestNumber();
    Reader reader;
    if (number != 0)
        reader.SetTestNumber(number);
    // Always a new aggregate, so that a load never mixes with the test held before.
    reader.SetTest(PrepareTest(STestFiles<Test>::kCode));
    // The reader reports a parse failure by its answer; it becomes an exception here so that the
    // guard sees it, with the file's path in the text.
    if (!reader.Read(m_testFile->GetText()))
        Fail(ParseFailureText(m_testFile->GetShownPath(), reader.GetErrorText()));
    const std::shared_ptr<Test> test = reader.GetTest();
    // Done only after the read, as the number may come from the text itself. The channel names and
    // the IP5 search that follow take it from the agent.
    if (!asked)
        AdoptTestNumber(test->GetTestNumber());
    return test;
}

template <class Test>
void CDataAgentFile::LoadTestFileOf()
{
    using Files = STestFiles<Test>;
    switch (m_testFile->GetExtensionMode()) {
    case CFile::kEv5Type: {
        const std::shared_ptr<Test> test = ReadTest<Test, typename Files::Plain>("ev5");
        // Plain EV5 files carry no signal names: the channels get the names of their stored UDS files.
        CFileName name;
        // Database and test number must be set before the loop, as the names are made from them.
        name.SetDatabase(GetDatabase().GetName());
        name.SetTestNumber(GetTestNumber().GetTestNumber());
        name.SetCutoff(0.0);
        for (const auto& channel : test->GetInstrumentationList())
            name.FillSignalName(*channel);
        // Decided at compile time, because ReadIntrusions accepts only a vehicle test.
        if constexpr (std::is_same_v<Test, CVehicleTest>) {
            if (m_intrusionFile)
                ReadIntrusions(*test);
        }
        break;
    }
    case kEv5ExtensionType:
        // The returned pointer can be ignored: PrepareTest already made the aggregate the held
        // test.
        ReadTest<Test, typename Files::Extension>("e5x");
        break;
    case kXmlType:
        Fail("XML File Type: Not Developed.");
    case kZipType:
        Fail("Zip File Type: Not Developed.");
    default:
        Fail(kUnknownType);
    }
}

void CDataAgentFile::ReadIntrusions(CVehicleTest& test)
{
    // A missing IP5 file fails the load; one that cannot be read only warns.
    m_intrusionFile->FindTestFile("ip5", GetTestNumber().GetTestNumber(), GetDatabase().GetLetter()[0]);
    try {
        m_intrusionFile->ReadText();
        CIP5File intrusions;
        if (!intrusions.Read(m_intrusionFile->GetText()))
            Fail(ParseFailureText(m_intrusionFile->GetShownPath(), intrusions.GetErrorText()));
        test.SetIntrusions(intrusions.GetIntrusions());
    } catch (const std::exception& e) {
        // Leaves the test with no intrusions, and the load goes on as a success with a warning.
        test.SetIntrusions({});
        m_warningText = e.what();
    }
}

bool CDataAgentFile::LoadTestList(int /*databaseCode*/) { return false; }

bool CDataAgentFile::SupportsTestList() { return false; }

bool CDataAgentFile::LoadCodes(int codeTable, int databaseCode)
{
    CDataAgent::LoadCodes(codeTable, databaseCode);
    return false;
}

bool CDataAgentFile::CreateValues(int valueKind)
{
    // The base still creates the value holder, so GetValues is no longer empty although the answer
    // is false.
    CDataAgent::CreateValues(valueKind);
    return false;
}

// ---- curves

void CDataAgentFile::LoadBioCurve(CUDSFile& file)
{
    LoadCurveOf(GetBioTest(), file);
}

void CDataAgentFile::LoadComCurve(CUDSFile& file)
{
    LoadCurveOf(GetComTest(), file);
}

void CDataAgentFile::LoadVehCurve(CUDSFile& file)
{
    LoadCurveOf(GetVehicleTest(), file);
}

template <class Test>
void CDataAgentFile::LoadCurveOf(const std::shared_ptr<Test>& test, CUDSFile& file)
{
    DeriveCurveFolder();
    // Checked again because DeriveCurveFolder returns before its own check when the folder was
    // given.
    const int type = m_curveFile->GetExtensionMode();
    if (!IsPointType(type) && type != kUdsType)
        Fail(kUnknownType);
    if (!test)
        Fail(STestFiles<Test>::kInvalid);
    const int curveNumber = GetCurveNumber().GetCurveNumber();

    if (type == kUdsType) {
        const auto channel = test->GetInstrumentation(curveNumber);
        const std::string& signalName = channel->GetSIGNALNAME();
        // Either an empty signal name or the status "NO" means there is no stored file to open.
        if (signalName.empty() || channel->GetDASTAT() == "NO")
            Fail("No UDS file - Curve Number: " + GetCurveNumber().GetCurveNumberPadded() +
                 " Datstat: " + channel->GetDASTAT());
        // The name comes from the data: one with a folder part is never used as
        // a path, and the curve folder's file of the curve number is read instead.
        if (CFile::IsPlainFileName(signalName))
            m_curveFile->SetFileName(signalName);
        else
            m_curveFile->FindUdsFile(curveNumber, GetTestNumber().GetTestNumber());
        m_curveFile->MakeFullPath();
        file.Read(m_curveFile->OpenToRead());
        file.SetFileName(m_curveFile->GetFileName());
        file.SetPath(m_curveFile->GetPath());
        file.SetSignalLabel(channel->GetSENATT());
        SetPointCount(file.GetPointCount());
        // The header comes from the UDS file itself; only point files go on to the base's header
        // writing.
        return;
    }

    m_curveFile->FindByCurveNumberExtension(curveNumber);
    // The locator keeps type 5 afterwards, so a folder given as type 2 is treated as type 5 from
    // the next curve on.
    m_curveFile->SetExtensionMode(CFile::kEv5Type);
    m_curveFile->MakeFullPath();
    CPoints points;
    points.Read(*m_curveFile);
    // A file without a point is no channel; the user learns which file it is.
    if (points.GetCount() == 0)
        Fail("No Information.\nThe channel file holds no points: " + m_curveFile->GetShownPath());
    // Set only after the check for an empty file, so such a failure leaves the earlier count.
    SetPointCount(points.GetCount());
    const auto channel = test->GetInstrumentation(curveNumber);
    // The numbers go on as columns, never as point objects: a long channel costs its samples.
    std::vector<double> x, y, z;
    points.TakeValues(x, y, z);
    // Sample k (from 0) lies at (NFP + k) x DELT, as the header's NFP and DEL say.
    const double step = channel->GetDELT();
    // A positive DELT replaces whatever x values the file held. With NFP -200 and DELT 100, sample
    // 0 gets -200 x 100 x 0.000001 = -0.02 and sample 200 gets 0.
    if (step > 0.0) {
        const double first = channel->GetNFP();
        x.resize(y.size());
        for (std::size_t k = 0; k < x.size(); ++k)
            x[k] = (first + static_cast<double>(k)) * step * 0.000001;
    } else if (x.empty()) {
        // With neither a step nor x values in the file, x becomes zeros so that it is as long as
        // y.
        x.assign(y.size(), 0.0);
    }
    file.SetSamples(std::move(x), std::move(y), std::move(z));
    // The qualified calls reach the base versions, which write the header from the test's records.
    // An unqualified call would return to this class's override and recurse without end.
    if constexpr (std::is_same_v<Test, CBioTest>)
        CDataAgent::LoadBioCurve(file);
    else if constexpr (std::is_same_v<Test, CComTest>)
        CDataAgent::LoadComCurve(file);
    else
        CDataAgent::LoadVehCurve(file);
    file.SetFileName(m_curveFile->GetFileName());
    file.SetPath(m_curveFile->GetPath());
    file.SetSignalLabel(channel->GetSENATT());
    file.SetTestSource(GetTitle());
}

} // namespace yq
