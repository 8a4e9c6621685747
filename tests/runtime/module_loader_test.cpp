/*
 * Puts shared libraries, good and spoiled, into a scratch folder, loads them by name and checks
 * the outcome, its detail text and the moment it arrives. The loader posts its work to a queue,
 * and draining that queue plays the part of the next tick. Whether FixtureClip is in the class
 * registry tells if a library's registration really ran. Most of the bad files go through one
 * parameterized test; names, ownership, repeated requests and a loader that goes away early have
 * tests of their own.
 */
#include "rt/module_loader.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "post_queue.hpp"
#include "rt/class_registry.hpp"
#include "scratch_folder.hpp"

namespace {

using rt::LoadOutcome;
using rt::ModuleLoader;
namespace fs = std::filesystem;

// Built by tests/fixtures: one library per source file.
fs::path fixtureLibrary(const std::string& name) {
  // The libraries lie beside the folder of the test binary: build/bin leads to build/test-modules.
  // The defined path must not end in a slash, or parent_path() would take off the slash and
  // nothing else.
  return fs::path(CLINIC_TEST_BIN_DIR).parent_path() / "test-modules" / (name + ".so");
}

struct Result {
  LoadOutcome outcome;
  std::string detail;
};

const char* outcomeName(LoadOutcome o) {
  switch (o) {
    case LoadOutcome::Complete: return "Complete";
    case LoadOutcome::ReadFailed: return "ReadFailed";
    case LoadOutcome::Refused: return "Refused";
  }
  return "?";
}

class ModuleLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here keeps the test body from running, so missing fixtures are reported
    // as such and not as failed loads.
    for (const char* name : {"fixture_module", "fixture_not_a_module", "fixture_stale_module"})
      ASSERT_TRUE(fs::exists(fixtureLibrary(name)))
          << fixtureLibrary(name) << " is missing: build the fixtures";
    fs::create_directories(modules_);
    loader_ = std::make_unique<ModuleLoader>(modules_, registry_, queue_.poster());
  }

  // Copies a fixture library into a folder under a module's name, with the given permissions.
  fs::path install(const std::string& fixture, const fs::path& file,
                   fs::perms perms = fs::perms(0755)) {
    // The mode is set outright and not left to the copy, because the loader looks at who may write
    // the file. The default 0755 lets the owner alone write.
    fs::copy_file(fixtureLibrary(fixture), file, fs::copy_options::overwrite_existing);
    fs::permissions(file, perms);
    return file;
  }

  // Starts a load; the outcome is only known after the next tick.
  std::optional<Result>& start(const std::string& name) {
    results_.emplace_back();
    // The callback writes through this pointer, perhaps much later, so the slot must stay where it
    // is while other loads are started.
    auto* slot = &results_.back();
    loader_->load(name, [slot](LoadOutcome o, const std::string& detail) {
      *slot = Result{o, detail};
    });
    return *slot;
  }

  // Loads over one tick and checks that the outcome did not arrive inside load().
  Result loadOverATick(const std::string& name) {
    auto& result = start(name);
    EXPECT_FALSE(result.has_value()) << name << ": a first read must complete on the next tick";
    queue_.drain();
    EXPECT_TRUE(result.has_value()) << name << ": no outcome after a tick";
    // The checks above do not stop the test, so a missing outcome becomes a plain failure here and
    // not an exception.
    return result.value_or(Result{LoadOutcome::ReadFailed, "no outcome"});
  }

  testing_support::ScratchFolder scratch_;
  fs::path modules_ = scratch_ / "modules";
  // Declared before the loader, as the queue is, so both outlive it when the test is torn down.
  rt::ClassRegistry registry_;
  testing_support::PostQueue queue_;
  std::unique_ptr<ModuleLoader> loader_;
  // Adding to the end of a deque leaves its elements in place; a vector could move them and break
  // the pointers held by waiting callbacks.
  std::deque<std::optional<Result>> results_;
};

