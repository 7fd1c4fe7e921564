#include "yqres/print/PointWriter.h"

#include "platform/base/FileIO.h"
#include "yq/signal/NSignal.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace yqres {

namespace {

void Prepare(std::ostream& out)
{
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(6);
}

std::string PlainName(std::string text)
{
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F)
            c = '_';
    }
    return text;
}

} // namespace

void WriteYPoint(std::ostream& out, std::shared_ptr<yq::CPoint<double>> point)
{
    if (!point)
        return;
    Prepare(out);
    out << point->GetY() << "\r\n";
    out.flush();
}

void WriteXYPoint(std::ostream& out, std::shared_ptr<yq::CPoint<double>> point)
{
    if (!point)
        return;
    Prepare(out);
    out << point->GetX() << '\t' << point->GetY() << "\r\n";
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
    std::ostringstream out;
    for (const auto& point : signal.GetPoints()) {
        if (kind == 1)
            WriteXYPoint(out, point);
        else
            WriteYPoint(out, point);
    }
    platform::WriteFileAtomic(file, out.str());
}

} // namespace yqres
