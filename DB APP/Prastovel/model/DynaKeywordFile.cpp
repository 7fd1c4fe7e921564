// The LS-DYNA keyword file of a toe-pan plot.
#include "DB APP/Prastovel/model/DynaKeywordFile.h"

#include "DB APP/Prastovel/model/IntrusionValues.h"

#include <cstdio>
#include <locale>
#include <ostream>
#include <sstream>

namespace prastovel {

namespace {

// Writes a keyword deck section by section to a stream that the caller supplies. WriteNodes
// filters the rows by vehicle and side and records in m_nodes the point numbers it wrote;
// WriteElements then checks every corner against that set, so it must run after WriteNodes, and
// with an empty set it writes only its heading. WriteMaterial is fixed text around one number,
// which has to equal the part given to WriteElements for the shells to refer to the part defined
// here.
constexpr const char* kEol = "\r\n";

// A number the way a default stream writes it: general form, six significant digits.
std::string Number(double value)
{
    std::ostringstream text;
    // The classic locale keeps a point as decimal sign and adds no digit grouping, whatever the
    // global locale is; 1234.5678 comes out as 1234.57.
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

// An int right-aligned in ten columns.
std::string Field(int value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%10d", value);
    return text;
}

} // namespace

void CDynaKeywordFile::WriteHeader(std::ostream& out, const std::string& title)
{
    out << "*KEYWORD" << kEol << "*TITLE" << kEol << title << kEol;
}

void CDynaKeywordFile::WriteNodes(std::ostream& out, const IntrusionList& rows, bool before)
{
    out << "*NODE" << kEol;
    // Forgets the nodes of an earlier call, so that a reused writer cannot accept elements on
    // points absent from this file.
    m_nodes.clear();
    std::set<int> points;
    for (const auto& row : rows) {
        if (!row || row->GetVEHNO() != m_vehicleNumber || row->GetIPLOC() != m_side)
            continue;
        // The point number is claimed before the measurement check below, so an unmeasured first
        // row also shuts out later rows of the same point.
        if (!points.insert(row->GetIPNO()).second)
            continue; // a point appears once: its first row, as in the chart
        if (!IsMeasuredPoint(*row, before))
            continue;
        m_nodes.insert(row->GetIPNO());
        const double x = before ? row->GetBIX() : row->GetAIX();
        const double y = before ? row->GetBIY() : row->GetAIY();
        const double z = before ? row->GetBIZ() : row->GetAIZ();
        out << row->GetIPNO() << '\t' << Number(x) << '\t' << Number(y) << '\t' << Number(z) << kEol;
    }
}

void CDynaKeywordFile::WriteElements(std::ostream& out, int part, const ElementList& elements)
{
    out << "*ELEMENT_SHELL" << kEol;
    int number = 0;
    for (const auto& element : elements) {
        if (!element)
            continue;
        const int corners[4] = {element->GetNode1(), element->GetNode2(), element->GetNode3(),
                                element->GetNode4()};
        bool complete = true;
        for (const int corner : corners)
            complete = complete && m_nodes.count(corner) != 0;
        if (!complete)
            continue;
        // The number rises only for elements that are written: if the second of three lacks a
        // corner, the other two become 1 and 2.
        out << '\t' << ++number << '\t' << part;
        for (const int corner : corners)
            out << '\t' << corner;
        out << kEol;
    }
}

void CDynaKeywordFile::WriteMaterial(std::ostream& out, int number)
{
    // Two characters, 73 spaces and five letters make 80, so the word ends at column 80.
    const std::string title = "$#" + std::string(73, ' ') + "TITLE";
    out << "*MAT_ELASTIC_TITLE" << kEol << title << kEol << "MATL1_PreTest" << kEol
        << "$#     MID        RO         E        PR        DA        DB" << kEol << Field(number)
        << "   2.5E-09    76000.       0.3        0.        0." << kEol;
    // The same number identifies the part, its section and its material, which ties the three
    // blocks together.
    out << "*PART" << kEol << "PreTest" << kEol
        << "$#     PID     SECID       MID     EOSID      HGID      GRAV    ADPOPT      TMID" << kEol
        << Field(number) << Field(number) << Field(number) << "         0         0         0         0         0"
        << kEol;
    out << "*SECTION_SHELL_TITLE" << kEol << title << kEol << "SectPreTest" << kEol
        << "$#   SECID    ELFORM      SHRF       NIP     PROPT   QR/IRID     ICOMP" << kEol << Field(number)
        << "         2        1.        3.        0.        0.         0" << kEol
        << "$#      T1        T2        T3        T4               MAREA" << kEol
        << "      1.28      1.28      1.28      1.28                  0." << kEol;
}

} // namespace prastovel
