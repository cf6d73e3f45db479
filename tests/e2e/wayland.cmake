# The screen colour picker and the screen copy on a headless Wayland desktop, reading the
# screen through the desktop portal (included by CMakeLists.txt beside this file). The
# tests that take portal screenshots share one RESOURCE_LOCK: the portal's wlr backend
# writes every screenshot to one path.
find_package(PkgConfig)
if(PkgConfig_FOUND)
  pkg_check_modules(WAYLAND_CLIENT IMPORTED_TARGET wayland-client)
  pkg_get_variable(WAYLAND_SCANNER wayland-scanner wayland_scanner)
endif()
if(NOT WAYLAND_CLIENT_FOUND OR NOT WAYLAND_SCANNER)
  # Said as a skipped test, never as a pass: scripts/install-deps.sh installs what it needs.
  add_test(NAME e2e.wayland
           COMMAND bash -c "echo 'SKIP: libwayland-dev and libwayland-bin were missing when the build was configured (run scripts/install-deps.sh, then configure again)'; exit 77")
  set_tests_properties(e2e.wayland PROPERTIES LABELS e2e SKIP_RETURN_CODE 77)
  return()
endif()

enable_language(C)
set(protocol ${CMAKE_CURRENT_SOURCE_DIR}/wlr-virtual-pointer-unstable-v1.xml)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/wayland)
add_custom_command(
  OUTPUT ${generated}/wlr-virtual-pointer-unstable-v1-client-protocol.h
         ${generated}/wlr-virtual-pointer-unstable-v1-protocol.c
  COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
  COMMAND ${WAYLAND_SCANNER} client-header ${protocol}
          ${generated}/wlr-virtual-pointer-unstable-v1-client-protocol.h
  COMMAND ${WAYLAND_SCANNER} private-code ${protocol}
          ${generated}/wlr-virtual-pointer-unstable-v1-protocol.c
  DEPENDS ${protocol})
add_executable(wayland_pointer wayland_pointer.cpp
               ${generated}/wlr-virtual-pointer-unstable-v1-client-protocol.h
               ${generated}/wlr-virtual-pointer-unstable-v1-protocol.c)
target_include_directories(wayland_pointer PRIVATE ${generated})
target_link_libraries(wayland_pointer PRIVATE PkgConfig::WAYLAND_CLIENT)

# Scale 1 on a 1920 x 1080 desktop, where the time from the press to the still picture is
# measured, and an output scale of 2.
foreach(case "1;1920x1080" "2;1280x1024")
  list(GET case 0 scale)
  list(GET case 1 size)
  foreach(tool picker screen_copy)
    add_test(NAME e2e.wayland_${tool}_scale${scale}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${tool}_wayland_e2e.sh
                     $<TARGET_FILE:tessary> $<TARGET_FILE:wayland_pointer> ${PROJECT_SOURCE_DIR}
                     ${size} ${scale})
    set_tests_properties(e2e.wayland_${tool}_scale${scale} PROPERTIES
                         LABELS e2e TIMEOUT 120 SKIP_RETURN_CODE 77
                         RESOURCE_LOCK portal_screenshot)
  endforeach()
endforeach()
# Two outputs side by side, the still picture over both.
add_test(NAME e2e.wayland_picker_two_outputs
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/picker_wayland_e2e.sh
                 $<TARGET_FILE:tessary> $<TARGET_FILE:wayland_pointer> ${PROJECT_SOURCE_DIR}
                 1280x1024 1 640x480)
set_tests_properties(e2e.wayland_picker_two_outputs PROPERTIES
                     LABELS e2e TIMEOUT 120 SKIP_RETURN_CODE 77 RESOURCE_LOCK portal_screenshot)
