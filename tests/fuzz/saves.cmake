# Saved games: arbitrary bytes checked by the saved-game reader (the map file answered by a
# stand-in board size), and arbitrary bytes loaded into a record table. The seed corpus is a
# file assembled by the game's own writers with the damaged copies the fixture library makes.
pelmutto_add_fuzz_target(fuzz_save_file ${CMAKE_CURRENT_SOURCE_DIR}/save_file_fuzz.cpp pelmutto_players)
pelmutto_add_fuzz_target(fuzz_record_table ${CMAKE_CURRENT_SOURCE_DIR}/record_table_fuzz.cpp pelmutto_board)
add_executable(save_corpus ${CMAKE_CURRENT_SOURCE_DIR}/save_corpus.cpp)
target_link_libraries(save_corpus PRIVATE pelmutto_tools pelmutto_board)
add_test(NAME fuzz_save_file_corpus
  COMMAND sh -c "rm -rf save-corpus && mkdir save-corpus && '$<TARGET_FILE:save_corpus>' save-corpus && '$<TARGET_FILE:fuzz_save_file>' save-corpus/*.sav > /dev/null 2>&1 && '$<TARGET_FILE:fuzz_record_table>' save-corpus/*.tab > /dev/null 2>&1"
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
