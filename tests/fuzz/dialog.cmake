# The dialog layer's fuzz target, replayed on a few seeds of keys, characters and clicks.
pelmutto_add_fuzz_target(fuzz_dialog ${CMAKE_CURRENT_SOURCE_DIR}/dialog_fuzz.cpp pelmutto_dialog)
set(dialog_seed_dir ${CMAKE_CURRENT_BINARY_DIR}/dialog-seeds)
file(MAKE_DIRECTORY ${dialog_seed_dir})
file(WRITE ${dialog_seed_dir}/seed-1 "AbQ7cR8dS9eT0fU1gV2hW3iX4jY5kZ6lA7mB8nC9")
file(WRITE ${dialog_seed_dir}/seed-2 "Bd@@d@@a11a22a33e99e99f0 f0 f0 d  d  d  ")
file(WRITE ${dialog_seed_dir}/seed-3 "Cz1az2az3az4az5az6az7az8az9az0aKKKKKKKKKK")
add_test(NAME fuzz_dialog_replay
  COMMAND fuzz_dialog ${dialog_seed_dir}/seed-1 ${dialog_seed_dir}/seed-2 ${dialog_seed_dir}/seed-3)
set_tests_properties(fuzz_dialog_replay PROPERTIES ENVIRONMENT "PELMUTTO_VIDEO=headless")
