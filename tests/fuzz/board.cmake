# The board: arbitrary bytes split into a map pack and its element pack, loaded as a board that
# paints its terrain, runs frames, scrolls and stamps pictures. The seed corpus is written by the
# data builder at test time, with the sample set's maps when the build has made them.
pelmutto_add_fuzz_target(fuzz_board ${CMAKE_CURRENT_SOURCE_DIR}/board_fuzz.cpp pelmutto_board)
add_executable(board_corpus ${CMAKE_CURRENT_SOURCE_DIR}/board_corpus.cpp)
target_link_libraries(board_corpus PRIVATE pelmutto_tools)
add_test(NAME fuzz_board_corpus
  COMMAND sh -c "rm -rf board-corpus && mkdir board-corpus && \
'$<TARGET_FILE:board_corpus>' board-corpus '${CMAKE_BINARY_DIR}/data' && \
'$<TARGET_FILE:fuzz_board>' board-corpus/*.map > /dev/null"
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(fuzz_board_corpus PROPERTIES ENVIRONMENT "PELMUTTO_VIDEO=headless;PELMUTTO_AUDIO=headless")
