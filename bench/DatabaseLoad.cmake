# Loading a test with 200 channels and the test list of 10,000 tests through the database agent, from SQLite and PostgreSQL.
if(TARGET platform::db_testing)
  yq_add_bench(DatabaseLoadBench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DatabaseLoadBench.cpp
    LIBS yq::agents tools::sampledb platform::db_testing)
endif()
