# The committed template holds exactly the texts the sources mark, and each language translates every one.
# Run as: cmake -DSOURCE=<repo> -DWORK=<scratch folder> -DLANGUAGES=de;fr;... -P catalogues_test.cmake
find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGCMP msgcmp REQUIRED)
find_program(MSGFMT msgfmt REQUIRED)
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DXGETTEXT=${XGETTEXT} -DOUT=${WORK}/fresh.pot
                        -P ${SOURCE}/po/template.cmake COMMAND_ERROR_IS_FATAL ANY)
file(READ "${WORK}/fresh.pot" fresh)
file(READ "${SOURCE}/po/stickfix.pot" committed)
if(NOT fresh STREQUAL committed)
  message(FATAL_ERROR "po/stickfix.pot is not what the sources mark: run `cmake --build build --target stickfix-pot`, "
                      "then translate the new texts (diff ${WORK}/fresh.pot po/stickfix.pot)")
endif()
foreach(language IN LISTS LANGUAGES)
  execute_process(COMMAND ${MSGCMP} "${SOURCE}/po/${language}.po" "${SOURCE}/po/stickfix.pot"
                  RESULT_VARIABLE status ERROR_VARIABLE missing)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "po/${language}.po misses texts of the template:\n${missing}")
  endif()
  execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null "${SOURCE}/po/${language}.po"
                  RESULT_VARIABLE status ERROR_VARIABLE statistics)
  if(NOT status EQUAL 0 OR statistics MATCHES "fuzzy|untranslated")
    message(FATAL_ERROR "po/${language}.po: ${statistics}")
  endif()
endforeach()
