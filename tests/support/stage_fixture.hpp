#pragma once
// A fresh stage with test services and a driver, for tests that play the runtime or the game.
//
// A runtime error the stage records (an exception in a handler, a frame action, a tween or a
// timer; an unknown label) fails the test. A test whose point is such an error says so first:
// allowErrors().

#include <gtest/gtest.h>

#include <memory>

#include "rt/driver.hpp"
#include "rt/stage.hpp"

namespace testing_support {

std::shared_ptr<rt::Stage> makeTestStage();

// Fails the running test with every error the stage recorded, one a line, and clears them.
void expectNoStageErrors(rt::Stage& stage);

class StageTest : public ::testing::Test {
 protected:
  void TearDown() override;
  // This test expects runtime errors: they do not fail it.
  void allowErrors() { errorsAllowed_ = true; }
  bool errorsAllowed() const { return errorsAllowed_; }

  std::shared_ptr<rt::Stage> stage = makeTestStage();
  rt::Driver driver{*stage};

 private:
  bool errorsAllowed_ = false;
};

}  // namespace testing_support
