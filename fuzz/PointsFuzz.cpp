// Fuzz target: a text parsed as a point file; a refused text changes nothing, CR LF reads as LF, the columns are the points, and what reads writes and reads back.
#include "yq/signal/Points.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

bool Parses(yq::CPoints& points, const std::string& text)
{
    try {
        points.Parse(text);
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

bool Close(double a, double b)
{
    return a == b || std::fabs(a - b) <= 1e-14 * std::fmax(std::fabs(a), std::fabs(b));
}

bool Same(const yq::CPoints& a, const yq::CPoints& b, bool exact)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (std::size_t i = 0; i < a.GetSize(); ++i) {
        const auto& p = *a.GetPoints()[i];
        const auto& q = *b.GetPoints()[i];
        const bool same = exact ? p.GetX() == q.GetX() && p.GetY() == q.GetY() && p.GetZ() == q.GetZ()
                                : Close(p.GetX(), q.GetX()) && Close(p.GetY(), q.GetY()) && Close(p.GetZ(), q.GetZ());
        if (!same)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    // A refused text leaves the points read before.
    yq::CPoints points;
    points.Parse("1 2\n3 4\n");
    const bool parsed = Parses(points, text);
    if (!parsed && (points.GetSize() != 2 || points.GetPoints()[1]->GetY() != 4.0))
        __builtin_trap();

    // Line feeds written as CR LF read the same.
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    yq::CPoints other;
    if (Parses(other, crlf) != parsed || (parsed && !Same(points, other, true)))
        __builtin_trap();
    if (!parsed)
        return 0;

    // The columns are those of the points: X and Z whole or absent, Z only with X.
    const std::size_t n = points.GetSize();
    const auto& xs = points.GetXValues();
    const auto& zs = points.GetZValues();
    if ((!xs.empty() && xs.size() != n) || (!zs.empty() && zs.size() != n) || (!zs.empty() && xs.empty()) ||
        points.GetYValues().size() != n || points.GetPoints().size() != n)
        __builtin_trap();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = *points.GetPoints()[i];
        if (p.GetY() != points.GetYValues()[i] || p.GetX() != (xs.empty() ? 0.0 : xs[i]) ||
            p.GetZ() != (zs.empty() ? 0.0 : zs[i]))
            __builtin_trap();
    }

    // Written as three values a line, the points read back.
    std::string written;
    for (const auto& p : points.GetPoints()) {
        if (!std::isfinite(p->GetX()) || !std::isfinite(p->GetY()) || !std::isfinite(p->GetZ()))
            return 0;
        char line[96];
        std::snprintf(line, sizeof line, "%.17g %.17g %.17g\r\n", p->GetX(), p->GetY(), p->GetZ());
        written += line;
    }
    yq::CPoints again;
    if (!Parses(again, written) || !Same(points, again, false))
        __builtin_trap();
    return 0;
}
