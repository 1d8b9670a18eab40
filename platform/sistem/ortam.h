#pragma once
// The process environment.

#include <optional>
#include <string>

namespace platform {

// The value of an environment variable; empty optional when it is not set.
std::optional<std::string> ortam_degiskeni(const char* ad);

}  // namespace platform
