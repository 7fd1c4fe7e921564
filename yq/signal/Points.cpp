// Point text files: the grammar of their lines and the reading of a file into points.
#include "yq/signal/Points.h"

#include "yq/signal/ChannelFileErrors.h"
#include "yq/signal/File.h"

#include <boost/fusion/include/std_tuple.hpp>
#include <boost/spirit/home/x3.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace yq {

namespace syntax {

namespace x3 = boost::spirit::x3;

// Numbers in the one form the files use: no infinity, no not-a-number.
struct SNumberPolicies : x3::real_policies<double> {
    static constexpr bool allow_leading_dot = true;
    static constexpr bool allow_trailing_dot = true;
    static constexpr bool expect_dot = false;

    template <class Iterator, class Attribute>
    static bool parse_nan(Iterator&, const Iterator&, Attribute&)
    {
        return false;
    }
    template <class Iterator, class Attribute>
    static bool parse_inf(Iterator&, const Iterator&, Attribute&)
    {
        return false;
    }
};

const x3::real_parser<double, SNumberPolicies> spirit_number{};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The real parser of the policies above, in one pass: the same texts match,
// and the value is the nearest double (std::from_chars). Only a value out of
// the double's range takes the general parser, which decides it as before.
struct SNumberParser : x3::parser<SNumberParser> {
    using attribute_type = double;
    static constexpr bool has_attribute = true;

    template <class Iterator, class Context, class RContext>
    bool parse(Iterator& first, const Iterator& last, const Context& context, RContext& rcontext,
               double& value) const
    {
        if (first == last)
            return false;
        const char* const begin = &*first;
        const char* const end = begin + (last - first);
        const char* p = begin;
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        // The digits as one integer, for the quick conversion below; it is
        // used only while it holds at most 19 significant digits.
        std::uint64_t mantissa = 0;
        int significant = 0;
        const char* const digits = p;
        while (p != end && *p == '0')
            ++p;
        for (; p != end && IsDigit(*p); ++p, ++significant)
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        const bool whole = p != digits;
        int fraction = 0;
        if (p != end && *p == '.') {
            ++p;
            const char* const f = p;
            if (significant == 0)
                while (p != end && *p == '0')
                    ++p;
            for (; p != end && IsDigit(*p); ++p, ++significant)
                mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
            fraction = static_cast<int>(p - f);
            if (fraction == 0 && !whole)
                return false;
        } else if (!whole) {
            return false;
        }
        // An exponent needs its digits; without them it is not part of the number.
        long exponent = 0;
        if (p != end && (*p == 'e' || *p == 'E')) {
            const char* e = p + 1;
            bool negative = false;
            if (e != end && (*e == '+' || *e == '-'))
                negative = *e++ == '-';
            const char* const d = e;
            bool fits = true;
            while (e != end && IsDigit(*e)) {
                exponent = exponent * 10 + (*e - '0');
                fits = fits && exponent <= 2147483647L + (negative ? 1 : 0);
                if (!fits)
                    exponent = 0;
                ++e;
            }
            if (e != d && fits) {
                p = e;
                exponent = negative ? -exponent : exponent;
            } else {
                exponent = 0;
            }
        }
        const long scale = exponent - fraction;
        // An exact integer times or over an exact power of ten is rounded once:
        // the nearest double, as std::from_chars gives it, only sooner.
        if (significant <= 19 && mantissa <= (std::uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
            static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
            const double m = static_cast<double>(mantissa);
            const double magnitude = scale < 0 ? m / kPowers[-scale] : m * kPowers[scale];
            value = *begin == '-' ? -magnitude : magnitude;
            first += p - begin;
            return true;
        }
        // Skip a leading plus, which std::from_chars does not take.
        const char* const from = *begin == '+' ? begin + 1 : begin;
        double parsed = 0.0;
        const auto result = std::from_chars(from, p, parsed);
        if (result.ec == std::errc() && result.ptr == p && scale <= 308 && scale >= -307) {
            value = parsed;
            first += p - begin;
            return true;
        }
        return spirit_number.parse(first, last, context, rcontext, value);
    }
};

const SNumberParser number{};
const auto white = x3::omit[x3::char_(" \t\n\r\v\f")];
// Between the values of a point: white space and commas, line feeds included,
// so that a line ending in a comma goes on in the next one.
const auto separator = *(white | x3::lit(','));
// Blanks and tabs may trail the last number of a line.
const auto line_end = x3::omit[*x3::char_(" \t")] >> (x3::lit("\r\n") | x3::lit('\r') | x3::lit('\n') | x3::eoi);

const auto point_one_parser = *white >> number >> line_end;
const auto point_two_parser = *white >> number >> separator >> number >> line_end;
const auto point_three_parser = *white >> number >> separator >> number >> separator >> number >> line_end;
const auto text_end = *white >> x3::eoi;

} // namespace syntax

namespace {

using Iterator = std::string_view::const_iterator;

// The columns of a parse. Each column is reserved once for the most points the
// text can hold (a point ends at a line end or the text's end, and there are
// never more than kMaxPoints), so that it never grows by copying.
class CColumns {
public:
    explicit CColumns(std::string_view text) : m_capacity(std::min(MostPoints(text), CPoints::kMaxPoints))
    {
        m_y.reserve(m_capacity);
    }

