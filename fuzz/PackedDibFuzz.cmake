# Packed pictures as drawing code receives them, seeded with pictures of every depth and damaged headers.
yq_add_fuzz(PackedDibFuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PackedDibFuzz.cpp
  LIBS platform::base
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/PackedDibFuzzSeeds.cpp)
