// The marker files of the data-entry workstations: the working-folder marker and the drive of the UDS archive.
#pragma once

#include <string>

namespace platform {
class CDriveMap;
}

namespace yqres {

inline constexpr const char* kDataEntryMarker = "DataEntrySetting_DoNotDeleteDoNotChange_ZORVA_QWT";
inline constexpr const char* kUdsDriveMarker = "uds\\IamZORVAyqDriverIdentifier";

// Whether a file of that name is in the current working folder (no other is
// searched); false when the working folder cannot be read.
bool IsInWorkingFolder(const std::string& fileName);
// True when the working-folder marker is not there.
bool IsDataEntryMarkerMissing();

// The highest drive letter of the map, from Z down, below whose folder the
// relative path ("\" or "/" separated) exists as a file or folder; '0' when none.
char FindDriveIn(const std::string& relativePath, const platform::CDriveMap& drives);
// The same over the drive map of the application's profile; when no drive
// holds the path, shows DriveSearchMessage once and answers '0'.
char FindDriveHolding(const std::string& relativePath);
// The drive that holds the UDS drive marker.
char FindUdsDrive();

// The twelve lines that tell how to map the UDS share, each ended by LF CR,
// the share's names between the typographic quotes of code page 1252; the
// hosts are the two file servers of the share.
std::string DriveSearchMessage(const std::string& server1, const std::string& server2);

} // namespace yqres
