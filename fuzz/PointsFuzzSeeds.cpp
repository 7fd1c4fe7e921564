// Writes the seed corpus of PointsFuzz: channels written as point texts of one, two and three values, and damaged forms.
#include "platform/base/FileIO.h"
#include "yq/signal/Data.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// A 10 kHz crash pulse with its X and a second signal as Z.
yq::CData Channel(int points)
{
    yq::CData c;
    c.SetDEL(0.0001);
    c.SetNFP(-points / 10);
    c.SetNLP(points - 1 - points / 10);
    std::vector<double> x, y, z;
    for (int i = 0; i < points; ++i) {
        const double t = (i - points / 10) * 0.0001;
        x.push_back(t);
        y.push_back(t > 0 ? 45.0 * std::sin(60.0 * t) * std::exp(-20.0 * t) : 0.02 * std::sin(i * 0.9));
        z.push_back(-3.5e-4 * i);
    }
    c.SetData(x, y, z);
    return c;
}

// The points as lines of the last `columns` of x, y and z ("y", "x y" or "x y z").
std::string PointText(yq::CData& channel, int columns, const char* separator, const char* lineEnd, const char* form)
{
    std::string text;
    for (const auto& p : channel.GetPoints()) {
        const double values[3] = {p->GetX(), p->GetY(), p->GetZ()};
        const int from = columns == 1 ? 1 : 0;
        for (int k = from; k < from + columns; ++k) {
            char number[40];
            std::snprintf(number, sizeof number, form, values[k]);
            if (k > from)
                text += separator;
            text += number;
        }
        text += lineEnd;
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: PointsFuzzSeeds <folder>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    try {
        yq::CData channel = Channel(60);
        const struct {
            const char* name;
            int columns;
            const char* separator;
            const char* lineEnd;
            const char* form;
        } seeds[] = {
            {"y-crlf.txt", 1, " ", "\r\n", "%.6g"},
            {"xy-blank-crlf.txt", 2, " ", "\r\n", "%.9g"},
            {"xy-tab-lf.txt", 2, "\t", "\n", "%.6f"},
            {"xy-comma-lf.txt", 2, ", ", "\n", "%.17g"},
            {"xyz-two-blanks-crlf.txt", 3, "  ", "\r\n", "%.6e"},
            {"xy-cr.txt", 2, " ", "\r", "%g"},
        };
        for (const auto& s : seeds)
            platform::WriteFileAtomic(folder / s.name, PointText(channel, s.columns, s.separator, s.lineEnd, s.form));
        // Forms the reader refuses or passes over: a header line, a blank line, blanks at line ends, growing forms.
        const std::string xy = PointText(channel, 2, " ", "\r\n", "%.6g");
        platform::WriteFileAtomic(folder / "header.txt", "TIME ACCEL\r\n" + xy);
        platform::WriteFileAtomic(folder / "blank-lines.txt", xy.substr(0, xy.size() / 2) + "\r\n\r\n" +
                                                                  xy.substr(xy.size() / 2) + "\r\n\r\n");
        platform::WriteFileAtomic(folder / "trailing-blanks.txt", PointText(channel, 1, " ", " \t\n", "%.5g"));
        platform::WriteFileAtomic(folder / "growing.txt", "1\n2\n3 4\n5,6\n7 8 9\n");
        platform::WriteFileAtomic(folder / "numbers.txt", "5.\n.5\n-3.5e2\n+1E+3\n007\n1e\n");
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
