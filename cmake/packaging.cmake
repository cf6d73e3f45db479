# Tessary as a desktop program: the window icon compiled into the program, the install rules
# that put the program, its menu entry, icons and metadata in the freedesktop places, and the
# Debian package (`make package`, through CPack).
include(GNUInstallDirs)

# The desktop's name for the program: its menu entry, icon and metadata are named by it, and
# the program announces it (the Wayland app id) so that the desktop links its windows to them.
set(TESSARY_APP_ID org.tessary.Tessary)
set(TESSARY_HOMEPAGE https://tessary.org/)
set(TESSARY_CONTACT "The Tessary developers <developers@tessary.org>")

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(icon_sizes 16 24 32 48 64 128 256)

# The window icon is compiled in, so each window shows it wherever the program runs. Task bars
# and window lists draw it at 16 to 64 pixels; larger pictures come from the installed icons,
# and decoding them for every start would cost a tenth of the start-up.
set(window_icon_pngs "")
foreach(size 16 24 32 48 64)
  list(APPEND window_icon_pngs ${packaging_dir}/icons/tessary-${size}.png)
endforeach()
qt_add_resources(tessary_app tessary_icon PREFIX /tessary BASE ${packaging_dir}
                 FILES ${window_icon_pngs})
target_compile_definitions(tessary_app PRIVATE TESSARY_APP_ID="${TESSARY_APP_ID}")

# Install rules run in the order given: the data first and the program last, so an install
# that fails part-way (a folder that cannot be written) leaves no program behind that lacks
# its menu entry or icon.
set(data_dir ${CMAKE_INSTALL_DATADIR})
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tessary)
install(FILES ${packaging_dir}/${TESSARY_APP_ID}.desktop DESTINATION ${data_dir}/applications)
install(FILES ${packaging_dir}/${TESSARY_APP_ID}.metainfo.xml DESTINATION ${data_dir}/metainfo)
install(FILES ${packaging_dir}/icons/tessary.svg
        DESTINATION ${data_dir}/icons/hicolor/scalable/apps RENAME ${TESSARY_APP_ID}.svg)
foreach(size IN LISTS icon_sizes)
  install(FILES ${packaging_dir}/icons/tessary-${size}.png
          DESTINATION ${data_dir}/icons/hicolor/${size}x${size}/apps RENAME ${TESSARY_APP_ID}.png)
endforeach()
install(FILES ${packaging_dir}/copyright DESTINATION ${doc_dir})

# The manual page and the changelog go compressed, as Debian's policy asks: best compression,
# no name or time stamp in the header, so that each build gives the same bytes.
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
  set(gzipped "")
  foreach(name tessary.1 changelog)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}.gz)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
      COMMAND ${GZIP_PROGRAM} -9nc ${packaging_dir}/${name} > ${output}
      DEPENDS ${packaging_dir}/${name} VERBATIM)
    list(APPEND gzipped ${output})
  endforeach()
  add_custom_target(tessary_packaging_docs ALL DEPENDS ${gzipped})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/tessary.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${doc_dir})
endif()

install(TARGETS tessary RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# `make package`: a Debian package whose library dependencies dpkg-shlibdeps works out from
# the program itself. The fonts the windows' faces map to are data it cannot see.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessary)
set(CPACK_PACKAGE_VENDOR "The Tessary developers")
set(CPACK_PACKAGE_CONTACT ${TESSARY_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "toolbox for authors of web pages")
# CPack puts the summary first, as the synopsis; this is the extended description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Small tools gathered behind one main menu: a 24-bit colour mixer, the named
HTML colours, the browser palette, a screen colour picker, a map of the HTML
special characters, icon extraction, button images, screen copies, image
sizes, BMP and JPEG conversion, an image page and an image chopper. Results go
to the clipboard or to files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TESSARY_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2")
# Opening a written page in the browser goes through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