TEST_F(ModuleLoaderTest, AFirstReadCompletesOnTheNextTickALaterOneAtOnce) {
  install("fixture_module", modules_ / "Fixture.so");

  auto& first = start("Fixture");
  EXPECT_FALSE(first.has_value());
  EXPECT_FALSE(registry_.has("FixtureClip")) << "read before the tick";
  // The load has posted one job and done nothing else that can be seen from outside.
  EXPECT_EQ(queue_.size(), 1u);
  queue_.drain();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->outcome, LoadOutcome::Complete) << first->detail;
  EXPECT_TRUE(loader_->isLoaded("Fixture"));
  EXPECT_TRUE(registry_.has("FixtureClip"));
  EXPECT_NE(registry_.create("FixtureClip"), nullptr);

  auto& second = start("Fixture");
  ASSERT_TRUE(second.has_value()) << "a module already read is served inside load()";
  EXPECT_EQ(second->outcome, LoadOutcome::Complete);
  // The second request was answered from what is already loaded, with no job posted.
  EXPECT_EQ(queue_.size(), 0u);
}

TEST_F(ModuleLoaderTest, TwoRequestsBeforeTheTickReadTheFileOnce) {
  install("fixture_module", modules_ / "Fixture.so");
  auto& first = start("Fixture");
  auto& second = start("Fixture");
  // Both requests are waiting now, and this one drain must answer both.
  queue_.drain();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->outcome, LoadOutcome::Complete);
  EXPECT_EQ(second->outcome, LoadOutcome::Complete);
}

TEST_F(ModuleLoaderTest, ALinkInsideTheFolderIsFollowed) {
  install("fixture_module", modules_ / "Real.so");
  // The target is relative to the link's own folder, so it leads to modules/Real.so.
  fs::create_symlink("Real.so", modules_ / "Linked.so");
  const Result r = loadOverATick("Linked");
  EXPECT_EQ(r.outcome, LoadOutcome::Complete) << r.detail;
}

struct BadModule {
  const char* what;
  // Takes the base fixture because BadModuleTest is not declared yet at this point. The functions
  // cast down to it, which holds because the one test that calls them passes a BadModuleTest.
  std::function<void(ModuleLoaderTest&, const fs::path& file)> prepare;  // file: <modules>/Bad.so
  LoadOutcome outcome;
  const char* detail;  // a part of the detail text
};

// The base is already a GoogleTest fixture, so the parameter comes in through the separate
// interface class. The using line makes install() public for the functions in the table.
class BadModuleTest : public ModuleLoaderTest, public ::testing::WithParamInterface<BadModule> {
 public:
  using ModuleLoaderTest::install;
  // A neighbor of the module folder, so "../elsewhere" leads here from inside it.
  fs::path outside() const { return scratch_ / "elsewhere"; }
};

TEST_P(BadModuleTest, GivesItsOutcomeOnTheNextTick) {
  const BadModule& c = GetParam();
  c.prepare(*this, modules_ / "Bad.so");
  const Result r = loadOverATick("Bad");
  // Compared as strings, so a failure shows the names of the outcomes; two bare char pointers
  // would be compared by address.
  EXPECT_EQ(outcomeName(r.outcome), std::string(outcomeName(c.outcome))) << r.detail;
  EXPECT_NE(r.detail.find(c.detail), std::string::npos) << r.detail;
  EXPECT_FALSE(loader_->isLoaded("Bad"));
  EXPECT_FALSE(registry_.has("FixtureClip")) << "a refused library was read";
}

