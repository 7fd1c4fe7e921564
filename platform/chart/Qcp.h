// QCustomPlot's header, which uses Qt's keywords (signals, slots, foreach) that this project switches off.
#pragma once

#define signals Q_SIGNALS
#define slots Q_SLOTS
#define foreach Q_FOREACH
#include <qcustomplot.h>
#undef signals
#undef slots
#undef foreach
