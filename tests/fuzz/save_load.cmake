# The whole load of a saved game: arbitrary bytes loaded as slot 0 over the sample data set and,
# when they load, saved again and played to the next round end, whose saves must pass the check. The seed corpus is the saved-game
# corpus (a small game by the game's own writers and its damaged copies; save_corpus adds real
# saves named after its folder, such as the soak's ring files, for a longer run); kept/ holds the
# finds, replayed with it.
pelmutto_add_fuzz_target(fuzz_save_load ${CMAKE_CURRENT_SOURCE_DIR}/save_load_fuzz.cpp pelmutto_app)
target_compile_definitions(fuzz_save_load PRIVATE PELMUTTO_BUILD_DIR="${CMAKE_BINARY_DIR}")
# It starts over the sample data set, so building it builds the set.
add_dependencies(fuzz_save_load pelmutto_sample_data)
add_test(NAME fuzz_save_load_corpus
  COMMAND sh -c "rm -rf save-load-corpus && mkdir save-load-corpus && '$<TARGET_FILE:save_corpus>' save-load-corpus && '$<TARGET_FILE:fuzz_save_load>' save-load-corpus/*.sav '${CMAKE_CURRENT_SOURCE_DIR}'/kept/save-load-*.sav > /dev/null 2>&1"
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(fuzz_save_load_corpus PROPERTIES ENVIRONMENT "PELMUTTO_VIDEO=headless;PELMUTTO_AUDIO=headless")
target_sources(fuzz_save_load PRIVATE $<TARGET_OBJECTS:pelmutto_front_end_stage>)
