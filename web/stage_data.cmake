# The game's data as the page ships it: levels, pictures and settings as they are, every sound as OGG
# (a tenth of the size), the compiled translations, the Comfortaa fonts the desktop takes from the system.
# Not the window icon.
file(REMOVE_RECURSE "${STAGE}")
file(COPY "${ASSETS}/Xml" "${ASSETS}/images" "${ASSETS}/settings.json" "${LOCALE}" DESTINATION "${STAGE}")
file(REMOVE "${STAGE}/images/icon.png")
file(MAKE_DIRECTORY "${STAGE}/sounds" "${STAGE}/fonts")
file(GLOB sounds "${ASSETS}/sounds/*.wav")
foreach(sound IN LISTS sounds)
  get_filename_component(name "${sound}" NAME_WE)
  execute_process(COMMAND oggenc -Q -q 3 "${sound}" -o "${STAGE}/sounds/${name}.ogg" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(COPY /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
     DESTINATION "${STAGE}/fonts")
