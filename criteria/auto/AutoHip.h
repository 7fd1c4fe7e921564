// The automatic hip criterion: both femurs' compressive impulses in one row, and the filter program's command line.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "criteria/compute/Hip.h"

#include <array>

// Slot 0 the left femur ("FMRL"), slot 1 the right ("FMRR"): "NWT", a Z
// axis, any sensor type, the last channel of each. One femur is enough for a
// row; the row is computed when either femur is. The flip switch (asked once
// per batch, YqHipOptions) and bias removal survive Reset; the batch's
// truncation does not apply. The value is the impulse of larger magnitude.
// Impulses and peaks are coloured by magnitude, their texts keep the sign.
class YqAutoHip : public YqBelvantis {
public:
    YqAutoHip();

    bool ComputeTvr() override;
    void Reset() override;
    double GetValue() const override;
    // The left femur's IARV for a computed row: 137 after its run, 1.0 when
    // only the right femur was computed.
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    // The files, "/CFC600" and the known reference unless it is 1.0.
    std::vector<std::string> GetCommandArguments(int column) const override;

    // Flips femur signals that look inverted (tension larger than compression), both femurs.
    void SetFlipInverted(bool flip);
    // The batch's flip question through the registered options editor, starting
    // from the current switch. On a confirmation it sets the switch and answers
    // true; otherwise (no editor, or the question closed) nothing changes and the
    // question is to be asked again for the next hip criterion of the batch.
    bool AskFlipInverted();
    bool GetFlipInverted() const { return m_femurs[0].GetFlipInverted(); }
    // 0 left, 1 right.
    const YqHIP& GetFemur(std::size_t femur) const { return m_femurs.at(femur); }
    bool IsFemurComputed(std::size_t femur) const { return m_femurComputed.at(femur); }

protected:
    std::span<const YqChannelRule> GetChannelRules() const override;

private:
    std::string IntervalText(std::size_t femur) const;
    std::optional<YqColouring> ImpulseColouring(std::size_t femur) const;
    std::optional<YqColouring> PeakColouring(std::size_t femur) const;

    std::array<YqHIP, 2> m_femurs;
    std::array<bool, 2> m_femurComputed{false, false};
};
