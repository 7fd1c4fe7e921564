# Redrawing a 1,000,000-point channel at 1600 x 900 offscreen (and a 100 x 100 surface of 60 levels at 640 x 480), beside plain QPainter drawing of the same points and quads.
yq_add_bench(ChartRedrawBench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ChartRedrawBench.cpp
  LIBS platform::chart)
