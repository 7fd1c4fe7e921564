// The four test databases and their selection by letter or code.
#include "yq/model/Database.h"

#include <stdexcept>

namespace yq {

// One entry of the fixed table that each CDatabase points into. The letter is held twice: as a
// char for the comparison in Set, and as a string so that GetLetter can return a reference.
struct CDatabase::SRow {
    char letter;
    std::string name;
    std::string schema;
    std::string title;
    std::string letterText;
    std::string shortName;
    int index;
    int code;
};

namespace {
constexpr int kRowCount = 4;
} // namespace

const CDatabase::SRow* CDatabase::Row(int i)
{
    // Built on the first call and kept until the program ends, so the pointer in m_row stays valid
    // and copied objects can share it. The index is not checked: callers must stay within 0 to 3.
    // The vehicle row must stay first, because the constructor takes row 0.
    static const SRow rows[kRowCount] = {
        {'v', "vehdb", "VEHDB", "Vehicle Database", "v", "veh", 1, CDatabase::kVehicle},
        {'b', "biodb", "BIODB", "Biomechanics Database", "b", "bio", 2, CDatabase::kBiomechanics},
        {'c', "comdb", "COMDB", "Component Database", "c", "com", 3, CDatabase::kComponent},
        {'t', "tcadb", "TCADB", "Collision Warning", "t", "tca", 4, CDatabase::kCrashAvoidance},
    };
    return &rows[i];
}

CDatabase::CDatabase() : m_row(Row(0)) {}

void CDatabase::Set(const std::string& value)
{
    if (value.empty())
        throw std::invalid_argument("Database value is empty.");
    // Only this character counts: "Bio", "biodb" and "b" all select biodb.
    char first = value[0];
    if (first >= 'A' && first <= 'Z')
        first = static_cast<char>(first - 'A' + 'a');
    for (int i = 0; i < kRowCount; ++i) {
        if (Row(i)->letter == first) {
            m_row = Row(i);
            return;
        }
    }
    throw std::invalid_argument("Value: " + value + " is not a valid database.");
}

void CDatabase::SetByCode(int code)
{
    // The code must match exactly. A sum such as 4 + 16 = 20 equals no row, so the loop ends
    // without touching m_row.
    for (int i = 0; i < kRowCount; ++i) {
        if (Row(i)->code == code) {
            m_row = Row(i);
            return;
        }
    }
}

std::string CDatabase::GetSchema() const { return m_row->schema; }
int CDatabase::GetDatabase() const { return m_row->code; }
const std::string& CDatabase::GetName() const { return m_row->name; }
const std::string& CDatabase::GetTitle() const { return m_row->title; }
const std::string& CDatabase::GetLetter() const { return m_row->letterText; }
const std::string& CDatabase::GetShortName() const { return m_row->shortName; }
int CDatabase::GetIndex() const { return m_row->index; }

} // namespace yq
