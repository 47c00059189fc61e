# Packs: arbitrary bytes opened as a pack and read through RESPACK. The seed corpus is written
# by the data builder at test time; crashes are kept as unit tests made with the builder.
pelmutto_add_fuzz_target(fuzz_packs ${CMAKE_CURRENT_SOURCE_DIR}/packs_fuzz.cpp pelmutto_engine)
add_executable(packs_corpus ${CMAKE_CURRENT_SOURCE_DIR}/packs_corpus.cpp)
target_link_libraries(packs_corpus PRIVATE pelmutto_tools)
add_test(NAME fuzz_packs_corpus
  COMMAND sh -c "rm -rf corpus && mkdir corpus && '$<TARGET_FILE:packs_corpus>' corpus && '$<TARGET_FILE:fuzz_packs>' corpus/*.dat > /dev/null"
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
