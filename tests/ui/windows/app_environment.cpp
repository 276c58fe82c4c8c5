// One application object for the whole binary, as the program has.

#include <gtest/gtest.h>

#include <memory>

#include "ui/application.h"

namespace {

class AppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { m_app = std::make_unique<vextal::ui::Application>(); }
  void TearDown() override { m_app.reset(); }

 private:
  std::unique_ptr<vextal::ui::Application> m_app;
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace
