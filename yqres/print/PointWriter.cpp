#include "yqres/print/PointWriter.h"

#include <iomanip>
#include <locale>

namespace yqres {

namespace {

void Prepare(std::ostream& out)
{
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(6);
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

} // namespace yqres
