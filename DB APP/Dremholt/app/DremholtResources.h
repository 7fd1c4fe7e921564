// The resources of the Dremholt program.
#pragma once

namespace dremholt {

// Menu, accelerators, toolbars with their pictures, prompts and the five dialog bars; added once.
void AddDremholtResources();

} // namespace dremholt
