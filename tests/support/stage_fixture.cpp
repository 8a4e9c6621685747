#include "support/stage_fixture.hpp"

namespace testing_support {

std::shared_ptr<rt::Stage> makeTestStage() { return std::make_shared<rt::Stage>(); }

}  // namespace testing_support
