// The automatic WorldSID rib-eye criteria: thorax and abdomen rib deflections read at three points per rib.
#pragma once

#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/compute/WsRibeye.h"

#include <array>

// Three slots per rib, one per measuring point (RE, MI, FR), rib-eye
// deflections (RE, MM) of any channel status and axis. Each loaded channel
// gets its own rib computation, in the order they were loaded; missing
// channels give the signal-count error and the ribs that are there are
// computed. A rib's deflection is its largest reading on a left side impact
// and the magnitude of its smallest on a right one; the peak rib is the
// first with the largest deflection above 0. Reset keeps the struck side.
template <class Rib, std::size_t Ribs>
class YqAutoWsRibeyes : public YqAutoSideInjuryCriteria {
public:
    void Reset() override;
    bool ComputeTvr() override;
    // Columns 5 to 7 the peak deflection, its rib's reference and time, then the rib peaks.
    double GetValue() const override { return m_peakDeflection; }
    // The reference of the peak rib.
    std::optional<double> GetReferenceValue() const override { return m_peakReference; }
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    const std::vector<Rib>& GetRibs() const { return m_ribs; }
    // The index of the peak rib in GetRibs; -1 when no rib deflected.
    int GetPeakIndex() const { return m_peakIndex; }
    // The largest deflection of a rib (0 upper, then down).
    double GetRibPeak(std::size_t rib) const { return m_ribPeaks.at(rib); }

protected:
    YqAutoWsRibeyes(int criterionId, std::span<const YqChannelRule> rules);

    std::span<const YqChannelRule> GetChannelRules() const override { return m_rules; }
    // The peak deflection, its reference and time, then each rib's peak.
    static std::vector<YqResultColumn<YqAutoWsRibeyes>> RibeyeColumns(const std::array<const char*, Ribs>& ribTitles);
    // The rib computations go with the slots: emptied when they are.
    bool PrepareVehicleTest(yq::CVehicleTest& test) override;
    bool PrepareBioTest(yq::CBioTest& test) override;
    bool AddVehicleChannel(const yq::CInstrumentation& record, yq::CDataAgent* agent) override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;
    // The attachment code of a slot on the struck side; empty for no slot.
    virtual std::string GetSlotCode(int slot) const = 0;

private:
    std::span<const YqChannelRule> m_rules;
    std::vector<Rib> m_ribs;
    double m_peakDeflection{0.0};
    std::optional<double> m_peakReference;
    std::array<double, Ribs> m_ribPeaks{};
    int m_peakIndex{-1};
};

// Slots 0 to 8: the struck side's upper, middle and lower thorax rib, each
// at RE, MI, FR (RBLURE ... RBLLFR on the left, RBRURE ... RBRLFR on the
// right); 50 mm for a WorldSID.
class YqAutoWSThoraxRibeye : public YqAutoWsRibeyes<YqWsThoraxRibeye, 3> {
public:
    YqAutoWSThoraxRibeye();

protected:
    std::string GetSlotCode(int slot) const override;
};

// Slots 0 to 5: the upper and lower abdominal rib (RBUARE ... RBLAFR),
// whichever the struck side; 47 mm for a WorldSID.
class YqAutoWsAbdomenRibeye : public YqAutoWsRibeyes<YqWsAbdomenRibeye, 2> {
public:
    YqAutoWsAbdomenRibeye();

protected:
    std::string GetSlotCode(int slot) const override;
};
