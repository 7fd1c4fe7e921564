// Command ids of Farzenko's document and the commands of its frame that call it.
#pragma once

namespace farzenko {

inline constexpr int ID_UDS_SPECIFICATION_BUTTON = 32772;
inline constexpr int ID_TEST_SPECIFICATION_BUTTON = 32773;
inline constexpr int ID_UDS_SPECIFICATION = 32782;
inline constexpr int ID_TEST_SPECIFICATION = 32783;
inline constexpr int ID_BARRIER_LAYOUT = 32785;
inline constexpr int ID_OPTIONS = 32786;

} // namespace farzenko
