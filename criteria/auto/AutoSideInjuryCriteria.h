// The base of the side-impact automatic criteria: the struck side, fixed or taken from the test's impact angle.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "criteria/auto/CriteriaOptions.h"

// The side is settled before any record is examined, so that rows of one side
// only are matched (YqChannelRule::side).
class YqAutoSideInjuryCriteria : public YqBelvantis {
public:
    bool HasOptions() const override { return true; }
    // The side options through the registered editor; true when confirmed.
    bool ShowOptions() override;
    // The base's copy, then the side options of a side criterion.
    void CopySettings(const std::shared_ptr<YqBelvantis>& from) override;
    bool IsSideImpact() const override { return true; }
    bool IsFrontalImpact() const override { return false; }

    const YqSideOptions& GetSideOptions() const { return m_side; }
    void SetSideOptions(const YqSideOptions& side) { m_side = side; }
    // true: the left side is struck.
    bool IsLeftSide() const { return m_side.leftSide; }
    void SetLeftSide(bool leftSide) { m_side.leftSide = leftSide; }
    // true: the side comes from the test's impact angle (left below 61 or above 119 degrees).
    bool IsAutomaticOrientation() const { return m_side.automaticOrientation; }
    void SetAutomaticOrientation(bool automatic) { m_side.automaticOrientation = automatic; }

    // The side an impact angle (whole degrees) strikes: left below 61 or above 119.
    static bool IsLeftSideImpact(int impactAngle) { return impactAngle < 61 || impactAngle > 119; }

protected:
    explicit YqAutoSideInjuryCriteria(int criterionId) : YqBelvantis(criterionId) {}

    // The base part, then the side from the impact angle when automatic; a
    // test without its test record becomes a message and keeps the side.
    bool PrepareVehicleTest(yq::CVehicleTest& test) override;
    bool PrepareBioTest(yq::CBioTest& test) override;
    bool IsLeftSideForChannels() const override { return m_side.leftSide; }
    // The side from the impact angle when automatic.
    void Orient(int impactAngle);

private:
    YqSideOptions m_side;
};
