# Reading and writing a vehicle test with 1,000 channels as EV5 and EV5 Extension texts and files.
yq_add_bench(EV5Bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EV5Bench.cpp
  LIBS yq::ev5 platform::base)
