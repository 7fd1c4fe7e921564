// SQLite in the sample-data tools: its files opened by the names given, a relative one from the working folder.
#pragma once

namespace yq::tools {

// From here on, SQLite in this process opens every database and journal file
// by the name it was given: a relative name from the working folder, never
// made a whole path through the names of the folders above it and its links
// (as SQLite's own file layer does). A run that writes its databases in a
// staging folder that it made its working folder (CMadeFiles::Enter) thus
// writes into that folder whatever another user renames above it. Call it
// once, before the first database is opened.
void UseSqliteFileNamesAsGiven();

} // namespace yq::tools
