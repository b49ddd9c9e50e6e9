#include <gtest/gtest.h>

#include "platform/scene/Seam.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

// A lower layer's interface, with one place, and one with three (as the servant machines).
class Display {
 public:
  virtual ~Display() = default;
};
class Machine {
 public:
  static constexpr int kSeamSlots = 3;
  virtual ~Machine() = default;
};

class DisplayPart : public Component, public Display {};
class MachinePart : public Component, public Machine {};

using SeamTest = SceneTest;

TEST_F(SeamTest, AnswersTheRegisteredObjectOnlyWhileItsLifeLasts) {
  EXPECT_EQ(Seam<Display>::Get(), nullptr);
  auto* first = Make<DisplayPart>("First");
  auto* second = Make<DisplayPart>("Second");
  Seam<Display>::Register(first, *first);
  EXPECT_EQ(Seam<Display>::Get(), first);
  // A later registration replaces the earlier one, and the earlier one's leaving changes nothing.
  Seam<Display>::Register(second, *second);
  Seam<Display>::Unregister(first);
  EXPECT_EQ(Seam<Display>::Get(), second);
  // Destroyed without unregistering: never answered again.
  Scene::Destroy(second->GetNode());
  app.Step();
  EXPECT_EQ(Seam<Display>::Get(), nullptr);
  // The life may be another object's: the registration ends with that one.
  Display plain;
  auto* owner = Make<DisplayPart>("Owner");
  Seam<Display>::Register(&plain, *owner);
  EXPECT_EQ(Seam<Display>::Get(), &plain);
  Seam<Display>::Unregister(&plain);
  EXPECT_EQ(Seam<Display>::Get(), nullptr);
}

TEST_F(SeamTest, KeepsOnePlaceASlotAndIgnoresSlotsOutsideThem) {
  static_assert(Seam<Machine>::kSlots == 3 && Seam<Display>::kSlots == 1);
  auto* vault = Make<MachinePart>("Vault");
  auto* truck = Make<MachinePart>("Truck");
  Seam<Machine>::Register(vault, *vault, 0);
  Seam<Machine>::Register(truck, *truck, 2);
  Seam<Machine>::Register(truck, *truck, 3);
  Seam<Machine>::Register(truck, *truck, -1);
  EXPECT_EQ(Seam<Machine>::Get(0), vault);
  EXPECT_EQ(Seam<Machine>::Get(1), nullptr);
  EXPECT_EQ(Seam<Machine>::Get(2), truck);
  EXPECT_EQ(Seam<Machine>::Get(3), nullptr);
  EXPECT_EQ(Seam<Machine>::Get(-1), nullptr);
  // Unregistering needs the object of that very slot.
  Seam<Machine>::Unregister(truck, 0);
  EXPECT_EQ(Seam<Machine>::Get(0), vault);
  Seam<Machine>::Unregister(vault, 0);
  EXPECT_EQ(Seam<Machine>::Get(0), nullptr);
  EXPECT_EQ(Seam<Machine>::Get(2), truck);
}

}  // namespace
}  // namespace df::test
