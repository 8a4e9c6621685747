// The first four tools: the injection's refusal and its swipe, the needles one at a time with
// the spring needle, the ice's shared count in alpha and the ointment's stages that a new pose
// keeps.

#include "PawsTest.hpp"

namespace wct2_testing {
namespace {

// Plays the tools with presses, moves and releases, then reads the outcome from the scene's
// counters and flags and from the clips' labels, frames and sounds. Each test begins with
// showTreatment; a tool is taken by a press, and its work is mostly done by moving over a target,
// where a number given to moveTo is the count of moves. Several tests change the cat's pose midway
// with patientTo, because pulled needles, cooled swellings and healed spots must look the same on
// the next pose.
TEST_F(PawsTest, TheSyringeOverTheBodyMakesTheCatShakeItsHeadThreeTimes) {
  showTreatment();
  pressOn("panel2.injection");
  moveTo("bodyhit");
  EXPECT_EQ(label("cat"), "no");
  EXPECT_EQ(plays("CatNegative2_WCT2"), 1);
  // These moves come while the first refusal still runs, so they must neither restart it nor
  // repeat its sound.
  moveTo("bodyhit", 3);
  EXPECT_EQ(plays("CatNegative2_WCT2"), 1) << "one refusal at a time";
  releaseOn("room");
  EXPECT_EQ(plays("DropSound_WCT2"), 1) << "let go away from the arm: a miss";
  // The limit of 40 waits lets a refusal that never ends fail at the next check instead of hanging
  // the run.
  for (int i = 0; i < 40 && step()->isNoPlay; ++i) driver.wait();
  EXPECT_FALSE(step()->isNoPlay);
  EXPECT_EQ(label("cat"), "sad") << "three head shakes, then the cat rests";
  EXPECT_EQ(step()->noCount, 0);
}

struct TraceCase {
  const char* name;
  std::vector<std::string> moves;  // "h1", "h2" or "release"
  bool shot;
};

class TraceTest : public PawsTest, public ::testing::WithParamInterface<TraceCase> {};

// A swipe counts only when h1 is touched before h2 with no release between them. The injection is
// first dropped on the arm, which turns LineDraw on and shows the arrow; the row's moves then
// follow.
TEST_P(TraceTest, TheSwipeCountsFromOneToTwoInOneStroke) {
  showTreatment();
  dropOn("panel2.injection", "hitinjection");
  ASSERT_TRUE(step()->LineDraw);
  EXPECT_TRUE(shows("arr"));
  EXPECT_TRUE(recorder().isPlaying("Injection_WCT2"));
  for (const std::string& m : GetParam().moves) {
    if (m == "release")
      releaseOn("room");
    else
      moveTo("arr." + m);
  }
  // Rows that expect no shot wait just as long, so a shot that came late would be caught there
  // too.
  driver.wait(8);
  EXPECT_EQ(step()->isInjectionActDone, GetParam().shot);
  // A swipe that failed leaves LineDraw on, so the player can try again without dropping the
  // syringe a second time.
  EXPECT_EQ(step()->LineDraw, !GetParam().shot);
  if (GetParam().shot) {
    EXPECT_FALSE(shows("arr"));
    EXPECT_FALSE(recorder().isPlaying("Injection_WCT2"));
    EXPECT_EQ(plays("CatScream_WCT2"), 1);
    EXPECT_EQ(label("panel2.injectionChk"), "check");
    EXPECT_EQ(frame("panel2.injection"), 2) << "the used syringe";
  }
}

// In TwoThenOneThenTwo the first h2 is ignored, h1 starts the stroke and the second h2 completes
// it. In AReleaseBetweenStartsAgain the release forgets h1, so the h2 after it counts for nothing.
const TraceCase kTraces[] = {
    {"OneThenTwo", {"h1", "h2"}, true},
    {"TwoBeforeOneCountsNothing", {"h2"}, false},
    {"TwoThenOneThenTwo", {"h2", "h1", "h2"}, true},
    {"AReleaseBetweenStartsAgain", {"h1", "release", "h2"}, false},
    {"StartedAgainAfterARelease", {"h1", "release", "h1", "h2"}, true},
};
INSTANTIATE_TEST_SUITE_P(Swipes, TraceTest, ::testing::ValuesIn(kTraces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PawsTest, TheUsedSyringeDroppedOnTheArmAgainIsAMiss) {
  showTreatment();
  injection();
  // The sound is compared with a count taken here, so whatever injection() itself played does not
  // matter.
  const int drops = plays("DropSound_WCT2");
  dropOn("panel2.injection", "hitinjection");
  EXPECT_FALSE(step()->LineDraw);
  EXPECT_EQ(plays("DropSound_WCT2"), drops + 1);
  EXPECT_TRUE(shows("panel2.injection"));
  EXPECT_EQ(step()->toolCount, 1);
}

TEST_F(PawsTest, APulledNeedleRidesOnTheFingerUntilTheTrayWhateverTheButtonDoes) {
  showTreatment();
  pressOn("panel2.needleremover");
  // Touching the needle is enough to pull it; the carry then no longer depends on the button.
  moveTo("hitneedle2");
  EXPECT_TRUE(step()->holding("Dneedleremover1"));
  EXPECT_TRUE(step()->isNeedleAttach);
  EXPECT_EQ(label("tray"), "end") << "the tray comes for the needle";
  EXPECT_EQ(label(onCat("needle2")), "blank");
  releaseOn("room");
  EXPECT_TRUE(step()->holding("Dneedleremover1")) << "a release leaves it on the finger";
  pressOn("panel1.ice");
  EXPECT_TRUE(step()->holding("Dneedleremover1")) << "a press picks up nothing";
  moveTo("hitneedle3");
  EXPECT_EQ(frame(onCat("needle3")), 1) << "one needle at a time";
  EXPECT_FALSE(shows("bighand")) << "no cursor hand while the needle is carried";
  // Reaching the tray ends the carry by itself, with no release. The count rises at once, while
  // the tray needs the frames waited below to go away.
  moveTo("tray.intray");
  EXPECT_FALSE(step()->dragObject);
  EXPECT_FALSE(step()->isNeedleAttach);
  EXPECT_EQ(step()->needleCount, 1);
  EXPECT_EQ(plays("ThornSound_WCT2"), 1);
  driver.wait(5);
  EXPECT_EQ(frame("tray"), 1) << "the tray has gone with its needle";
  EXPECT_EQ(frame("tray.intray.needle2"), 3) << "the needle lies in the tray";
  EXPECT_TRUE(shows("panel2.needleremover"));
  driver.wait(1);
  EXPECT_TRUE(shows("bighand"));
}

TEST_F(PawsTest, TheSpringNeedleGivesNoCarryUntilItHasSprung) {
  showTreatment();
  pressOn("panel2.needleremover");
  moveTo("hitneedle5");
  EXPECT_EQ(label("cat"), "removeSpclneedle");
  EXPECT_EQ(plays("CatScream_WCT2"), 1);
  EXPECT_FALSE(step()->dragObject) << "the puller waits for the spring";
  EXPECT_TRUE(step()->busy);
  EXPECT_EQ(frame("tray"), 1);
  // The button is let go before the spring ends, yet the puller must still come to the finger
  // afterwards.
  releaseOn("hitneedle5");
  // Frame 14 is the last moment without a puller: the check below finds none, and one frame later
  // it is held and the tray has come.
  driver.until("step." + onCat("needle5"), "frame", "14", 20);
  EXPECT_FALSE(step()->dragObject);
  driver.wait(1);
  EXPECT_TRUE(step()->holding("Dneedleremover1"));
  EXPECT_EQ(label("tray"), "end") << "the tray comes at the end of the spring";
  EXPECT_FALSE(step()->busy);
  moveTo("tray.intray");
  EXPECT_EQ(step()->needleCount, 1);
  driver.wait(5);
  EXPECT_EQ(label(onCat("needle5")), "blank");
}

// The back key while the spring needle springs: its end behind the exit popup puts no puller on
// the finger, the popup's No answers, and the puller comes to the finger once the popup has
// closed, to carry the needle to the tray.
TEST_F(PawsTest, TheSpringEndingBehindTheExitPopupWaitsForItToClose) {
  showTreatment();
  pressOn("panel2.needleremover");
  moveTo("hitneedle5");
  ASSERT_TRUE(step()->busy) << "the needle springs";
  driver.back();
  ASSERT_EQ(step()->GameState_T, "exitPopup");
  releaseOn("hitneedle5");
  // Waits past the frame at which the puller comes when no popup is open, so its absence is due to
  // the popup and not to a spring still running.
  driver.until("step." + onCat("needle5"), "frame", "15", 30);
  driver.wait(2);
  EXPECT_FALSE(clip("Dneedleremover1")->visible) << "no puller on the finger over the popup";
  pressOn("panel1.ice");
  EXPECT_FALSE(step()->holding("Dice")) << "the tray beside the popup takes no press";
  releaseOn("panel1.ice");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnNo");
  EXPECT_EQ(step()->GameState_T, "menu") << "No answers";
  driver.wait(1);
  ASSERT_TRUE(step()->holding("Dneedleremover1"));
  EXPECT_TRUE(clip("Dneedleremover1")->visible) << "the puller is on the finger now";
  moveTo("tray.intray");
  EXPECT_EQ(step()->needleCount, 1) << "and it carries the needle to the tray";
}

// The needles are looked up by name on the pose shown: a new pose neither brings a pulled
// needle back nor loses the ones still in.
TEST_F(PawsTest, NeedlesFollowThePoseByName) {
  showTreatment();
  pullNeedle(1);
  step()->patientTo("meow");
  EXPECT_EQ(label(onCat("needle1")), "blank");
  EXPECT_EQ(frame(onCat("needle4")), 1);
  // Pulled on a pose other than the one the scene began with, then checked on a third.
  pullNeedle(4);
  step()->patientTo("happy");
  EXPECT_EQ(label(onCat("needle4")), "blank");
  // The last of the five needles sets the remover's mark to check and turns the thread and the
  // ointment to blank, the mark of a tool that is ready but not yet used.
  for (int n : {2, 3, 5}) pullNeedle(n);
  EXPECT_EQ(label("panel2.needleremoverChk"), "check");
  EXPECT_EQ(label("panel2.threadChk"), "blank");
  EXPECT_EQ(label("panel1.ointmentChk"), "blank");
}

// The back key during a carry asks the exit question: the pulled needle waits on the pointer,
// in sight, and nothing behind the popup moves or drops it; No lets the carry go on to the tray.
TEST_F(PawsTest, TheExitQuestionDuringACarryLetsTheCarryGoOnOnceItCloses) {
  showTreatment();
  pressOn("panel2.needleremover");
  moveTo("hitneedle3");
  releaseOn("hitneedle3");
  ASSERT_TRUE(step()->isNeedleAttach);
  waitUntil("tray", "end", 10);
  driver.back();
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  auto carried = clip("Dneedleremover1");
  EXPECT_TRUE(step()->holding("Dneedleremover1")) << "the needle waits on the pointer";
  EXPECT_TRUE(carried->visible);
  EXPECT_NE(frame(onCat("needle3")), 1) << "it is not put back in the paw";
  waitUntil("exitPopup", "end", 10);
  // The position is copied because carried points to the live clip; reading it only later would
  // compare the clip with itself.
  const rt::Point waiting{carried->x, carried->y};
  // A move onto the tray would normally finish the carry, so it is the strongest test that input
  // behind the popup is ignored.
  moveTo("tray.intray");
  releaseOn("tray.intray");
  EXPECT_EQ(carried->x, waiting.x) << "behind the popup it does not follow the finger";
  EXPECT_EQ(carried->y, waiting.y);
  EXPECT_EQ(step()->needleCount, 0) << "nor does it drop";
  tapOn("exitPopup.btnNo");
  EXPECT_EQ(step()->GameState_T, "menu");
  driver.wait(1);
  ASSERT_TRUE(step()->holding("Dneedleremover1")) << "the carry goes on";
  EXPECT_TRUE(step()->isNeedleAttach);
  moveTo("tray.intray");
  EXPECT_EQ(step()->needleCount, 1) << "the needle pulled before the question reaches the tray";
  // Needle 3 is left out because it is already in the tray: 1 and these 4 make the 5 that complete
  // the tool.
  for (int n : {1, 2, 4, 5}) pullNeedle(n);
  EXPECT_EQ(step()->needleCount, 5);
  EXPECT_EQ(label("panel2.needleremoverChk"), "check");
}

TEST_F(PawsTest, TheOintmentWaitsForTheNeedles) {
  showTreatment();
  EXPECT_EQ(label("panel1.ointmentChk"), "uncheck");
  pressOn("panel1.ointment");
  EXPECT_FALSE(step()->dragObject) << "not yet";
  // Ends the refused press, so that the one after needles() is a new press.
  releaseOn("room");
  needles();
  pressOn("panel1.ointment");
  EXPECT_TRUE(step()->holding("Dointment"));
}

// Every third rub over any swelling fades the one under the finger by half: six a swelling,
// the count shared.
TEST_F(PawsTest, TheIceFadesSwellingsByHalfOnASharedCount) {
  showTreatment();
  pressOn("panel1.ice");
  moveTo(onCat("icespot1"), 2);
  // Two rubs on the first swelling and this one on the second make three, so only the second
  // fades, from 1 to 0.5.
  moveTo(onCat("icespot2"), 1);
  EXPECT_EQ(clip(onCat("icespot1"))->alpha, 1);
  EXPECT_EQ(clip(onCat("icespot2"))->alpha, 0.5) << "the third rub fades the one under it";
  EXPECT_EQ(plays("IceSound_WCT2"), 3);
  // Rubs four to six: the sixth takes the second swelling from 0.5 to nothing, and only then does
  // icespotCount rise.
  moveTo(onCat("icespot2"), 3);
  EXPECT_EQ(label(onCat("icespot2")), "blank");
  EXPECT_EQ(step()->icespotCount, 1);
  moveTo(onCat("icespot1"), 3);
  EXPECT_EQ(clip(onCat("icespot1"))->alpha, 0.5);
  step()->patientTo("meow");
  EXPECT_EQ(clip(onCat("icespot1"))->alpha, 0.5) << "a new pose shows it half cooled still";
  EXPECT_EQ(label(onCat("icespot2")), "blank") << "and a cooled one still cooled";
  moveTo(onCat("icespot1"), 3);
  EXPECT_EQ(label(onCat("icespot1")), "blank") << "three rubs left, not six";
  // Rubs 13 to 18 bring two fades, which clear the last swelling. Three swellings at six rubs each
  // make 18, and the tool then leaves the finger by itself.
  moveTo(onCat("icespot3"), 6);
  EXPECT_EQ(label("panel1.iceChk"), "check");
  EXPECT_FALSE(step()->dragObject);
  EXPECT_EQ(label("cat"), "happy");
}

TEST_F(PawsTest, TheOintmentHealsInStagesThatANewPoseKeeps) {
  showTreatment();
  needles();
  pressOn("panel1.ointment");
  // Four rubs change nothing on the spot; the fifth, two checks below, moves it from frame 1 to
  // frame 2.
  moveTo(onCat("blspot2"), 4);
  EXPECT_EQ(frame(onCat("blspot2")), 1);
  EXPECT_EQ(frame("Dointment"), 2) << "squeezing";
  moveTo(onCat("blspot2"), 1);
  EXPECT_EQ(frame(onCat("blspot2")), 2) << "five rubs a stage";
  moveTo(onCat("blspot1"), 5);
  EXPECT_EQ(plays("CreamHurt_WCT2"), 1) << "the first stage of the sorest spots stings";
  step()->patientTo("meow");
  EXPECT_EQ(frame(onCat("blspot2")), 2) << "remembered on the new pose";
  EXPECT_EQ(frame(onCat("blspot1")), 2);
  // With the five rubs before the pose changed, these ten make fifteen, or three stages, which
  // heal the spot.
  moveTo(onCat("blspot2"), 10);
  EXPECT_EQ(step()->spotCount, 1);
  // The count has already risen with the last rub, but the healed look is read one frame later.
  driver.wait(1);
  EXPECT_EQ(label(onCat("blspot2")), "blank");
  // Showing a healed spot on a new pose must not count it again, or the ointment would be finished
  // with spots still sore.
  step()->patientTo("happy");
  EXPECT_EQ(step()->spotCount, 1) << "a healed spot counts once";
  EXPECT_EQ(label(onCat("blspot2")), "blank");
}

}  // namespace
}  // namespace wct2_testing
