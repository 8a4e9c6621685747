// A tool's looping sound ends as the tool leaves the finger unfinished: each tray tool that is
// dragged to use is picked, held a moment (a tool whose row names its loops must start one),
// and put back, by a release where it was picked or by the back key; no looping sound it
// started plays on.

#include <set>

#include "every_treatment/TreatmentTable.hpp"
#include "rt/sound_recorder.hpp"

namespace every_treatment {
namespace {

struct PutBack {
  const char* how;
  bool backKey;
};
constexpr PutBack kPutBacks[] = {{"released where it was picked", false},
                                 {"by the back key", true}};

TEST_P(TreatmentTable, ToolLoopsEndWhenTheToolIsPutBack) {
  auto sounds = [this]() -> rt::SoundRecorder& {
    return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
  };
  for (const PutBack& way : kPutBacks) {
    open();
    settle();  // the trays in: their arrival sets the marks
    unlockEveryTool();
    for (const auto& icon : draggedTools()) {
      SCOPED_TRACE(icon.tool.icon + " put back " + way.how);
      const TreatmentTool* row = step().toolFor(icon.tool.icon);
      const std::size_t from = sounds().log.size();
      const rt::Point at = driver->centerOf(icon.path());
      driver->press(at);
      driver->move({at.x + 4, at.y + 4});
      for (int i = 0; i < 5; ++i) {
        step().responseTime = 0;  // the idle reaction held off: a loop here is the tool's
        driver->wait();
      }
      std::set<std::string> started;
      for (std::size_t i = from; i < sounds().log.size(); ++i)
        if (const auto& e = sounds().log[i]; e.kind == rt::SoundLogEntry::Kind::Play && e.loops > 1)
          started.insert(e.sound);
      if (row && !row->loops.empty()) {
        EXPECT_FALSE(started.empty()) << icon.tool.icon << " held plays none of its loops";
      }
      if (way.backKey) {
        driver->back();
        driver->wait();
      }
      // A tool the back key leaves alone (one that holds the scene while carried) is let go.
      if (!way.backKey || step().dragObject) driver->release(at);
      driver->wait(3);
      for (const std::string& loop : started) {
        EXPECT_FALSE(sounds().isPlaying(loop)) << loop << " plays on after the tool went back";
      }
      if (way.backKey) {
        // A back key in a close-up closes it instead of asking.
        if (waitFor([this] { return step().standsAtEnd("exitPopup"); }, 40)) {
          driver->tap("step.exitPopup.btnNo");
          waitFor([this] { return step().GameState_T != "exitPopup"; }, 40);
        }
        settle();
      }
    }
  }
}

}  // namespace
}  // namespace every_treatment