    // One point of the given form at it; it moves past it only when one is there.
    bool ParsePoint(int form, Iterator& it, Iterator end)
    {
        namespace x3 = boost::spirit::x3;
        Iterator at = it;
        double x = 0.0, y = 0.0, z = 0.0;
        if (form == 1) {
            if (!x3::parse(at, end, syntax::point_one_parser, y))
                return false;
        } else if (form == 2) {
            std::tuple<double, double> xy;
            if (!x3::parse(at, end, syntax::point_two_parser, xy))
                return false;
            std::tie(x, y) = xy;
        } else {
            std::tuple<double, double, double> xyz;
            if (!x3::parse(at, end, syntax::point_three_parser, xyz))
                return false;
            std::tie(x, y, z) = xyz;
        }
        if (m_y.size() == CPoints::kMaxPoints)
            throw std::length_error(TooManyPointsText(CPoints::kMaxPoints));
        // A column starts with the first line that gives it, 0 for the points before.
        if (form >= 2 && !m_hasX)
            Start(m_x, m_hasX);
        if (form == 3 && !m_hasZ)
            Start(m_z, m_hasZ);
        m_y.push_back(y);
        if (m_hasX)
            m_x.push_back(x);
        if (m_hasZ)
            m_z.push_back(z);
        it = at;
        return true;
    }

    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<double> m_z;

private:
    // Line ends (CR LF counted once) and the text's end; without branches, so
    // that the count costs little beside the parse.
    static std::size_t MostPoints(std::string_view text)
    {
        const char* const p = text.data();
        const std::size_t n = text.size();
        std::size_t ends = 1;
        for (std::size_t i = 0; i + 1 < n; ++i)
            ends += static_cast<std::size_t>((p[i] == '\n') | ((p[i] == '\r') & (p[i + 1] != '\n')));
        if (n != 0)
            ends += static_cast<std::size_t>((p[n - 1] == '\n') | (p[n - 1] == '\r'));
        return ends;
    }

    void Start(std::vector<double>& column, bool& has)
    {
        column.reserve(m_capacity);
        column.assign(m_y.size(), 0.0);
        has = true;
    }

    std::size_t m_capacity;
    bool m_hasX{false};
    bool m_hasZ{false};
};

} // namespace

void CPoints::Parse(std::string_view text)
{
    CColumns columns(text);
    Iterator it = text.begin();
    // One-value points, then two-value points, then three-value points.
    for (int form = 1; form <= 3; ++form)
        while (columns.ParsePoint(form, it, text.end())) {
        }
    if (!boost::spirit::x3::parse(it, text.end(), syntax::text_end))
        throw std::logic_error("Failure to parse the data.");
    m_x = std::move(columns.m_x);
    m_y = std::move(columns.m_y);
    m_z = std::move(columns.m_z);
    PointList().swap(m_points);
    m_pointsMade = false;
}

void CPoints::TakeValues(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z)
{
    x = std::move(m_x);
    y = std::move(m_y);
    z = std::move(m_z);
    m_x.clear();
    m_y.clear();
    m_z.clear();
    PointList().swap(m_points);
    m_pointsMade = false;
}

PointList MakePointList(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z)
{
    const std::size_t n = y.size();
    PointList points;
    points.reserve(n);
    if (n != 0) {
        const std::shared_ptr<CPoint<double>[]> block = std::make_shared<CPoint<double>[]>(n);
        for (std::size_t i = 0; i < n; ++i) {
            block[i] = CPoint<double>(i < x.size() ? x[i] : 0.0, y[i], i < z.size() ? z[i] : 0.0);
            points.emplace_back(block, &block[i]);
        }
    }
    return points;
}

const PointList& CPoints::GetPoints() const
{
    if (!m_pointsMade) {
        m_points = MakePointList(m_x, m_y, m_z);
        m_pointsMade = true;
    }
    return m_points;
}

void CPoints::Read(const std::string& path)
{
    ReadLocal(CFile::ReadWholeFile(path, path, kMaxFileBytes), path);
}

void CPoints::Read(const CFile& file)
{
    ReadLocal(file.ReadWhole(kMaxFileBytes), file.GetShownPath());
}

void CPoints::ReadLocal(const std::string& text, const std::string& shownPath)
{
    // Read as it is stored: the grammar takes CR LF, CR and LF alike.
    ReadNamingFile(shownPath, kMaxPoints, [&] { Parse(text); });
}

} // namespace yq
