/*
 * Keeps the holder's slots in one zeroed block; Allocate begins with Free, so loops from an
 * earlier round are deleted before their slots are released.
 */
#include "vuq_simplify/step_removal/KtpAutoTempLoopArray.h"

#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int KtpAutoTempLoopArray::Allocate(int n)
{
    Free();
    if (n <= 0)
        return 0;
    void* pBlock = nullptr;
    if (ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), &pBlock) != 0 || pBlock == nullptr)
        return ax_Fail("KtpAutoTempLoopArray::Allocate", 1, "ax_calloc");
    m_pp = static_cast<AX_ELEMENT**>(pBlock);
    // Set only once the block exists, so the caller's count stays 0, as Free left it, when
    // allocation fails.
    m_iNum = n;
    return 0;
}

void KtpAutoTempLoopArray::Free()
{
    if (m_pp != nullptr) {
        for (int i = 0; i < m_iNum; ++i) {
            if (m_pp[i] != nullptr && ax_dellop(0, m_pp[i]) != 0)
                ax_Warn("KtpAutoTempLoopArray::Free", 11, "ax_dellop");
            m_pp[i] = nullptr;
        }
        ax_free(reinterpret_cast<void**>(&m_pp));
    }
    m_pp = nullptr;
    m_iNum = 0;
}
