# The game as a web page: the program (trompezula.js and trompezula.wasm) with the page's own
# start-up before it (pre.js: the options in the browser's storage, the game's keys), and beside
# it the page, its script and style, the favicon and the help, all in one folder.
set(TROMPEZULA_PAGE_DIR ${PROJECT_BINARY_DIR}/page CACHE PATH "Where the web page is put together")
set_target_properties(trompezula PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TROMPEZULA_PAGE_DIR})
target_link_options(trompezula PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -lidbfs.js
  # SDL's sound in the browser starts with the page's first key or click, through these helpers.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/sdl_helpers.json
  --pre-js ${CMAKE_CURRENT_LIST_DIR}/pre.js)
set_property(TARGET trompezula APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pre.js)

set(page_files index.html page.js page.css)
foreach(file IN LISTS page_files)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${file} ${TROMPEZULA_PAGE_DIR}/${file} COPYONLY)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/data/ayuda.htm ${TROMPEZULA_PAGE_DIR}/ayuda.htm COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/icons/trompezula-64.png ${TROMPEZULA_PAGE_DIR}/favicon.png COPYONLY)
