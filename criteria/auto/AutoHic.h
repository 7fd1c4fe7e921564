// The automatic head injury criterion: the 15 ms, 36 ms and unwindowed HIC of an occupant's head accelerations.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "criteria/compute/HicCriteria.h"

#include <optional>

// Slots 0, 1, 2: head accelerations X, Y, Z (HDCG or HD90, the first per
// axis). ComputeTvr runs the 36 ms, the 15 ms and the unwindowed HIC in this
// order; computed stays true when one of them fails, whose values stay 0.
// The references are known only from a successful run.
class YqAutoHic : public YqBelvantis {
public:
    // The flag selects the computation's alternative (out-of-position) 15 ms references.
    explicit YqAutoHic(bool optionFlag = false);

    void Reset() override;
    bool ComputeTvr() override;
    // The 15 ms HIC (the 36 ms HIC for YqAutoHic36) and its reference.
    double GetValue() const override;
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    bool IsSideImpact() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    // ---- single results; an unknown reference is 0
    double GetT1() const;
    double GetT2() const;
    double GetHic15() const { return m_hic15.hic; }
    double GetHic15Iarv() const { return m_hic15.reference.value_or(0.0); }
    double GetHic15T1() const { return m_hic15.t1; }
    double GetHic15T2() const { return m_hic15.t2; }
    double GetHic36() const { return m_hic36.hic; }
    double GetHic36Iarv() const { return m_hic36.reference.value_or(0.0); }
    double GetHic36T1() const { return m_hic36.t1; }
    double GetHic36T2() const { return m_hic36.t2; }
    double GetUnwindowedHic() const { return m_unwindowed.hic; }
    double GetUnwindowedT1() const { return m_unwindowed.t1; }
    double GetUnwindowedT2() const { return m_unwindowed.t2; }

protected:
    // The windows a class shows in its columns.
    enum class EShown { kAll, kHic15, kHic36 };
    YqAutoHic(bool optionFlag, EShown shown, const char* name);

    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    struct SWindow {
        double hic{0.0};
        double t1{0.0};
        double t2{0.0};
        std::optional<double> reference;
    };
    void ApplyOptionFlag(bool optionFlag);

    YqHicCriteria m_hic;
    EShown m_shown{EShown::kAll};
    SWindow m_hic36;
    SWindow m_hic15;
    SWindow m_unwindowed;
};

class YqAutoHic15 : public YqAutoHic {
public:
    explicit YqAutoHic15(bool optionFlag = false) : YqAutoHic(optionFlag, EShown::kHic15, "HIC15") {}
};

class YqAutoHic36 : public YqAutoHic {
public:
    explicit YqAutoHic36(bool optionFlag = false) : YqAutoHic(optionFlag, EShown::kHic36, "HIC36") {}
};
