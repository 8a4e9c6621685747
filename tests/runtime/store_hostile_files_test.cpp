// Saves as a hostile machine leaves them: unreadable, not files at all, endless, huge, nested
// without end, holding numbers no reader can hold, with the names beside them taken. Whatever
// is found, the game starts, and no save that might still hold progress is written over.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "store_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::lineCount;
using testing_support::readFile;
using testing_support::StoreTest;
using testing_support::writeFile;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(StoreTest, ASaveThatCannotBeReadIsKeptAndNeverWrittenOver) {
  if (!fs::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc here";
  // Reading a process's memory from address 0 fails with an I/O error, even for root.
  fs::create_symlink("/proc/self/mem", file());

  std::string said;
  auto object = reopenQuietly(said);
  EXPECT_EQ(lineCount(said), 1) << said;
  EXPECT_TRUE(contains(said, "cannot read")) << said;
  EXPECT_TRUE(object->keys().empty());

  object->set("level", 1);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(object->flush());
  said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(said), 1) << said;
  EXPECT_TRUE(contains(said, "cannot save object \"420\"")) << said;
  EXPECT_EQ(object->getInt("level"), 1);  // still there in memory

  ASSERT_TRUE(fs::is_symlink(file()));
  EXPECT_EQ(fs::read_symlink(file()), "/proc/self/mem");
  EXPECT_EQ(folder_.list(), (std::vector<std::string>{"420.json"}))
      << "nothing set aside, nothing left over";
}

struct NotASave {
  const char* what;
  std::function<void(const fs::path&)> make;
};

// Only a regular file of a save's size is read; anything else is set aside whole (a link as
// the link), and the game saves afresh.
TEST_F(StoreTest, WhatIsNoSaveFileIsSetAsideWithoutReadingIt) {
  const NotASave cases[] = {
      {"a link to an endless device",
       [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
      {"a link to an endless random device",
       [](const fs::path& f) { fs::create_symlink("/dev/urandom", f); }},
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }},
      {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
      {"a huge file",
       [](const fs::path& f) {
         writeFile(f, R"({"values": {}})");
         fs::resize_file(f, std::uintmax_t(8) << 30);  // sparse: takes no room on the disk
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_.path());
    fs::create_directory(folder_.path());
    c.make(file());
    const auto kind = fs::symlink_status(file()).type();

    std::string said;
    auto object = reopenQuietly(said);
    EXPECT_EQ(lineCount(said), 1) << said;
    EXPECT_TRUE(contains(said, "damaged")) << said;
    EXPECT_TRUE(object->keys().empty());
    EXPECT_EQ(fs::symlink_status(folder_ / "420.json.corrupt").type(), kind);

    object->set("level", 2);
    EXPECT_TRUE(object->flush());
    EXPECT_EQ(reopen()->getInt("level"), 2);
  }
}

struct TakenNames {
  const char* what;
  std::function<void(const fs::path& folder)> take;
};

TEST_F(StoreTest, ADamagedSaveIsSetAsideWhateverNamesAreTaken) {
  const TakenNames cases[] = {
      {"a dangling link on the first name",
       [](const fs::path& folder) { fs::create_symlink("nowhere", folder / "420.json.corrupt"); }},
      {"a thousand earlier copies",
       [](const fs::path& folder) {
         writeFile(folder / "420.json.corrupt", "copy 0");
         for (int n = 1; n < 1000; ++n)
           writeFile(folder / ("420.json.corrupt." + std::to_string(n)),
                     "copy " + std::to_string(n));
       }},
      {"a gap among earlier copies",
       [](const fs::path& folder) {
         writeFile(folder / "420.json.corrupt", "copy 0");
         writeFile(folder / "420.json.corrupt.7", "copy 7");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_.path());
    fs::create_directory(folder_.path());
    c.take(folder_.path());
    const auto before = folder_.list();
    writeFile(file(), "the damaged save");

    std::string said;
    auto object = reopenQuietly(said);
    EXPECT_EQ(lineCount(said), 1) << said;
    EXPECT_FALSE(fs::exists(fs::symlink_status(file())));

    // Exactly one new name, holding the damaged save; every earlier copy as it was.
    auto after = folder_.list();
    std::vector<std::string> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE(contains(said, added[0])) << said;
    EXPECT_EQ(readFile(folder_ / added[0]), "the damaged save");
    for (const auto& name : before) {
      if (fs::is_symlink(folder_ / name))
        EXPECT_EQ(fs::read_symlink(folder_ / name), "nowhere");
      else
        EXPECT_EQ(readFile(folder_ / name),
                  "copy " + (name == "420.json.corrupt" ? "0" : name.substr(name.rfind('.') + 1)));
    }

    object->set("level", 3);
    EXPECT_TRUE(object->flush());
    EXPECT_EQ(reopen()->getInt("level"), 3);
  }
}

TEST_F(StoreTest, ADamagedSaveThatCannotBeSetAsideIsNeverWrittenOver) {
  // Each dot becomes "%2E": the file name and its temporary files fit, the thousandth copy's
  // name beside it does not.
  const std::string name = std::string(78, '.') + "abcd";
  const std::string fileName = rt::Store::fileNameFor(name);
  ASSERT_EQ(fileName.size(), 243u);
  writeFile(folder_ / (fileName + ".corrupt"), "copy");
  for (int n = 1; n < 1000; ++n)
    writeFile(folder_ / (fileName + ".corrupt." + std::to_string(n)), "copy");
  writeFile(folder_ / fileName, "the damaged save");

  std::string said;
  auto object = reopenQuietly(said, name);
  EXPECT_EQ(lineCount(said), 1) << said;
  EXPECT_TRUE(contains(said, "damaged")) << said;

  object->set("level", 4);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(object->flush());
  said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(said), 1) << said;
  EXPECT_EQ(readFile(folder_ / fileName), "the damaged save");
  EXPECT_EQ(folder_.list().size(), 1001u);
}

// Numbers that no double or 64-bit integer holds cost only their own value, and every value
// the game does not set is written back as it was written.
TEST_F(StoreTest, NumbersNoReaderCanHoldAreKeptAsWritten) {
  writeFile(file(), R"({
    "format": 1,
    "writtenBy": {"build": 18446744073709551616, "scale": 1e-400},
    "values": {
      "level": {"type": "int", "value": 5},
      "huge": {"type": "numbers", "value": [1, 1e400]},
      "wide": {"type": "int", "value": 18446744073709551616},
      "tiny": {"type": "future", "value": 1e-400},
      "exact": {"type": "numbers", "value": [0.1000000000000000055511151231257827, 1E2]}
    }
  })");
  std::string said;
  auto object = reopenQuietly(said);
  EXPECT_EQ(said, "");
  EXPECT_EQ(object->getInt("level"), 5);
  for (const std::string key : {"huge", "wide", "tiny"}) {
    EXPECT_TRUE(object->has(key)) << key;
    EXPECT_FALSE(object->get(key).has_value()) << key;
  }
  EXPECT_EQ(object->getNumbers("exact"), (std::vector<double>{0.1, 100}));

  object->set("level", 6);
  ASSERT_TRUE(object->flush());
  const std::string text = readFile(file());
  for (const char* kept : {R"("build":18446744073709551616)", R"("scale":1e-400)", "[1,1e400]",
                           R"("value":18446744073709551616)", R"("value":1e-400)",
                           "[0.1000000000000000055511151231257827,1E2]"})
    EXPECT_TRUE(contains(text, kept)) << kept << " in\n" << text;
  EXPECT_EQ(reopen()->getInt("level"), 6);
}

// The deepest value a save accepts is written back no bigger than it came.
TEST_F(StoreTest, ASaveStaysAsLargeAsItsContents) {
  const int depth = 50;
  const std::string deep = std::string(depth, '[') + std::string(depth, ']');
  writeFile(file(), R"({"values": {"deep": {"type": "future", "value": )" + deep + "}}}");
  auto object = reopen();
  ASSERT_TRUE(object->has("deep"));
  for (int n = 0; n < 20; ++n) object->set("key" + std::to_string(n), n);
  ASSERT_TRUE(object->flush());

  const std::string text = readFile(file());
  EXPECT_TRUE(contains(text, deep));
  std::size_t contents = deep.size();
  for (int n = 0; n < 20; ++n)
    contents += nlohmann::json({{"type", "int"}, {"value", n}}).dump().size() + 8;
  EXPECT_LT(text.size(), 2 * contents) << text;
}

}  // namespace

