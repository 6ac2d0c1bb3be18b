# What a desktop needs to list the program and open covers with it, made at build time and
# installed under share/: the desktop entry and the cover file type (the texts the program writes
# under $XDG_DATA_HOME at start), the icon at every size a desktop asks for (from one SVG), the
# AppStream file, and the man page (from the program's own --help texts).
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(HELP2MAN help2man REQUIRED)
set(QUIRELLE_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
# The tools below run built programs; a sanitizer build's leak checker needs its suppressions.
set(quirelle_run_built ${CMAKE_COMMAND} -E env
                       LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan.supp)

add_executable(quirelle_desktopgen ${CMAKE_SOURCE_DIR}/tools/desktopgen/main.cpp)
target_link_libraries(quirelle_desktopgen PRIVATE quirelle_session)
set_target_properties(quirelle_desktopgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                     ${CMAKE_BINARY_DIR}/tools)
set(desktop_entry ${QUIRELLE_DESKTOP_DIR}/quirelle.desktop)
set(mime_type ${QUIRELLE_DESKTOP_DIR}/quirelle.xml)
add_custom_command(
  OUTPUT ${desktop_entry} ${mime_type}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRELLE_DESKTOP_DIR}
  COMMAND ${quirelle_run_built} $<TARGET_FILE:quirelle_desktopgen> ${QUIRELLE_DESKTOP_DIR}
  DEPENDS quirelle_desktopgen
  COMMENT "Writing the desktop entry and the cover file type"
  VERBATIM)

set(icon_svg ${CMAKE_SOURCE_DIR}/desktop/quirelle.svg)
set(QUIRELLE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_pngs)
foreach(size IN LISTS QUIRELLE_ICON_SIZES)
  set(png ${QUIRELLE_DESKTOP_DIR}/icons/${size}x${size}/quirelle.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRELLE_DESKTOP_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
    DEPENDS ${icon_svg}
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  # Cover files show the program's icon in file managers.
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
          RENAME application-x-quirelle-cover.png)
endforeach()

# The main window shows the same icon, compiled in from the sizes window managers ask for.
set(window_icon_pngs)
foreach(size 16 32 48 64 128 256)
  list(APPEND window_icon_pngs ${QUIRELLE_DESKTOP_DIR}/icons/${size}x${size}/quirelle.png)
endforeach()
quirelle_embed(TARGET quirelle_ui SOURCE ${CMAKE_BINARY_DIR}/generated/program_icon_png.cpp
               HEADER ui/program_icon.h ARRAY qe::kProgramIconPng AS bytes
               FILES ${window_icon_pngs} COMMENT "Compiling in the window icon")

# Installed compressed, as man pages are; -n leaves out the time, so the same page packs the same.
find_program(GZIP gzip REQUIRED)
set(man_page ${QUIRELLE_DESKTOP_DIR}/quirelle.1)
add_custom_command(
  OUTPUT ${man_page} ${man_page}.gz
  COMMAND ${quirelle_run_built} ${CMAKE_SOURCE_DIR}/tools/man-page.sh $<TARGET_FILE:quirelle>
          ${CMAKE_SOURCE_DIR}/desktop/quirelle.h2m ${man_page}
  COMMAND ${GZIP} -9nkf ${man_page}
  DEPENDS quirelle ${CMAKE_SOURCE_DIR}/tools/man-page.sh ${CMAKE_SOURCE_DIR}/tools/help-to-roff.awk
          ${CMAKE_SOURCE_DIR}/desktop/quirelle.h2m
  COMMENT "Making the man page from the help texts"
  VERBATIM)

add_custom_target(desktop ALL DEPENDS ${desktop_entry} ${mime_type} ${icon_pngs} ${man_page}.gz)

set(QUIRELLE_METAINFO ${CMAKE_SOURCE_DIR}/desktop/org.quirelle.Quirelle.metainfo.xml)
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${mime_type} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
        RENAME application-x-quirelle-cover.svg)
install(FILES ${QUIRELLE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
