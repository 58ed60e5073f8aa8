# Play scripts of the game shell. The scripts that host a placeholder room run on the shell's
# art alone, so that the levels' own rooms never stand in their way.
set(_shell_art ${CMAKE_CURRENT_BINARY_DIR}/shell-art)
configure_file(${ESCAPE_ART_DIR}/shell.json ${_shell_art}/shell.json COPYONLY)
foreach(p shell_title shell_select shell_exit shell_mute)
  escape_play(${p})
endforeach()
foreach(p shell_placeholder shell_leave)
  escape_play(${p} --art-dir ${_shell_art})
endforeach()

# The download road against scripts/serve-levels on a free loopback port.
set(_serve ${CMAKE_SOURCE_DIR}/tests/shell/run_with_server.sh $<TARGET_FILE:escape>
    ${CMAKE_SOURCE_DIR}/scripts/serve-levels ${ESCAPE_ART_DIR}/packages)
add_test(NAME play_shell_download COMMAND ${_serve} ${CMAKE_CURRENT_SOURCE_DIR}/shell_download.play)
add_test(NAME play_shell_download_altered
  COMMAND ${_serve} ${CMAKE_CURRENT_SOURCE_DIR}/shell_download_altered.play
    --alter game/${ESCAPE_LEVEL_FOLDER}/level15${ESCAPE_PACKAGE_EXT})
set_tests_properties(play_shell_download play_shell_download_altered PROPERTIES TIMEOUT 120)
