# Fuzz targets of the picture readers: image-bank entries, PCX and BMP. Their seed corpus is
# written by the data builder's picture-samples command when the replay test runs; kept/ holds
# the finds, replayed with it.
foreach(reader image_entry pcx bmp)
  pelmutto_add_fuzz_target(fuzz_${reader} ${CMAKE_CURRENT_SOURCE_DIR}/${reader}_fuzz.cpp
    pelmutto_engine)
endforeach()

set(picture_seeds ${CMAKE_BINARY_DIR}/fuzz-seeds/pictures)
add_test(NAME fuzz_pictures_replay
  COMMAND sh -c "'$<TARGET_FILE:pelmutto-data>' picture-samples '${picture_seeds}' && \
'$<TARGET_FILE:fuzz_image_entry>' '${picture_seeds}'/*.img '${picture_seeds}'/*.pcx \
'${CMAKE_CURRENT_SOURCE_DIR}'/kept/image-entry-*.img && \
'$<TARGET_FILE:fuzz_pcx>' '${picture_seeds}'/*.pcx '${picture_seeds}'/*.img && \
'$<TARGET_FILE:fuzz_bmp>' '${picture_seeds}'/*.bmp '${picture_seeds}'/*.pcx")
