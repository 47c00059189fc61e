# The registry record: arbitrary bytes stored as the record, loaded, and a saved controller
# layout in it assigned. The seed corpus is written by the game's own writer at test time.
pelmutto_add_fuzz_target(fuzz_registry ${CMAKE_CURRENT_SOURCE_DIR}/registry_fuzz.cpp pelmutto_game)
add_executable(registry_corpus ${CMAKE_CURRENT_SOURCE_DIR}/registry_corpus.cpp)
target_link_libraries(registry_corpus PRIVATE pelmutto_game)
add_test(NAME fuzz_registry_corpus
  COMMAND sh -c "rm -rf registry-corpus && mkdir registry-corpus && '$<TARGET_FILE:registry_corpus>' registry-corpus && '$<TARGET_FILE:fuzz_registry>' registry-corpus/*.reg > /dev/null 2>&1"
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(fuzz_registry_corpus PROPERTIES ENVIRONMENT "PELMUTTO_VIDEO=headless;PELMUTTO_AUDIO=headless")
