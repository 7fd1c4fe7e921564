# The point text reader on arbitrary texts, seeded with channels written as point texts.
yq_add_fuzz(PointsFuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PointsFuzz.cpp
  LIBS yq::signal
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/PointsFuzzSeeds.cpp)
