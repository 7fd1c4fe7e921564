// The data agent's defaults: preparing tests, dispatching and wrapping curve loads, checking media requests.
#include "yq/agents/DataAgent.h"

#include "yq/agents/CurveHeader.h"
#include "yq/signal/Data.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace yq {

namespace {

// Thrown by LoadTest and SetTest, which catch it themselves, so callers see it as the error text.
const char kUnknownKind[] = "Failure to determine the correct database.";

// The database code of an aggregate of exactly one of the three classes; 0 for any other.
int ExactDatabaseCode(const CTestType& test)
{
    // Through the reference typeid gives the class of the actual object. Unlike a dynamic_cast,
    // the comparison is exact: a class derived from CBioTest gives 0.
    const std::type_info& type = typeid(test);
    if (type == typeid(CBioTest))
        return CDatabase::kBiomechanics;
    if (type == typeid(CComTest))
        return CDatabase::kComponent;
    if (type == typeid(CVehicleTest))
        return CDatabase::kVehicle;
    return 0;
}

// A new aggregate of the class of held, assigned from source, in the holder.
template <class A>
void HoldCopy(std::shared_ptr<A>& held, const CTestType& source)
{
    // The cast is unchecked, so the caller must have established the class with ExactDatabaseCode.
    // The holder changes only after the copy is complete: a throwing copy leaves the old aggregate
    // held, and others sharing the old one do not see it change.
    auto copy = std::make_shared<A>();
    *copy = static_cast<const A&>(source);
    held = std::move(copy);
}

// The target is left alone and false returned if nothing is held or the target is not an A. A
// class derived from A is accepted here, unlike in ExactDatabaseCode.
template <class A>
bool CopyInto(const std::shared_ptr<A>& held, CTestType& target)
{
    auto* aggregate = dynamic_cast<A*>(&target);
    if (!held || !aggregate)
        return false;
    *aggregate = *held;
    return true;
}

} // namespace

std::string CDataAgent::ListKey(const bio::CSelection& row)
{
    // Occupant rows carry no occupant number: a row is the same entry only
    // when every column is.
    std::string key = row.GetListFlag() ? "B" : "D";
    // Large enough for both uses: %.17g needs at most 24 characters, and 17 digits keep any two
    // different doubles apart.
    char number[32];
    for (const CColumn<bio::CSelection>& column : bio::CSelection::Columns()) {
        // The separator goes before every column, so "ab" followed by "c" and "a" followed by "bc"
        // give different keys.
        key += '\x1f';
        switch (column.GetType()) {
        case EColumnType::Text:
            key += column.GetText(row);
            break;
        case EColumnType::Int:
        case EColumnType::Double:
            std::snprintf(number, sizeof number, "%.17g", column.GetNumber(row));
            key += number;
            break;
        case EColumnType::Date: {
            // The tm fields are used raw, with years from 1900 and months from 0: midnight on 5
            // March 1992 becomes "92-2-5 0:0:0". The text serves only for comparison, not for
            // display.
            const std::tm date = column.GetDate(row);
            std::snprintf(number, sizeof number, "%d-%d-%d %d:%d:%d", date.tm_year, date.tm_mon, date.tm_mday,
                          date.tm_hour, date.tm_min, date.tm_sec);
            key += number;
            break;
        }
        }
    }
    return key;
}

std::string CDataAgent::ListKey(const com::CSelection& row) { return std::to_string(row.GetTestNumber()); }

// The slash keeps the two numbers apart: test 12 with vehicle 3 gives "12/3", test 1 with vehicle
// 23 gives "1/23".
std::string CDataAgent::ListKey(const veh::CSelection& row)
{
    return std::to_string(row.GetTestNumber()) + "/" + std::to_string(row.GetVEHNO());
}

CDataAgent::CDataAgent() = default;

CDataAgent::~CDataAgent() = default;

bool CDataAgent::Load(int testNumber, CTestType& test)
{
    // A refused number ends the call before LoadTest, so the aggregates held so far stay and the
    // error text is that of the number.
    if (!SetTestNumber(testNumber))
        return false;
    return LoadTest(test);
}

// Only the exact class of the argument matters here. A new, empty aggregate of that class becomes
// the held one, and the argument itself is not written.
bool CDataAgent::LoadTest(CTestType& test)
{
    m_errorText.clear();
    try {
        if (!PrepareTest(ExactDatabaseCode(test)))
            throw std::logic_error(kUnknownKind);
        return true;
    } catch (const std::exception& e) {
        m_errorText = e.what();
        return false;
    }
}

