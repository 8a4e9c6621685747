/*
 * Lists the class names a registration adds, and takes one class through creation, display,
 * ticking and removal on its own stage.
 */
#include "support/symbol_table_test.hpp"

#include <cctype>

#include "rt/stage.hpp"
#include "support/stage_fixture.hpp"

namespace testing_support {

std::vector<std::string> symbolNames(const std::function<void(rt::ClassRegistry&)>& registration) {
  rt::ClassRegistry registry;
  registration(registry);
  return registry.names();
}

void constructAndTick(const std::function<void(rt::ClassRegistry&)>& registration,
                      const std::string& name, int ticks) {
  auto stage = makeTestStage();
  registration(stage->classes());
  std::shared_ptr<rt::DisplayObject> made;
  stage->guarded("constructor", [&] { made = stage->classes().create(name); });
  // A null result gets past this only when the stage has recorded an error, which the last check
  // then reports.
  ASSERT_TRUE(made || !stage->errors().empty()) << name << " made nothing";
  if (made) {
    stage->addChild(made);
    for (int i = 0; i < ticks; ++i) stage->tick();
    stage->removeChild(made.get());
    // Our reference goes before the final tick, so errors raised by then are still reported.
    made.reset();
    stage->tick();
  }
  SCOPED_TRACE(name);
  expectNoStageErrors(*stage);
}

std::string symbolCaseName(const testing::TestParamInfo<std::string>& info) {
  std::string name;
  // The cast keeps isalnum defined for negative chars; "a.b" becomes "a_b".
  for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace testing_support
