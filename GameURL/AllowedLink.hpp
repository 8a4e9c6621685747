#pragma once
// The one rule for what the game may open outside itself.

#include <string_view>

namespace GameURL {

// True only for an http or https address whose host is one of allowedHosts(), written
// plainly: no user name, no port, no spaces, control or non-ASCII characters, no backslash.
bool isAllowedLink(std::string_view url);

}  // namespace GameURL
