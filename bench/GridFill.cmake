# Filling a grid of 10,000 rows and 15 columns with redraw off and painting its first screen.
yq_add_bench(GridFillBench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GridFillBench.cpp
  LIBS platform::grid platform::ui)
