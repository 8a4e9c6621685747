#include "GameURL/AllowedLink.hpp"

#include <algorithm>

#include "GameURL/GameURL.hpp"

namespace GameURL {

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lower(x) == lower(y); });
}

// Anything a browser or a shell might read differently from how it reads here.
bool hasUnsafeCharacter(std::string_view url) {
  return std::any_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u >= 0x7f || c == '\\';
  });
}

}  // namespace

bool isAllowedLink(std::string_view url) {
  if (url.empty() || hasUnsafeCharacter(url)) return false;
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  const auto scheme = url.substr(0, schemeEnd);
  if (!equalsIgnoringCase(scheme, "http") && !equalsIgnoringCase(scheme, "https")) return false;
  const auto rest = url.substr(schemeEnd + 3);
  // The host must be the whole authority, so "allowed.host@elsewhere" and ports never pass.
  const auto host = rest.substr(0, rest.find_first_of("/?#"));
  const auto hosts = allowedHosts();
  return std::any_of(hosts.begin(), hosts.end(),
                     [&](std::string_view allowed) { return equalsIgnoringCase(host, allowed); });
}

}  // namespace GameURL
