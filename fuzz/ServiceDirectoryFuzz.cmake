# The services file of the configuration folders.
yq_add_fuzz(ServiceDirectoryFuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ServiceDirectoryFuzz.cpp
  LIBS platform::db
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/ServiceDirectoryFuzzSeeds.cpp)
