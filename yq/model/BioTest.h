// One loaded biomechanics test: its track, test, occupant records and the lists of its other records.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/TestType.h"
#include "yq/model/TrackAndMedia.h"
#include "yq/model/bio/Anthropometric.h"
#include "yq/model/bio/BiologicalOccupant.h"
#include "yq/model/bio/ChestBandGauge.h"
#include "yq/model/bio/ChestBandOccupant.h"
#include "yq/model/bio/DummyOccupant.h"
#include "yq/model/bio/Instrumentation.h"
#include "yq/model/bio/OccupantInjury.h"
#include "yq/model/bio/Restraint.h"
#include "yq/model/bio/RibBending.h"
#include "yq/model/bio/Test.h"

#include <memory>
#include <string>

namespace yq {

// The aggregate shares its records with whoever else holds them. A copy holds
// the same record objects as its source, track and media included; assignment
// makes the target share the source's database and records but leaves the
// target's track and media as they were.
//
// The forwarders of the test record's columns (GetTITLE, SetCLSSPD, ...),
// GetTestNumber and SetTestNumber throw std::logic_error "Invalid Biomechanics
// Test" without a test record. The curve-number finders throw "Curve Number: n
// was not found": HasInstrumentation as std::out_of_range (a logic error),
// GetInstrumentation as std::range_error (a run-time error, which a caller that
// catches logic errors only does not catch).
class CBioTest : public CTestType, public CTrackAndMedia {
public:
    CBioTest();
    CBioTest(const CBioTest&) = default;
    CBioTest& operator=(const CBioTest& other);
    // As the assignment, from the test behind the pointer; std::invalid_argument
    // for an empty pointer.
    void Assign(const std::shared_ptr<CBioTest>& other);

    // DUMSIZ of the dummy occupant; empty without a dummy occupant record and
    // for the occupant types "AN", "CD" and "HU" (animal, cadaver, volunteer),
    // which carry no dummy. Without a test record it throws as GetOCCTYP does.
    std::string GetDummySize() const;

    std::shared_ptr<bio::CAnthropometric> GetAnthropometric() const { return m_anthropometric; }
    void SetAnthropometric(const std::shared_ptr<bio::CAnthropometric>& record) { m_anthropometric = record; }
    std::shared_ptr<bio::CBiologicalOccupant> GetBiologicalOccupant() const { return m_biologicalOccupant; }
    void SetBiologicalOccupant(const std::shared_ptr<bio::CBiologicalOccupant>& record)
    {
        m_biologicalOccupant = record;
    }
    std::shared_ptr<bio::CDummyOccupant> GetDummyOccupant() const { return m_dummyOccupant; }
    void SetDummyOccupant(const std::shared_ptr<bio::CDummyOccupant>& record) { m_dummyOccupant = record; }
    std::shared_ptr<bio::CTest> GetTest() const { return m_test; }
    // An empty pointer leaves the aggregate without a test record.
    void SetTest(const std::shared_ptr<bio::CTest>& test) { m_test = test; }

    const List<bio::CChestBandGauge>& GetChestBandGauges() const { return m_chestBandGauges; }
    void SetChestBandGauges(const List<bio::CChestBandGauge>& list) { m_chestBandGauges = list; }
    void AddChestBandGauge(const std::shared_ptr<bio::CChestBandGauge>& r) { m_chestBandGauges.push_back(r); }

    const List<bio::CChestBandOccupant>& GetChestBandOccupants() const { return m_chestBands; }
    void SetChestBandOccupants(const List<bio::CChestBandOccupant>& list) { m_chestBands = list; }
    void AddChestBandOccupant(const std::shared_ptr<bio::CChestBandOccupant>& r) { m_chestBands.push_back(r); }

    const List<bio::CInstrumentation>& GetInstrumentationList() const { return m_instrumentation; }
    void SetInstrumentation(const List<bio::CInstrumentation>& list) { m_instrumentation = list; }
    void AddInstrumentation(const std::shared_ptr<bio::CInstrumentation>& r) { m_instrumentation.push_back(r); }

    const List<bio::COccupantInjury>& GetOccupantInjuries() const { return m_occupantInjuries; }
    void SetOccupantInjuries(const List<bio::COccupantInjury>& list) { m_occupantInjuries = list; }
    void AddOccupantInjury(const std::shared_ptr<bio::COccupantInjury>& r) { m_occupantInjuries.push_back(r); }

    const List<bio::CRestraint>& GetRestraints() const { return m_restraints; }
    void SetRestraints(const List<bio::CRestraint>& list) { m_restraints = list; }
    void AddRestraint(const std::shared_ptr<bio::CRestraint>& r) { m_restraints.push_back(r); }

    const List<bio::CRibBending>& GetRibBendings() const { return m_ribBendings; }
    void SetRibBendings(const List<bio::CRibBending>& list) { m_ribBendings = list; }
    void AddRibBending(const std::shared_ptr<bio::CRibBending>& r) { m_ribBendings.push_back(r); }

    // The list entry of the first channel with that curve number.
    const std::shared_ptr<bio::CInstrumentation>& HasInstrumentation(int curveNumber) const;
    // The first channel with that curve number.
    std::shared_ptr<bio::CInstrumentation> GetInstrumentation(int curveNumber) const;

    // Sets the number of the test record; a number outside 1 to 99999 is
    // dropped and the record keeps its number.
    void SetTestNumber(int n);
    int GetTestNumber() const;
    const std::string& GetTestNumberPadded() const;

    YQ_COLUMN_FORWARDERS(YQ_BIO_TEST_COLUMNS)

private:
    // The test record, or "Invalid Biomechanics Test".
    bio::CTest& ForwardedRecord() const;

    std::shared_ptr<bio::CAnthropometric> m_anthropometric;
    std::shared_ptr<bio::CBiologicalOccupant> m_biologicalOccupant;
    List<bio::CChestBandGauge> m_chestBandGauges;
    List<bio::CChestBandOccupant> m_chestBands;
    std::shared_ptr<bio::CDummyOccupant> m_dummyOccupant;
    List<bio::CInstrumentation> m_instrumentation;
    List<bio::COccupantInjury> m_occupantInjuries;
    List<bio::CRestraint> m_restraints;
    List<bio::CRibBending> m_ribBendings;
    std::shared_ptr<bio::CTest> m_test;
};

} // namespace yq
