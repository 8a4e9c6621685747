/*
 * Pins down which addresses isAllowedLink accepts, with a table of urls and their expected
 * verdicts and a separate case for a NUL byte. The refused rows cover missing or foreign schemes,
 * hosts that merely resemble an allowed one, user names, ports and stray characters.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "GameURL/AllowedLink.hpp"

TEST(AllowedLink, OnlyPlainWebAddressesOfAllowedHosts) {
  struct Case {
    std::string_view url;
    bool allowed;
  };
  // Hosts have to match whole: the parent domain, a longer name ending in an allowed host and a
  // trailing dot are all refused.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.tollyclinic.petsalon", true},
      {"http://www.tollyplay.example/", true},
      {"https://www.tollykids.example", true},
      {"HTTPS://Play.Google.COM/store", true},  // scheme and host are case-blind
      {"https://www.facebook.com#top", true},
      {"", false},
      {"https://", false},
      {"play.google.com/store", false},  // no scheme
      {"ftp://play.google.com/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://play.google.com/", false},
      {"https://evil.example/", false},
      {"https://play.google.com.evil.example/", false},
      {"https://evilplay.google.com/", false},
      {"https://google.com/", false},
      {"https://play.google.com./", false},
      {"https://play.google.com@evil.example/", false},  // user name trick
      {"https://user@play.google.com/", false},
      {"https://play.google.com:8080/", false},
      {"https://play.google.com\\@evil.example/", false},
      {"https://play.google.com/ x", false},
      {"https://play.google.com/\nx", false},
      {"https://play.google.com/\tx", false},
      {"https://pl\xc3\xa1y.google.com/", false},  // look-alike letters
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameURL::isAllowedLink(c.url), c.allowed) << '"' << c.url << '"';
}

TEST(AllowedLink, NulInsideIsRefused) {
  using namespace std::string_view_literals;
  // The sv suffix counts the whole literal, so the NUL and the text after it reach the check. A
  // view made from a plain char pointer would end before them.
  EXPECT_FALSE(GameURL::isAllowedLink("https://play.google.com/\0evil"sv));
}
