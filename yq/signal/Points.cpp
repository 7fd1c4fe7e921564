// Point text files: the grammar of their lines and the reading of a file into points.
#include "yq/signal/Points.h"

#include "platform/base/InputFile.h"
#include "yq/signal/File.h"

#include <boost/fusion/include/std_tuple.hpp>
#include <boost/spirit/home/x3.hpp>

#include <stdexcept>
#include <tuple>
#include <utility>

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

const x3::real_parser<double, SNumberPolicies> number{};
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

// One point of the given form at it; it moves past it only when one is there.
bool ParsePoint(int form, Iterator& it, Iterator end, PointList& points)
{
    Iterator at = it;
    if (form == 1) {
        double y = 0.0;
        if (!boost::spirit::x3::parse(at, end, syntax::point_one_parser, y))
            return false;
        points.push_back(std::make_shared<CPoint<double>>(0.0, y, 0.0));
    } else if (form == 2) {
        std::tuple<double, double> xy;
        if (!boost::spirit::x3::parse(at, end, syntax::point_two_parser, xy))
            return false;
        points.push_back(std::make_shared<CPoint<double>>(std::get<0>(xy), std::get<1>(xy), 0.0));
    } else {
        std::tuple<double, double, double> xyz;
        if (!boost::spirit::x3::parse(at, end, syntax::point_three_parser, xyz))
            return false;
        points.push_back(std::make_shared<CPoint<double>>(std::get<0>(xyz), std::get<1>(xyz), std::get<2>(xyz)));
    }
    it = at;
    return true;
}

} // namespace

void CPoints::Parse(std::string_view text)
{
    PointList points;
    Iterator it = text.begin();
    // One-value points, then two-value points, then three-value points.
    for (int form = 1; form <= 3; ++form)
        while (ParsePoint(form, it, text.end(), points)) {
        }
    if (!boost::spirit::x3::parse(it, text.end(), syntax::text_end))
        throw std::logic_error("Failure to parse the data.");
    m_points = std::move(points);
}

void CPoints::Read(const std::string& path)
{
    ReadLocal(path, path);
}

void CPoints::Read(const CFile& file)
{
    ReadLocal(file.GetLocalPath(), file.GetFullPath());
}

void CPoints::ReadLocal(const std::filesystem::path& file, const std::string& shownPath)
{
    std::string text;
    try {
        text = platform::ReadTextFile(file);
    } catch (const platform::CFileError&) {
        throw std::logic_error("Failure to open file: " + shownPath + " for reading.");
    }
    try {
        Parse(text);
    } catch (const std::exception& e) {
        throw std::logic_error("Failure to parse the file: " + shownPath + " for reading.\n" + e.what());
    }
}

} // namespace yq
