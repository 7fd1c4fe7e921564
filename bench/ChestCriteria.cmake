# The chest 3 ms clip, the cumulative clip and the viscous criterion of 100,000-sample channels, beside a copy of their samples.
yq_add_bench(ChestCriteriaBench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ChestCriteriaBench.cpp
  LIBS criteria::compute yq::signal)
