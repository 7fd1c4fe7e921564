// The signal buffer: record kinds, current records, the linking fields and copying of the whole buffer.
#include "DB APP/Quorlex/signalbuffer/SigBuffer.h"

namespace quorlex {

// Holds one vector per record kind as base classes of a single buffer and reaches them by kind
// number: WithKind turns the number into the matching base and hands it to a callable, and the
// record operations are built on that. AddRecord or SetCurrent chooses a current record, and the
// linking setters and getters for fields such as VEHNO or CURNO then act on it. Those getters hand
// out copies in shared scratch fields, so a result lasts only until the next such call.
// GetUdsFileName instead fills in and returns the instrument's own name.
template <class F>
bool CSigBuffer::WithKind(int kind, F&& f)
{
    switch (kind) {
    case kInstKind:
        f(static_cast<CInstVector&>(*this));
        return true;
    case kOccKind:
        f(static_cast<COccVector&>(*this));
        return true;
    case kOcciKind:
        f(static_cast<COcciVector&>(*this));
        return true;
    case kVehKind:
        f(static_cast<CVehVector&>(*this));
        return true;
    case kRestKind:
        f(static_cast<CRestVector&>(*this));
        return true;
    case kGaugeKind:
        f(static_cast<CGaugeVector&>(*this));
        return true;
    case kChbdKind:
        f(static_cast<CChbdVector&>(*this));
        return true;
    case kRibKind:
        f(static_cast<CRibVector&>(*this));
        return true;
    case kCompKind:
        f(static_cast<CCompVector&>(*this));
        return true;
    case kConfKind:
        f(static_cast<CConfVector&>(*this));
        return true;
    case kAnthKind:
        f(static_cast<CAnthVector&>(*this));
        return true;
    case kBoccKind:
        f(static_cast<CBoccVector&>(*this));
        return true;
    case kBarKind:
        f(static_cast<CBarVector&>(*this));
        return true;
    default:
        return false;
    }
}

template <class F>
bool CSigBuffer::WithKind(int kind, F&& f) const
{
    // Reuses the one switch; the lambda takes the vector as const, so the caller's callable gets
    // read access only.
    return const_cast<CSigBuffer*>(this)->WithKind(kind, [&](const auto& vector) { f(vector); });
}

CSigBuffer::CSigBuffer(const CSigBuffer& other)
    : ESErrorContainer(), CUdsFileInfo(), CTestInfo(), CVehVector(), COccVector(), CBoccVector(), COcciVector(),
      CRibVector(), CRestVector(), CBarVector(), CChbdVector(), CGaugeVector(), CAnthVector(), CCompVector(),
      CConfVector(), CInstVector(), CCurveVectors(), CIntrVector()
{
    Copy(other);
}

CSigBuffer& CSigBuffer::operator=(const CSigBuffer& other)
{
    if (&other != this)
        Copy(other);
    return *this;
}

void CSigBuffer::Clear()
{
    CTestInfo::Clear();
    // The loop relies on the kinds lying between kInstKind and kBarKind; a number in between
    // without a case does nothing. The test information has no vector and is cleared separately
    // above.
    for (int kind = kInstKind; kind <= kBarKind; ++kind)
        ClearKind(kind);
    CCurveVectors::ClearAll();
    m_plainText1.clear();
    m_plainText2.clear();
}

void CSigBuffer::Copy(const CSigBuffer& other)
{
    // This has to precede Clear, which would otherwise empty the source as well.
    if (&other == this)
        return;
    Clear();
    CTestInfo::Copy(static_cast<const CTestInfo&>(other));
    for (int kind = kInstKind; kind <= kBarKind; ++kind)
        WithKind(kind, [&](auto& vector) {
            using Vector = std::remove_reference_t<decltype(vector)>;
            // The cast selects the matching base of the source. A record vector's Copy keeps the
            // current index, which Clear has just set to -1, so afterwards no kind has a current
            // record until SetCurrent or AddRecord is called.
            vector.Copy(static_cast<const Vector&>(other));
        });
    // Each curve goes back into the list number it came from, in the same order, after Clear has
    // run CCurveVectors::ClearAll on the target.
    for (int list : {0, 1, 2})
        for (int c = 0; c < other.GetCurveCount(list); ++c)
            AddCurve(list, const_cast<CSigBuffer&>(other).GetCurve(list, c));
    m_plainText1 = other.m_plainText1;
    m_plainText2 = other.m_plainText2;
}

void CSigBuffer::ClearKind(int kind)
{
    WithKind(kind, [](auto& vector) {
        vector.Records().clear();
        // Without this the index would outlast the records and could point at an unrelated one
        // once the list is filled again.
        vector.SetCurrent(-1);
    });
}

void CSigBuffer::AddRecord(int kind)
{
    WithKind(kind, [](auto& vector) {
        using Record = typename std::remove_reference_t<decltype(vector.Records())>::value_type;
        const Record record;
        // push_back may move the storage, so pointers taken earlier from Current() or references
        // into Records() must not be kept across this call.
        vector.Records().push_back(Record(record));
        vector.SetCurrent(vector.Count() - 1);
    });
}

void CSigBuffer::SetRecordCount(int kind, int count)
{
    // A negative count would turn into a huge size in the cast below.
    if (count < 0)
        return;
    WithKind(kind, [count](auto& vector) {
        vector.Records().resize(static_cast<std::size_t>(count));
        // Passing the index back through SetCurrent rechecks it against the new size: with current
        // 4, shrinking 5 records to 3 leaves none current, while current 1 stays.
        vector.SetCurrent(vector.GetCurrent());
    });
}

void CSigBuffer::SetCurrent(int kind, int index)
{
    WithKind(kind, [index](auto& vector) { vector.SetCurrent(index); });
}

int CSigBuffer::GetCurrent(int kind) const
{
    // An unknown kind leaves -1, the same answer as a known kind without a current record.
    int current = -1;
    WithKind(kind, [&current](const auto& vector) { current = vector.GetCurrent(); });
    return current;
}

int CSigBuffer::GetRecordCount(int kind) const
{
    // Here -1 means an unknown kind only; a known kind with no records gives 0.
    int count = -1;
    WithKind(kind, [&count](const auto& vector) { count = vector.Count(); });
    return count;
}

CWInt& CSigBuffer::EmptyInt()
{
    // Reset on each call, because an earlier getter, or a caller writing through its reference,
    // may have left a value in the scratch field.
    m_scratchInt = CWInt("");
    return m_scratchInt;
}

CWString& CSigBuffer::EmptyText()
{
    m_scratchText = CWString("");
    return m_scratchText;
}

// Applies the setter to the kind's current record, when there is one.
#define QX_LINK_SET(Vector, call)                                                                                    \
    if (auto* record = Vector::Current())                                                                            \
        record->call(value);                                                                                         \
    break;
// Copies the field of the kind's current record into the scratch field, or empties it.
#define QX_LINK_GET(Vector, field, scratch, empty)                                                                   \
    if (const auto* record = Vector::Current()) {                                                                    \
        scratch = record->field;                                                                                     \
        return scratch;                                                                                              \
    }                                                                                                                \
    return empty();

// The value is dropped for a kind without a case here, and also when the kind has no current
// record. The break sits inside the QX_LINK_SET macro, so each case ends there.
void CSigBuffer::SetVEHNO(CWInt value, int kind)
{
    switch (kind) {
    case kInstKind: QX_LINK_SET(CInstVector, SetVEHNO)
    case kOccKind: QX_LINK_SET(COccVector, SetLeadingIntField)
    case kVehKind: QX_LINK_SET(CVehVector, SetVEHNO)
    case kRestKind: QX_LINK_SET(CRestVector, SetInt1)
    case kCompKind: QX_LINK_SET(CCompVector, SetLeadingIntField)
    case kConfKind: QX_LINK_SET(CConfVector, SetLeadingIntField)
    default:
        break;
    }
}

// The result is a copy in m_scratchInt, so writing to it does not change the record. Two results
// held at once are the same object: after GetVEHNO(kInstKind) and then GetVEHNO(kOccKind), both
// references show the occupant's number, so the first value has to be copied out beforehand.
CWInt& CSigBuffer::GetVEHNO(int kind)
{
    switch (kind) {
    case kInstKind: QX_LINK_GET(CInstVector, VEHNO, m_scratchInt, EmptyInt)
    case kOccKind: QX_LINK_GET(COccVector, VEHNO, m_scratchInt, EmptyInt)
    case kVehKind: QX_LINK_GET(CVehVector, VEHNO, m_scratchInt, EmptyInt)
    case kRestKind: QX_LINK_GET(CRestVector, VEHNO, m_scratchInt, EmptyInt)
    case kCompKind: QX_LINK_GET(CCompVector, VEHNO, m_scratchInt, EmptyInt)
    case kConfKind: QX_LINK_GET(CConfVector, VEHNO, m_scratchInt, EmptyInt)
    default:
        return EmptyInt();
    }
}

void CSigBuffer::SetCMPNO(CWInt value, int kind)
{
    switch (kind) {
    case kInstKind: QX_LINK_SET(CInstVector, SetCMPNO)
    case kCompKind: QX_LINK_SET(CCompVector, SetInt1)
    case kConfKind: QX_LINK_SET(CConfVector, SetCMPNO)
    default:
        break;
    }
}

CWInt& CSigBuffer::GetCMPNO(int kind)
{
    switch (kind) {
    case kInstKind: QX_LINK_GET(CInstVector, CMPNO, m_scratchInt, EmptyInt)
    case kCompKind: QX_LINK_GET(CCompVector, CMPNO, m_scratchInt, EmptyInt)
    case kConfKind: QX_LINK_GET(CConfVector, CMPNO, m_scratchInt, EmptyInt)
    default:
        return EmptyInt();
    }
}

void CSigBuffer::SetCNFNO(CWInt value, int kind)
{
    switch (kind) {
    case kInstKind: QX_LINK_SET(CInstVector, SetCNFNO)
    case kConfKind: QX_LINK_SET(CConfVector, SetInt1)
    default:
        break;
    }
}

CWInt& CSigBuffer::GetCNFNO(int kind)
{
    switch (kind) {
    case kInstKind: QX_LINK_GET(CInstVector, CNFNO, m_scratchInt, EmptyInt)
    case kConfKind: QX_LINK_GET(CConfVector, CNFNO, m_scratchInt, EmptyInt)
    default:
        return EmptyInt();
    }
}

void CSigBuffer::SetCURNO(CWInt value, int kind)
{
    switch (kind) {
    case kInstKind: QX_LINK_SET(CInstVector, SetCURNO)
    case kGaugeKind: QX_LINK_SET(CGaugeVector, SetInt1)
    default:
        break;
    }
}

CWInt& CSigBuffer::GetCURNO(int kind)
{
    switch (kind) {
    case kInstKind: QX_LINK_GET(CInstVector, CURNO, m_scratchInt, EmptyInt)
    case kGaugeKind: QX_LINK_GET(CGaugeVector, CURNO, m_scratchInt, EmptyInt)
    default:
        return EmptyInt();
    }
}

void CSigBuffer::SetBANDNO(CWInt value, int kind)
{
    switch (kind) {
    case kInstKind: QX_LINK_SET(CInstVector, SetBANDNO)
    case kGaugeKind: QX_LINK_SET(CGaugeVector, SetLeadingIntField)
    case kChbdKind: QX_LINK_SET(CChbdVector, SetLeadingIntField)
    default:
        break;
    }
}

CWInt& CSigBuffer::GetBANDNO(int kind)
{
    switch (kind) {
    case kInstKind: QX_LINK_GET(CInstVector, BANDNO, m_scratchInt, EmptyInt)
    case kGaugeKind: QX_LINK_GET(CGaugeVector, BANDNO, m_scratchInt, EmptyInt)
    case kChbdKind: QX_LINK_GET(CChbdVector, BANDNO, m_scratchInt, EmptyInt)
    default:
        return EmptyInt();
    }
}

void CSigBuffer::SetOCCLOC(CWString value, int kind)
{
    switch (kind) {
    case kOccKind: QX_LINK_SET(COccVector, SetText1)
    case kRestKind: QX_LINK_SET(CRestVector, SetText1)
    default:
        break;
    }
}

// The text getters share m_scratchText, so this call replaces what a reference from GetOCCTYP or
// GetAIS showed.
CWString& CSigBuffer::GetOCCLOC(int kind)
{
    switch (kind) {
    case kOccKind: QX_LINK_GET(COccVector, OCCLOC, m_scratchText, EmptyText)
    case kRestKind: QX_LINK_GET(CRestVector, OCCLOC, m_scratchText, EmptyText)
    default:
        return EmptyText();
    }
}

void CSigBuffer::SetOCCTYP(CWString value, int kind)
{
    switch (kind) {
    // The test's own value lives in a base of the buffer, not in a vector, so no current record is
    // needed.
    case kTestKind:
        CBioTestInfo::SetOCCTYP(value);
        break;
    case kOccKind: QX_LINK_SET(COccVector, SetText2)
    case kCompKind: QX_LINK_SET(CCompVector, SetOCCTYP)
    default:
        break;
    }
}

CWString& CSigBuffer::GetOCCTYP(int kind)
{
    switch (kind) {
    case kTestKind:
        m_scratchText = CBioTestInfo::OCCTYP;
        return m_scratchText;
    case kOccKind: QX_LINK_GET(COccVector, OCCTYP, m_scratchText, EmptyText)
    case kCompKind: QX_LINK_GET(CCompVector, OCCTYP, m_scratchText, EmptyText)
    default:
        return EmptyText();
    }
}

void CSigBuffer::SetAIS(CWString value, int kind)
{
    switch (kind) {
    case kOccKind: QX_LINK_SET(COccVector, SetAIS)
    case kOcciKind: QX_LINK_SET(COcciVector, SetText1)
    default:
        break;
    }
}

CWString& CSigBuffer::GetAIS(int kind)
{
    switch (kind) {
    case kOccKind: QX_LINK_GET(COccVector, AIS, m_scratchText, EmptyText)
    case kOcciKind: QX_LINK_GET(COcciVector, AIS, m_scratchText, EmptyText)
    default:
        return EmptyText();
    }
}

CWString& CSigBuffer::GetUdsFileName(int index)
{
    auto& instruments = CInstVector::Records();
    // Also covers index -1, which the overload below passes when no instrument is current.
    if (index < 0 || index >= static_cast<int>(instruments.size()))
        return EmptyText();
    CInstInfo& record = instruments[static_cast<std::size_t>(index)];
    // The name is built on first request. One already stored is returned as it stands, whatever
    // CURNO, YUNITS and DASTAT hold now.
    if (record.UdsFileName.Length() == 0) {
        // Without a VERNO the name has no letter rather than a carriage return.
        const CWString& verno = CTestInfo::TextFieldRef();
        const char letter = verno.Length() > 0 ? verno.At(0) : '\0';
        record.BuildUdsFileName(letter, CTestInfo::IntFieldRef());
    }
    // A reference into the record itself, not a scratch copy: writing to it changes the record,
    // and adding instruments can leave it dangling.
    return record.UdsFileName;
}

CWString& CSigBuffer::GetUdsFileName()
{
    return GetUdsFileName(CInstVector::GetCurrent());
}

void CSigBuffer::SetPlainTexts(std::string first, std::string second)
{
    m_plainText1 = std::move(first);
    m_plainText2 = std::move(second);
}

} // namespace quorlex
