// The options of the automatic criteria that have them, one struct each, and the editor that shows them to the user.
#pragma once

#include <memory>

// The struck side of a side-impact criterion.
struct YqSideOptions {
    bool leftSide{true};            // true: the left side is struck
    bool automaticOrientation{true}; // the side comes from the test's impact angle
};

// The thoracic trauma index, besides the side.
struct YqTtiOptions {
    bool cadaver{false};
    bool fourDoorVehicle{true};
    bool biasRemoval{false};
    double age{0.0};  // years, for a cadaver
    double mass{0.0}; // kg, for a cadaver
};

// The viscous criterion, besides the side of a side test.
struct YqVcOptions {
    bool frontal{true}; // the test configuration; from the impact angle with automatic orientation
    int method{0};      // 0 displacement, 1 two accelerometers, 2 combination
};

// Nij.
struct YqNijOptions {
    bool outOfPosition{false};
    bool oldCoordinateSystem{false}; // the moment is negated before computing
};

// The FMVSS 208 neck loads.
struct YqNeck208Options {
    bool outOfPosition{false};
    bool oldCoordinateSystem{false};
    bool useAdvancedValues{true};
};

// The tibia index.
struct YqTibiaIndexOptions {
    bool yMomentCorrection{false};
};

// The hip criterion's flip switch, asked once per batch.
struct YqHipOptions {
    bool flipInverted{false}; // femur signals that look inverted are flipped
};

// Shows a criterion's options for the user to change. Each Edit answers true
// when the user confirmed, and changes the options only then. A program
// registers the dialogs of criteria/dialogs at start-up (YqRegisterOptionDialogs),
// so that the criteria, which know no windows, can show them.
class YqOptionsEditor {
public:
    virtual ~YqOptionsEditor() = default;
    virtual bool Edit(YqSideOptions& side) = 0;
    virtual bool Edit(YqSideOptions& side, YqTtiOptions& tti) = 0;
    virtual bool Edit(YqSideOptions& side, YqVcOptions& vc) = 0;
    virtual bool Edit(YqNijOptions& nij) = 0;
    virtual bool Edit(YqNeck208Options& neck) = 0;
    virtual bool Edit(YqTibiaIndexOptions& tibiaIndex) = 0;
    virtual bool Edit(YqHipOptions& hip) = 0;
};

// The editor of every criterion's ShowOptions; empty (ShowOptions answers
// false, nothing shown) until a program registers one. An empty pointer removes it.
void YqSetOptionsEditor(std::shared_ptr<YqOptionsEditor> editor);
YqOptionsEditor* YqGetOptionsEditor();

// Edits the options with the registered editor; false without one.
template <class... Options>
bool YqEditOptions(Options&... options)
{
    YqOptionsEditor* editor = YqGetOptionsEditor();
    return editor != nullptr && editor->Edit(options...);
}
