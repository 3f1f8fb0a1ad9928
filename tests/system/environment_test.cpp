/*
 * Checks how names are looked up in a copied environment: case is ignored, a leading equals sign
 * is part of the name, and a later entry beats an earlier one.
 */
#include "system/environment.h"

#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

TEST(Environment, ANameMayBeginWithAnEqualsSignAndItsLastEntryCounts) {
  SimulatedMachine machine;
  machine.setVariable("=C:", R"(C:\Work)");
  machine.setVariable("Name", "first");
  // An empty value still counts, so the lookup must not fall back to "first".
  machine.setVariable("NAME", "");

  const auto environment = Environment::copy(machine.allocator());
  ASSERT_THAT(environment, Gives("ok"));
  EXPECT_EQ(environment->get("=c:"), R"(C:\Work)");
  EXPECT_EQ(environment->get("Name"), "");
}

}  // namespace
}  // namespace native_libc::test
