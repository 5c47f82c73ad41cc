#include "nurbs/uv/ac_GetCasualFlag.h"

#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// 0 and 1 are stored, anything else refused; each thread has its own flag
// and a copied context carries it.
TEST(CasualFlagTest, StoredPerThreadAndRefusedOutOfRange)
{
    const int iSaved = ac_GetCasualFlag();
    EXPECT_EQ(0, ac_SetCasualFlag(1));
    EXPECT_EQ(1, ac_GetCasualFlag());
    for (const int32_t iBad : {2, -1, 255}) {
        EXPECT_EQ(1, ac_SetCasualFlag(iBad)) << iBad;
        EXPECT_EQ(1, ac_GetCasualFlag()) << iBad;
    }
    int iOther = -1;
    std::thread([&] { iOther = ac_GetCasualFlag(); }).join();
    EXPECT_EQ(0, iOther);

    ZB_THREAD_CONTEXT* pzCopy = zbAllocThreadPrivate(zbGetThreadContext());
    ASSERT_NE(nullptr, pzCopy);
    EXPECT_EQ(1, pzCopy->iCasualFlag);
    zbSetDefaultThreadContext(pzCopy);
    EXPECT_EQ(0, pzCopy->iCasualFlag);
    zbFreeThreadPrivate(&pzCopy);

    EXPECT_EQ(0, ac_SetCasualFlag(0));
    EXPECT_EQ(0, ac_GetCasualFlag());
    ac_SetCasualFlag(iSaved);
}

}  // namespace
