// The data agent: the one interface through which programs load tests, test lists, codes, values, media and curves.
#pragma once

#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/CurveNumber.h"
#include "yq/model/Database.h"
#include "yq/model/TestNumber.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/bio/Selection.h"
#include "yq/model/com/Selection.h"
#include "yq/model/veh/Selection.h"
#include "yq/model/zorvadb/Codes.h"
#include "yq/model/zorvadb/Values.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace yq {

class CData;
class CNSignal;
class CUDSFile;

// The base of the web, database and file agents. It has a default for every
// operation; the agents replace the virtual ones and call the base's first
// where it prepares (LoadTest, LoadDatabaseTest, CreateValues, LoadMedia).
//
// Errors: an operation that answers bool never throws; it keeps the text of
// any std::exception as the error text and answers false. LoadMedia and the
// three curve operations (LoadBioCurve, LoadComCurve, LoadVehCurve) throw
// exceptions of the std::logic_error family, or std::range_error, with the
// text the user sees; LoadCurve and ReadCurve are their bool wrappers. Only
// LoadTest and LoadDatabaseTest clear the error text: after any other
// operation it describes that operation only when it answered false.
//
// Ownership: the agent owns the tests it loads (one holder per database; a
// load of one database leaves the other holders as they were). The getters
// hand out shared pointers, which may outlive the agent; an agent's Load and
// LoadTest fill the held test and then copy it into the caller's aggregate
// (CopyHeldTest). The list getters and
// GetMediaLocation return references into the agent, valid until the next
// call that changes them. One thread at a time.
class CDataAgent {
public:
    template <class Row>
    using Rows = std::vector<std::shared_ptr<Row>>;
    // Admits a freshly read test-list row when it answers true.
    template <class Row>
    using ListFilter = std::function<bool(const std::shared_ptr<Row>&)>;
    using BioListFilter = ListFilter<bio::CSelection>;
    using ComListFilter = ListFilter<com::CSelection>;
    using VehListFilter = ListFilter<veh::CSelection>;
    using CodeList = std::vector<std::shared_ptr<zorvadb::CCodes>>;

    // Media kinds of LoadMedia.
    static constexpr int kPhoto = 4;
    static constexpr int kReport = 16;
    static constexpr int kVideo = 256;

    CDataAgent();
    virtual ~CDataAgent();
    CDataAgent(const CDataAgent&) = delete;
    CDataAgent& operator=(const CDataAgent&) = delete;

    // ---- the virtual operations
    // SetTestNumber, then LoadTest; false without loading when the number is refused.
    virtual bool Load(int testNumber, CTestType& test);
    // The exact class of the caller's aggregate (CBioTest, CComTest or
    // CVehicleTest) names the database. The base clears the error text, puts
    // a new empty aggregate of that database into its holder and selects the
    // database; any other class: "Failure to determine the correct database.".
    virtual bool LoadTest(CTestType& test);
    // The same by test-type code: 4, 16 or 256 prepare a new empty aggregate;
    // 65536 selects the vehicle database and prepares none; any other code
    // answers false with the error text left empty.
    virtual bool LoadDatabaseTest(int databaseCode);
    // Fills the list of that database (through its filter); the base does nothing and answers true.
    virtual bool LoadTestList(int databaseCode);
    virtual bool SupportsTestList();
    // Fills the code list with the rows of one code table; the base does nothing and answers true.
    virtual bool LoadCodes(int codeTable, int databaseCode);
    // Creates the value list holder once (a second call keeps it and its
    // content); the agents then fill it with one kind of values (3: filter classes).
    virtual bool CreateValues(int valueKind);
    // Leaves the location of one photo, report or video in the media location;
    // the base only checks, in this order: database code 2 "Unknown Database",
    // media kind 2 "Unknown Media", the test number's range message, a
    // sequence number below 1 "Invalid Sequence Number".
    virtual void LoadMedia(int databaseCode, int mediaKind, int testNumber, int sequenceNumber);
    // Fill the file with the current curve of the held test of that database.
    // The base writes only the header, from the test's records; without a held
    // test of the database it throws "Invalid Biomechanics Test", "Invalid
    // Component Test" or "Invalid Vehicle Test".
    virtual void LoadBioCurve(CUDSFile& file);
    virtual void LoadComCurve(CUDSFile& file);
    virtual void LoadVehCurve(CUDSFile& file);

