/*
 * Follows a save object from `set` through `flush` into a JSON file and out again through another
 * store on the same folder, so that what is read back has really been on disk. Some tests parse
 * the file itself to pin down its written form. Whether a flush wrote at all is told by file
 * identity, with a hard link holding on to the earlier file. Files that are no save must be moved
 * aside with one line on stderr, after which the object works as an empty one.
 */
#include "rt/store.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "store_fixture.hpp"

namespace {

using rt::DateTime;
using rt::OptionalText;
using rt::Store;
using rt::Value;
using testing_support::lineCount;
using testing_support::readFile;
using testing_support::StoreTest;
using testing_support::writeFile;

// Kinds the store has no place for do not sneak in as Booleans.
static_assert(!std::is_constructible_v<Value, double>);
// Pointers convert to bool in C++, so a plain bool constructor would take any address and store it
// as true.
static_assert(!std::is_constructible_v<Value, const int*>);
static_assert(std::is_constructible_v<Value, char*>);

// A leap day, so that changing the year alone makes it invalid. The millisecond of 7 needs its
// zeros in a written fraction: ".7" would read back as 700.
DateTime sampleDate() {
  DateTime d;
  d.year = 2024;
  d.month = 2;
  d.day = 29;
  d.hour = 23;
  d.minute = 59;
  d.second = 58;
  d.millisecond = 7;
  return d;
}

// `what` is both the key the value is stored under and the label of a failure, so two cases must
// not share one.
struct RoundTrip {
  const char* what;
  Value value;
};

TEST_F(StoreTest, EveryKindSurvivesASaveAndAReload) {
  // The 64-bit limits would not survive a detour through double, which is exact only up to 2^53:
  // the largest, 9223372036854775807, would round to 9223372036854775808.
  const std::vector<RoundTrip> cases = {
      {"zero", Value(0)},
      {"negative", Value(-42)},
      {"largest", Value(std::numeric_limits<std::int64_t>::max())},
      {"smallest", Value(std::numeric_limits<std::int64_t>::min())},
      {"true", Value(true)},
      {"false", Value(false)},
      {"empty text", Value("")},
      {"the text null", Value("null")},
      {"no text", Value(rt::noText)},
      {"unicode and quotes", Value("T\xc3\xb6lly \"says\"\n\\ hi \xe2\x9c\x93")},
      {"date", Value(sampleDate())},
      {"no numbers", Value(std::vector<double>{})},
      {"numbers", Value(std::vector<double>{1, -2.5, 1e300, 0.1})},
      {"no texts", Value(std::vector<std::string>{})},
      {"texts", Value(std::vector<std::string>{"dustbin", "null", ""})},
  };
  auto object = reopen();
  for (const auto& c : cases) EXPECT_TRUE(object->set(c.what, c.value)) << c.what;
  ASSERT_TRUE(object->flush());

  // A second store on the folder has to take its values from the file; the first object still
  // holds them in memory and would prove nothing.
  auto again = reopen();
  for (const auto& c : cases) {
    const auto read = again->get(c.what);
    ASSERT_TRUE(read.has_value()) << c.what;
    EXPECT_EQ(*read, c.value) << c.what;
  }
  // Catches keys that the save added by itself, which the loop over the cases would not notice.
  EXPECT_EQ(again->keys().size(), cases.size());
}

// JSON has no spelling for NaN or the infinities, so the store must write them in some form of its
// own and turn that back into the same doubles.
TEST_F(StoreTest, NumbersJsonCannotHoldStillComeBack) {
  const double inf = std::numeric_limits<double>::infinity();
  auto object = reopen();
  object->set("odd", std::vector<double>{std::nan(""), inf, -inf});
  ASSERT_TRUE(object->flush());
  const auto read = reopen()->getNumbers("odd");
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), 3u);
  // NaN is unequal even to itself, so comparing whole vectors would fail here; the elements are
  // checked one by one.
  EXPECT_TRUE(std::isnan((*read)[0]));
  EXPECT_EQ((*read)[1], inf);
  EXPECT_EQ((*read)[2], -inf);
}

