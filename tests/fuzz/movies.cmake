# The AVI reader with the video decoders, and the animation-entry loader with the sequence that
# steps over it. The seed corpus is written by the data builder's writers at test time.
pelmutto_add_fuzz_target(fuzz_avi ${CMAKE_CURRENT_SOURCE_DIR}/avi_fuzz.cpp pelmutto_platform)
pelmutto_add_fuzz_target(fuzz_anim_entry ${CMAKE_CURRENT_SOURCE_DIR}/anim_entry_fuzz.cpp
  pelmutto_engine)
add_executable(movies_corpus ${CMAKE_CURRENT_SOURCE_DIR}/movies_corpus.cpp)
target_link_libraries(movies_corpus PRIVATE pelmutto_tools)
add_test(NAME fuzz_movies_corpus
  COMMAND sh -c "rm -rf movies-corpus && mkdir movies-corpus && \
'$<TARGET_FILE:movies_corpus>' movies-corpus && \
'$<TARGET_FILE:fuzz_avi>' movies-corpus/*.avi movies-corpus/*.anim && \
'$<TARGET_FILE:fuzz_anim_entry>' movies-corpus/*.anim movies-corpus/*.avi > /dev/null"
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(fuzz_movies_corpus PROPERTIES ENVIRONMENT "PELMUTTO_VIDEO=headless;PELMUTTO_AUDIO=headless")
