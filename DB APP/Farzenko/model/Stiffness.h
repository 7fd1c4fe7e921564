// Work-based stiffness of the vehicle front: force against displacement between 25 and 400 mm of crush.
#pragma once

#include "DB APP/Farzenko/model/LoadCell.h"

#include <vector>

namespace farzenko {

class CTestInfo;

struct CStiffnessFit {
    double m_Intercept{0.0};      // N
    double m_FitCorrelation{0.0}; // |r| of the fit
    double m_Slope{0.0};          // N/mm
    double m_AverageForce{0.0};   // N
    double m_FitStart{25.0};      // mm
    double m_FitEnd{400.0};       // mm
    double m_FitStartTime{0.0};   // s
    double m_FitEndTime{0.0};     // s
};

// Least-squares line of y on x; false (and a message) for lists of different
// or no length, or x values that are all the same (no line).
bool LinearFit(const std::vector<double>& x, const std::vector<double>& y, CStiffnessFit& fit, Messages& messages);
// Work over displacement by the trapezoid rule divided by the displacement
// travelled; true when it is above 0.
bool AverageForce(const std::vector<double>& force, const std::vector<double>& displacement, CStiffnessFit& fit);
// Kw400 = 2 x average force / (fit start + fit end) of the total force against
// the displacement sensor's displacement, both shifted in time when asked.
// False for signals without constant interval. Without a fit window or a fit
// the stiffness keeps its values and the reason is among the messages.
bool ComputeStiffness(CTestInfo& info, Messages& messages);

} // namespace farzenko
