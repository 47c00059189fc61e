# The tool record: arbitrary bytes read as a saved tool and, when the reader takes them, loaded
# into a tool of that id and saved again. The seed corpus is written by the tools themselves;
# kept/ holds the finds, replayed with it.
pelmutto_add_fuzz_target(fuzz_tool_record ${CMAKE_CURRENT_SOURCE_DIR}/tool_record_fuzz.cpp pelmutto_rules)
add_executable(tool_record_corpus ${CMAKE_CURRENT_SOURCE_DIR}/tool_record_corpus.cpp)
target_link_libraries(tool_record_corpus PRIVATE pelmutto_rules)
add_test(NAME fuzz_tool_record_corpus
  COMMAND sh -c "rm -rf tool-record-corpus && mkdir tool-record-corpus && '$<TARGET_FILE:tool_record_corpus>' tool-record-corpus && '$<TARGET_FILE:fuzz_tool_record>' tool-record-corpus/*.rec '${CMAKE_CURRENT_SOURCE_DIR}'/kept/tool-record-*.rec > /dev/null 2>&1"
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
