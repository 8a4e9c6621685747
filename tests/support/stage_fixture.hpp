#pragma once
// A fresh stage with test services and a driver, for tests that play the runtime or the game.

#include <gtest/gtest.h>

#include <memory>

#include "rt/driver.hpp"
#include "rt/stage.hpp"

namespace testing_support {

std::shared_ptr<rt::Stage> makeTestStage();

class StageTest : public ::testing::Test {
 protected:
  std::shared_ptr<rt::Stage> stage = makeTestStage();
  rt::Driver driver{*stage};
};

}  // namespace testing_support
