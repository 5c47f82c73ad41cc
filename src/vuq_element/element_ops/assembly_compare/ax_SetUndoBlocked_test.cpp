// Undo blocking across kernel initialisation and clearing: block index 0
// outlives both, the other indices belong to the kernel state.
#include "vuq_element/element_ops/assembly_compare/ax_SetUndoBlocked.h"

#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

std::string axtest_Stack()
{
    std::string str;
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
        str += std::string("\n  ") + QrvErrorLogScope::Entry(i).acName + ": " + QrvErrorLogScope::Entry(i).acComment;
    return str;
}

int Blocked()
{
    int bBlocked = -1;
    EXPECT_EQ(0, ax_IsUndoBlocked(&bBlocked));
    return bBlocked;
}

struct LifecycleCase {
    const char* acName;
    int iIndex;
    int bBeforeInit; // blocked right after setting, kernel not initialised
    int bInitialised; // blocked after the next initialisation
    int bCleared;     // blocked after clearing, set again while initialised
};

TEST(UndoBlocked, IndexZeroOutlivesTheKernelAndTheOthersBelongToIt)
{
    const LifecycleCase azCase[] = {
        {"process-wide index 0", 0, 1, 1, 1},
        {"kernel index 5", 5, 0, 0, 0},
        {"kernel index 31", 31, 0, 0, 0},
    };
    for (const LifecycleCase& z : azCase) {
        SCOPED_TRACE(z.acName);
        ax_clrall();
        ASSERT_EQ(0, ax_SetUndoBlocked(z.iIndex, 1));
        EXPECT_EQ(z.bBeforeInit, Blocked());
        ASSERT_EQ(0, ax_inienv());
        EXPECT_EQ(z.bInitialised, Blocked());
        // Set while initialised: blocks now, and only index 0 after clearing.
        ASSERT_EQ(0, ax_SetUndoBlocked(z.iIndex, 1));
        EXPECT_EQ(1, Blocked());
        ax_clrall();
        EXPECT_EQ(z.bCleared, Blocked());
        ASSERT_EQ(0, ax_SetUndoBlocked(z.iIndex, 0));
        EXPECT_EQ(0, Blocked());
    }
    EXPECT_EQ(0, ax_IsUndoBlocked(nullptr));
}

TEST(UndoBlocked, IndicesOutsideTheWordAreRefused)
{
    for (int iIndex : {-1, 32, 1000}) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, ax_SetUndoBlocked(iIndex, 1)) << iIndex;
        EXPECT_EQ(0u, ax_GetUndoBlockedMask()) << iIndex;
        EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, iIndex < 0 ? "0 <= iBlockIndex"
                                                    : "iBlockIndex < 8 * sizeof (zAxFile.iUndoBlock)"))
            << iIndex << axtest_Stack();
    }
}

} // namespace
