# The downloaded test lists of the three databases, as their list readers parse them.
yq_add_fuzz(TestListFuzz
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/TestListFuzz.cpp
  LIBS yq::model
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/TestListFuzzSeeds.cpp)
