// Time-to-collision formulas over sample lists: range over speed, over closing speed, and with the accelerations.
#pragma once

#include <vector>

namespace yq::tca {

// a / b, with a divisor between -0.0001 and 0.0001 replaced by 0.0001.
double GuardedDivide(double a, double b);
double ClosingSpeedTtc(double r, double sv, double pv);
// The time at which range, speed difference and acceleration difference bring the range to zero;
// not a number where the root has none.
double QuadraticTtc(double r, double sv, double pv, double sa, double pa);
// Each result is as long as the shortest input.
void TtcRangeOverSpeed(const std::vector<double>& r, const std::vector<double>& sv, std::vector<double>& out);
void TtcRangeOverClosingSpeed(const std::vector<double>& r, const std::vector<double>& sv,
                              const std::vector<double>& pv, std::vector<double>& out);
void TtcWithAcceleration(const std::vector<double>& r, const std::vector<double>& sv, const std::vector<double>& pv,
                         const std::vector<double>& sa, const std::vector<double>& pa, std::vector<double>& out);

} // namespace yq::tca
