# Loading a test with 200 channels (records, and with the channels) and the list of 10,000 tests through the database agent.
if(TARGET platform::db_testing)
  yq_add_bench(DatabaseLoadBench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DatabaseLoadBench.cpp
    LIBS yq::agents tools::sampledb tools::samplearchive platform::db_testing)
endif()
