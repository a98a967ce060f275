// The processor architecture the game sees, from the machine name or the --arch option.
#include <gtest/gtest.h>

#include "platform/desktop_device.h"
#include "platform/null_services.h"
#include "platform/service_factory.h"

using namespace platform;

// Checks how a machine name becomes the architecture name the game sees: through architectureName
// directly, through a DesktopDevice given the name, and through makeServices with the arch option.
// Names outside the mapped ARM and x86 ones come through unchanged. The last test covers the null
// services, which report themselves unsupported.
TEST(Architecture, MachineNamesMapToTheGamesNames) {
  struct Case {
    const char* machine;
    const char* expected;
  };
  // i386 and i686 become x86 while i786 stays as it is, so the mapping is not a pattern over all
  // such names.
  const Case cases[] = {
      {"aarch64", "ARM"}, {"arm64", "ARM"},   {"armv7l", "ARM"},   {"armv6l", "ARM"},
      {"x86_64", "x64"},  {"amd64", "x64"},   {"i386", "x86"},     {"i686", "x86"},
      {"riscv64", "riscv64"}, {"ppc64le", "ppc64le"}, {"i786", "i786"}, {"ia64", "ia64"},
      {"ARM", "ARM"},  // an override may name the architecture itself
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.machine);
    EXPECT_EQ(architectureName(c.machine), c.expected);
    EXPECT_EQ(DesktopDevice(c.machine).architecture(), c.expected);
  }
}

TEST(Architecture, WithoutAnOverrideTheRealProcessorIsReported) {
  std::string arch = DesktopDevice().architecture();
  // On processors that neither branch below covers, this is the only check.
  EXPECT_FALSE(arch.empty());
#if defined(__x86_64__)
  EXPECT_EQ(arch, "x64");
#elif defined(__aarch64__) || defined(__arm__)
  EXPECT_EQ(arch, "ARM");
#endif
}

TEST(Architecture, TheFactoryPassesTheOverrideOn) {
  OwnedServices s = makeServices({.arch = "armv7l"});
  ASSERT_TRUE(s.device && s.browser && s.network);
  EXPECT_EQ(s.device->architecture(), "ARM");
}

TEST(NullServices, AreUnsupportedAndDoNothing) {
  OwnedServices s = nullServices();
  EXPECT_FALSE(s.device->supported());
  EXPECT_FALSE(s.browser->supported());
  EXPECT_FALSE(s.network->supported());
  EXPECT_NE(s.device->architecture(), "ARM");
  s.device->exitApp();
  // A null device ignores exitApp, so the request never shows up here, unlike with a device that
  // can exit.
  EXPECT_FALSE(s.device->exitRequested());
  EXPECT_FALSE(s.browser->openUrl("https://example.org/"));
  EXPECT_TRUE(s.network->interfaces().empty());
}