bool CDataAgent::LoadDatabaseTest(int databaseCode)
{
    m_errorText.clear();
    try {
        // This code only selects the vehicle database. No new aggregate is made, so a vehicle test
        // already held stays in place.
        if (databaseCode == CDatabase::kCrashAvoidance) {
            m_database.SetByCode(CDatabase::kVehicle);
            return true;
        }
        // An unknown code prepares nothing and gives false with the error text left empty, where
        // LoadTest would set a message.
        return PrepareTest(databaseCode) != nullptr;
    } catch (const std::exception& e) {
        m_errorText = e.what();
        return false;
    }
}

bool CDataAgent::LoadTestList(int /*databaseCode*/) { return true; }

bool CDataAgent::SupportsTestList() { return true; }

bool CDataAgent::LoadCodes(int /*codeTable*/, int /*databaseCode*/) { return true; }

bool CDataAgent::CreateValues(int /*valueKind*/)
{
    try {
        // Created on the first call and kept afterwards, so repeated calls do not discard values
        // already there.
        if (!m_values)
            m_values = std::make_shared<zorvadb::CValues>();
        return true;
    } catch (const std::exception& e) {
        m_errorText = e.what();
        return false;
    }
}

// Reports by throwing, unlike the bool methods around it, and does not touch the error text. The
// checks run in order, so with several bad arguments the first one decides the message.
void CDataAgent::LoadMedia(int databaseCode, int mediaKind, int testNumber, int sequenceNumber)
{
    if (databaseCode == 2)
        throw std::logic_error("Unknown Database");
    if (mediaKind == 2)
        throw std::logic_error("Unknown Media");
    // A temporary is used just for the check its setter makes; the agent's own test number does
    // not change.
    CTestNumber().SetTestNumber(testNumber);
    if (sequenceNumber < 1)
        throw std::logic_error("Invalid Sequence Number");
}

// Needs a held test and a curve number set beforehand. The exception for a missing test is turned
// into the error text by LoadCurve.
void CDataAgent::LoadBioCurve(CUDSFile& file)
{
    if (!m_bioTest)
        throw std::logic_error("Invalid Biomechanics Test");
    FillBioCurveHeader(*m_bioTest, m_curveNumber.GetCurveNumber(), file);
}

void CDataAgent::LoadComCurve(CUDSFile& file)
{
    if (!m_comTest)
        throw std::logic_error("Invalid Component Test");
    FillComCurveHeader(*m_comTest, m_curveNumber.GetCurveNumber(), file);
}

void CDataAgent::LoadVehCurve(CUDSFile& file)
{
    if (!m_vehicleTest)
        throw std::logic_error("Invalid Vehicle Test");
    FillVehCurveHeader(*m_vehicleTest, m_curveNumber.GetCurveNumber(), file);
}

bool CDataAgent::LoadCurve(CUDSFile& file)
{
    try {
        // The database selected last decides, by preparing or setting a test, even if aggregates
        // of other databases are still held. The error text is not cleared on success, so the
        // return value has to be checked first.
        switch (m_database.GetDatabase()) {
        case CDatabase::kBiomechanics:
            LoadBioCurve(file);
            break;
        case CDatabase::kComponent:
            LoadComCurve(file);
            break;
        case CDatabase::kVehicle:
            LoadVehCurve(file);
            break;
        default:
            throw std::logic_error("Invalid Database");
        }
        return true;
    } catch (const std::exception& e) {
        m_errorText = e.what();
        return false;
    }
}

bool CDataAgent::ReadCurve(CData& channel)
{
    try {
        // Loading goes into a local file, so the channel is not touched until the load has
        // succeeded. On failure the text set by LoadCurve is kept.
        CUDSFile file;
        if (!LoadCurve(file))
            return false;
        channel.SetFromUDSFile(std::move(file));
        return true;
    } catch (const std::exception& e) {
        m_errorText = e.what();
        return false;
    }
}

bool CDataAgent::ReadCurve(const std::shared_ptr<CData>& channel)
{
    if (!channel) {
        m_errorText = "No signal to read the curve into.";
        return false;
    }
    return ReadCurve(*channel);
}

bool CDataAgent::ReadSignal(int curveNumber, CData& channel)
{
    // The curve is read only if its number is accepted; otherwise the channel stays as it was and
    // the error text is that of the number.
    return SetCurveNumber(curveNumber) && ReadCurve(channel);
}

bool CDataAgent::LoadCurve(int curveNumber, const std::shared_ptr<CData>& channel)
{
    return SetCurveNumber(curveNumber) && ReadCurve(channel);
}

bool CDataAgent::LoadCurveSignal(int curveNumber, CData* channel)
{
    // The number is set before the pointer is checked, so a call with a null channel still changes
    // the current curve number.
    if (!SetCurveNumber(curveNumber))
        return false;
    if (!channel) {
        m_errorText = "No signal to read the curve into.";
        return false;
    }
    return ReadCurve(*channel);
}

