# The voice file: arbitrary bytes opened as voice banks and every voice played on the headless
# audio. The seed corpus is written by the data builder at test time.
pelmutto_add_fuzz_target(fuzz_voice_banks ${CMAKE_CURRENT_SOURCE_DIR}/voice_banks_fuzz.cpp pelmutto_engine)
add_executable(voice_banks_corpus ${CMAKE_CURRENT_SOURCE_DIR}/voice_banks_corpus.cpp)
target_link_libraries(voice_banks_corpus PRIVATE pelmutto_tools)
add_test(NAME fuzz_voice_banks_corpus
  COMMAND sh -c "rm -rf voice-corpus && mkdir voice-corpus && '$<TARGET_FILE:voice_banks_corpus>' voice-corpus && '$<TARGET_FILE:fuzz_voice_banks>' voice-corpus/*.dat > /dev/null 2>&1"
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(fuzz_voice_banks_corpus PROPERTIES ENVIRONMENT "PELMUTTO_VIDEO=headless;PELMUTTO_AUDIO=headless")
