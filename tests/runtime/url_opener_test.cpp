/*
 * Checks which addresses count as web addresses and that the openers refuse the rest. One table of
 * addresses with their expected verdicts drives the checker, the recording opener and the SDL
 * opener, so a new row is tried on all three, though the SDL opener gets only the rows to be
 * refused.
 */
#include "rt/url_opener.hpp"

#include <gtest/gtest.h>

namespace {

using rt::OpenStatus;

struct Address {
  std::string url;
  bool web;
};

const std::vector<Address>& addresses() {
  // The scheme may be in any case, but a host must follow it. The row with a zero byte gives its
  // length, 20 + 2 = 22, as the string would otherwise end at that byte. The non-ASCII row is
  // split in two literals because the hex escape would swallow the letter c after it. The last row
  // has only plain characters and is refused for its length.
  static const std::vector<Address> table = {
      {"http://example.org", true},
      {"https://example.org/path?q=1&r=two#part", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"hTtP://example.org:8080/a%20b", true},
      {"https://play.example.com/store/apps/details?id=com.example.game", true},
      {"ftp://example.org/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"market://details?id=com.example", false},
      {"", false},
      {"http://", false},
      {"https:///no-host", false},
      {"http:example.org", false},
      {"example.org", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\tx", false},
      {"https://example.org/\nx", false},
      {std::string("https://example.org/\0x", 22), false},
      {"https://example.org/\x7f", false},
      {"https://example.org/\"; rm -rf ~", false},
      {"https://example.org/`id`", false},
      {"https://example.org/<script>", false},
      {"https://exa\\mple.org", false},
      {"https://b\xc3\xbc"
       "cher.example",
       false},
      {"https://example.org/" + std::string(5000, 'a'), false},
  };
  return table;
}

TEST(WebAddressTest, OnlyHttpAndHttpsAddressesOfPlainCharacters) {
  for (const auto& a : addresses())
    EXPECT_EQ(rt::isWebAddress(a.url), a.web) << '"' << a.url << '"';
}

TEST(RecordingUrlOpenerTest, OpensWebAddressesAndRefusesTheRest) {
  rt::RecordingUrlOpener opener;
  // The verdict is also passed as the new-window flag, so the recorded flag of the first row, a
  // web address, must be true.
  for (const auto& a : addresses())
    EXPECT_EQ(opener.open(a.url, a.web), a.web ? OpenStatus::Opened : OpenStatus::Refused) << a.url;
  std::vector<std::string> expected;
  for (const auto& a : addresses())
    if (a.web) expected.push_back(a.url);
  EXPECT_EQ(opener.opened(), expected);
  // Refused calls are recorded as requests too, but not as opened.
  ASSERT_EQ(opener.requests().size(), addresses().size());
  EXPECT_TRUE(opener.requests()[0].newWindow);
}

TEST(RecordingUrlOpenerTest, ANextStatusAppliesToTheNextWebAddressOnly) {
  rt::RecordingUrlOpener opener;
  opener.setNextStatus(OpenStatus::Failed);
  // A refused address does not use up the status that was set, so the next web address still gets
  // it.
  EXPECT_EQ(opener.open("file:///x"), OpenStatus::Refused);
  EXPECT_EQ(opener.open("https://example.org"), OpenStatus::Failed);
  EXPECT_EQ(opener.open("https://example.org"), OpenStatus::Opened);
  // The failed call is not listed as opened.
  EXPECT_EQ(opener.opened().size(), 1u);
  EXPECT_FALSE(opener.requests()[1].newWindow);
}

TEST(SdlUrlOpenerTest, RefusesWhatIsNotAWebAddressWithOneLine) {
  rt::SdlUrlOpener opener;
  for (const auto& a : addresses()) {
    if (a.web) continue;  // never start a browser from a test
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(opener.open(a.url), OpenStatus::Refused) << a.url;
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The line count must hold even for the address that contains a line break, so the message
    // cannot print that one raw.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

}  // namespace
