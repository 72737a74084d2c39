# Writes the translation template: every text the sources mark (Tr, TrN, TrLater), then the desktop entry's
# and the AppStream metainfo's. Run as: cmake -DSOURCE=<repo> -DXGETTEXT=xgettext -DOUT=<file> -P template.cmake
file(GLOB_RECURSE sources RELATIVE "${SOURCE}" "${SOURCE}/app/*.cpp" "${SOURCE}/board/*.cpp" "${SOURCE}/data/*.cpp"
     "${SOURCE}/engine/*.cpp" "${SOURCE}/ingame/*.cpp" "${SOURCE}/menus/*.cpp" "${SOURCE}/services/*.cpp")
list(SORT sources)
set(common --package-name=stickfix --msgid-bugs-address=https://stickfix.io --sort-by-file --no-wrap --add-location=file -o "${OUT}")
execute_process(COMMAND "${XGETTEXT}" ${common} --language=C++ --from-code=UTF-8 --keyword=Tr --keyword=TrN:1,2
                        --keyword=TrLater --add-comments=TRANSLATORS: ${sources}
                WORKING_DIRECTORY "${SOURCE}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${XGETTEXT}" ${common} --join-existing --language=Desktop packaging/io.stickfix.game.desktop
                WORKING_DIRECTORY "${SOURCE}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${XGETTEXT}" ${common} --join-existing packaging/io.stickfix.game.metainfo.xml
                WORKING_DIRECTORY "${SOURCE}" COMMAND_ERROR_IS_FATAL ANY)
# A template that only differs by its date is the same template.
file(READ "${OUT}" text)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\\\\n\"\n" "" text "${text}")
string(REPLACE "CHARSET" "UTF-8" text "${text}")
file(WRITE "${OUT}" "${text}")
