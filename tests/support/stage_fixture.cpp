/*
 * Turns the errors a stage has collected into one test failure.
 */
#include "support/stage_fixture.hpp"

#include <string>

namespace testing_support {

std::shared_ptr<rt::Stage> makeTestStage() { return std::make_shared<rt::Stage>(); }

void expectNoStageErrors(rt::Stage& stage) {
  std::string listed;
  for (const auto& e : stage.errors()) listed += "\n  " + e;
  EXPECT_TRUE(stage.errors().empty()) << "the stage recorded runtime errors:" << listed;
  // Cleared so that a later check on the same stage reports only new errors.
  stage.clearErrors();
}

void StageTest::TearDown() {
  if (!errorsAllowed_) expectNoStageErrors(*stage);
}

}  // namespace testing_support
