// A validated test number (TSTNO) with the texts that file names and archive folders are built from.
#pragma once

#include <cstddef>
#include <string>

namespace yq {

// The base of every record class. SetTestNumber throws std::out_of_range with
// the text the user sees and leaves the object unchanged on failure.
class CTestNumber {
public:
    static constexpr int kMinimum = 1;
    static constexpr int kMaximum = 99999;

    CTestNumber() = default;
    virtual ~CTestNumber() = default;

    // Stores 1 to 99999 and rebuilds all six texts.
    void SetTestNumber(int n);

    int GetTestNumber() const { return m_testNumber; }
    // "42"
    const std::string& GetTestNumberText() const { return m_text; }
    // "00042"
    const std::string& GetTestNumberPadded() const { return m_padded; }
    // The number rounded down to a multiple of 10, 100, 1000 and 10000, five digits each.
    const std::string& GetTestNumberTens() const { return m_tens; }
    const std::string& GetTestNumberHundreds() const { return m_hundreds; }
    const std::string& GetTestNumberThousands() const { return m_thousands; }
    const std::string& GetTestNumberTenThousands() const { return m_tenThousands; }

private:
    int m_testNumber{0};
    std::string m_text;
    std::string m_padded;
    std::string m_tens;
    std::string m_hundreds;
    std::string m_thousands;
    std::string m_tenThousands;
};

// n in decimal with zeros put in front up to width characters.
std::string ZeroPadded(int n, std::size_t width);

} // namespace yq