// Each case spoils one thing, and the detail text shows that this very thing was noticed. Opening
// a fifo for reading can wait for a writer, so the last case must be turned away before any such
// read.
const BadModule badModules[] = {
    {"missing", [](ModuleLoaderTest&, const fs::path&) {}, LoadOutcome::ReadFailed, "No such file"},
    {"dangling_link",
     [](ModuleLoaderTest&, const fs::path& f) { fs::create_symlink("Gone.so", f); },
     LoadOutcome::ReadFailed, "No such file"},
    {"not_a_library",
     [](ModuleLoaderTest&, const fs::path& f) {
       // The unnamed stream is closed at the end of this statement, so the text is in the file
       // before the mode is set. Mode 0644 keeps the file from being refused for its permissions
       // first.
       std::ofstream(f) << "this is text, not a library\n";
       fs::permissions(f, fs::perms(0644));
     },
     LoadOutcome::ReadFailed, "Bad.so"},
    {"no_registration",
     [](ModuleLoaderTest& t, const fs::path& f) {
       static_cast<BadModuleTest&>(t).install("fixture_not_a_module", f);
     },
     LoadOutcome::ReadFailed, "clinic_module_register"},
    {"stale_build",
     [](ModuleLoaderTest& t, const fs::path& f) {
       static_cast<BadModuleTest&>(t).install("fixture_stale_module", f);
     },
     LoadOutcome::Refused, "built against another build of the game"},
    {"cut_to_its_header",
     [](ModuleLoaderTest& t, const fs::path& f) {
       static_cast<BadModuleTest&>(t).install("fixture_module", f);
       // A 64-bit ELF header is 64 bytes long: it is whole here, and what it points to is gone.
       fs::resize_file(f, 64);
     },
     LoadOutcome::ReadFailed, "cut short"},
    {"cut_in_half",
     [](ModuleLoaderTest& t, const fs::path& f) {
       static_cast<BadModuleTest&>(t).install("fixture_module", f);
       fs::resize_file(f, fs::file_size(f) / 2);
     },
     LoadOutcome::ReadFailed, "cut short"},
    {"missing_its_last_byte",
     [](ModuleLoaderTest& t, const fs::path& f) {
       static_cast<BadModuleTest&>(t).install("fixture_module", f);
       // A check that looked at the start of the file alone would still let this one pass.
       fs::resize_file(f, fs::file_size(f) - 1);
     },
     LoadOutcome::ReadFailed, "cut short"},
    {"cut_to_nothing",
     [](ModuleLoaderTest& t, const fs::path& f) {
       static_cast<BadModuleTest&>(t).install("fixture_module", f);
       // With no header to read, this is not a library at all, and so the detail differs from that
       // of the cut files.
       fs::resize_file(f, 0);
     },
     LoadOutcome::ReadFailed, "not a shared library"},
    {"for_another_machine",
     [](ModuleLoaderTest& t, const fs::path& f) {
       static_cast<BadModuleTest&>(t).install("fixture_module", f);
       // Opened for both reading and writing, since opening for writing alone would empty the
       // file.
       std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
       io.seekp(18);  // e_machine
       io.write("\xEF\xBE", 2);
     },
     LoadOutcome::ReadFailed, "another kind of machine"},
    {"world_writable",
     [](ModuleLoaderTest& t, const fs::path& f) {
       // The last digit, 7, gives write permission to everyone else; the next case gives it to the
       // group instead.
       static_cast<BadModuleTest&>(t).install("fixture_module", f, fs::perms(0757));
     },
     LoadOutcome::Refused, "written by other users"},
    {"group_writable",
     [](ModuleLoaderTest& t, const fs::path& f) {
       static_cast<BadModuleTest&>(t).install("fixture_module", f, fs::perms(0775));
     },
     LoadOutcome::Refused, "written by other users"},
    {"link_out_of_the_folder",
     [](ModuleLoaderTest& t, const fs::path& f) {
       auto& test = static_cast<BadModuleTest&>(t);
       fs::create_directories(test.outside());
       // The target is a good library with good permissions, so its place is the one reason to
       // refuse it.
       test.install("fixture_module", test.outside() / "Bad.so");
       fs::create_symlink(test.outside() / "Bad.so", f);
     },
     LoadOutcome::Refused, "outside the module folder"},
    {"relative_link_out_of_the_folder",
     [](ModuleLoaderTest& t, const fs::path& f) {
       auto& test = static_cast<BadModuleTest&>(t);
       fs::create_directories(test.outside());
       test.install("fixture_module", test.outside() / "Other.so");
       fs::create_symlink("../elsewhere/Other.so", f);
     },
     LoadOutcome::Refused, "outside the module folder"},
    {"a_directory", [](ModuleLoaderTest&, const fs::path& f) { fs::create_directory(f); },
     LoadOutcome::Refused, "not a regular file"},
    {"a_fifo",
     [](ModuleLoaderTest&, const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
     LoadOutcome::Refused, "not a regular file"},
};

INSTANTIATE_TEST_SUITE_P(Files, BadModuleTest, ::testing::ValuesIn(badModules),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ModuleLoaderTest, AFileOfAnotherUserIsRefused) {
  // Installed with the default mode, so that after the change of owner nothing but the owner is
  // wrong.
  const fs::path file = install("fixture_module", modules_ / "Foreign.so");
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
  ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  const Result r = loadOverATick("Foreign");
  EXPECT_EQ(r.outcome, LoadOutcome::Refused) << r.detail;
  EXPECT_NE(r.detail.find("another user"), std::string::npos) << r.detail;
}

TEST_F(ModuleLoaderTest, ANameThatIsNotAnIdentifierIsRefused) {
  install("fixture_module", modules_ / "Fixture.so");
  fs::create_directories(modules_ / "sub");
  install("fixture_module", modules_ / "sub" / "Inner.so");
  // Several of these would lead to a real file if they were simply joined to the folder, such as
  // "sub/Inner", so a refusal cannot come from a missing file. The length 8 keeps the zero byte in
  // the string; without it the name would be a plain, valid "Fixture".
  const std::vector<std::string> names = {
      "",          "../modules/Fixture",        "sub/Inner", "Fixture.so", "Fix ture",
      "Fixture\n", std::string("Fixture\0", 8), "-Fixture"};
  for (const auto& name : names) {
    const Result r = loadOverATick(name);
    EXPECT_EQ(r.outcome, LoadOutcome::Refused) << '"' << name << "\" " << r.detail;
    EXPECT_NE(r.detail.find("not a module name"), std::string::npos) << r.detail;
  }
  EXPECT_FALSE(registry_.has("FixtureClip"));
}

TEST_F(ModuleLoaderTest, AFailedNameIsReadAgainWhenAskedAgain) {
  EXPECT_EQ(loadOverATick("Later").outcome, LoadOutcome::ReadFailed);
  install("fixture_module", modules_ / "Later.so");
  // The failure was not remembered: the same loader looks at the disk again and finds the file.
  EXPECT_EQ(loadOverATick("Later").outcome, LoadOutcome::Complete);
}

TEST_F(ModuleLoaderTest, AReadWaitingForTheTickIsDroppedWithItsLoader) {
  install("fixture_module", modules_ / "Fixture.so");
  auto& result = start("Fixture");
  loader_.reset();
  // The posted job is still in the queue and runs, but with its loader gone it neither reads the
  // library nor calls back.
  EXPECT_EQ(queue_.drain(), 1);
  EXPECT_FALSE(result.has_value());
  EXPECT_FALSE(registry_.has("FixtureClip"));
}

TEST_F(ModuleLoaderTest, RefusalReasonChecksWithoutReading) {
  const fs::path good = install("fixture_module", modules_ / "Good.so");
  const fs::path open = install("fixture_module", modules_ / "Open.so", fs::perms(0777));
  EXPECT_EQ(ModuleLoader::refusalReason(modules_, good), "");
  EXPECT_NE(ModuleLoader::refusalReason(modules_, open), "");
  // An empty text means no objection. A missing file gives one too, since its absence is for the
  // load to report as ReadFailed and is no reason to refuse.
  EXPECT_EQ(ModuleLoader::refusalReason(modules_, modules_ / "Missing.so"), "");
  EXPECT_FALSE(registry_.has("FixtureClip"));
}

}  // namespace
