# Reading and writing a 1,000,000-sample UDS-1992 channel in each number form, as a ratio to plain file I/O.
yq_add_bench(UDSFileBench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UDSFileBench.cpp
  LIBS yq::signal platform::base)