// `getText` answers with an optional inside an optional. The outer one is empty when the key holds
// nothing that counts as text; the inner one is empty when the key is there and says "no text".
TEST_F(StoreTest, NoTextTheTextNullAndAMissingKeyStayApart) {
  auto object = reopen();
  object->set("none", rt::noText);
  object->set("nullText", "null");
  // An empty OptionalText is stored as a value, just like `noText`, and does not leave the key
  // out.
  object->set("fromOptional", OptionalText{});
  ASSERT_TRUE(object->flush());

  auto again = reopen();
  const auto none = again->getText("none");
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());

  const auto nullText = again->getText("nullText");
  ASSERT_TRUE(nullText.has_value());
  ASSERT_TRUE(nullText->has_value());
  EXPECT_EQ(**nullText, "null");

  EXPECT_FALSE(again->getText("missing").has_value());
  EXPECT_FALSE(again->has("missing"));
  ASSERT_TRUE(again->getText("fromOptional").has_value());
  EXPECT_FALSE(again->getText("fromOptional")->has_value());
}

TEST_F(StoreTest, TheFileSaysEachValuesKind) {
  auto object = reopen();
  object->set("none", rt::noText);
  object->set("nullText", "null");
  object->set("level", 3);
  ASSERT_TRUE(object->flush());
  // Parsing the file directly pins its format: a writer and a reader that both changed in the same
  // way would still pass the reload tests, yet could no longer read older saves.
  const auto doc = nlohmann::json::parse(readFile(file()));
  // "No text" is a type without a `value` member, which keeps it apart from the four letters
  // "null" stored as text.
  EXPECT_EQ(doc["values"]["none"], nlohmann::json({{"type", "notext"}}));
  EXPECT_EQ(doc["values"]["nullText"], nlohmann::json({{"type", "text"}, {"value", "null"}}));
  EXPECT_EQ(doc["values"]["level"], nlohmann::json({{"type", "int"}, {"value", 3}}));
}

// Each getter answers only for its own kind, so the game falls back key by key.
TEST_F(StoreTest, AValueOfAnotherKindIsAbsent) {
  // The values are chosen to look alike (1, true, "1", a list of 1), so a getter that converted
  // between kinds would give itself away.
  auto object = reopen();
  object->set("int", 1);
  object->set("bool", true);
  object->set("text", "1");
  object->set("notext", rt::noText);
  object->set("date", sampleDate());
  object->set("numbers", std::vector<double>{1});
  object->set("texts", std::vector<std::string>{"1"});
  for (const std::string key : {"int", "bool", "text", "notext", "date", "numbers", "texts"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(object->getInt(key).has_value(), key == "int");
    EXPECT_EQ(object->getBool(key).has_value(), key == "bool");
    // The one getter that answers for two kinds, as "no text" is a valid answer to a question
    // about text.
    EXPECT_EQ(object->getText(key).has_value(), key == "text" || key == "notext");
    EXPECT_EQ(object->getDate(key).has_value(), key == "date");
    EXPECT_EQ(object->getNumbers(key).has_value(), key == "numbers");
    EXPECT_EQ(object->getTexts(key).has_value(), key == "texts");
  }
}

TEST_F(StoreTest, AnIntegerOutside32BitsIsAbsentAsA32BitInteger) {
  auto object = reopen();
  // 2^40 has its low 32 bits all zero, so cutting it down would give a believable 0. `getInt32`
  // must answer with nothing instead, while the full value stays readable through `getInt`.
  object->set("big", std::int64_t(1) << 40);
  // The lowest 32-bit integer itself is still in range.
  object->set("fits", -2147483648LL);
  EXPECT_FALSE(object->getInt32("big").has_value());
  EXPECT_EQ(object->getInt("big"), std::int64_t(1) << 40);
  EXPECT_EQ(object->getInt32("fits"), std::numeric_limits<std::int32_t>::min());
}

// A refused `set` returns false and leaves no key behind, so an impossible date cannot reach the
// file.
TEST_F(StoreTest, ADateThatIsNoCalendarDayIsNotStored) {
  auto object = reopen();
  DateTime bad = sampleDate();
  bad.year = 2023;  // no 29 February
  EXPECT_FALSE(object->set("date", bad));
  EXPECT_FALSE(object->has("date"));
  bad = sampleDate();
  // The day is good again here, so the hour alone must cause the refusal: hours end at 23.
  bad.hour = 24;
  EXPECT_FALSE(object->set("date", bad));
  EXPECT_TRUE(object->set("date", sampleDate()));
}

// `has` and `get` differ on purpose: a value the store cannot interpret is present but gives no
// answer. That lets the game fall back to a default without the save losing what was there.
TEST_F(StoreTest, UnreadableValuesAndUnknownMembersAreKeptThroughASave) {
  writeFile(file(), R"({
    "format": 1,
    "writtenBy": {"version": 7},
    "values": {
      "badInt": {"type": "int", "value": "three"},
      "future": {"type": "color", "value": "#ff0000"},
      "badDate": {"type": "date", "value": "2023-02-29T00:00:00.000"},
      "badList": {"type": "numbers", "value": [1, "two"]},
      "bare": 12,
      "level": {"type": "int", "value": 5}
    }
  })");
  auto object = reopen();
  for (const std::string key : {"badInt", "future", "badDate", "badList", "bare"}) {
    EXPECT_TRUE(object->has(key)) << key;
    EXPECT_FALSE(object->get(key).has_value()) << key;
  }
  EXPECT_EQ(object->getInt("level"), 5);
  EXPECT_FALSE(object->getInt("badInt").has_value());

  object->set("level", 6);
  ASSERT_TRUE(object->flush());
  // Comparing parsed documents checks that the contents survived and leaves spacing and member
  // order out of it.
  const auto doc = nlohmann::json::parse(readFile(file()));
  EXPECT_EQ(doc["writtenBy"], nlohmann::json({{"version", 7}}));
  EXPECT_EQ(doc["values"]["future"], nlohmann::json({{"type", "color"}, {"value", "#ff0000"}}));
  EXPECT_EQ(doc["values"]["badInt"], nlohmann::json({{"type", "int"}, {"value", "three"}}));
  EXPECT_EQ(doc["values"]["bare"], 12);
  EXPECT_EQ(doc["values"]["level"]["value"], 6);

  object->set("badInt", 3);  // a new value replaces the unreadable one
  ASSERT_TRUE(object->flush());
  EXPECT_EQ(reopen()->getInt("badInt"), 3);
}

