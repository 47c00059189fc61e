# RIFF/WAVE images: arbitrary bytes read by the sound player's wave reader and started on a
# headless sound channel. The seed corpus is written by the data builder at test time.
pelmutto_add_fuzz_target(fuzz_wave_image ${CMAKE_CURRENT_SOURCE_DIR}/wave_image_fuzz.cpp pelmutto_engine)
add_executable(wave_image_corpus ${CMAKE_CURRENT_SOURCE_DIR}/wave_image_corpus.cpp)
target_link_libraries(wave_image_corpus PRIVATE pelmutto_tools)
add_test(NAME fuzz_wave_image_corpus
  COMMAND sh -c "rm -rf wave-corpus && mkdir wave-corpus && '$<TARGET_FILE:wave_image_corpus>' wave-corpus && '$<TARGET_FILE:fuzz_wave_image>' wave-corpus/*.wav > /dev/null 2>&1"
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(fuzz_wave_image_corpus PROPERTIES ENVIRONMENT "PELMUTTO_VIDEO=headless;PELMUTTO_AUDIO=headless")
