/*
 * Keeps one process-wide copy of the installed service pointers, replaced whole by
 * InstallServices. The accessors assert that their service was installed before use, while
 * Terminate does nothing when no application is installed.
 */
#include "platform/services.h"

#include <cassert>

namespace platform {

namespace {
Services installed;
}

void InstallServices(const Services& services) { installed = services; }
const Services& CurrentServices() { return installed; }

Dialogs& dialogs() {
  assert(installed.dialogs);
  return *installed.dialogs;
}
Clipboard& clipboard() {
  assert(installed.clipboard);
  return *installed.clipboard;
}
Screen& screen() {
  assert(installed.screen);
  return *installed.screen;
}
Shell& shell() {
  assert(installed.shell);
  return *installed.shell;
}
Clock& clock() {
  assert(installed.clock);
  return *installed.clock;
}
void Terminate() {
  if (installed.application) installed.application->Terminate();
}

}  // namespace platform
