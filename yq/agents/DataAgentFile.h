// The data agent of tests kept as files: EV5 or EV5 Extension test files, IP5 intrusions, point or UDS channels.
#pragma once

#include "platform/base/DriveMap.h"
#include "yq/agents/DataAgent.h"

#include <memory>
#include <string>

namespace yq {

class CFile;

// Three locators: the test file's folder (input folder), the channel files'
// folder (output folder) and, when intrusions are wanted, the IP5 file's
// folder. Their file types:
//   1 to 4  channels: point files whose name holds the curve number in the
//           characters 7 to 9 (afterwards type 5);
//   5       test: plain EV5 ("ev5"), its channels named as stored UDS files;
//           channels: point files whose extension is the curve number;
//   21      channels: UDS-1992 files named by the records' SIGNALNAME;
//   22, 23  XML and Zip tests: not developed;
//   24      test: EV5 Extension ("e5x");
//   200     refused by the folder setters.
// A folder that is not given is taken from the archive layout on drive Q
// (CDirectory), through the drive map.
//
// Test loads pick the test file of the asked test number (CFile::FindTestFile)
// and read it into a new aggregate. Without a number asked (a test loaded from
// the folder the user chose) the folder's only test file is read as the test
// its name, or else its folder's name, is made for; a file named for none
// keeps the number its text holds. The agent then holds that number
// (GetTestNumber) until its next load. A failure releases all three held tests
// and the error text reads "Failure to load test number: " and the number and
// a line break (while a number is set), then the failure's text. An IP5 file
// that cannot be read or parsed does not fail the load: the test stays without
// intrusions and GetWarningText holds the text for the caller to show.
// Curve loads throw with the bare text (LoadCurve and ReadCurve answer false).
class CDataAgentFile : public CDataAgent {
public:
    static constexpr int kUdsType = 21;
    static constexpr int kXmlType = 22;
    static constexpr int kZipType = 23;
    static constexpr int kEv5ExtensionType = 24;
    static constexpr int kUnsetType = 200;

    CDataAgentFile();
    ~CDataAgentFile() override;

    bool LoadTest(CTestType& test) override;
    // 65536 loads the vehicle test into a new aggregate, as 256 does.
    bool LoadDatabaseTest(int databaseCode) override;
    // No lists, codes or values: false, with no error text.
    bool LoadTestList(int databaseCode) override;
    bool SupportsTestList() override;
    bool LoadCodes(int codeTable, int databaseCode) override;
    bool CreateValues(int valueKind) override;
    void LoadBioCurve(CUDSFile& file) override;
    void LoadComCurve(CUDSFile& file) override;
    void LoadVehCurve(CUDSFile& file) override;

    // The folder setters answer false with the error text when the folder is
    // refused ("Path is empty.", "Invalid Directory: " and the folder); type
    // and state then stay. Type 200 answers false at once, error text untouched.
    bool SetInputFolder(const std::string& folder, int fileType);
    bool SetOutputFolder(const std::string& folder, int fileType);
    // The IP5 file's folder (file type 5); it also counts as the channel folder
    // given. Refused: no intrusions are read.
    bool SetIntrusionFolder(const std::string& folder);
    bool SetEv5Folder(const std::string& folder) { return SetIntrusionFolder(folder); }
    // A test file by its full path; such tests are Zip tests, which are not developed.
    bool SetInputFile(const std::string& pathAndFileName);
    // The folders of the drive letters, for the folders given and those of the archive layout.
    void SetDriveMap(const platform::CDriveMap& drives);

    // The warning of the last test load, empty when there was none.
    const std::string& GetWarningText() const { return m_warningText; }

    const CFile& GetTestLocator() const { return *m_testFile; }
    const CFile& GetCurveLocator() const { return *m_curveFile; }
    // Empty until SetIntrusionFolder succeeds.
    std::shared_ptr<const CFile> GetIntrusionLocator() const { return m_intrusionFile; }

private:
    bool SetFolder(CFile& locator, const std::string& folder, int fileType, bool& given);
    // Guards a test load: the error text and the release of the tests on failure.
    template <class Step>
    bool GuardTestLoad(Step load);
    void LoadTestFile();
    void DeriveTestFolder();
    void DeriveCurveFolder();
    // The file of the asked test in the test folder, read into a new aggregate.
    template <class Test, class Reader>
    std::shared_ptr<Test> ReadTest(const std::string& extension);
    // The test the test file's name is made for, else the one its folder's
    // name is (the archive's test folders are named so: v00101); 0 for none.
    int NamedTestNumber() const;
    template <class Test>
    void LoadTestFileOf();
    void ReadIntrusions(CVehicleTest& test);
    template <class Test>
    void LoadCurveOf(const std::shared_ptr<Test>& test, CUDSFile& file);

    std::shared_ptr<CFile> m_testFile;
    std::shared_ptr<CFile> m_curveFile;
    std::shared_ptr<CFile> m_intrusionFile;
    bool m_testFolderGiven{false};
    bool m_curveFolderGiven{false};
    platform::CDriveMap m_drives;
    std::string m_warningText;
};

} // namespace yq
