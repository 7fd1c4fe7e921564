// One result row of Lumbrisk: a load-cell curve's minimum force and its two impulse windows.
#pragma once

#include <string>

namespace local_app {

// A new row has every number 0 and every text empty; rows copy member by member.
class CData {
public:
    CData() = default;
    CData(const CData&) = default;
    CData& operator=(const CData&) = default;
    virtual ~CData() = default;

    int m_testNumber{0};
    int m_curveNumber{0};
    std::string m_sensorLocation;
    std::string m_sensorAttachment;
    double m_minimumForce{0.0};   // FMin, in the curve's Y units
    double m_timeOfMinimum{0.0};  // TMin, ms when the curve's X is in seconds
    double m_impulse25{0.0};      // window of threshold -4340
    double m_impulse35{0.0};      // window of threshold -4600
    double m_start25{0.0};        // window bounds, in the curve's X units
    double m_finish25{0.0};
    double m_start35{0.0};
    double m_finish35{0.0};
    std::string m_comment;        // "", "Signal was inverted" or an error text
};

} // namespace local_app
