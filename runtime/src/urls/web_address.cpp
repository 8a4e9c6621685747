#include <cctype>
#include <string_view>

#include "rt/url_opener.hpp"

namespace rt {
namespace {

constexpr std::size_t MAX_ADDRESS_LENGTH = 4096;

// Letters, digits and the marks an address may hold as they are; everything else must be %XX.
bool isAddressCharacter(char c) {
  if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
    return true;
  return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool isWebAddress(std::string_view url) {
  if (url.empty() || url.size() > MAX_ADDRESS_LENGTH) return false;
  for (char c : url)
    if (!isAddressCharacter(c)) return false;
  std::string_view rest;
  if (startsWithIgnoringCase(url, "https://"))
    rest = url.substr(8);
  else if (startsWithIgnoringCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  // A host must follow: "http:///x" or "http://?q" address nothing.
  return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

}  // namespace rt
