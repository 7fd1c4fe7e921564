// SELECT statements of the biomechanics test schema BIODB: records of a test, its tracking row and its media.
#pragma once

#include <string>

// Each statement is built once, during static initialisation, and never changed;
// read them at run time, not from the static initialisers of other files.
// SQL_BIODB_x reads a released test's production table, SQL_BIODB_H_x the
// holding twin of a test still held back (no SECURITY column there). TRACK and
// the media tables have no twin: they are read in both modes.
namespace yq {

extern const std::string SQL_BIODB_TRACK;

// One row per test.
extern const std::string SQL_BIODB_TEST;
extern const std::string SQL_BIODB_H_TEST;
extern const std::string SQL_BIODB_ANTH;
extern const std::string SQL_BIODB_H_ANTH;
extern const std::string SQL_BIODB_BOCC;
extern const std::string SQL_BIODB_H_BOCC;
extern const std::string SQL_BIODB_DOCC;
extern const std::string SQL_BIODB_H_DOCC;

// All rows of a test, in the order of their ORDER BY clause.
extern const std::string SQL_BIODB_CHBD;
extern const std::string SQL_BIODB_H_CHBD;
extern const std::string SQL_BIODB_GAGE;
extern const std::string SQL_BIODB_H_GAGE;
extern const std::string SQL_BIODB_INST;
extern const std::string SQL_BIODB_H_INST;
extern const std::string SQL_BIODB_OCCI;
extern const std::string SQL_BIODB_H_OCCI;
extern const std::string SQL_BIODB_REST;
extern const std::string SQL_BIODB_H_REST;
extern const std::string SQL_BIODB_RIB;
extern const std::string SQL_BIODB_H_RIB;

// All items of a test (binds the test number), or one item (the test number, then the item number).
extern const std::string SQL_BIODB_PHOTOS;
extern const std::string SQL_BIODB_PHOTO;
extern const std::string SQL_BIODB_REPORTS;
extern const std::string SQL_BIODB_REPORT;
extern const std::string SQL_BIODB_VIDEOS;
extern const std::string SQL_BIODB_VIDEO;

} // namespace yq
