// The option dialogs as the editor of the automatic criteria's options, and its registration.
#pragma once

#include "criteria/auto/CriteriaOptions.h"

// Each Edit runs its dialog modally on the options; the options change only
// when the dialog ends with OK (the tibia index: with anything but Cancel).
class YqOptionDialogs : public YqOptionsEditor {
public:
    bool Edit(YqSideOptions& side) override;
    bool Edit(YqSideOptions& side, YqTtiOptions& tti) override;
    bool Edit(YqSideOptions& side, YqVcOptions& vc) override;
    bool Edit(YqNijOptions& nij) override;
    bool Edit(YqNeck208Options& neck) override;
    bool Edit(YqTibiaIndexOptions& tibiaIndex) override;
    // The flip question: OK is the only confirmation.
    bool Edit(YqHipOptions& hip) override;
};

// Makes the option dialogs the editor of every criterion's ShowOptions. A
// program calls it once at start-up, once its application object exists.
void YqRegisterOptionDialogs();
