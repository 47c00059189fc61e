# The font readers' fuzz target, and its seed corpus written by the data builder and replayed.
pelmutto_add_fuzz_target(fuzz_fonts ${CMAKE_CURRENT_SOURCE_DIR}/fonts_fuzz.cpp pelmutto_engine)
set(font_seed_dir ${CMAKE_BINARY_DIR}/fuzz-seeds/fonts)
add_test(NAME fuzz_fonts_seeds COMMAND pelmutto-data font-seeds ${font_seed_dir})
set_tests_properties(fuzz_fonts_seeds PROPERTIES FIXTURES_SETUP font_seeds)
set(font_seeds)
foreach(i RANGE 1 5)
  list(APPEND font_seeds ${font_seed_dir}/seed-${i})
endforeach()
add_test(NAME fuzz_fonts_replay COMMAND fuzz_fonts ${font_seeds})
set_tests_properties(fuzz_fonts_replay PROPERTIES FIXTURES_REQUIRED font_seeds
  ENVIRONMENT "PELMUTTO_VIDEO=headless")
