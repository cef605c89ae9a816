# Floors look down, as a ladder: platform, geometry, model, output, construction, calc,
# drawings, report, diagnosis, input, app, results; roof and overview beside app; programs on
# top. A file includes only headers of its own floor and of the floors below it. Where a
# lower floor must reach a higher one, the higher one registers a hook at start. The folders
# that work the building out, construction and calc, write no page and draw no figure: they
# include none of the output headers that write report lines, draw or print; the tables and
# figures of their results are written in report and drawings. Their warnings still reach the
# calculation's log.
#
# Run as a test: cmake -DVK_SOURCE_DIR=<source root> -P check_floors.cmake
# Fails listing every include that points up, with its file and line.
cmake_minimum_required(VERSION 3.25)

if(NOT VK_SOURCE_DIR)
  message(FATAL_ERROR "check_floors.cmake needs -DVK_SOURCE_DIR=<source root>")
endif()

# The floors from the ground up; folders joined by "+" share a floor.
set(floors platform geometry model output construction calc drawings report diagnosis input
    app+roof+overview results programs)

# The folders that only work the building out, and the output headers they may not include.
set(working_out_folders construction calc)
set(writing_headers output/report_line_writer.h output/draw_primitives.h output/figure_page.h
    output/paged_printing.h output/text_targets.h output/page_header.h output/report_frame.h)

# The floor number of a folder; empty for a folder that is not on the ladder.
function(vk_floor_of folder result)
  set(number 0)
  set(found "")
  foreach(floor IN LISTS floors)
    string(REPLACE "+" ";" folders "${floor}")
    if(folder IN_LIST folders)
      set(found ${number})
    endif()
    math(EXPR number "${number} + 1")
  endforeach()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

# The line number of the first line of the file that starts with the text.
function(vk_line_of source text result)
  file(READ ${source} content)
  string(FIND "${content}" "${text}" position)
  string(SUBSTRING "${content}" 0 ${position} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR line "${count} + 1")
  set(${result} ${line} PARENT_SCOPE)
endfunction()

set(problems)
string(REPLACE "+" ";" folders "${floors}")
foreach(folder IN LISTS folders)
  vk_floor_of(${folder} own_floor)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false
    ${VK_SOURCE_DIR}/${folder}/*.h ${VK_SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH shown ${VK_SOURCE_DIR} ${source})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
      string(REGEX REPLACE "/.*$" "" top "${header}")
      if(folder IN_LIST working_out_folders AND header IN_LIST writing_headers)
        vk_line_of(${source} "${line}" number)
        list(APPEND problems
          "${shown}:${number}: includes \"${header}\": ${folder}/ works the building out, its pages are written in report/ and its figures in drawings/")
        continue()
      endif()
      vk_floor_of(${top} top_floor)
      if(top_floor STREQUAL "" OR top_floor LESS_EQUAL own_floor)
        continue()
      endif()
      vk_line_of(${source} "${line}" number)
      list(APPEND problems
        "${shown}:${number}: includes \"${header}\": ${top}/ lies above ${folder}/, whose files reach it through a hook it registers at start")
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  list(JOIN problems "\n  " listed)
  message(FATAL_ERROR "${count} include(s) pointing up the floors or writing from the working-out:\n  ${listed}")
endif()
message(STATUS "Floors look down: no include points up, and the working-out writes nothing")
