// A pointer for the end-to-end tests on a wlroots desktop, whose headless seat has none:
//
//   wayland_pointer WIDTHxHEIGHT STEP...
//     move X Y          to the physical pixel (X, Y) of a desktop WIDTH x HEIGHT pixels
//     press BUTTON      left, right or middle
//     release BUTTON
//     click BUTTON      press and release
//     wait MS
//     stamp             prints the wall-clock time in milliseconds (to time what follows)
//
// One device for the whole run, so press ... move ... release is one drag. Positions are
// absolute within the desktop's extent, so at a scale of 2 a pixel is half a point, exactly.
// Exit status 2 means a usage error, 1 no display or no virtual-pointer support.
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

zwlr_virtual_pointer_manager_v1* manager = nullptr;
wl_seat* seat = nullptr;

void Global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
    manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat)
    seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kListener = {Global, GlobalRemove};

uint32_t Now() {
  using namespace std::chrono;
  return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
void Sleep(long ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Linux input codes of the buttons; 0 for an unknown name.
uint32_t ButtonCode(const std::string& name) {
  if (name == "left") return 0x110;
  if (name == "right") return 0x111;
  if (name == "middle") return 0x112;
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: wayland_pointer WxH [move X Y | press B | release B | click B | wait MS]..."
               "\n  B: left, right or middle\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned width = 0, height = 0;
  if (argc < 2 || std::sscanf(argv[1], "%ux%u", &width, &height) != 2 || !width || !height)
    return Usage();
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "wayland_pointer: cannot connect to the Wayland display\n");
    return 1;
  }
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kListener, nullptr);
  wl_display_roundtrip(display);
  if (!manager) {
    std::fprintf(stderr, "wayland_pointer: the compositor offers no virtual pointer\n");
    return 1;
  }
  zwlr_virtual_pointer_v1* p =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
  wl_display_roundtrip(display);
  Sleep(50);  // for the clients to see the seat's new pointer

  const auto button = [&](uint32_t code, bool pressed) {
    zwlr_virtual_pointer_v1_button(
        p, Now(), code,
        pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(p);
  };
  for (int i = 2; i < argc; ++i) {
    const std::string step = argv[i];
    if (step == "move" && i + 2 < argc) {
      const unsigned x = unsigned(std::atoi(argv[i + 1])), y = unsigned(std::atoi(argv[i + 2]));
      if (x >= width || y >= height) return Usage();
      zwlr_virtual_pointer_v1_motion_absolute(p, Now(), x, y, width, height);
      zwlr_virtual_pointer_v1_frame(p);
      i += 2;
    } else if ((step == "press" || step == "release" || step == "click") && i + 1 < argc) {
      const uint32_t code = ButtonCode(argv[++i]);
      if (!code) return Usage();
      if (step != "release") button(code, true);
      if (step == "click") {
        wl_display_flush(display);
        Sleep(30);
      }
      if (step != "press") button(code, false);
    } else if (step == "stamp") {
      using namespace std::chrono;
      std::printf("%lld\n",
                  static_cast<long long>(
                      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
      std::fflush(stdout);
      continue;
    } else if (step == "wait" && i + 1 < argc) {
      wl_display_flush(display);
      Sleep(std::atol(argv[++i]));
      continue;
    } else {
      return Usage();
    }
    wl_display_roundtrip(display);
    Sleep(20);
  }
  wl_display_roundtrip(display);
  zwlr_virtual_pointer_v1_destroy(p);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
