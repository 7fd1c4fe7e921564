// SELECT statements of the component test schema COMDB: records of a test, its tracking row and its media.
#pragma once

#include <string>

// Each statement is built once, during static initialisation, and never changed;
// read them at run time, not from the static initialisers of other files.
// SQL_COMDB_x reads a released test's production table, SQL_COMDB_H_x the
// holding twin of a test still held back. No COMDB statement selects SECURITY.
// TRACK and the media tables have no twin: they are read in both modes.
namespace yq {

extern const std::string SQL_COMDB_TRACK;

// One row per test.
extern const std::string SQL_COMDB_TEST;
extern const std::string SQL_COMDB_H_TEST;

// All rows of a test, in the order of their ORDER BY clause.
extern const std::string SQL_COMDB_VEH;
extern const std::string SQL_COMDB_H_VEH;
extern const std::string SQL_COMDB_COMP;
extern const std::string SQL_COMDB_H_COMP;
extern const std::string SQL_COMDB_CONF;
extern const std::string SQL_COMDB_H_CONF;
extern const std::string SQL_COMDB_INST;
extern const std::string SQL_COMDB_H_INST;

// All items of a test (binds the test number), or one item (the test number, then the item number).
extern const std::string SQL_COMDB_PHOTOS;
extern const std::string SQL_COMDB_PHOTO;
extern const std::string SQL_COMDB_REPORTS;
extern const std::string SQL_COMDB_REPORT;
extern const std::string SQL_COMDB_VIDEOS;
extern const std::string SQL_COMDB_VIDEO;

} // namespace yq