    // ---- curves
    // The curve operation of the current database (4, 16, 256); any other: "Invalid Database".
    bool LoadCurve(CUDSFile& file);
    // LoadCurve into a new file object, then the file becomes the channel.
    // The channel is unchanged when the curve cannot be loaded.
    bool ReadCurve(CData& channel);
    bool ReadCurve(const std::shared_ptr<CData>& channel);
    // SetCurveNumber, then ReadCurve; the channel is unchanged when the number is refused.
    bool ReadSignal(int curveNumber, CData& channel);
    bool ReadSignal(CData& channel) { return ReadCurve(channel); }
    bool LoadCurve(int curveNumber, const std::shared_ptr<CData>& channel);
    bool LoadCurveSignal(int curveNumber, CData* channel);
    // A new empty signal replaces the pointer's (before the read, so that it
    // holds the new signal also after a failure), then ReadCurve into it.
    bool MakeSignal(std::shared_ptr<CNSignal>& signal);
    // SetCurveNumber (the pointer is untouched when it is refused), then MakeSignal.
    bool LoadSignal(int curveNumber, std::shared_ptr<CNSignal>& signal);

    // ---- numbers and database
    // Through the number's own setter (1 to 99999, 1 to 999); its range message
    // otherwise. A test number set so is the caller's: loads take that test.
    bool SetTestNumber(int testNumber);
    bool SetCurveNumber(int curveNumber);
    const CTestNumber& GetTestNumber() const { return m_testNumber; }
    const CCurveNumber& GetCurveNumber() const { return m_curveNumber; }
    const CDatabase& GetDatabase() const { return m_database; }

    // ---- held tests
    std::shared_ptr<CBioTest> GetBioTest() const { return m_bioTest; }
    std::shared_ptr<CComTest> GetComTest() const { return m_comTest; }
    std::shared_ptr<CVehicleTest> GetVehicleTest() const { return m_vehicleTest; }
    // The test (shared, not copied) becomes the held test of its database and
    // the database is selected; the other holders stay.
    void SetBioTest(const std::shared_ptr<CBioTest>& test);
    void SetComTest(const std::shared_ptr<CComTest>& test);
    void SetVehicleTest(const std::shared_ptr<CVehicleTest>& test);
    // A copy of the test (a new aggregate sharing its records) becomes the held
    // test of its database, chosen by its exact class, and the database is
    // selected; "Failure to determine the correct database." otherwise.
    bool SetTest(const std::shared_ptr<CTestType>& test);
    void ReleaseTests();

    // ---- test lists
    const Rows<bio::CSelection>& GetBioTestList() const { return m_bioList.rows; }
    const Rows<com::CSelection>& GetComTestList() const { return m_comList.rows; }
    const Rows<veh::CSelection>& GetVehTestList() const { return m_vehList.rows; }
    const Rows<veh::CSelection>& GetVehicleTestList() const { return m_vehList.rows; }
    // An empty function removes the filter; a filter stays until replaced.
    void SetBioListFilter(BioListFilter filter) { m_bioList.filter = std::move(filter); }
    void SetComListFilter(ComListFilter filter) { m_comList.filter = std::move(filter); }
    void SetVehListFilter(VehListFilter filter) { m_vehList.filter = std::move(filter); }

    // ---- codes, values, media and the rest
    // The rows of the code table last loaded; empty before the first.
    const CodeList& GetCodes() const { return m_codes; }
    // Empty until CreateValues.
    std::shared_ptr<zorvadb::CValues> GetValues() const { return m_values; }
    const std::string& GetMediaLocation() const { return m_mediaLocation; }
    std::string GetErrorText() const { return m_errorText; }
    // How many rows of the last test list loaded could not be read and were
    // left out; a list that left rows out is no plain success.
    std::size_t GetSkippedListRows() const { return m_skippedListRows; }
    // The kind of the data source; "ASCII DATA" unless an agent says otherwise.
    const std::string& GetTitle() const { return m_title; }
    // The number of points of the last curve an agent read.
    std::uint64_t GetPointCount() const { return m_pointCount; }

protected:
    void SetErrorText(const std::string& text) { m_errorText = text; }
    void SetMediaLocation(const std::string& location) { m_mediaLocation = location; }
    void SetSkippedListRows(std::size_t rows) { m_skippedListRows = rows; }
    void SetPointCount(std::uint64_t count) { m_pointCount = count; }
    void SetTitle(const std::string& title) { m_title = title; }
    void SetDatabaseCode(int databaseCode) { m_database.SetByCode(databaseCode); }
    void SetCodes(CodeList codes) { m_codes = std::move(codes); }
    // The number of the test that a load found without a number asked (a test
    // loaded from a folder); 0 clears it. Held like a set number until a later
    // load finds its own or the caller sets one.
    void AdoptTestNumber(int testNumber);
    // Whether the caller asked for the test by its number (SetTestNumber).
    bool IsTestNumberAsked() const { return m_testNumber.GetTestNumber() != 0 && !m_testNumberAdopted; }

