/*
 * Grows a caller's array by whole blocks until a wanted index fits, handing back the new pointer
 * and capacity only after the memory call has succeeded.
 */
#include "vuq_intersect/surface_surface/int_SsiTreeGrow.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

int int_SsiTreeGrowArray(void** ppArray, int nBlock, size_t nElement, int* pnCapacity, int iNeeded)
{
    if (*ppArray == nullptr) {
        const int nNew = (iNeeded / nBlock + 1) * nBlock;
        void* p = nullptr;
        if (ax_calloc(static_cast<size_t>(nNew), nElement, &p) != 0 || p == nullptr) {
            erPush("int_SsiGrowArray", 11, "ax_calloc");
            return 11;
        }
        *ppArray = p;
        *pnCapacity = nNew;
        return 0;
    }
    if (*pnCapacity > iNeeded)
        return 0;
    // The division rounds down, so one more block is added: capacity 5, block 5 and index 12 give
    // 5 + 5 * 2 = 15.
    const int nNew = *pnCapacity + nBlock * ((iNeeded - *pnCapacity) / nBlock + 1);
    void* p = *ppArray;
    if (ax_realloc(static_cast<size_t>(*pnCapacity), nElement, static_cast<size_t>(nNew), &p) != 0 || p == nullptr) {
        erPush("int_SsiGrowArray", 21, "ax_realloc");
        return 21;
    }
    *ppArray = p;
    *pnCapacity = nNew;
    return 0;
}
