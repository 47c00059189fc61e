# Saved events: arbitrary bytes read as a held event's record and, when accepted, loaded into a
# fresh event of the kind and saved again. The seed corpus is written by the events' own writer
# at test time.
pelmutto_add_fuzz_target(fuzz_event_record ${CMAKE_CURRENT_SOURCE_DIR}/event_record_fuzz.cpp pelmutto_rules)
add_executable(event_record_corpus ${CMAKE_CURRENT_SOURCE_DIR}/event_record_corpus.cpp)
target_link_libraries(event_record_corpus PRIVATE pelmutto_rules)
add_test(NAME fuzz_event_record_corpus
  COMMAND sh -c "rm -rf event-corpus && mkdir event-corpus && '$<TARGET_FILE:event_record_corpus>' event-corpus && '$<TARGET_FILE:fuzz_event_record>' event-corpus/*.evt > /dev/null 2>&1"
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(fuzz_event_record_corpus PROPERTIES ENVIRONMENT "PELMUTTO_VIDEO=headless;PELMUTTO_AUDIO=headless")