bool CDataAgent::MakeSignal(std::shared_ptr<CNSignal>& signal)
{
    try {
        // The caller's pointer is replaced before the curve is read. After a failed read it
        // therefore holds the new signal and not the earlier one.
        signal = std::make_shared<CNSignal>();
    } catch (const std::exception& e) {
        m_errorText = e.what();
        return false;
    }
    return ReadCurve(*signal);
}

bool CDataAgent::LoadSignal(int curveNumber, std::shared_ptr<CNSignal>& signal)
{
    return SetCurveNumber(curveNumber) && MakeSignal(signal);
}

bool CDataAgent::SetTestNumber(int testNumber)
{
    try {
        m_testNumber.SetTestNumber(testNumber);
        // Reached only when the setter accepted the number, so a refused one leaves the adopted
        // mark as it was.
        m_testNumberAdopted = false;
        return true;
    } catch (const std::exception& e) {
        m_errorText = e.what();
        return false;
    }
}

void CDataAgent::AdoptTestNumber(int testNumber)
{
    // Zero does not go through the setter but restores the default number. Exceptions for other
    // values are not caught here and reach the caller.
    if (testNumber == 0)
        m_testNumber = CTestNumber();
    else
        m_testNumber.SetTestNumber(testNumber);
    m_testNumberAdopted = true;
}

bool CDataAgent::SetCurveNumber(int curveNumber)
{
    try {
        m_curveNumber.SetCurveNumber(curveNumber);
        return true;
    } catch (const std::exception& e) {
        m_errorText = e.what();
        return false;
    }
}

void CDataAgent::SetBioTest(const std::shared_ptr<CBioTest>& test)
{
    // The agent shares the caller's aggregate, where SetTest holds a copy. A null pointer is
    // accepted and shows up only when a curve is loaded, as "Invalid Biomechanics Test".
    m_bioTest = test;
    m_database.SetByCode(CDatabase::kBiomechanics);
}

void CDataAgent::SetComTest(const std::shared_ptr<CComTest>& test)
{
    m_comTest = test;
    m_database.SetByCode(CDatabase::kComponent);
}

void CDataAgent::SetVehicleTest(const std::shared_ptr<CVehicleTest>& test)
{
    m_vehicleTest = test;
    m_database.SetByCode(CDatabase::kVehicle);
}

bool CDataAgent::SetTest(const std::shared_ptr<CTestType>& test)
{
    try {
        // A null pointer is mapped to 0, so it takes the same error path as an unknown class.
        const int code = test ? ExactDatabaseCode(*test) : 0;
        switch (code) {
        case CDatabase::kBiomechanics:
            HoldCopy(m_bioTest, *test);
            break;
        case CDatabase::kComponent:
            HoldCopy(m_comTest, *test);
            break;
        case CDatabase::kVehicle:
            HoldCopy(m_vehicleTest, *test);
            break;
        default:
            throw std::logic_error(kUnknownKind);
        }
        // Selected only after the copy is held, so a failed copy leaves the previous database
        // current.
        m_database.SetByCode(code);
        return true;
    } catch (const std::exception& e) {
        m_errorText = e.what();
        return false;
    }
}

void CDataAgent::ReleaseTests()
{
    // The selected database is not reset, so loading a curve afterwards fails with the message for
    // its missing test.
    m_bioTest.reset();
    m_comTest.reset();
    m_vehicleTest.reset();
}

std::shared_ptr<CTestType> CDataAgent::PrepareTest(int databaseCode)
{
    std::shared_ptr<CTestType> prepared;
    switch (databaseCode) {
    case CDatabase::kBiomechanics:
        // The result and the member share one object, so whatever is filled in through the
        // returned pointer is what the curve loads read.
        prepared = m_bioTest = std::make_shared<CBioTest>();
        break;
    case CDatabase::kComponent:
        prepared = m_comTest = std::make_shared<CComTest>();
        break;
    case CDatabase::kVehicle:
        prepared = m_vehicleTest = std::make_shared<CVehicleTest>();
        break;
    default:
        // An unknown code returns null before anything has changed: the held tests and the
        // selected database stay.
        return prepared;
    }
    m_database.SetByCode(databaseCode);
    return prepared;
}

bool CDataAgent::CopyHeldTest(CTestType& target) const
{
    // Only the aggregate of the selected database is considered. A target of another database's
    // class gives false even if a test of that class is held.
    switch (m_database.GetDatabase()) {
    case CDatabase::kBiomechanics:
        return CopyInto(m_bioTest, target);
    case CDatabase::kComponent:
        return CopyInto(m_comTest, target);
    case CDatabase::kVehicle:
        return CopyInto(m_vehicleTest, target);
    default:
        return false;
    }
}

} // namespace yq
