// Validation of test numbers and their texts.
#include "yq/model/TestNumber.h"

#include <stdexcept>
#include <utility>

namespace yq {

// Checks a test number and derives its texts, using ZeroPadded for the five-digit ones. A text
// already as long as the width is returned whole, never cut.
std::string ZeroPadded(int n, std::size_t width)
{
    std::string text = std::to_string(n);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

void CTestNumber::SetTestNumber(int n)
{
    if (n < kMinimum || n > kMaximum)
        throw std::out_of_range("Test Number: " + std::to_string(n) + " is out of range.  Range " +
                                std::to_string(kMinimum) + " to " + std::to_string(kMaximum));
    // All six texts are built in locals before a member changes, so a failed allocation leaves the
    // old number and its texts together.
    std::string text = std::to_string(n);
    std::string padded = ZeroPadded(n, 5);
    // Integer division drops the low digits: 12345 gives "12340" here, then "12300", "12000" and
    // "10000"; 42 gives "00040", then "00000" three times.
    std::string tens = ZeroPadded(n / 10 * 10, 5);
    std::string hundreds = ZeroPadded(n / 100 * 100, 5);
    std::string thousands = ZeroPadded(n / 1000 * 1000, 5);
    std::string tenThousands = ZeroPadded(n / 10000 * 10000, 5);
    m_testNumber = n;
    m_text = std::move(text);
    m_padded = std::move(padded);
    m_tens = std::move(tens);
    m_hundreds = std::move(hundreds);
    m_thousands = std::move(thousands);
    m_tenThousands = std::move(tenThousands);
}

} // namespace yq
