# The TCA UDS 2018 reader on arbitrary bytes (multi-channel seeds).
yq_add_fuzz(TcaUDSCurvesFuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TcaUDSCurvesFuzz.cpp
  LIBS yq::tca platform::base
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/TcaUDSFuzzSeeds.cpp)
