# The browser page: one static folder (build/web/site) that any web server can host — the page, the
# program, and its data (the assets, the drawn art's picture sets and the fonts, packed into one file the
# page loads beside it).
set(sarvoli_site "${CMAKE_BINARY_DIR}/site")
set(sarvoli_page_dir "${CMAKE_SOURCE_DIR}/web")
set(sarvoli_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
                  /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)
set_target_properties(sarvoli PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${sarvoli_site}" SUFFIX ".js")
# The fonts, cut to the characters the game can show (web/cut_fonts.py), keep their desktop paths inside
# the page's file system, where the drawing looks for them.
set(cut_fonts_dir "${CMAKE_BINARY_DIR}/cut-fonts")
file(GLOB_RECURSE shown_text_sources CONFIGURE_DEPENDS "${SARVOLI_ASSET_DIR}/*.json" "${CMAKE_SOURCE_DIR}/game/*.cpp"
     "${CMAKE_SOURCE_DIR}/game/*.h" "${CMAKE_SOURCE_DIR}/engine/*.cpp" "${CMAKE_SOURCE_DIR}/engine/*.h"
     "${CMAKE_SOURCE_DIR}/app/*.cpp" "${CMAKE_SOURCE_DIR}/app/*.h")
set(cut_fonts "")
set(font_files "")
foreach(font IN LISTS sarvoli_fonts)
  get_filename_component(font_name "${font}" NAME)
  list(APPEND cut_fonts "${cut_fonts_dir}/${font_name}")
  list(APPEND font_files "--preload-file=${cut_fonts_dir}/${font_name}@${font}")
endforeach()
add_custom_command(
  OUTPUT ${cut_fonts}
  COMMAND /usr/bin/python3 "${sarvoli_page_dir}/cut_fonts.py" "${CMAKE_SOURCE_DIR}" "${cut_fonts_dir}" ${sarvoli_fonts}
  DEPENDS "${sarvoli_page_dir}/cut_fonts.py" ${shown_text_sources}
  COMMENT "Cutting the page's fonts to the characters the game shows"
  VERBATIM)
add_custom_target(sarvoli_cut_fonts DEPENDS ${cut_fonts})
add_dependencies(sarvoli sarvoli_cut_fonts)
target_link_options(
  sarvoli PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_sarvoli_drive -sEXPORTED_RUNTIME_METHODS=ccall
  "--pre-js=${sarvoli_page_dir}/storage.js" "--preload-file=${SARVOLI_ASSET_DIR}@/assets"
  "--preload-file=${CMAKE_CURRENT_BINARY_DIR}/art@/art" ${font_files})
# SDL's sound and its callbacks call these of emscripten's own library, which only its ports bring in.
# Their names start with "$", which reaches the shell as written only through the raw flags.
set_property(TARGET sarvoli APPEND_STRING
             PROPERTY LINK_FLAGS " -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=\\$autoResumeAudioContext,\\$dynCall")
set_property(TARGET sarvoli APPEND PROPERTY LINK_DEPENDS "${sarvoli_page_dir}/storage.js" ${art_pictures} ${cut_fonts})
# The page is written by hand rather than emcc's own.
add_custom_command(TARGET sarvoli POST_BUILD COMMAND "${CMAKE_COMMAND}" -E copy_if_different
                   "${sarvoli_page_dir}/index.html" "${sarvoli_site}/index.html")