// Files written by hand or by other tools: any spacing, escapes, repeated keys (the last counts).
TEST_F(StoreTest, AnyWellFormedSpellingReads) {
  // Mixes tabs and line ends between tokens, an escaped key, `value` ahead of `type`, signed and
  // capital exponents, and the key "i" given twice.
  writeFile(file(),
            "\t{ \"values\" :{\r\n \"t\\u00f6\" : { \"value\" : \"a b\\t\\\"c\\\" \\u00e9\\\\\" "
            ",\"type\":\"text\"},"
            "\"n\":{\"type\":\"numbers\",\"value\":[ -0.5e+3 , 0 ,2E-1]},"
            "\"i\":{\"type\":\"int\",\"value\":1}, \"i\":{\"type\":\"int\",\"value\":-0} } "
            ",\"format\":1}\n ");
  std::string said;
  auto object = reopenQuietly(said);
  EXPECT_EQ(said, "");
  const auto text = object->getText("t\xc3\xb6");
  ASSERT_TRUE(text && *text);
  EXPECT_EQ(**text, "a b\t\"c\" \xc3\xa9\\");
  // -0.5e+3 is -500 and 2E-1 is 0.2.
  EXPECT_EQ(object->getNumbers("n"), (std::vector<double>{-500, 0, 0.2}));
  // The later "i" wins over the earlier 1, and its -0 is a plain integer 0. The repeated key
  // counts once, which makes three keys in total.
  EXPECT_EQ(object->getInt("i"), 0);
  EXPECT_EQ(object->keys().size(), 3u);
}

TEST_F(StoreTest, RemoveClearAndKeys) {
  auto object = reopen();
  object->set("a", 1);
  object->set("b", true);
  object->set("c", "x");
  object->remove("b");
  EXPECT_EQ(object->keys(), (std::vector<std::string>{"a", "c"}));
  ASSERT_TRUE(object->flush());
  EXPECT_EQ(reopen()->keys(), (std::vector<std::string>{"a", "c"}));
  // Clearing works on memory; the flush below carries it to the file, so that the next run does
  // not find "a" and "c" again.
  object->clear();
  EXPECT_TRUE(object->keys().empty());
  ASSERT_TRUE(object->flush());
  EXPECT_TRUE(reopen()->keys().empty());
}