namespace {

// A save with every kind of value, escapes, and members of a later version.
constexpr const char* SAMPLE_SAVE = R"({
  "format": 1,
  "writtenBy": {"v": [1, 2.5, -3e2], "on": null},
  "values": {
    "gameCurrentLevel": {"type": "int", "value": 3},
    "gameStatus": {"type": "bool", "value": true},
    "gameDress": {"type": "text", "value": "a \"b\" \\ \u00e9\n"},
    "gameRabbit": {"type": "notext"},
    "gamePos": {"type": "numbers", "value": [1, 4.5, "inf"]},
    "gameUp": {"type": "texts", "value": ["dustbin", "mobile"]},
    "later": {"type": "color", "value": {"r": 1, "g": [0, false]}}
  }
})";

// A text damaged in one or two places: a byte changed, dropped or added.
std::string damaged(std::string text, std::mt19937& random) {
  static constexpr std::string_view alphabet = "{}[],:\"\\-+.eE0123456789tfnul \n";
  std::uniform_int_distribution<int> changes(1, 2), kind(0, 2);
  std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
  for (int n = changes(random); n > 0; --n) {
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
    switch (kind(random)) {
      case 0: text[at] = alphabet[letter(random)]; break;
      case 1: text.erase(at, 1); break;
      default: text.insert(at, 1, alphabet[letter(random)]);
    }
  }
  return text;
}

// Whatever a strict JSON reader takes for a save, the store reads as the same save, and what it
// rejects is set aside, except where the damage lies inside one value that is then kept unread.
TEST_F(StoreTest, ADamagedSaveReadsAsAStrictReaderReadsIt) {
  std::mt19937 random(20240501);
  for (int round = 0; round < 1000; ++round) {
    const std::string text = damaged(SAMPLE_SAVE, random);
    SCOPED_TRACE(text);
    for (const auto& item : fs::directory_iterator(folder_.path())) fs::remove_all(item.path());
    writeFile(file(), text);
    std::string said;
    const auto object = reopenQuietly(said);
    const bool setAside = fs::exists(folder_ / "420.json.corrupt");

    nlohmann::json strict;
    try {
      strict = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
      // A number beyond a double, or a lone half of a surrogate pair, costs one value only.
      const bool oneValue =
          e.id == 406 || std::string(e.what()).find("surrogate") != std::string::npos;
      EXPECT_TRUE(oneValue || setAside) << e.what();
      continue;
    }
    const bool isSave =
        strict.is_object() && strict.contains("values") && strict["values"].is_object();
    ASSERT_EQ(setAside, !isSave) << said;
    if (!isSave) continue;

    // The same save written plainly reads the same.
    writeFile(file("plain"), strict.dump());
    const auto plain = reopen("plain");
    ASSERT_EQ(object->keys(), plain->keys());
    for (const auto& key : plain->keys()) EXPECT_EQ(object->get(key), plain->get(key)) << key;
  }
}

}  // namespace
