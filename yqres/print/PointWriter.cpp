/*
 * Turns a channel's points into ASCII lines and proposes a name for the file that holds them. The
 * single-point writers and the file writer share one stream setup and the same line helpers, so a
 * point reads the same whichever way it is written. SavePointFile builds the whole text in memory
 * from the channel's columns and only then hands it to the atomic write. MakePointFileName works
 * apart from it and touches no file.
 */
#include "yqres/print/PointWriter.h"

#include "platform/base/FileIO.h"
#include "yq/signal/NSignal.h"

#include <iomanip>
#include <locale>
#include <sstream>
#include <utility>
#include <vector>

namespace yqres {

namespace {

void Prepare(std::ostream& out)
{
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(6);
}

// Works on its own copy, byte by byte: "a/b" becomes "a_b". The unsigned value keeps bytes from
// 0x80 up from counting as control characters where char is signed.
std::string PlainName(std::string text)
{
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F)
            c = '_';
    }
    return text;
}

// One line on a prepared stream.
void PutY(std::ostream& out, double y)
{
    out << y << "\r\n";
}

void PutXY(std::ostream& out, double x, double y)
{
    out << x << '\t' << y << "\r\n";
}

} // namespace

void WriteYPoint(std::ostream& out, std::shared_ptr<yq::CPoint<double>> point)
{
    if (!point)
        return;
    Prepare(out);
    PutY(out, point->GetY());
    out.flush();
}

void WriteXYPoint(std::ostream& out, std::shared_ptr<yq::CPoint<double>> point)
{
    if (!point)
        return;
    Prepare(out);
    PutXY(out, point->GetX(), point->GetY());
    out.flush();
}

bool MakePointFileName(const std::shared_ptr<yq::CNSignal>& signal, std::string& extension, std::string& name)
{
    if (!signal || signal->GetYCount() == 0)
        return false;
    extension += ".";
    extension += signal->GetCurveNumber() > 0 ? PlainName(signal->GetCurveName()) : "txt";
    const std::string stem =
        signal->GetTestNumber() > 0 ? std::to_string(signal->GetTestNumber()) : PlainName(signal->GetTestReference());
    // "." and ".." alone name folders.
    name += (stem == "." || stem == "..") ? std::string("_") : stem;
    name += extension;
    return true;
}

void SavePointFile(const std::filesystem::path& file, yq::CNSignal& signal, int kind)
{
    // The lines of the points, written from the channel's columns: a long
    // channel makes no point object, and its text is held once.
    const std::vector<double>& x = signal.GetXData();
    const std::vector<double>& y = signal.GetYData();
    std::ostringstream out;
    Prepare(out);
    for (std::size_t i = 0; i < y.size(); ++i) {
        // The Y column sets the number of lines; where X is shorter, the missing values are
        // written as 0.
        if (kind == 1)
            PutXY(out, i < x.size() ? x[i] : 0.0, y[i]);
        else
            PutY(out, y[i]);
    }
    platform::WriteFileAtomic(file, std::move(out).str());
}

} // namespace yqres
