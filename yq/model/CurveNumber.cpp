// Validation of curve numbers and their texts.
#include "yq/model/CurveNumber.h"

#include "yq/model/TestNumber.h"

#include <stdexcept>
#include <utility>

namespace yq {

void CCurveNumber::SetCurveNumber(int n)
{
    if (n < kMinimum || n > kMaximum)
        throw std::out_of_range("Curve Number: " + std::to_string(n) + " is out of range.");
    // Both texts are built before any member changes: if building one throws, the old number and
    // its two texts still agree.
    std::string text = std::to_string(n);
    std::string padded = ZeroPadded(n, 3);
    m_curveNumber = n;
    m_text = std::move(text);
    m_padded = std::move(padded);
}

} // namespace yq
