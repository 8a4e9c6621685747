// Saves asked for at a tick's end: held through a tick of a loop that ends its ticks, written at
// that end in the order asked for, and never left behind (outside such a tick they are written
// at once; when the store goes, what it holds is written).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/stage.hpp"
#include "rt/store.hpp"
#include "rt/tick_end.hpp"
#include "scratch_folder.hpp"

namespace {

// A stage whose store saves to a scratch folder.
class SavingStage {
 public:
  SavingStage() {
    rt::Services services;
    services.store = std::make_unique<rt::Store>(folder_.path());
    stage_ = std::make_shared<rt::Stage>(std::move(services));
  }
  rt::Store& store() { return *stage_->services().store; }
  std::filesystem::path file(const std::string& name) const { return folder_ / (name + ".json"); }
  // What the next run would read from the object's file; -1 when it holds no level.
  long long levelOnDisk(const std::string& name) const {
    rt::Store next(folder_.path());
    return next.getLocal(name)->getInt("level").value_or(-1);
  }
  // A save asked for by game code in the next tick, as a tap's handler asks for one.
  void saveInTick(const std::string& name, int level) {
    stage_->post([this, name, level] { ask(name, level); });
    stage_->tick();
  }
  void ask(const std::string& name, int level) {
    auto object = store().getLocal(name);
    object->set("level", level);
    object->flushAtTickEnd();
  }

  testing_support::ScratchFolder folder_;
  std::shared_ptr<rt::Stage> stage_;
};

TEST(TickEndSaves, ASaveWaitsOnlyForTheEndOfATickThatALoopEnds) {
  struct Case {
    const char* when;
    std::function<void(SavingStage&)> ask;
    bool heldUntilTheTickEnds;
  };
  const Case cases[] = {
      // No loop has ended a tick yet (a test that ticks by itself, the start before the loop).
      {"in a tick before the first tick end", [](SavingStage& t) { t.saveInTick("420", 3); },
       false},
      {"in a tick after a tick end",
       [](SavingStage& t) {
         rt::endTick(*t.stage_);
         t.saveInTick("420", 3);
       },
       true},
      {"between ticks, after a tick end",
       [](SavingStage& t) {
         t.stage_->tick();
         rt::endTick(*t.stage_);
         t.ask("420", 3);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    SavingStage t;
    c.ask(t);
    EXPECT_EQ(t.levelOnDisk("420"), c.heldUntilTheTickEnds ? -1 : 3);
    EXPECT_EQ(t.store().held(), c.heldUntilTheTickEnds ? std::vector<std::string>{"420"}
                                                       : std::vector<std::string>{});
    rt::endTick(*t.stage_);
    EXPECT_EQ(t.levelOnDisk("420"), 3);
    EXPECT_TRUE(t.store().held().empty());
  }
}

TEST(TickEndSaves, ATicksSavesAreWrittenInTheOrderAskedWithTheStateTheTickEndsWith) {
  SavingStage t;
  rt::endTick(*t.stage_);
  t.stage_->post([&t] {
    t.ask("420", 1);
    t.ask("other", 7);
    t.ask("420", 2);
  });
  t.stage_->tick();
  EXPECT_EQ(t.store().held(), (std::vector<std::string>{"420", "other"}));
  EXPECT_FALSE(std::filesystem::exists(t.file("420")));
  rt::endTick(*t.stage_);
  EXPECT_EQ(t.levelOnDisk("420"), 2);
  EXPECT_EQ(t.levelOnDisk("other"), 7);

  // The next tick holds its own, and its end writes them.
  t.saveInTick("420", 4);
  EXPECT_EQ(t.levelOnDisk("420"), 2);
  rt::endTick(*t.stage_);
  EXPECT_EQ(t.levelOnDisk("420"), 4);
}

TEST(TickEndSaves, NothingHeldIsLostWhenTheStoreGoes) {
  SavingStage t;
  rt::endTick(*t.stage_);
  t.saveInTick("420", 5);
  auto kept = t.store().getLocal("420");  // the game may hold its object past the store
  ASSERT_FALSE(std::filesystem::exists(t.file("420")));
  t.stage_.reset();
  EXPECT_EQ(t.levelOnDisk("420"), 5);

  // An object that outlives its store writes at once.
  kept->set("level", 6);
  kept->flushAtTickEnd();
  EXPECT_EQ(t.levelOnDisk("420"), 6);
}

TEST(TickEndSaves, ASaveThatCannotBeWrittenSaysSoAtTheTicksEnd) {
  SavingStage t;
  rt::endTick(*t.stage_);
  t.store().getLocal("420");                           // read while there is no file
  std::filesystem::create_directories(t.file("420"));  // then a folder where it would go
  ::testing::internal::CaptureStderr();
  t.saveInTick("420", 1);
  const bool heldThroughTheTick = t.store().held() == std::vector<std::string>{"420"};
  rt::endTick(*t.stage_);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(heldThroughTheTick);
  EXPECT_NE(said.find("cannot save object \"420\""), std::string::npos) << said;
  EXPECT_TRUE(t.store().held().empty());
}

}  // namespace
