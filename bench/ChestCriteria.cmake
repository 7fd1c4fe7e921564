# The chest 3 ms clip, cumulative clip and viscous criterion of 100,000-sample channels beside a copy.
yq_add_bench(ChestCriteriaBench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ChestCriteriaBench.cpp
  LIBS criteria::compute yq::signal)
