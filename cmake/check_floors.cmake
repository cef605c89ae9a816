# Floors look down. A file of the four ground floors (in their order: platform, geometry,
# model, output) includes headers of its own floor and the floors below it only; a file of
# the calculation, the construction lists, the drawings or the report writers includes no
# header of a folder that holds windows. Where a lower floor must reach a higher one, the
# higher one registers a hook at start.
#
# Run as a test: cmake -DVK_SOURCE_DIR=<source root> -P check_floors.cmake
# Fails listing every include that breaks a rule.
cmake_minimum_required(VERSION 3.25)

if(NOT VK_SOURCE_DIR)
  message(FATAL_ERROR "check_floors.cmake needs -DVK_SOURCE_DIR=<source root>")
endif()

set(ground_floors platform geometry model output)
set(window_callers calc construction drawings report)
set(window_folders app input results roof overview)

# The source files of a folder, and the top folder of every quoted include in them (the
# include root is the source root, so "model/x.h" is a header of model/).
function(vk_folder_includes folder result)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false
    ${VK_SOURCE_DIR}/${folder}/*.h ${VK_SOURCE_DIR}/${folder}/*.cpp)
  set(found)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
      string(REGEX REPLACE "/.*$" "" top "${header}")
      file(RELATIVE_PATH shown ${VK_SOURCE_DIR} ${source})
      list(APPEND found "${shown}|${top}|${header}")
    endforeach()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

set(problems)

set(floors_below)
foreach(floor IN LISTS ground_floors)
  list(APPEND floors_below ${floor})
  vk_folder_includes(${floor} includes)
  foreach(entry IN LISTS includes)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 source)
    list(GET parts 1 top)
    list(GET parts 2 header)
    if(NOT top IN_LIST floors_below AND IS_DIRECTORY ${VK_SOURCE_DIR}/${top})
      list(APPEND problems "${source} includes \"${header}\": ${floor}/ is a ground floor and ${top}/ lies above it")
    endif()
  endforeach()
endforeach()

foreach(folder IN LISTS window_callers)
  vk_folder_includes(${folder} includes)
  foreach(entry IN LISTS includes)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 source)
    list(GET parts 1 top)
    list(GET parts 2 header)
    if(top IN_LIST window_folders)
      list(APPEND problems "${source} includes \"${header}\": ${folder}/ includes no window folder such as ${top}/, the window registers a hook instead")
    endif()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  list(JOIN problems "\n  " listed)
  message(FATAL_ERROR "${count} include(s) against the floors:\n  ${listed}")
endif()
message(STATUS "Floors look down: no include against the floors")
