// The test header levels: field tables, clearing and copying level by level.
#include "DB APP/Quorlex/signalbuffer/TestInfo.h"

namespace quorlex {

// Fields() and the level's Clear; each level's operator= and Copy follow by hand.
#define QX_LEVEL_TABLE(Level, FIELDS)                                                                                \
    const FieldTable<Level>& Level::Fields()                                                                         \
    {                                                                                                                \
        using Self = Level;                                                                                          \
        static const FieldTable<Level> table{FIELDS(QX_FIELD_ENTRY)};                                                \
        return table;                                                                                                \
    }                                                                                                                \
    void Level::Clear()                                                                                              \
    {                                                                                                                \
        ClearFields(*this, Fields());                                                                                \
    }                                                                                                                \
    Level& Level::operator=(const Level& other)                                                                      \
    {                                                                                                                \
        if (&other != this)                                                                                          \
            Copy(other);                                                                                             \
        return *this;                                                                                                \
    }

// Builds the four levels of the test header from field lists. One macro gives each level its
// table, its Clear and an operator= that skips self-assignment, while the Copy methods are written
// out because each calls the level below it. A Copy therefore runs down to the SWG level, but a
// Clear stops at its own level, so emptying a whole header takes one call per level.
QX_LEVEL_TABLE(CSwgTestInfo, QX_SWG_FIELDS)
QX_LEVEL_TABLE(CBioTestInfo, QX_BIOTEST_FIELDS)
QX_LEVEL_TABLE(CVehTestInfo, QX_VEHTEST_FIELDS)
QX_LEVEL_TABLE(CTestInfo, QX_TEST_FIELDS)

void CSwgTestInfo::Copy(const CSwgTestInfo& other)
{
    // The chain of Copy calls ends here. PlainText is not in the field table, so the target keeps
    // its own.
    CopyFields(*this, other, Fields());
}

void CBioTestInfo::Copy(const CBioTestInfo& other)
{
    CSwgTestInfo::Copy(other);
    CopyFields(*this, other, Fields());
}

void CVehTestInfo::Copy(const CVehTestInfo& other)
{
    CBioTestInfo::Copy(other);
    // TSTCFN, RECTYP, LINK, CLSSPD and IMPANG exist here and again in the biomechanics level, so
    // both steps are needed to carry both sets.
    CopyFields(*this, other, Fields());
}

void CTestInfo::Copy(const CTestInfo& other)
{
    // The own level goes first here, unlike in the levels below. The order has no effect, since
    // each step writes only the fields of its own level.
    CopyFields(*this, other, Fields());
    CVehTestInfo::Copy(other);
}

// Pads the text, not the value: 123 has three characters and gets two zeros, giving 00123. A
// longer number such as 123456 is not cut, so callers can't rely on a fixed width.
std::string CTestInfo::TestNumberText() const
{
    CWInt number(TSTNO);
    std::string text = number.ToText();
    if (text.size() < 5)
        text.insert(0, 5 - text.size(), '0');
    return text;
}

} // namespace quorlex
