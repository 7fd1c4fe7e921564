# Loading a vehicle test of 200 channels from files through the file data agent, as a ratio to reading the same bytes.
yq_add_bench(FileAgentBench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FileAgentBench.cpp
  LIBS tools::samplearchive yq::agents yq::signal platform::base)
