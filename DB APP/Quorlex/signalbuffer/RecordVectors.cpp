// The record vectors: the curve-number search of the instruments and the intrusion records' copy.
#include "DB APP/Quorlex/signalbuffer/RecordVectors.h"

#include <algorithm>

namespace quorlex {

// Searches the instrument list by curve number, starting from the position the number would have
// if curves ran 1, 2, 3, and copies intrusion lists by reusing the records already there.
int CInstVector::FindByCurveNumber(int c) const
{
    const auto& records = Records();
    const int n = static_cast<int>(records.size());
    if (n == 0 || c < 1)
        return -1;
    const auto curno = [&](int i) { return records[static_cast<std::size_t>(i)].CURNO.GetValue(); };
    // With 5 records, curve 2 starts at index 1 and curve 9 is capped to the last index, 4.
    const int guess = c > n ? n - 1 : c - 1;
    if (curno(guess) == c)
        return guess;
    // When the backward pass finds nothing, control goes on to the forward loop.
    if (curno(guess) > c)
        for (int i = guess - 1; i >= 0; --i)
            if (curno(i) == c)
                return i;
    for (int i = guess + 1; i < n; ++i)
        if (curno(i) == c)
            return i;
    return -1;
}

CIntrVector& CIntrVector::operator=(const CIntrVector& other)
{
    if (&other != this)
        Copy(other);
    return *this;
}

void CIntrVector::Copy(const CIntrVector& other)
{
    if (&other == this)
        return;
    const std::size_t common = std::min(m_records.size(), other.m_records.size());
    for (std::size_t i = 0; i < common; ++i)
        m_records[i] = other.m_records[i];
    for (std::size_t i = common; i < other.m_records.size(); ++i)
        m_records.push_back(CIntrInfo(other.m_records[i]));
    // Only ever shortens: with 5 records here and 3 in the other, three are assigned, none
    // appended and the last two dropped here.
    m_records.resize(other.m_records.size());
}

} // namespace quorlex
