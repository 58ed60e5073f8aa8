// The library whose symbols level 3's object clip and puzzle classes are bound to.
#pragma once

namespace levels::l3 {

inline constexpr const char* kLib = "level3";

}  // namespace levels::l3
