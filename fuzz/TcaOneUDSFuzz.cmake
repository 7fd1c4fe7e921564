# The TCA UDS 2018 reader on arbitrary bytes (single-channel seeds).
yq_add_fuzz(TcaOneUDSFuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TcaOneUDSFuzz.cpp
  LIBS yq::tca platform::base
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/TcaUDSFuzzSeeds.cpp)
