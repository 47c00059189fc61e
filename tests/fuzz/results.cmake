# The result file: arbitrary bytes as "result.dat", read as the records scene reads it, and
# every record listed drawn as a printed page, with the sample data's pictures, on a recording
# printer. The seed corpus is written by the game's own writer at test time; kept/ holds the
# finds, replayed with it.
pelmutto_add_fuzz_target(fuzz_result_file ${CMAKE_CURRENT_SOURCE_DIR}/result_file_fuzz.cpp pelmutto_game)
target_compile_definitions(fuzz_result_file PRIVATE PELMUTTO_BUILD_DIR="${CMAKE_BINARY_DIR}")
# It opens the sample data's "bitmaps.dat" at its first input, so building it builds the set.
add_dependencies(fuzz_result_file pelmutto_sample_data)
add_executable(result_file_corpus ${CMAKE_CURRENT_SOURCE_DIR}/result_file_corpus.cpp)
target_link_libraries(result_file_corpus PRIVATE pelmutto_game)
add_test(NAME fuzz_result_file_corpus
  COMMAND sh -c "rm -rf result-corpus && mkdir result-corpus && '$<TARGET_FILE:result_file_corpus>' result-corpus && '$<TARGET_FILE:fuzz_result_file>' result-corpus/*.dat '${CMAKE_CURRENT_SOURCE_DIR}'/kept/result-file-*.dat > /dev/null 2>&1"
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(fuzz_result_file_corpus PROPERTIES ENVIRONMENT "PELMUTTO_VIDEO=headless;PELMUTTO_AUDIO=headless")
