/*
 * Walks the text once with a cursor, checking the JSON grammar as it goes. The outermost object is
 * taken apart member by member: its keys are decoded, its values copied as text. Values recurse
 * through value() and container(), which pass the depth down. A failure returns false up the whole
 * chain, and the first reason recorded is the one handed to the caller.
 */
#include "json_members.hpp"

#include <nlohmann/json.hpp>

namespace rt::store {
namespace {

constexpr const char* NOT_JSON = "not JSON";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Checks the JSON grammar while copying the text without the spaces between tokens.
class Scanner {
 public:
  Scanner(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

  // A scalar counts as a level too. With a limit of 2, {"a":1} passes because the 1 is at depth 2,
  // but {"a":[1]} fails because its 1 is at depth 3.
  bool value(std::string& out, int depth) {
    if (depth > maxDepth_)
      return fail("nested deeper than " + std::to_string(maxDepth_) + " levels");
    skipSpace();
    switch (peek()) {
      case '{': return container(out, depth, '}', true);
      case '[': return container(out, depth, ']', false);
      case '"': return string(out);
      case 't': return word("true", out);
      case 'f': return word("false", out);
      case 'n': return word("null", out);
      // Anything else lands here, the end of the text included; number() refuses it for want of a
      // digit.
      default: return number(out);
    }
  }

  // The members of the object at the cursor, and nothing after it.
  std::optional<std::vector<JsonMember>> members() {
    skipSpace();
    // The other value is scanned only to choose the reason: [1] is "not a JSON object", while [1
    // is "not JSON".
    if (peek() != '{') {
      std::string ignored;
      if (value(ignored, 1)) fail(atEnd() ? "not a JSON object" : NOT_JSON);
      return std::nullopt;
    }
    std::vector<JsonMember> found;
    ++at_;
    skipSpace();
    if (peek() == '}') {
      ++at_;
    } else {
      for (;;) {
        JsonMember member;
        // A key must follow each comma, so {"a":1,} is refused. Repeated keys are all kept, in
        // order.
        if (!key(member.key) || !value(member.json, 2)) return std::nullopt;
        found.push_back(std::move(member));
        skipSpace();
        const char c = take();
        if (c == '}') break;
        if (c != ',') {
          fail(NOT_JSON);
          return std::nullopt;
        }
      }
    }
    if (!atEnd()) {
      fail(NOT_JSON);
      return std::nullopt;
    }
    return found;
  }

  const std::string& damage() const { return damage_; }

 private:
  // The end reads as a NUL, which no token accepts, so callers need no bounds check of their own.
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  char take() { return at_ < text_.size() ? text_[at_++] : '\0'; }
  bool atEnd() {
    skipSpace();
    return at_ == text_.size();
  }
  void skipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  // Keeps the first reason, the one nearest the damage, and returns false so that callers can
  // return it directly.
  bool fail(std::string why) {
    if (damage_.empty()) damage_ = std::move(why);
    return false;
  }

  // A member's key, read as text: a key that is no valid text damages the whole object.
  bool key(std::string& out) {
    skipSpace();
    std::string json;
    if (peek() != '"' || !string(json)) return fail(NOT_JSON);
    const auto decoded = nlohmann::json::parse(json, nullptr, false);
    if (!decoded.is_string()) return fail(NOT_JSON);
    out = decoded.get<std::string>();
    skipSpace();
    return take() == ':' || fail(NOT_JSON);
  }

  // Nested keys are copied as written, not decoded. `depth` is the container's own level, so its
  // items are one deeper.
  bool container(std::string& out, int depth, char close, bool withKeys) {
    out += take();
    skipSpace();
    if (peek() == close) {
      out += take();
      return true;
    }
    for (;;) {
      if (withKeys) {
        skipSpace();
        if (peek() != '"' || !string(out)) return fail(NOT_JSON);
        skipSpace();
        if (take() != ':') return fail(NOT_JSON);
        out += ':';
      }
      if (!value(out, depth + 1)) return false;
      skipSpace();
      const char c = take();
      if (c != ',' && c != close) return fail(NOT_JSON);
      out += c;
      if (c == close) return true;
    }
  }

  bool string(std::string& out) {
    out += take();  // the opening quote
    for (;;) {
      if (at_ >= text_.size()) return fail(NOT_JSON);
      const char c = take();
      // Without the cast, bytes from 0x80 up would be negative where char is signed, and be
      // refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return fail(NOT_JSON);
      out += c;
      if (c == '"') return true;
      if (c != '\\') continue;
      // Taking the escaped character here keeps \" from ending the string.
      const char escaped = take();
      out += escaped;
      if (escaped == 'u') {
        for (int n = 0; n < 4; ++n) {
          const char h = take();
          if (!isHex(h)) return fail(NOT_JSON);
          out += h;
        }
      } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
        return fail(NOT_JSON);
      }
    }
  }

  bool number(std::string& out) {
    const std::size_t start = at_;
    auto digits = [this] {
      if (!isDigit(peek())) return false;
      while (isDigit(peek())) ++at_;
      return true;
    };
    if (peek() == '-') ++at_;
    // A leading zero stands alone: in 01 the scan stops after the 0, and the caller then refuses
    // the 1.
    if (peek() == '0')
      ++at_;
    else if (!digits())
      return fail(NOT_JSON);
    if (peek() == '.') {
      ++at_;
      if (!digits()) return fail(NOT_JSON);
    }
    if (peek() == 'e' || peek() == 'E') {
      ++at_;
      if (peek() == '+' || peek() == '-') ++at_;
      if (!digits()) return fail(NOT_JSON);
    }
    out.append(text_.substr(start, at_ - start));
    return true;
  }

  bool word(std::string_view w, std::string& out) {
    if (text_.substr(at_, w.size()) != w) return fail(NOT_JSON);
    at_ += w.size();
    out += w;
    return true;
  }

  // Only a view: the caller's text must outlive the scanner.
  std::string_view text_;
  int maxDepth_;
  std::size_t at_ = 0;
  std::string damage_;
};

}  // namespace

std::optional<std::vector<JsonMember>> splitJsonObject(std::string_view text, int maxDepth,
                                                       std::string& damage) {
  Scanner scanner(text, maxDepth);
  auto found = scanner.members();
  if (!found) damage = scanner.damage().empty() ? NOT_JSON : scanner.damage();
  return found;
}

}  // namespace rt::store
