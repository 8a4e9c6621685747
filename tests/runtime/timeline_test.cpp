/*
 * Checks how a clip's timeline moves: labels, frame actions, looping, and children placed over a
 * span of frames. Tests take a fresh Logged clip from the fixture and move it with goto calls,
 * which take effect before they return, or put it on the stage and let the driver's ticks play it.
 * They then read the clip's state or the log that its frame actions fill through a pointer to the
 * fixture's vector. Small local clip classes cover nesting, early access to children and endless
 * jumps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "support/stage_fixture.hpp"

using namespace rt;
using testing_support::StageTest;

namespace {

// A clip whose frame actions write to a log, with a child placed over frames 3..5.
class Logged : public Clip {
 public:
  std::vector<std::string>* log;
  explicit Logged(std::vector<std::string>* log) : log(log) {
    frames(8);
    label(1, "start");
    label(4, "middle");
    label(7, "end");
    // The name is read when the action runs, because clip() sets it only after this constructor.
    // The lambda needs this->log, as a bare log would mean the constructor's parameter, which is
    // not captured.
    for (int f : {1, 4, 7})
      action(f, [this, f] { this->log->push_back(name + "@" + std::to_string(f)); });
    place("kid", Look::rect({0, 0, 10, 10}, 0xFF0000), 3, 5).at(3, {0, 0}).at(5, {20, 40});
  }
};

class TimelineTest : public StageTest {
 protected:
  std::vector<std::string> log;
  std::shared_ptr<Logged> clip() {
    auto c = make<Logged>(&log);
    c->name = "c";
    return c;
  }
};

TEST_F(TimelineTest, LabelsAndCurrentLabelFollowThePlayhead) {
  auto c = clip();
  struct Case {
    int frame;
    const char* current;
    const char* onFrame;
  };
  // The current label is the last one at or before the frame, so frame 6 still gives "middle" from
  // frame 4. The frame label is empty unless a label sits on that very frame.
  for (Case k : {Case{1, "start", "start"},
                 {2, "start", ""},
                 {4, "middle", "middle"},
                 {6, "middle", ""},
                 {8, "end", ""}}) {
    c->gotoAndStop(k.frame);
    EXPECT_EQ(c->currentLabel(), k.current) << k.frame;
    EXPECT_EQ(c->currentFrameLabel(), k.onFrame) << k.frame;
  }
  EXPECT_THROW(c->gotoAndStop("nowhere"), TimelineError);
  try {
    c->gotoAndPlay("nowhere");
  } catch (const TimelineError& e) {
    // The message must name both the clip and the label that was not found.
    EXPECT_NE(std::string(e.what()).find("'c'"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos);
  }
}

TEST_F(TimelineTest, GotoRunsTheFrameActionInsideTheCall) {
  auto c = clip();
  // The clip is on no stage and gets no tick, so the entry can only come from the call itself. The
  // frames jumped over, and frame 1 which is left, log nothing.
  c->gotoAndStop("middle");
  EXPECT_EQ(log, (std::vector<std::string>{"c@4"}));
  c->gotoAndStop(4);  // the frame already shown: nothing runs
  c->gotoAndPlay(4);
  EXPECT_EQ(log.size(), 1u);
  // A goto to the frame already shown runs no action but still changes the play state.
  EXPECT_TRUE(c->isPlaying());
  c->gotoAndStop(7);
  EXPECT_EQ(log.back(), "c@7");
}

TEST_F(TimelineTest, PlayingClipRunsEachArrivalOnceAndLoops) {
  auto c = stage->addChild(clip());
  driver.wait(1);  // a new clip shows frame 1 for a tick and runs its action
  EXPECT_EQ(c->currentFrame(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"c@1"}));
  driver.wait(8);  // 2..8, then back to 1
  EXPECT_EQ(c->currentFrame(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"c@1", "c@4", "c@7", "c@1"}));
}

TEST_F(TimelineTest, PlacedChildLivesThroughItsSpanAndComesBackFresh) {
  auto c = stage->addChild(clip());
  c->stop();
  EXPECT_EQ(c->getChildByName("kid"), nullptr);
  c->gotoAndStop(3);
  auto kid = c->getChildByName("kid");
  ASSERT_TRUE(kid);
  kid->name = "kid";
  kid->visible = false;  // state kept while the span lasts
  // Frame 4 is halfway between the keyframes at 3 and 5, so (0, 0) and (20, 40) give (10, 20).
  c->gotoAndStop(4);
  EXPECT_EQ(c->getChildByName("kid"), kid);
  EXPECT_FALSE(kid->visible);
  EXPECT_DOUBLE_EQ(kid->x, 10);  // keyframes interpolate
  EXPECT_DOUBLE_EQ(kid->y, 20);
  c->gotoAndStop(6);
  EXPECT_EQ(c->getChildByName("kid"), nullptr);
  // Entering the span backwards makes a child too. The test still holds the old kid, so the new
  // one cannot share its address and the comparison of pointers means something.
  c->gotoAndStop(5);
  auto again = c->getChildByName("kid");
  ASSERT_TRUE(again);
  EXPECT_NE(again, kid);
  EXPECT_TRUE(again->visible);
}

TEST_F(TimelineTest, PlacedChildrenOfFrameOneExistRightAfterMake) {
  class Holder : public Clip {
   public:
    Holder() { place("btnPlay", Look::round({0, 0, 50, 20}, 0x00FF00)); }
  };
  auto h = make<Holder>();
  EXPECT_TRUE(h->child("btnPlay"));
  EXPECT_TRUE(std::make_shared<Holder>()->child("btnPlay")) << "built on first access too";
}

TEST_F(TimelineTest, NestedClipRunsOnItsOwnUnderAStoppedParent) {
  class Inner : public Clip {
   public:
    Inner() { frames(3); }
  };
  class Outer : public Clip {
   public:
    Outer() {
      frames(5);
      place<Inner>("inner");
      action(1, [this] { stop(); });
    }
  };
  auto o = stage->addChild(make<Outer>());
  // The three ticks show the inner clip's frames 1, 2 and 3, while the outer one stops itself on
  // the first.
  driver.wait(3);
  EXPECT_EQ(o->currentFrame(), 1) << "its frame 1 action stopped it";
  auto inner = o->childAs<Clip>("inner");
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->currentFrame(), 3);
  // Stops the nested clip as well; left playing, it would loop to 1 and then reach 2 in the next
  // two ticks.
  o->stopAll();
  driver.wait(2);
  EXPECT_EQ(inner->currentFrame(), 3);
}

// Stepping also stops the clip, and unlike playing it does not wrap: back from 1 stays at 1, on
// from 8 stays at 8.
TEST_F(TimelineTest, NextAndPrevStopAtTheEnds) {
  auto c = clip();
  c->nextFrame();
  EXPECT_EQ(c->currentFrame(), 2);
  EXPECT_FALSE(c->isPlaying());
  c->prevFrame();
  c->prevFrame();
  EXPECT_EQ(c->currentFrame(), 1);
  c->gotoAndStop(8);
  c->nextFrame();
  EXPECT_EQ(c->currentFrame(), 8);
}

TEST_F(TimelineTest, RunawayGotosAreStoppedAndReported) {
  class PingPong : public Clip {
   public:
    PingPong() {
      frames(2);
      action(1, [this] { gotoAndStop(2); });
      action(2, [this] { gotoAndStop(1); });
    }
  };
  auto p = make<PingPong>();
  // Each action jumps to the other frame inside the call, so without a limit this would never
  // return.
  EXPECT_THROW(p->gotoAndStop(2), TimelineError);
  // Inside a tick the error is reported and the game goes on.
  allowErrors();
  auto q = stage->addChild(make<PingPong>());
  driver.wait(2);
  EXPECT_FALSE(stage->errors().empty());
}

TEST_F(TimelineTest, ChildRemovedByTheGameIsNotMadeAgainWithinTheSpan) {
  auto c = stage->addChild(clip());
  c->gotoAndStop(3);
  c->removeChild(c->getChildByName("kid"));
  c->gotoAndStop(4);
  EXPECT_EQ(c->getChildByName("kid"), nullptr);
  // Leaving the span forgets the removal, so the next entry makes the child again.
  c->gotoAndStop(1);
  c->gotoAndStop(3);
  EXPECT_TRUE(c->getChildByName("kid"));
}

}  // namespace

namespace {

TEST_F(TimelineTest, PlacingOnABuiltClipKeepsTheChainedKeyframes) {
  auto c = clip();
  ASSERT_TRUE(c->numChildren() == 0);  // built: frame 1 has no placed children
  // pos() runs after place() has returned, so on a built clip the position must still reach a
  // child that is already shown.
  c->place("late", Look::rect({0, 0, 5, 5}, 0)).pos(30, 40);
  auto late = c->getChildByName("late");
  ASSERT_TRUE(late);
  EXPECT_DOUBLE_EQ(late->x, 30);
  EXPECT_DOUBLE_EQ(late->y, 40);
}

}  // namespace

namespace {

// The clip moves its placed child by the keyframes while the child is its own: taken away,
// the child stays where the game puts it; given back in the same visit of its span, it follows
// the keyframes again; from an earlier visit, it is only the game's.
TEST_F(TimelineTest, APlacedChildFollowsItsKeyframesOnlyWhileItIsTheClipsOwn) {
  struct Case {
    const char* what;
    bool givenBack;
    bool afterAnotherVisit;
    double xAtFrame4;
  };
  for (const Case& k :
       {Case{"moved elsewhere", false, false, 7}, Case{"given back", true, false, 10},
        Case{"given back after another visit", true, true, 7}}) {
    SCOPED_TRACE(k.what);
    auto c = stage->addChild(clip());
    auto elsewhere = stage->addChild(std::make_shared<Container>("elsewhere"));
    c->gotoAndStop(3);
    auto kid = c->getChildByName("kid");
    ASSERT_TRUE(kid);
    elsewhere->addChild(kid);
    kid->x = 7;
    if (k.afterAnotherVisit) {
      // Leaving and re-entering the span makes the clip a new kid, so the one held here belongs to
      // the earlier visit.
      c->gotoAndStop(1);
      c->gotoAndStop(3);
    }
    if (k.givenBack) {
      c->addChild(kid);
      // Set again after the child is back, so that a 10 at frame 4 can only come from the
      // keyframes.
      kid->x = 7;
    }
    c->gotoAndStop(4);
    EXPECT_DOUBLE_EQ(kid->x, k.xAtFrame4);
    stage->removeChild(c);
    stage->removeChild(elsewhere);
  }
}

}  // namespace
