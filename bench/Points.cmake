# Reading 200 point text files into points, against reading the same bytes plainly.
yq_add_bench(PointsBench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PointsBench.cpp
  LIBS yq::signal platform::base)
