// The record and media buttons of each database: what enables them, their tooltips and their tables.
#pragma once

#include "yqres/specification/Specification.h"

#include <span>

namespace yqres {

// A button is enabled when the test holds its data; a click builds its table
// (none yet when fill is null: the grid keeps the column set's headings).
template <class T>
struct SRecordButton {
    int id;
    const char* tooltip;
    bool (*holds)(const T& test);
    void (CSpecification::*fill)();
    // The 3-column set (media and intrusion tables) in place of the 4-column set.
    bool threeColumns{false};
};

// Each database's buttons in the order its refresh tests them; the three media buttons last.
std::span<const SRecordButton<yq::CBioTest>> BiomechanicsButtons();
std::span<const SRecordButton<yq::CComTest>> ComponentButtons();
std::span<const SRecordButton<yq::CVehicleTest>> VehicleButtons();
// Reports, Photos, Videos.
std::span<const int> MediaButtons();

} // namespace yqres
