#pragma once
// The colour state that the colour windows share. It lives beside the 24-bit colour
// window; window creation sets it to its start values in the creation order.
#include <QString>

extern QString SharedForeHex;  // the foreground colour as last published
extern QString SharedBackHex;  // the background colour as last published
extern bool ForeChanged;       // a new foreground waits in SharedForeHex for the 24-bit window
extern bool BackChanged;       // the same for the background
extern int ReturnTarget;       // where "Return" goes: 0 icon window, 1 button maker, else menu
extern bool ColourRequest;     // a window waits for a colour fetched from the 24-bit window

// Hands a window's pair over to the 24-bit colour window, which takes both colours when
// it next paints.
void HandColoursOver(const QString& foreHex, const QString& backHex);

// Return targets.
constexpr int kReturnToIcons = 0;
constexpr int kReturnToButtons = 1;
constexpr int kReturnToMenu = 99;
