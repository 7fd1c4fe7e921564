// The option dialogs as the editor of the automatic criteria's options.
#include "criteria/dialogs/OptionDialogs.h"

#include "criteria/dialogs/FlipHipDlg.h"
#include "criteria/dialogs/Neck208Dlg.h"
#include "criteria/dialogs/NijDlg.h"
#include "criteria/dialogs/SideImpactDlg.h"
#include "criteria/dialogs/TibiaIndexOptionsDlg.h"
#include "criteria/dialogs/TtiDlg.h"
#include "criteria/dialogs/VcDlg.h"

#include <cmath>
#include <memory>

// Lets the user edit each kind of criterion options in its own dialog. Every Edit follows the same
// path: copy the options into the dialog's public members, run it modally, and copy them back if
// it was confirmed. The return value tells the caller whether that happened; on false the options
// are untouched. YqRegisterOptionDialogs installs this editor for the criteria.
bool YqOptionDialogs::Edit(YqSideOptions& side)
{
    YqSideImpactDlg dlg;
    dlg.m_leftSide = side.leftSide;
    dlg.m_automaticOrientation = side.automaticOrientation;
    if (dlg.DoModal() != platform::ui::IDOK)
        return false;
    side = {dlg.m_leftSide, dlg.m_automaticOrientation};
    return true;
}

bool YqOptionDialogs::Edit(YqSideOptions& side, YqTtiOptions& tti)
{
    YqTtiDlg dlg;
    dlg.m_leftSide = side.leftSide;
    dlg.m_automaticOrientation = side.automaticOrientation;
    dlg.m_cadaver = tti.cadaver;
    dlg.m_fourDoorVehicle = tti.fourDoorVehicle;
    dlg.m_biasRemoval = tti.biasRemoval;
    // Age and mass are shown as whole numbers.
    dlg.m_age = static_cast<int>(std::trunc(tti.age));
    // A mass of 0.8 appears as 0, which the dialog refuses on OK while the cadaver box is checked.
    dlg.m_mass = static_cast<int>(std::trunc(tti.mass));
    if (dlg.DoModal() != platform::ui::IDOK)
        return false;
    // With automatic orientation chosen, m_leftSide still holds the side passed in, so the
    // fallback side survives the edit.
    side = {dlg.m_leftSide, dlg.m_automaticOrientation};
    // The values are matched by position, so the order must follow the fields of YqTtiOptions. OK
    // also stores the truncated numbers: an age of 45.7 becomes 45 even if the user did not touch
    // it.
    tti = {dlg.m_cadaver, dlg.m_fourDoorVehicle, dlg.m_biasRemoval, static_cast<double>(dlg.m_age),
           static_cast<double>(dlg.m_mass)};
    return true;
}

bool YqOptionDialogs::Edit(YqSideOptions& side, YqVcOptions& vc)
{
    YqVcDlg dlg;
    dlg.m_frontal = vc.frontal;
    dlg.m_leftSide = side.leftSide;
    dlg.m_automaticOrientation = side.automaticOrientation;
    dlg.m_method = vc.method;
    if (dlg.DoModal() != platform::ui::IDOK)
        return false;
    side = {dlg.m_leftSide, dlg.m_automaticOrientation};
    vc = {dlg.m_frontal, dlg.m_method};
    return true;
}

bool YqOptionDialogs::Edit(YqNijOptions& nij)
{
    YqNijDlg dlg;
    dlg.m_outOfPosition = nij.outOfPosition;
    dlg.m_oldCoordinateSystem = nij.oldCoordinateSystem;
    if (dlg.DoModal() != platform::ui::IDOK)
        return false;
    nij = {dlg.m_outOfPosition, dlg.m_oldCoordinateSystem};
    return true;
}

bool YqOptionDialogs::Edit(YqNeck208Options& neck)
{
    YqNeck208Dlg dlg;
    dlg.m_useAdvancedValues = neck.useAdvancedValues;
    dlg.m_outOfPosition = neck.outOfPosition;
    dlg.m_oldCoordinateSystem = neck.oldCoordinateSystem;
    if (dlg.DoModal() != platform::ui::IDOK)
        return false;
    // The advanced flag comes last here, though it is copied in first above. All three are bools,
    // so a swapped pair would compile and silently exchange two options.
    neck = {dlg.m_outOfPosition, dlg.m_oldCoordinateSystem, dlg.m_useAdvancedValues};
    return true;
}

bool YqOptionDialogs::Edit(YqTibiaIndexOptions& tibiaIndex)
{
    CTibiaIndexOptionsDlg dlg;
    dlg.m_applyYMomentCorrection = tibiaIndex.yMomentCorrection;
    if (dlg.DoModal() == platform::ui::IDCANCEL)
        return false;
    tibiaIndex.yMomentCorrection = dlg.m_applyYMomentCorrection;
    return true;
}

bool YqOptionDialogs::Edit(YqHipOptions& hip)
{
    YqFlipHipDlg dlg;
    // The text has to be set before DoModal, since the dialog writes it to its control while
    // opening.
    dlg.SetMessage("If femur force is inverted, Check the check box to flip curves");
    dlg.m_flip = hip.flipInverted;
    if (dlg.DoModal() != platform::ui::IDOK)
        return false;
    hip.flipInverted = dlg.m_flip;
    return true;
}

void YqRegisterOptionDialogs() { YqSetOptionsEditor(std::make_shared<YqOptionDialogs>()); }
