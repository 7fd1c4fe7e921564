# The UDS-1992 reader on arbitrary bytes, seeded with files of the project's own writer.
yq_add_fuzz(UDSFileFuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UDSFileFuzz.cpp
  LIBS yq::signal platform::base
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/UDSFileSeeds.cpp)
