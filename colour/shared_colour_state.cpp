/*
 * Holds the shared colour state, starting white on black with nothing pending; HandColoursOver
 * publishes a pair and flags both as changed.
 */
#include "colour/shared_colour_state.h"

QString SharedForeHex = QStringLiteral("FFFFFF");
QString SharedBackHex = QStringLiteral("000000");
bool ForeChanged = false;
bool BackChanged = false;
int ReturnTarget = kReturnToMenu;
bool ColourRequest = false;

void HandColoursOver(const QString& foreHex, const QString& backHex) {
  SharedForeHex = foreHex;
  SharedBackHex = backHex;
  ForeChanged = true;
  BackChanged = true;
}
