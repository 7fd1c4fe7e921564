// The seven intrusion points that the IIHS rates, with the blanks that frame their chart.
#pragma once

#include "yq/model/TestType.h"
#include "yq/model/veh/Intrusion.h"

#include <array>
#include <string>
#include <vector>

namespace prastovel {

// Places 0 and 8 are blanks (name " ", value 0); 1 to 7 the rated points.
inline constexpr int kIihsPlaceCount = 9;

struct IihsPoint {
    int ipno;
    const char* name;
};

// The rated points in chart order (places 1 to 7).
inline constexpr std::array<IihsPoint, 7> kIihsPoints{{{5, "Left FootRest"},
                                                        {6, "Left Toepan"},
                                                        {7, "Center Toepan"},
                                                        {8, "Right Toepan"},
                                                        {21, "Brake Pedal"},
                                                        {22, "Left IP"},
                                                        {23, "Right IP"}}};

// The nine names, blanks included.
std::vector<std::string> IihsPointNames();

// Refills values with the nine resultants of the vehicle's rated points
// (MeasuredResultant): for each point the first row of the vehicle in list
// order, whatever its side; 0 for a point without one. Answers whether any
// value is above 0 (the chart is then available).
bool ComputeIihsValues(const yq::CTestType::List<yq::veh::CIntrusion>& rows, int vehicleNumber,
                       std::vector<double>& values);

} // namespace prastovel
