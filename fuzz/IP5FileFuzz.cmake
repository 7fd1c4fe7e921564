# The IP5 intrusion reader on any text, seeded with texts of its own writer.
yq_add_fuzz(IP5FileFuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/IP5FileFuzz.cpp
  LIBS yq::ev5
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/IP5FileFuzzSeeds.cpp)
