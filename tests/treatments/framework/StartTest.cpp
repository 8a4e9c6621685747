// What a treatment gets from the framework at its start: the sound roles read off its
// controller, the curtain's frames from its settings, the standard loop, and a recorded error
// for a treatment that could never be played to its end.

#include <gtest/gtest.h>

#include <algorithm>

#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {
namespace {

using S = SoundController_FKT;

// The fake's settings name only heartVoices and plainReportFrame5, so the single roles and the
// coaxing list checked here must have been filled from the controller by the time the scene is
// shown.
TEST_F(TreatmentTest, TheModuleFillsTheRolesTheSettingsLeaveFromItsControllerAndKeepsTheirOwn) {
  showTreatment();
  const SoundRoles& r = step()->settings.sounds;
  EXPECT_EQ(r.music, S::MUSIC_INGAME1);
  EXPECT_EQ(r.click, S::SOUND_CLICK);
  EXPECT_EQ(r.levelUp, S::SOUND_LEVELUP);
  EXPECT_EQ(r.smile, S::SOUND_SMILY);
  EXPECT_EQ(r.exitQuestion, S::SOUND_TOLLYP1);
  EXPECT_EQ(r.coaxing, (std::vector<int>{S::SOUND_TOLLYS1, S::SOUND_TOLLYS2, S::SOUND_TOLLYS3}));
  EXPECT_EQ(r.heartVoices,
            (std::vector<int>{S::SOUND_TOLLYH1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST1}))
      << "the settings' own list stays";
  EXPECT_TRUE(step()->startProblems().empty());
}

// A scene whose settings name another curtain and another click: the module follows them.
class Step_FKT_Curtain : public Step_FKT {
 public:
  // Runs after the base constructor has built the art and tools, so it can change only settings
  // that are read later, as the curtain frames and sound roles are. A setting that shapes the art
  // goes in through Step_FKT's adjust argument.
  Step_FKT_Curtain() {
    settings.curtainOpeningFrame = 9;
    settings.sounds.click = S::SOUND_POPUP;
  }
};
class FKTCurtain : public TreatmentModuleOf<FKTCurtain, SoundController_FKT, Step_FKT_Curtain> {};

class CurtainSettingTest : public testing_support::TreatmentOnShell<FKTCurtain, Step_FKT_Curtain> {
 protected:
  CurtainSettingTest() : TreatmentOnShell("DT1", "dogtreatment1", 8) {}
};

TEST_F(CurtainSettingTest, TheCurtainsFramesAndAGivenRoleComeFromTheScenesSettings) {
  openModule();
  ASSERT_EQ(shown(), "DT1");
  EXPECT_EQ(module()->curtainOpeningFrame, 9);
  // The scene sets no closing frame, so 3 is the value that holds without one; setting the opening
  // frame must not move it.
  EXPECT_EQ(module()->curtainClosingFrame, 3);
  EXPECT_EQ(step()->settings.sounds.click, S::SOUND_POPUP) << "a role the settings set stays";
}

TEST_F(TreatmentTest, AFreshSceneRunsTheStandardLoopWithItsOwnBlocksWhereAsked) {
  showTreatment();
  // Compares loops by their block kinds alone, because the functions the blocks carry have no
  // equality to test.
  auto blocks = [](const std::vector<LoopBlock>& loop) {
    std::vector<Block> out;
    for (const LoopBlock& b : loop) out.push_back(b.block);
    return out;
  };
  EXPECT_EQ(blocks(step()->loop), blocks(standardLoop()));
  const auto loop = standardLoop({own("x", [] {}), own("y", [] {})}, Block::CursorPlace);
  const auto at = std::find_if(loop.begin(), loop.end(),
                               [](const LoopBlock& b) { return b.block == Block::CursorPlace; });
  ASSERT_NE(at, loop.end());
  // The scene's own blocks go in as a group, in the order given, straight after the named block
  // and ahead of the standard block that followed it.
  EXPECT_EQ((at + 1)->name, "x");
  EXPECT_EQ((at + 2)->name, "y");
  EXPECT_EQ((at + 3)->block, Block::SetVisibility);
  EXPECT_EQ(standardLoop({own("z", [] {})}, Block::HeldTool).back().name, "z")
      << "after a block the loop lacks: at the end";
}

TEST_F(TreatmentTest, ATreatmentThatCouldNeverEndOrWouldPlayAWordItLacksIsNamedAtTheStart) {
  showTreatment();
  auto s = step();
  // Besides tollys3 this table lacks click, sneeze, sneezestop and rub, yet its case expects a
  // single problem: those four words are not among the ones the start check demands of this scene.
  static constexpr CueRow kShort[] = {{"star", S::SOUND_STAR},       {"smily", S::SOUND_SMILY},
                                      {"popup", S::SOUND_POPUP},     {"tollyp1", S::SOUND_TOLLYP1},
                                      {"drop", S::SOUND_DROP},       {"tollyh1", S::SOUND_TOLLYH1},
                                      {"tollyh2", S::SOUND_TOLLYH2}, {"tollyh3", S::SOUND_TOLLYH3},
                                      {"tollys1", S::SOUND_TOLLYS1}, {"tollys2", S::SOUND_TOLLYS2}};
  struct Case {
    const char* what;
    std::function<void(Step_FKT&)> change;
    std::vector<std::string> named;  // what the problems must name, one problem each
  };
  const Case cases[] = {
      {"a loop without the end block",
       [](Step_FKT& t) {
         std::erase_if(t.loop, [](const LoopBlock& b) { return b.block == Block::EndOfPlay; });
       },
       {"EndOfPlay"}},
      {"a coaxing word missing", [](Step_FKT& t) { t.cues = CuePlayer(kShort); }, {"\"tollys3\""}},
      {"the glow's word once the glow is armed at a pick",
       [](Step_FKT& t) { t.settings.glowOnPick = 5; },
       {"\"highlight\""}},
      {"a drop word of its own", [](Step_FKT& t) { t.settings.dropCue = "plop"; }, {"\"plop\""}},
      {"a prompt word and an end word",
       [](Step_FKT& t) {
         // The problems are matched by position, so the prompt word has to be reported before the
         // end word.
         t.settings.padPromptCue = "select";
         t.settings.lastStarCue = "woof";
       },
       {"\"select\"", "\"woof\""}},
      {"a tray tool whose checklist row would have no words for the player",
       [](Step_FKT& t) { t.settings.trays[1].tools[1].caption.clear(); },
       {"\"lens\""}},
  };
  for (const Case& c : cases) {
    // Each case changes a scene of its own, made outside the shell, so no change leaks into the
    // next case or into the scene on show.
    auto fresh = rt::make<Step_FKT>();
    c.change(*fresh);
    const auto problems = fresh->startProblems();
    // An exact count catches a surplus problem as well as a missing one, and stopping here on a
    // mismatch keeps the loop below from indexing past the end of c.named.
    ASSERT_EQ(problems.size(), c.named.size()) << c.what;
    for (std::size_t i = 0; i < problems.size(); ++i)
      EXPECT_NE(problems[i].find(c.named[i]), std::string::npos) << c.what << ": " << problems[i];
  }
  EXPECT_TRUE(s->startProblems().empty()) << "the fake itself is whole";
  // With its controller made, a tool's loop must be a sound that loops.
  s->tools[0].loops = {S::SOUND_POPUP};
  // SOUND_POPUP's row in the fake's sound table has no loop flag, unlike SOUND_RUB's, so giving it
  // to the towel as a loop must yield one problem naming that tool.
  const auto problems = s->startProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("\"towel\""), std::string::npos) << problems[0];
  s->tools[0].loops.clear();
}

// A treatment that left the end block out of its loop.
class Step_FKT_NoEnd : public Step_FKT {
 public:
  Step_FKT_NoEnd() {
    std::erase_if(loop, [](const LoopBlock& b) { return b.block == Block::EndOfPlay; });
  }
};
class FKTNoEnd : public TreatmentModuleOf<FKTNoEnd, SoundController_FKT, Step_FKT_NoEnd> {};

class NoEndTest : public testing_support::TreatmentOnShell<FKTNoEnd, Step_FKT_NoEnd> {
 protected:
  NoEndTest() : TreatmentOnShell("DT1", "dogtreatment1", 8) {}
};

TEST_F(NoEndTest, ItsStartIsARecordedErrorAndTheSceneStillRuns) {
  showTreatment();
  // The expected error is taken first, so the empty list on the next line shows that nothing else
  // went wrong at the start.
  EXPECT_TRUE(stage->takeError("no EndOfPlay block"));
  EXPECT_TRUE(stage->errors().empty());
  EXPECT_EQ(label("dog"), "sad") << "the player still sees the treatment";
}

}  // namespace
}  // namespace treatment_testing
