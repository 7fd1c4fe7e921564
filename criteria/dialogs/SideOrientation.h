// The orientation group that the side-impact option dialogs share: from the impact angle, left side or right side.
#pragma once

// The button to show: 0 from the test's impact angle, 1 left side, 2 right side.
inline int SideOrientationChoice(bool automaticOrientation, bool leftSide)
{
    return automaticOrientation ? 0 : (leftSide ? 1 : 2);
}

// The flags for the button chosen. The impact angle keeps the side as it was,
// for the side that the criterion falls back on.
inline void ApplySideOrientationChoice(int choice, bool& automaticOrientation, bool& leftSide)
{
    if (choice == 0) {
        automaticOrientation = true;
    } else if (choice == 1) {
        automaticOrientation = false;
        leftSide = true;
    } else if (choice == 2) {
        automaticOrientation = false;
        leftSide = false;
    }
}
