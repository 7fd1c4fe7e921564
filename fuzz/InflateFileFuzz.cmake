# Vostrane's inflation of a file: any bytes either inflate exactly or leave no output file.
find_package(ZLIB REQUIRED)
yq_add_fuzz(InflateFileFuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/InflateFileFuzz.cpp
  LIBS vostrane::inflate ZLIB::ZLIB
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/InflateFileFuzzSeeds.cpp)
