# The component EV5 and EV5 Extension readers on any text, seeded with texts of the project's own writers.
yq_add_fuzz(EV5ComFuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EV5ComFuzz.cpp
  LIBS yq::ev5
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/EV5ComFuzzSeeds.cpp)