// Sharing one object per name means two parts of the game cannot hold separate copies and undo
// each other's changes with their flushes.
TEST_F(StoreTest, TheSameNameGivesTheSameObjectInOneStore) {
  Store store(folder_.path());
  auto first = store.getLocal("420");
  first->set("level", 2);
  auto second = store.getLocal("420");
  EXPECT_EQ(first, second);
  EXPECT_NE(store.getLocal("421"), first);
}

TEST_F(StoreTest, NothingIsWrittenUntilFlush) {
  // The fixture keeps this store alive, so the value still sits in its memory while the second
  // `reopen` below looks at the folder and finds nothing.
  reopen()->set("level", 2);
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_FALSE(reopen()->has("level"));
}

// A flush after which the file still is the very file the store last read or wrote is no
// write: the game saves the whole clinic at every change of screen, and each write is synced.
// A hard link keeps the first file alive, so that "rewritten" is a new file, never a reused one.
struct AfterFirstSave {
  const char* what;
  // Runs between the first save and the flush under test. It gets the fixture as well as the
  // object, because some cases alter the file or the witness link behind the store's back.
  std::function<void(StoreTest&, rt::StoreObject&)> change;
  // Whether that flush must put a new file in place of the one the witness points to.
  bool written;
};

TEST_F(StoreTest, AFlushWritesOnlyWhatTheFileDoesNotHold) {
  const AfterFirstSave cases[] = {
      {"nothing changed", [](StoreTest&, rt::StoreObject&) {}, false},
      {"every value set again as it was",
       [](StoreTest&, rt::StoreObject& o) {
         o.set("level", 2);
         o.set("dress", "cap4");
       },
       false},
      {"a value changed", [](StoreTest&, rt::StoreObject& o) { o.set("level", 3); }, true},
      {"a key removed", [](StoreTest&, rt::StoreObject& o) { o.remove("dress"); }, true},
      {"everything cleared and set again as it was",
       [](StoreTest&, rt::StoreObject& o) {
         // Ends with the same contents by way of an empty object, so noting that something was
         // changed is not enough to decide on a write.
         o.clear();
         o.set("level", 2);
         o.set("dress", "cap4");
       },
       false},
      {"a value changed and changed back",
       [](StoreTest& t, rt::StoreObject& o) {
         o.set("level", 3);
         ASSERT_TRUE(o.flush());
         // The inner flush has already replaced the file. Without moving the witness to the new
         // one, the final check would see a difference even if the last flush wrote nothing.
         std::filesystem::remove(t.witness());
         std::filesystem::create_hard_link(t.file(), t.witness());
         o.set("level", 2);
       },
       true},
      {"the file removed by another program",
       [](StoreTest& t, rt::StoreObject&) { std::filesystem::remove(t.file()); }, true},
      {"the file replaced by another program",
       [](StoreTest& t, rt::StoreObject&) {
         // The same bytes in a different file. Equal contents do not excuse the flush from
         // writing, since this is no longer the file the store wrote. Renaming within one folder
         // swaps it in as a single step.
         writeFile(t.witness().string() + ".new", readFile(t.file()));
         std::filesystem::rename(t.witness().string() + ".new", t.file());
       },
       true},
      {"the file rewritten in place by another program",
       [](StoreTest& t, rt::StoreObject&) { writeFile(t.file(), "{\"values\": {}}"); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both names must be free before the next case: it has to start without a save, and a hard
    // link cannot be made over an existing name.
    std::filesystem::remove(file());
    std::filesystem::remove(witness());
    auto object = reopen();
    object->clear();
    object->set("level", 2);
    object->set("dress", "cap4");
    ASSERT_TRUE(object->flush());
    std::filesystem::create_hard_link(file(), witness());
    const std::string saved = readFile(file());

    c.change(*this, *object);
    ASSERT_TRUE(object->flush());
    // `equivalent` asks whether both names lead to one file, not whether the contents match. That
    // also covers the rewrite in place, where the witness shows the foreign text too, being the
    // same file.
    EXPECT_EQ(!std::filesystem::equivalent(file(), witness()), c.written);
    // Written or not, a fresh store must read what the object holds in memory.
    EXPECT_EQ(reopen()->getInt("level"), object->getInt("level"));
    EXPECT_EQ(reopen()->getText("dress"), object->getText("dress"));
  }
}

// What a new run reads is on disk already: saving it unchanged writes nothing, but a file in
// another spelling is written once in the store's own.
TEST_F(StoreTest, ASaveReadBackAndFlushedUnchangedIsNoWrite) {
  auto first = reopen();
  first->set("level", 2);
  ASSERT_TRUE(first->flush());
  std::filesystem::create_hard_link(file(), witness());
  ASSERT_TRUE(reopen()->flush());
  EXPECT_TRUE(std::filesystem::equivalent(file(), witness()));

  std::filesystem::remove(witness());
  // The same value as before but in hand-made spelling, so any write that follows is due to the
  // spelling and not to a change in the data.
  writeFile(file(), "{\"format\":1,\"values\":{\"level\":{\"type\":\"int\",\"value\":2}}}");
  std::filesystem::create_hard_link(file(), witness());
  auto handWritten = reopen();
  ASSERT_TRUE(handWritten->flush());
  EXPECT_FALSE(std::filesystem::equivalent(file(), witness()));
  // The witness moves on to the file just written; the same object then flushes again and must
  // leave it alone.
  std::filesystem::remove(witness());
  std::filesystem::create_hard_link(file(), witness());
  ASSERT_TRUE(handWritten->flush());
  EXPECT_TRUE(std::filesystem::equivalent(file(), witness()));
  EXPECT_EQ(reopen()->getInt("level"), 2);
}

struct Damage {
  // Also becomes the end of the test's name, so two entries must still differ once spaces and
  // hyphens are replaced.
  const char* what;
  std::string contents;
};

// A value nested `depth` levels deep inside an otherwise good save.
std::string nestedSave(int depth) {
  // For a depth of 2 the innermost value is [[]], and the three closing braces end "deep",
  // "values" and the save. The text stays well formed at any depth, so nesting is the one thing
  // wrong with it.
  return R"({"format": 1, "values": {"deep": {"type": "future", "value": )" +
         std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']') + "}}}";
}

// Joins the scratch folder of StoreTest with a parameter, so each damaged text runs as a test of
// its own in a fresh folder.
class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsKeptAsideAndTheObjectStartsEmpty) {
  const std::string contents = GetParam().contents;
  writeFile(file(), contents);

