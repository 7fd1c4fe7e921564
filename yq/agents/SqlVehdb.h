// SELECT statements of the vehicle test schema VEHDB: records of a test, its tracking row and its media.
#pragma once

#include <string>

// Each statement is built once, during static initialisation, and never changed;
// read them at run time, not from the static initialisers of other files.
// SQL_VEHDB_x reads a released test's production table, SQL_VEHDB_H_x the
// holding twin of a test still held back (no SECURITY column there). TRACK,
// INTRUSION and the media tables have no twin: they are read in both modes.
namespace yq {

extern const std::string SQL_VEHDB_TRACK;

extern const std::string SQL_VEHDB_TEST;
extern const std::string SQL_VEHDB_H_TEST;
extern const std::string SQL_VEHDB_BAR;
extern const std::string SQL_VEHDB_H_BAR;
extern const std::string SQL_VEHDB_VEH;
extern const std::string SQL_VEHDB_H_VEH;
extern const std::string SQL_VEHDB_OCC;
extern const std::string SQL_VEHDB_H_OCC;
extern const std::string SQL_VEHDB_REST;
extern const std::string SQL_VEHDB_H_REST;
extern const std::string SQL_VEHDB_INST;
extern const std::string SQL_VEHDB_H_INST;
extern const std::string SQL_VEHDB_INTRUSION;

// All items of a test (binds the test number), or one item (the test number, then the item number).
extern const std::string SQL_VEHDB_PHOTOS;
extern const std::string SQL_VEHDB_PHOTO;
extern const std::string SQL_VEHDB_REPORTS;
extern const std::string SQL_VEHDB_REPORT;
extern const std::string SQL_VEHDB_VIDEOS;
extern const std::string SQL_VEHDB_VIDEO;

} // namespace yq
