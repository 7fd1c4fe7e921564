// The chest deflection: reference values, channel check and peak compression.
#include "criteria/compute/ChestDispCriteria.h"

#include "yq/signal/NSignal.h"

// Turns a chest deflection channel into a peak compression, kept as the result, and a peak
// extension beside it. Compute checks the channel, looks up the limit of the dummy named in its
// header and warns about the integral before PeakCompression takes the peak. A failed check or
// lookup still truncates the channel but leaves both values at 0.
void YqChestDispCriteria::Reset()
{
    YqInjuryCriteria::Reset();
    SetResult(0.0);
    SetIarv(1.0);
    m_peakExtension = 0.0;
}

bool YqChestDispCriteria::SelectReferenceValues()
{
    bool ok = true;
    // A refused dummy still runs through the table, so a THOR of size "50" gets the limit 63.0 and
    // the answer false.
    if (IsOneOf(TypeCode(), {"TH", "TK", "TM"})) {
        AddMessage("Chest Compression is unsupported for Thor Family");
        ok = false;
    }
    struct SRow {
        const char* size;
        double iarv;
    };
    static constexpr SRow kRows[] = {{"12", 30.0}, {"3C", 34.0}, {"6C", 40.0}, {"6W", 40.0},
                                     {"10", 44.0}, {"05", 52.0}, {"50", 63.0}, {"95", 70.0}};
    for (const SRow& row : kRows) {
        if (SizeCode() == row.size) {
            SetIarv(row.iarv);
            return ok;
        }
    }
    return SetReference(false, 0.0, "Chest Compression - Unknown/NonApplicable Dummy Type");
}

bool YqChestDispCriteria::CheckSignal(const yq::CNSignal& signal)
{
    if (!CheckConstantStep(signal, "", "Warning - ChestCompression, "))
        return false;
    if (AxisLetter(signal.GetAxis()) != 'X')
        AddMessage("Warning - ChestCompression, UDS axis not X axis");
    if (!IsChest(signal.GetSensorAttachment()))
        AddMessage("Warning - ChestCompression, UDS sensor Attachment not CHEST");
    if (!IsMillimeters(signal.GetYUnits()))
        AddMessage("Warning - ChestCompression, UDS Y Units not mm");
    return true;
}

bool YqChestDispCriteria::Compute(yq::CNSignal& deflection)
{
    SetResult(0.0);
    m_peakExtension = 0.0;
    return Guarded("Chest Compression - critical error during computation", [&] {
        bool ok = CheckSignal(deflection);
        // The lookup stands left of && so that it runs even after a failed check, and the limit
        // follows this channel's dummy.
        ok = ComputeForDummyOf(deflection) && ok;
        CheckIntegralNegative(deflection, "Chest Displacement");
        if (!ok) {
            ApplyTruncation(deflection);
            return false;
        }
        double timeOfPeak = 0.0;
        if (!PeakCompression(deflection, 600, timeOfPeak))
            return false;
        // Read only after PeakCompression, because the extension has to come from the filtered and
        // truncated samples.
        m_peakExtension = deflection.GetYMax();
        return true;
    });
}
