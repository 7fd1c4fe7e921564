// The base of the automatic criteria of the legs: one computation per instrumented location, with tables of locations
// and columns.
#pragma once

#include "criteria/auto/Belvantis.h"

#include <span>
#include <vector>

// A class evaluates each location of its table (a tibia load cell, a knee, a
// femur) by that location's computation, on the location's slots: with n
// slots per location, location i holds the slots i x n to i x n + n - 1.
// A location counts only when its computation succeeded: a failed one shows
// no value, colours nothing and gives no reference. The criterion is computed
// when at least one location counts.
//
// The both-legs class of a family and its one-leg (or one-location) classes
// are one class with a layout each: its rows, locations and columns.
class YqAutoLocationCriteria : public YqBelvantis {
public:
    // What a result column shows.
    enum class EColumn {
        kValue,     // GetValue, coloured against GetReferenceValue
        kResult,    // the location's result, coloured against its known reference
        kTime,      // the time of the location's peak (ms)
        kReference, // the known reference of the column's location, when it counts
        kFileName,  // the file name of the location's first slot, also before computing
        kOwn,       // written by the class (GetOwnColumnText)
    };
    struct SColumn {
        const char* title;
        EColumn kind;
        // A bit per location (Location(i)); kResult, kTime, kReference and
        // kFileName take the lowest. For kOwn, a number the class reads.
        unsigned locations{0};
    };
    static constexpr unsigned Location(int i) { return 1u << i; }
    static constexpr unsigned kAllLocations = ~0u;
    // When the signal-count error is written.
    enum class EMissing {
        kAnySlotEmpty,        // a slot is empty; the other locations are still computed
        kNoSignal,            // no slot holds a signal
        kNoComputableLocation // no location can be computed
    };
    // One class of a family: its rows, its columns and its policies.
    struct SLayout {
        const char* criterionName;
        int slotsPerLocation{1};
        std::span<const YqChannelRule> rules;
        std::span<const SColumn> columns;
        EMissing missing{EMissing::kNoSignal};
        bool valueByMagnitude{false};
    };

    // The base part, and no location counts.
    void Reset() override;
    // The missing-signal check of the layout, then every location that can be
    // computed: the truncation limits to its computation, ComputeLocation, its messages.
    bool ComputeTvr() override;
    // The result of the counted location that is largest (by magnitude when the
    // layout says so, and then as a magnitude); 0 when none counts.
    double GetValue() const override;
    // The largest known reference of the counted locations.
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }

    int GetLocationCount() const { return static_cast<int>(m_computations.size()); }
    bool HasAnySignal() const { return CountSignals() > 0; }
    // Whether a location has the signals its computation needs.
    bool HasComputableSignals() const;
    // Whether the location's computation succeeded in the last run.
    bool IsLocationComputed(int location) const;

protected:
    explicit YqAutoLocationCriteria(int criterionId) : YqBelvantis(criterionId) {}

    // The criterion name, the signal count, the rows, the titles ("Senloc"
    // and the columns') and the computation of each location, the first ones
    // of those given; the computations are members of the class.
    void SetLayout(const SLayout& layout, int locationCount, std::span<YqInjuryCriteria* const> computations);

    // Runs the location's computation on its slots; true when it succeeded.
    virtual bool ComputeLocation(int location) = 0;
    // Whether the location has the signals its computation needs: by default every slot of it.
    virtual bool CanComputeLocation(int location) const;
    virtual double GetLocationTime(int location) const = 0;
    virtual std::string GetOwnColumnText(const SColumn&) const { return {}; }

    std::span<const YqChannelRule> GetChannelRules() const override { return m_layout.rules; }
    const YqInjuryCriteria& GetLocationComputation(int location) const;
    int GetSlotsPerLocation() const { return m_layout.slotsPerLocation; }
    int FirstSlot(int location) const { return location * m_layout.slotsPerLocation; }
    // The known reference of a location that counts.
    std::optional<double> GetLocationReference(int location) const;
    // The counted locations of another criterion with as many locations.
    void CopyLocations(const YqAutoLocationCriteria& from);
    // The files of the location's slots that hold a signal.
    void AddLocationFiles(std::vector<std::string>& arguments, int location) const;
    // The attachment codes of the first row of the slot; empty for a slot without a row.
    YqCodes GetSlotAttachments(int slot) const;
    // The codes as an SQL list: 'A', 'B'.
    static void WriteCodeList(std::ostream& out, YqCodes codes);
    // " and SenAtt = '" + the first code of the index's slot (of the only
    // slot, whatever the index, in a one-slot layout) + "' "
    void WriteAttachmentEquals(std::ostream& out, int index) const;

private:
    static int LowestLocation(unsigned locations);
    // The table entry of a layout's column.
    static YqResultColumn<YqAutoLocationCriteria> MakeColumn(const SColumn& column);
    std::optional<double> GetLargestReference(unsigned locations) const;

    SLayout m_layout;
    std::vector<YqInjuryCriteria*> m_computations;
    std::vector<bool> m_counted;
};