    // A new empty aggregate of the database (4, 16 or 256) replaces the held
    // one and the database is selected; answers it. Any other code changes
    // nothing and answers an empty pointer.
    std::shared_ptr<CTestType> PrepareTest(int databaseCode);
    // Copies the held test of the current database into the caller's aggregate
    // with the aggregate's own assignment. False, with nothing copied, when the
    // database is not 4, 16 or 256, no test of it is held, or the aggregate is
    // of another kind.
    bool CopyHeldTest(CTestType& target) const;

    // Puts a freshly read row at the end of its list when the list's filter
    // admits it (every row when there is no filter); an empty pointer never enters.
    void AddListRow(const std::shared_ptr<bio::CSelection>& row) { m_bioList.Add(row); }
    void AddListRow(const std::shared_ptr<com::CSelection>& row) { m_comList.Add(row); }
    void AddListRow(const std::shared_ptr<veh::CSelection>& row) { m_vehList.Add(row); }
    // The list becomes the rows its filter admits, in their order, each entry
    // once: a component test, a vehicle of a vehicle test (test and vehicle
    // number) or an occupant row of a biomechanics test (all its columns) that
    // comes again is left out. A filter that throws leaves the list as it was.
    void ReplaceTestList(const Rows<bio::CSelection>& rows) { m_bioList.Replace(rows); }
    void ReplaceTestList(const Rows<com::CSelection>& rows) { m_comList.Replace(rows); }
    void ReplaceTestList(const Rows<veh::CSelection>& rows) { m_vehList.Replace(rows); }
    // The lists themselves, for an agent that reorders or clears them.
    Rows<bio::CSelection>& EditBioTestList() { return m_bioList.rows; }
    Rows<com::CSelection>& EditComTestList() { return m_comList.rows; }
    Rows<veh::CSelection>& EditVehTestList() { return m_vehList.rows; }

private:
    template <class Row>
    struct STestList {
        Rows<Row> rows;
        ListFilter<Row> filter;
        void Add(const std::shared_ptr<Row>& row)
        {
            if (row && (!filter || filter(row)))
                rows.push_back(row);
        }
        void Replace(const Rows<Row>& fresh)
        {
            Rows<Row> kept;
            std::unordered_set<std::string> seen;
            for (const std::shared_ptr<Row>& row : fresh)
                if (row && (!filter || filter(row)) && seen.insert(ListKey(*row)).second)
                    kept.push_back(row);
            rows.swap(kept);
        }
    };

    // What makes two rows of a list the same entry.
    static std::string ListKey(const bio::CSelection& row);
    static std::string ListKey(const com::CSelection& row);
    static std::string ListKey(const veh::CSelection& row);

    std::string m_title{"ASCII DATA"};
    std::string m_errorText;
    std::string m_mediaLocation;
    std::size_t m_skippedListRows{0};
    std::uint64_t m_pointCount{0};
    CDatabase m_database;
    CTestNumber m_testNumber;
    bool m_testNumberAdopted{false};
    CCurveNumber m_curveNumber;
    CodeList m_codes;
    std::shared_ptr<zorvadb::CValues> m_values;
    std::shared_ptr<CBioTest> m_bioTest;
    std::shared_ptr<CComTest> m_comTest;
    std::shared_ptr<CVehicleTest> m_vehicleTest;
    STestList<bio::CSelection> m_bioList;
    STestList<com::CSelection> m_comList;
    STestList<veh::CSelection> m_vehList;
};

} // namespace yq
