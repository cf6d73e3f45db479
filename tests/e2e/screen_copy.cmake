# The screen copy window in real use, at scale factors 1 and 2 (included by CMakeLists.txt
# beside this file, after the x11_probe target).
foreach(scale 1 2)
  add_test(NAME e2e.screen_copy_scale${scale}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/screen_copy_e2e.sh
                   $<TARGET_FILE:tessary> $<TARGET_FILE:x11_probe> ${PROJECT_SOURCE_DIR} ${scale})
  set_tests_properties(e2e.screen_copy_scale${scale} PROPERTIES LABELS e2e TIMEOUT 90)
endforeach()
# A wide screen whose own scale factor is 2.
add_test(NAME e2e.screen_copy_wide_screen_scale2
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/screen_copy_e2e.sh
                 $<TARGET_FILE:tessary> $<TARGET_FILE:x11_probe> ${PROJECT_SOURCE_DIR} 2 3840x1200)
set_tests_properties(e2e.screen_copy_wide_screen_scale2 PROPERTIES LABELS e2e TIMEOUT 90)
