# The TCA UDS 2018 reader on arbitrary bytes (multi-channel seeds).
yq_add_fuzz(TcaUDSTestFuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TcaUDSTestFuzz.cpp
  LIBS yq::tca platform::base
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/TcaUDSFuzzSeeds.cpp)