  ::testing::internal::CaptureStderr();
  auto object = reopen();
  const std::string said = ::testing::internal::GetCapturedStderr();

  EXPECT_TRUE(object->keys().empty());
  EXPECT_EQ(lineCount(said), 1) << said;
  EXPECT_NE(said.find("damaged"), std::string::npos) << said;
  EXPECT_NE(said.find("420.json.corrupt"), std::string::npos) << said;
  // The damaged file is moved, not copied: its name is free, which is what lets the flush below
  // succeed without writing over anything.
  EXPECT_FALSE(std::filesystem::exists(file()));
  // Byte for byte as found, so whatever can still be rescued from it is there.
  EXPECT_EQ(readFile(folder_ / "420.json.corrupt"), contents);

  // The game goes on and saves afresh.
  object->set("level", 1);
  EXPECT_TRUE(object->flush());
  EXPECT_EQ(reopen()->getInt("level"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(Damage{"empty", ""}, Damage{"cut short", R"({"values": {"a": )"},
                      Damage{"not json", "level=3"}, Damage{"a list", "[1, 2]"},
                      Damage{"a text", "\"420\""}, Damage{"no values", R"({"format": 1})"},
                      Damage{"values not an object", R"({"values": [1]})"},
                      Damage{"bad utf-8", "{\"values\": {\"\xff\xfe\": 1}}"},
                      Damage{"nested very deep", nestedSave(50000)},
                      Damage{"trailing comma", R"({"values": {"a": 1,}})"},
                      Damage{"leading zero", R"({"values": {"a": 01}})"},
                      Damage{"bad escape", R"({"values": {"a": "\q"}})"},
                      Damage{"line break in a text", "{\"values\": {\"a\": \"x\ny\"}}"},
                      Damage{"more after the object", R"({"values": {}} {})"},
                      // a good save padded far beyond any real one
                      Damage{"too large", std::string(5 << 20, ' ') + R"({"values": {}})"}),
    [](const auto& info) {
      // GoogleTest accepts only ASCII letters, digits and underscores in these names: "bad utf-8"
      // becomes "bad_utf_8".
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

TEST_F(StoreTest, AnOlderDamagedCopyIsNotOverwritten) {
  writeFile(file(), "first damage");
  // Loading is what moves the file aside, under the plain ".corrupt" name. The second round finds
  // that name taken and has to go on to ".corrupt.1".
  reopen();
  writeFile(file(), "second damage");
  ::testing::internal::CaptureStderr();
  reopen();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(readFile(folder_ / "420.json.corrupt"), "first damage");
  EXPECT_EQ(readFile(folder_ / "420.json.corrupt.1"), "second damage");
}

TEST_F(StoreTest, AWriteThatDiedHalfWayLeavesNothingBehindAtTheNextLoad) {
  // Has the form of a store's temporary file: a dot, the save's file name, ".tmp-" and a suffix.
  // Loading the object deletes it and does not take its half-written text for a save.
  writeFile(folder_ / ".420.json.tmp-abc123", "{\"values\": {\"lev");
  auto object = reopen();
  EXPECT_TRUE(object->keys().empty());
  EXPECT_TRUE(folder_.list().empty());
}

TEST_F(StoreTest, AFailedSaveIsReportedNotThrown) {
  // A regular file where the folder should be makes the save fail for root too, which taking away
  // permissions would not.
  const auto blocked = folder_ / "not-a-folder";
  writeFile(blocked, "a file where the save folder should be");
  Store store(blocked);
  auto object = store.getLocal("420");
  object->set("level", 1);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(object->flush());
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(said), 1) << said;
  EXPECT_NE(said.find("cannot save object \"420\""), std::string::npos) << said;
  EXPECT_EQ(object->getInt("level"), 1);  // still there in memory
}

// Whatever the name, the object's file is a plain file directly in the store's folder.
TEST_F(StoreTest, ANameNeverReachesOutsideTheFolder) {
  const auto storeFolder = folder_ / "store";
  // This folder does not exist yet, so the first flush has to create it.
  Store store(storeFolder);
  const std::vector<std::string> names = {
      "../escape", "..",     ".",     "a/b", "/etc/passwd", "back\\slash",
      ".hidden",   "x.json", "a%2Fb", "a b", "\xc3\xb6",    std::string("nul\0l", 5),
      "420",       "~user"};
  for (const auto& name : names) {
    auto object = store.getLocal(name);
    // Each object stores its own name, so two names landing in one file would show up as a wrong
    // text on reading back.
    object->set("name", name);
    ASSERT_TRUE(object->flush()) << name;
    EXPECT_EQ(object->file().parent_path(), storeFolder) << name;
  }
  // Nothing appeared beside the store's folder.
  EXPECT_EQ(folder_.list(), (std::vector<std::string>{"store"}));
  const auto written = folder_.list(storeFolder);
  // One file per name. "a/b" and "a%2Fb" are both in the list because escaping the slash but not
  // the percent sign would send them to the same file.
  EXPECT_EQ(written.size(), names.size());
  for (const auto& fileName : written) {
    // A leading dot would hide the file and bring it close to the names of temporary files, which
    // loading deletes.
    EXPECT_NE(fileName.front(), '.') << fileName;
    EXPECT_TRUE(std::filesystem::is_regular_file(storeFolder / fileName)) << fileName;
  }
  // Each name reads back as itself: the encoding gives every name its own file.
  Store again(storeFolder);
  for (const auto& name : names) {
    const auto text = again.getLocal(name)->getText("name");
    ASSERT_TRUE(text && *text) << name;
    EXPECT_EQ(**text, name);
  }
}

// Such a name still gives a working object, so the game can run without a check of its own; the
// failure shows only when something is to be saved.
TEST_F(StoreTest, ANameThatCannotBeAFileLivesInMemoryOnly) {
  Store store(folder_.path());
  // The last name's file name would be 305 bytes, more than a folder holds.
  for (const auto& name : {std::string(), std::string(101, 'a'), std::string(100, '.')}) {
    ::testing::internal::CaptureStderr();
    auto object = store.getLocal(name);
    // Opening stays silent; the single line of complaint comes from the flush.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(object, nullptr);
    object->set("level", 4);
    EXPECT_EQ(object->getInt("level"), 4);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(object->flush());
    EXPECT_EQ(lineCount(::testing::internal::GetCapturedStderr()), 1);
  }
  EXPECT_TRUE(folder_.list().empty());
  // A hundred plain characters are accepted and 101 are not. A hundred dots fail for another
  // reason: each becomes three bytes, and 300 plus the 5 of ".json" makes 305.
  EXPECT_FALSE(Store::fileNameFor(std::string(100, 'a')).empty());
}

}  // namespace
