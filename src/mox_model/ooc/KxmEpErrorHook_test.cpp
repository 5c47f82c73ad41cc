#include "mox_model/ooc/KxmEpErrorHook.h"

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpMultiTriangleBaseWithPrimitiveAccess.h"

#include <gtest/gtest.h>

namespace mox {
namespace {

int s_nFirst = 0;
int s_nSecond = 0;
void First()
{
    ++s_nFirst;
}
void Second()
{
    ++s_nSecond;
}

// A failing call of the out-of-core code: a column that does not exist.
void Fail()
{
    KxmEpAdditionalData z;
    EXPECT_FALSE(z.RemoveColumn(3));
}

} // namespace

// Installing answers the hook it replaces, so that callers can restore it;
// the storage's own setter installs the same process-wide hook.
TEST(KxmEpErrorHookTest, InstallingGivesBackThePreviousHook)
{
    const KxmEpErrorHookFunc pfnOutside = KxmEpErrorHook;
    s_nFirst = s_nSecond = 0;
    EXPECT_EQ(pfnOutside, KxmEpSetErrorHook(&First));
    EXPECT_EQ(&First, KxmEpErrorHook);
    Fail();
    EXPECT_EQ(1, s_nFirst);

    EXPECT_EQ(&First, KxmEpMultiTriangleBaseWithPrimitiveAccess::SetFailureHook(&Second));
    Fail();
    EXPECT_EQ(1, s_nFirst);
    EXPECT_EQ(1, s_nSecond);

    // Without a hook a failure only answers false.
    EXPECT_EQ(&Second, KxmEpSetErrorHook(nullptr));
    Fail();
    MogCallEpErrorHook();
    EXPECT_EQ(1, s_nFirst);
    EXPECT_EQ(1, s_nSecond);

    EXPECT_EQ(nullptr, KxmEpSetErrorHook(pfnOutside));
    EXPECT_EQ(pfnOutside, KxmEpErrorHook);
}

} // namespace mox
