# Reading the samples of a crash-avoidance test of 64 channels from its multi-channel TCA UDS 2018 file, against reading its bytes.
yq_add_bench(TcaUDSBench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TcaUDSBench.cpp
  LIBS yq::tca platform::base)
