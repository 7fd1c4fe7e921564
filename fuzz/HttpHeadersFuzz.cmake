# The header block of an HTTP answer (and address texts), as the web session reads them.
yq_add_fuzz(HttpHeadersFuzz
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/HttpHeadersFuzz.cpp
  LIBS platform::net platform::base
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/HttpHeadersFuzzSeeds.cpp)
