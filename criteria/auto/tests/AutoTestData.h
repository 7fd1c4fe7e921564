// Tests of the automatic criteria: a vehicle or biomechanics test built record by record, and an agent that serves its
// channels.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/BioTest.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace criteria::autotest {

// A number as the columns write it: six significant digits in the "C" locale.
inline std::string G6(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// A result cell's text: nothing for exactly 0.
inline std::string Cell(double value) { return value == 0.0 ? std::string() : G6(value); }

inline COLORREF Colour(const YqBelvantis& criterion, int column)
{
    COLORREF colour = 0;
    criterion.GetColumnColour(column, colour);
    return colour;
}

// The signal query of a new criterion (test 0, vehicle 1, location 01) is the frame, the condition and the status
// clause.
inline void ExpectSignalQuery(const YqBelvantis& criterion, int index, const std::string& condition)
{
    SCOPED_TRACE(criterion.GetCriterionName() + " " + std::to_string(index));
    EXPECT_EQ(criterion.GetSignalQuery(index),
              "SELECT signalName FROM VEHDB.H_INST WHERE TSTNO=0 and vehno=1 and SenLoc='01' " + condition +
                  " and dastat in ('AM', 'CM') ");
}

// Every channel: 0.1 ms steps from -10 ms.
inline constexpr double kDeltMicroseconds = 100.0;
inline constexpr int kFirstPoint = -100;

// The agent under the criteria in these tests: it takes the header of a curve
// from the test's records as every agent does, adds the samples the test gave
// for that curve, and hands the criterion what a UDS-1992 file of them reads
// back as. A curve without samples fails to load with the agent's error text.
class CChannelAgent : public yq::CDataAgent {
public:
    void SetSamples(int curveNumber, std::vector<double> y) { m_samples[curveNumber] = std::move(y); }

protected:
    void LoadVehCurve(yq::CUDSFile& file) override
    {
        yq::CDataAgent::LoadVehCurve(file);
        AddSamples(file);
    }
    void LoadBioCurve(yq::CUDSFile& file) override
    {
        yq::CDataAgent::LoadBioCurve(file);
        AddSamples(file);
    }

private:
    void AddSamples(yq::CUDSFile& file)
    {
        const int curve = GetCurveNumber().GetCurveNumber();
        const auto it = m_samples.find(curve);
        if (it == m_samples.end())
            throw std::logic_error("Curve " + std::to_string(curve) + " has no samples");
        std::vector<double> x(it->second.size());
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = (file.GetNFP() + static_cast<double>(i)) * file.GetDEL();
        file.SetSamples(x, it->second);
        file.Encode();
        yq::CUDSFile read;
        read.Decode(file.GetImage().data(), file.GetImage().size());
        file = std::move(read);
    }

    std::map<int, std::vector<double>> m_samples;
};

// n samples of f(t), t in seconds from kFirstPoint x 0.1 ms.
template <class F>
std::vector<double> Samples(int n, F f)
{
    std::vector<double> y(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        y[static_cast<std::size_t>(i)] = f((kFirstPoint + i) * kDeltMicroseconds * 1e-6);
    return y;
}

// A half-sine pulse of the given peak from start to end (s), 0 elsewhere.
inline std::vector<double> Pulse(double peak, double start, double end, int n = 1200)
{
    return Samples(n, [=](double t) {
        return t < start || t > end ? 0.0 : peak * std::sin(std::numbers::pi * (t - start) / (end - start));
    });
}

// The codes of one instrumentation record.
struct SChannel {
    std::string senatt;
    std::string sentyp;
    std::string axis;
    std::string yunits;
    std::string dastat{"AM"};
    std::string chstat{"P"};
    int vehicle{1};
    std::string location{"01"};
};

// A vehicle test of test number 42 with its test record, one vehicle and the
// occupants given, and the agent that serves its channels.
class CVehicleTestData {
public:
    explicit CVehicleTestData(int impactAngle = 0) : m_test(std::make_shared<yq::CVehicleTest>())
    {
        auto record = std::make_shared<yq::veh::CTest>();
        record->SetTestNumber(42);
        record->SetIMPANG(impactAngle);
        m_test->SetTest(record);
        AddVehicle(1);
        m_agent.SetVehicleTest(m_test);
    }

    void AddVehicle(int number)
    {
        auto vehicle = std::make_shared<yq::veh::CVehicle>();
        vehicle->SetVEHNO(number);
        m_test->AddVehicle(vehicle);
    }

    void AddOccupant(const std::string& location, const std::string& type, const std::string& size, int vehicle = 1)
    {
        auto occupant = std::make_shared<yq::veh::COccupant>();
        occupant->SetTestNumber(42);
        occupant->SetVEHNO(vehicle);
        occupant->SetLocation(location);
        occupant->SetOCCTYP(type);
        occupant->SetDUMSIZ(size);
        m_test->AddOccupant(occupant);
    }

    // A record with the next curve number and the samples; answers the curve number.
    int AddChannel(const SChannel& c, std::vector<double> y)
    {
        const int curve = AddRecord(c, static_cast<int>(y.size()));
        m_agent.SetSamples(curve, std::move(y));
        return curve;
    }

    // A record whose curve the agent cannot load.
    int AddRecord(const SChannel& c, int points = 1200)
    {
        const int curve = static_cast<int>(m_test->GetInstrumentationList().size()) + 1;
        auto r = std::make_shared<yq::veh::CInstrumentation>();
        r->SetTestNumber(42);
        r->SetCURNO(curve);
        r->SetVEHNO(c.vehicle);
        r->SetSENLOC(c.location);
        r->SetSENATT(c.senatt);
        r->SetSENTYP(c.sentyp);
        r->SetAXIS(c.axis);
        r->SetYUNITS(c.yunits);
        r->SetDASTAT(c.dastat);
        r->SetCHSTAT(c.chstat);
        r->SetXTYPE("TIME");
        r->SetXUNITS("SEC");
        r->SetXUNITSD("SECONDS");
        // A channel without samples has its first and last point 0, as such a file has.
        r->SetNFP(points > 0 ? kFirstPoint : 0);
        r->SetNLP(points > 0 ? kFirstPoint + points - 1 : 0);
        r->SetDELT(kDeltMicroseconds);
        r->SetSIGNALNAME(SignalName(curve));
        m_test->AddInstrumentation(r);
        return curve;
    }

    // The channel of the curve as the agent reads it, for computing a criterion directly.
    yq::CNSignal Read(int curveNumber)
    {
        yq::CNSignal s;
        EXPECT_TRUE(m_agent.ReadSignal(curveNumber, s)) << m_agent.GetErrorText();
        return s;
    }

    static std::string SignalName(int curve) { return "V0042C" + std::to_string(curve) + ".UDS"; }

    yq::CDataAgent* Agent() { return &m_agent; }
    yq::CVehicleTest* Test() { return m_test.get(); }

private:
    std::shared_ptr<yq::CVehicleTest> m_test;
    CChannelAgent m_agent;
};

// A biomechanics test of test number 7 with its test record (occupant type,
// impact angle), its dummy occupant and the agent that serves its channels.
class CBioTestData {
public:
    CBioTestData(const std::string& type, const std::string& size, int impactAngle = 0)
        : m_test(std::make_shared<yq::CBioTest>())
    {
        auto record = std::make_shared<yq::bio::CTest>();
        record->SetTestNumber(7);
        record->SetOCCTYP(type);
        record->SetIMPANG(impactAngle);
        m_test->SetTest(record);
        auto dummy = std::make_shared<yq::bio::CDummyOccupant>();
        dummy->SetTestNumber(7);
        dummy->SetDUMSIZ(size);
        m_test->SetDummyOccupant(dummy);
        m_agent.SetBioTest(m_test);
    }

    // A record with the next curve number and the samples, at the sensor location given.
    int AddChannel(const SChannel& c, std::vector<double> y)
    {
        const int curve = static_cast<int>(m_test->GetInstrumentationList().size()) + 1;
        auto r = std::make_shared<yq::bio::CInstrumentation>();
        r->SetTestNumber(7);
        r->SetCURNO(curve);
        r->SetSENLOC(c.location);
        r->SetSENATT(c.senatt);
        r->SetSENTYP(c.sentyp);
        r->SetAXIS(c.axis);
        r->SetYUNITS(c.yunits);
        r->SetYUNITSD(c.yunits);
        r->SetDASTAT(c.dastat);
        r->SetCHSTAT(c.chstat);
        r->SetXTYPE("TIME");
        r->SetXUNITS("SEC");
        r->SetXUNITSD("SECONDS");
        r->SetNFP(kFirstPoint);
        r->SetNLP(kFirstPoint + static_cast<int>(y.size()) - 1);
        r->SetDELT(kDeltMicroseconds);
        r->SetSIGNALNAME("B0007C" + std::to_string(curve) + ".UDS");
        m_test->AddInstrumentation(r);
        m_agent.SetSamples(curve, std::move(y));
        return curve;
    }

    yq::CNSignal Read(int curveNumber)
    {
        yq::CNSignal s;
        EXPECT_TRUE(m_agent.ReadSignal(curveNumber, s)) << m_agent.GetErrorText();
        return s;
    }

    yq::CDataAgent* Agent() { return &m_agent; }
    yq::CBioTest* Test() { return m_test.get(); }

private:
    std::shared_ptr<yq::CBioTest> m_test;
    CChannelAgent m_agent;
};

} // namespace criteria::autotest
