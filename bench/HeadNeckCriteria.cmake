# HIC 15, HIC 36 and unwindowed HIC of 6,000- and 100,000-sample resultants beside the search over every pair of samples; Nij of 100,000 samples.
yq_add_bench(HeadNeckCriteriaBench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HeadNeckCriteriaBench.cpp
  LIBS criteria::compute yq::signal)
