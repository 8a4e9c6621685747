// The fish-bone chain at its thresholds: the x-ray search and its scan, the ultrasound push
// and its fall-back, the tweezers carrying the fish, the tissue's and the massage's counts.

#include <gtest/gtest.h>

#include "treatments/ycat/YCT1/YCT1Test.hpp"

namespace yct1_testing {
namespace {

TEST_F(YCT1Test, XraySearchCountsOnlyOverTheBoneAndKeepsItsCountAcrossARelease) {
  showTreatment();
  pressOn("panel1.xraymachine");
  EXPECT_TRUE(recorder().isPlaying(kScan));
  moveTo("cat.hit", 5);  // the mouth lies outside the bone's area
  EXPECT_EQ(step()->xray.count, 0);
  // XRAY_MOVES is 10, so nine moves stop one short of the find. The five moves over the mouth
  // before them added nothing.
  moveTo("hitxraybone", Step_YCT1::XRAY_MOVES - 1);
  EXPECT_EQ(step()->xray.count, 9);
  EXPECT_EQ(clip("blackcat.body.bone")->currentFrame(), 1) << "not seen yet";
  EXPECT_EQ(label("cat"), "tired");
  releaseOn("hitxraybone");
  EXPECT_FALSE(recorder().isPlaying(kScan));
  EXPECT_EQ(step()->xray.count, 9) << "the count survives the release";

  pressOn("panel1.xraymachine");
  moveTo("hitxraybone");
  EXPECT_TRUE(step()->xray.scanning) << "the tenth move reveals and finds the bone";
  EXPECT_TRUE(step()->busy);
  EXPECT_EQ(clip("blackcat.body.bone")->currentFrame(), 2);
  EXPECT_EQ(clip("redlight")->currentFrame(), 2);
  EXPECT_FALSE(step()->dragObject) << "nothing is held during the scan";
  // -1000 is where the machine's dragged twin is parked when out of use; it is back there once the
  // scan ends.
  EXPECT_NE(step()->child("Dxraymachine")->x, -1000) << "the machine stays at the bone";

  // Pins the end of the scan from both sides: still running after SCAN_FRAMES - 2 waited frames,
  // over after one more.
  driver.wait(Step_YCT1::SCAN_FRAMES - 2);
  EXPECT_TRUE(step()->xray.scanning);
  EXPECT_TRUE(recorder().isPlaying(kScan)) << "the scan sounds while the machine scans";
  driver.wait(1);
  EXPECT_FALSE(step()->xray.scanning);
  EXPECT_FALSE(recorder().isPlaying(kScan));
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(label("panel1.xraymachineChk"), "check");
  // A mark at "blank" means its tool is open for use; "check" means done. Finding the bone opens
  // the ultrasound.
  EXPECT_EQ(label("panel2.ultramachineChk"), "blank");
  EXPECT_EQ(label("cat"), "laugh");
  EXPECT_EQ(step()->child("Dxraymachine")->x, -1000);
  EXPECT_EQ(clip("redlight")->currentFrame(), 1);
}

TEST_F(YCT1Test, TheXrayAfterItsCheckFindsNothingAndEarnsNoStar) {
  showTreatment();
  xray();
  releaseOn("cat");
  pressOn("panel1.xraymachine");
  // Twelve moves are more than the ten that found the bone the first time, so a search that still
  // counted would start a scan here.
  moveTo("hitxraybone", 12);
  EXPECT_FALSE(step()->xray.scanning);
  releaseOn("hitxraybone");
  EXPECT_EQ(step()->toolCount, 1);
}

TEST_F(YCT1Test, AProbeLetGoHalfWaySinksTheBoneBackToItsExactRestHeight) {
  showTreatment();
  xray();
  // The bone has two heights, one for the clip in the scene and one for the bone in the x-ray
  // picture. The fall must bring each back to its own.
  const int rest = step()->prevBoneY;
  const int restInPicture = step()->prevBoneY1;
  pressOn("panel2.ultramachine");
  for (int i = 0; i < 5; ++i) moveTo("fishbone");
  auto bone = step()->child("fishbone");
  // Up is towards smaller y: five moves take off five PUSH_STEPs.
  EXPECT_EQ(bone->y, rest - 5 * Step_YCT1::PUSH_STEP);
  releaseOn("fishbone");
  EXPECT_EQ(plays(kMiss), 1);
  EXPECT_EQ(plays(kWhoops), 1);
  EXPECT_TRUE(step()->isMiss);
  driver.wait(2);
  EXPECT_LT(bone->y, rest) << "it sinks 3 units a frame";
  driver.wait(4);
  EXPECT_FALSE(step()->isMiss);
  // Tested for equality, not nearness: the fall goes in steps of 3 and must end on the rest height
  // itself, even where the last step would pass it.
  EXPECT_EQ(bone->y, rest);
  EXPECT_EQ(step()->child("blackcat.body.bone")->y, restInPicture);

  // Let go before any push: neither sound.
  pressOn("panel2.ultramachine");
  releaseOn("panel2.ultramachine");
  // Both counts still stand at 1 from the first release, so this one added nothing.
  EXPECT_EQ(plays(kMiss), 1);
  EXPECT_EQ(plays(kWhoops), 1);
}

TEST_F(YCT1Test, PushingAgainWhileTheBoneSinksStopsTheFallWhereItIs) {
  showTreatment();
  xray();
  pressOn("panel2.ultramachine");
  for (int i = 0; i < 6; ++i) moveTo("fishbone");
  releaseOn("fishbone");
  driver.wait(1);
  pressOn("panel2.ultramachine");
  auto bone = step()->child("fishbone");
  // Read after one frame of falling and before the new push. The height must then differ by
  // exactly one PUSH_STEP, which leaves no room for a further frame of sinking.
  const double sunkTo = bone->y;
  moveTo("fishbone");
  EXPECT_FALSE(step()->isMiss);
  EXPECT_EQ(bone->y, sunkTo - Step_YCT1::PUSH_STEP);
  // The limit of 40 moves makes a bone that never comes out fail the next check instead of looping
  // for ever.
  for (int i = 0; i < 40 && !step()->isBoneRemoved; ++i) moveTo("fishbone");
  EXPECT_TRUE(step()->isBoneRemoved);
  EXPECT_EQ(step()->toolCount, 2);
  EXPECT_EQ(label("panel1.chimtaChk"), "blank");
  EXPECT_EQ(label("panel1.chimta"), "shake");
  EXPECT_EQ(label("cat"), "fishout");
}

TEST_F(YCT1Test, TheCarriedFishStaysOnThePointerUntilItTouchesTheTray) {
  showTreatment();
  xray();
  pushBoneOut();
  // The tweezers are used only once the cat has come to rest with the fish in its mouth; before
  // that it is still in the "fishout" pose.
  waitUntil("cat", "fishnormal", 20);
  pressOn("panel1.chimta");
  moveTo("hitfish");
  ASSERT_TRUE(step()->isChimtaAttach());
  EXPECT_EQ(step()->GameState_T, "pause");
  EXPECT_EQ(clip("Dchimta")->currentFrame(), 2);
  EXPECT_EQ(label("cat"), "mouthdirty");

  releaseOn("cat");
  EXPECT_TRUE(step()->holding("Dchimta")) << "a release leaves the fish on the tweezers";
  driver.back();
  EXPECT_EQ(step()->GameState_T, "pause") << "the back key does nothing while the fish is carried";
  EXPECT_EQ(clip("exitPopup")->currentFrame(), 1);
  pressOn("btnBack");
  EXPECT_EQ(clip("exitPopup")->currentFrame(), 1) << "no button answers while something is held";
  releaseOn("btnBack");

  driver.wait(6);
  // The touch of the tray ends the carry by itself, with no release: the drag is gone and the
  // state is back from "pause" to "menu".
  moveTo("tray.intray");
  EXPECT_FALSE(step()->dragObject);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(label("panel1.chimtaChk"), "check");
  EXPECT_EQ(label("panel2.tissueChk"), "blank");
  EXPECT_EQ(label("panel2.tissue"), "shake");
  // The third star, after those of the x-ray and the ultrasound.
  EXPECT_EQ(step()->toolCount, 3);
  EXPECT_TRUE(step()->isWaitP);
}

TEST_F(YCT1Test, TheTissueNeedsThirtyMovesOverTheDirtyMouthCountedAcrossReleases) {
  showTreatment();
  xray();
  pushBoneOut();
  pullFish();
  pressOn("panel2.tissue");
  EXPECT_EQ(clip("panel2.tissue")->currentFrame(), 2);
  // TISSUE_MOVES is 30: 29 moves under the first press and one under the second finish the job, so
  // the counter must live through the release.
  moveTo("cat.hit", Step_YCT1::TISSUE_MOVES - 1);
  releaseOn("cat.hit");
  EXPECT_EQ(step()->tissue.counter, 29);
  EXPECT_TRUE(step()->isDirt);
  // The icon shows frame 2 while the tissue is out and frame 3 when it comes back with the mouth
  // still dirty.
  EXPECT_EQ(clip("panel2.tissue")->currentFrame(), 3) << "the tissue came back unused";
  pressOn("panel2.tissue");
  moveTo("cat.hit");
  EXPECT_FALSE(step()->isDirt);
  EXPECT_EQ(label("panel2.tissueChk"), "check");
  EXPECT_EQ(label("cat"), "laugh");
  EXPECT_EQ(step()->toolCount, 4);
}

TEST_F(YCT1Test, TheMassageSoundsAtItsTwentiethMoveAndIsDoneAtFifty) {
  showTreatment();
  pressOn("panel2.massagehand");
  // MASSAGE_CUE_AT is 20, so 19 moves stay silent and the next one sounds.
  moveTo("cat.hitstomch", Step_YCT1::MASSAGE_CUE_AT - 1);
  EXPECT_EQ(plays(kMassage), 0);
  EXPECT_EQ(label("cat"), "sobbing");
  moveTo("cat.hitstomch");
  EXPECT_EQ(plays(kMassage), 1);
  releaseOn("cat.hitstomch");
  EXPECT_EQ(label("cat"), "sad") << "the hand let go before the end";
  pressOn("panel2.massagehand");
  // 50 - 20 = 30 moves are left. They suffice only because the 20 made before the release still
  // count.
  moveTo("cat.hitstomch", Step_YCT1::MASSAGE_MOVES - Step_YCT1::MASSAGE_CUE_AT);
  EXPECT_EQ(label("panel2.massagehandChk"), "check");
  EXPECT_EQ(label("cat"), "laugh");
  EXPECT_EQ(step()->toolCount, 1);
  // The hand is taken away at the fiftieth move while the finger is still down, so the test lifts
  // the finger before it presses again.
  EXPECT_FALSE(step()->dragObject);

  // Again after its check: it laughs at fifty and earns no star.
  releaseOn("cat.hitstomch");
  pressOn("panel2.massagehand");
  moveTo("cat.hitstomch", Step_YCT1::MASSAGE_MOVES);
  EXPECT_EQ(label("cat"), "laugh");
  EXPECT_EQ(step()->toolCount, 1);
}

TEST_F(YCT1Test, TheMassageCountsNothingWhileTheFishIsInTheMouth) {
  showTreatment();
  xray();
  pushBoneOut();
  waitUntil("cat", "fishnormal", 20);
  pressOn("panel2.massagehand");
  moveTo("cat.hitstomch", 10);
  // Ten moves are short of the sound at twenty, so the counter is what shows the refusal.
  EXPECT_EQ(step()->massage.counter, 0);
  EXPECT_EQ(label("cat"), "fishnormal");
  releaseOn("cat.hitstomch");
  EXPECT_EQ(label("cat"), "fishnormal") << "letting go keeps the fish in the mouth";
}

TEST_F(YCT1Test, TwoLaughsRestTheCatAndArmTheIdlePrompt) {
  showTreatment();
  xray();
  EXPECT_EQ(label("cat"), "laugh");
  EXPECT_FALSE(step()->isWaitP);
  waitUntil("cat", "sad", 40);
  EXPECT_TRUE(step()->isWaitP);
  // The count goes back to zero, so the next laugh starts counting afresh.
  EXPECT_EQ(step()->laughCount, 0);
}

TEST_F(YCT1Test, TheBubblesGoOnceTheBoneIsOut) {
  showTreatment();
  driver.wait(60);
  // More than one play in 60 frames shows that the sound comes again and does not just start once.
  EXPECT_GT(plays(kBubble), 1) << "the belly bubbles sound while the bone is inside";
  xray();
  pushBoneOut();
  waitUntil("cat", "fishnormal", 20);
  pullFish();
  cleanMouth();
  waitUntil("cat", "sad", 40);
  auto bubble = clip("cat.incat.body.bubble1");
  // Looked up only when the cat is back at rest. The ASSERT ends the test before a missing bubble
  // could be read through a null pointer.
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->currentLabel(), "blank");
  EXPECT_FALSE(recorder().isPlaying(kBubble));
}

}  // namespace
}  // namespace yct1_testing
