// A validated curve (channel) number, CURNO, with its plain and three-digit texts.
#pragma once

#include <string>

namespace yq {

// SetCurveNumber throws std::out_of_range with the text the user sees and
// leaves the object unchanged on failure.
class CCurveNumber {
public:
    static constexpr int kMinimum = 1;
    static constexpr int kMaximum = 999;

    CCurveNumber() = default;
    virtual ~CCurveNumber() = default;

    // Stores 1 to 999 and rebuilds both texts.
    void SetCurveNumber(int n);

    int GetCurveNumber() const { return m_curveNumber; }
    // "5"
    const std::string& GetCurveNumberText() const { return m_text; }
    // "005"
    const std::string& GetCurveNumberPadded() const { return m_padded; }

private:
    int m_curveNumber{0};
    std::string m_text{"0"};
    std::string m_padded{"000"};
};

} // namespace yq
