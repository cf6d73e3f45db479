/*
 * Holds one Form pointer per window id in a 16-slot table, and a lookup of an empty slot gives
 * nullptr, so ShowWindow then does nothing.
 */
#include "platform/window_registry.h"

#include <array>

#include "platform/form.h"

namespace platform {

namespace {
std::array<Form*, 16> registered{};  // indexed by the id, 1 to 0xF

// at() throws std::out_of_range for any id value above 15.
Form*& Slot(WindowId id) { return registered.at(static_cast<std::size_t>(id)); }
}  // namespace

void RegisterWindow(WindowId id, Form* window) { Slot(id) = window; }

void UnregisterWindow(const Form* window) {
  for (Form*& slot : registered)
    if (slot == window) slot = nullptr;
}

Form* WindowOf(WindowId id) { return Slot(id); }

void ShowWindow(WindowId id) {
  if (Form* window = WindowOf(id)) window->show();
}

}  // namespace platform
