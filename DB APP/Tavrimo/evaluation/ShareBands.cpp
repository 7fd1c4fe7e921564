// The colour bands of a share of the reference value.
#include "DB APP/Tavrimo/evaluation/ShareBands.h"

#include <cmath>

namespace tavrimo {

namespace {

// A share truncated toward zero, kept as a double so that no share overflows an integer.
EBand TruncatedBand(double share)
{
    if (std::isnan(share))
        return EBand::kNone;
    const double p = std::trunc(share);
    if (p >= 100.0)
        return EBand::kRed;
    if (p >= 80.0)
        return EBand::kYellow;
    if (p >= 1.0)
        return EBand::kGreen;
    return EBand::kNone;
}

} // namespace

double SharePercent(double value, double reference, EBandRule rule)
{
    // The batch measures nothing against a reference of 0 or less: such a share has no band.
    if (rule == EBandRule::kBatch)
        return reference <= 0.0 ? 0.0 : value / reference * 100.0;
    return reference == 0.0 ? 0.0 : value / reference * 100.0;
}

EBand ClassifyShare(double value, double reference, EBandRule rule)
{
    const double share = SharePercent(value, reference, rule);
    if (rule != EBandRule::kHtml)
        return TruncatedBand(share);
    // Every share from 80 up to 100 is yellow, those between 99 and 100 among them.
    if (share >= 100.0)
        return EBand::kRed;
    if (share >= 80.0)
        return EBand::kYellow;
    return EBand::kNone;
}

COLORREF BandColour(EBand band, COLORREF fallback)
{
    switch (band) {
    case EBand::kGreen:
        return 0x00AA00;
    case EBand::kYellow:
        return 0x00FFFF;
    case EBand::kRed:
        return 0x0000FF;
    case EBand::kNone:
        break;
    }
    return fallback;
}

} // namespace tavrimo
