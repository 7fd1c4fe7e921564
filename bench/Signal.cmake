# SAE J211 and FIR100 filtering, resampling, resultants, integration and differentiation of a 1,000,000-sample channel, beside a plain copy.
yq_add_bench(SignalBench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SignalBench.cpp
  LIBS yq::signal)
