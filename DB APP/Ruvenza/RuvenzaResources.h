// The Ruvenza program's resources: menus, accelerators, toolbar, strings and dialog templates.
#pragma once

namespace ruvenza {

// Registers them with the program's resource table (again is harmless).
void AddRuvenzaResources();

} // namespace ruvenza
