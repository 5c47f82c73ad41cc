// Test support of the check table's item slots: a scope in which one
// check's item counts as not built (its slot holds no functions), so that
// the driver's handling of a missing item is shown whichever items exist.
#ifndef CHECK_SLOT_TEST_SUPPORT_H
#define CHECK_SLOT_TEST_SUPPORT_H

#include "vuq_check/framework/st_CheckItemSlots.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace cktest {

class UnboundItemScope {
public:
    explicit UnboundItemScope(int32_t iId)
    {
        if (iId == 0)
            return;
        for (int i = 0; i < g_nCkItemSlot; ++i)
            if (g_azCkItemSlot[i].iId == iId) {
                CkItemSlot zEmpty = g_azCkItemSlot[i];
                zEmpty.zCheck = CkCheckFunc();
                zEmpty.pfWriteLog = nullptr;
                EXPECT_EQ(0, st_ReplaceCheckItemSlot(zEmpty, &m_zOld));
                m_bBound = true;
            }
    }
    ~UnboundItemScope()
    {
        if (m_bBound)
            st_ReplaceCheckItemSlot(m_zOld, nullptr);
    }
    UnboundItemScope(const UnboundItemScope&) = delete;
    UnboundItemScope& operator=(const UnboundItemScope&) = delete;

private:
    CkItemSlot m_zOld{0, static_cast<CK_CHECK_FUNC_NONE>(nullptr), nullptr};
    bool m_bBound = false;
};

} // namespace cktest

#endif
