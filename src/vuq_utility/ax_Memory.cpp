#include "vuq_utility/ax_Memory.h"

#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_memory.h"

#include <cstdint>
#include <cstring>

int ax_calloc(size_t nCount, size_t nSize, void** ppOut)
{
    if (ppOut == nullptr)
        return 1;
    int iRc = hxCalloc(nCount, nSize, ppOut);
    if (iRc != 0) {
        *ppOut = nullptr;
        return 2;
    }
    return 0;
}

int ax_realloc(size_t nOldCount, size_t nSize, size_t nNewCount, void** pp)
{
    if (pp == nullptr)
        return 1;
    if (nNewCount <= nOldCount)
        return 2;
    void* pNew = nullptr;
    if (ax_calloc(nNewCount, nSize, &pNew) != 0 || pNew == nullptr)
        return 3;
    // nOldCount < nNewCount, so the old byte count cannot overflow when the
    // new one did not.
    if (*pp != nullptr && nOldCount > 0)
        std::memcpy(pNew, *pp, nOldCount * nSize);
    ax_free(pp);
    *pp = pNew;
    return 0;
}

int ax_FreePointerArray(int nCount, void*** ppp)
{
    if (ppp == nullptr || *ppp == nullptr)
        return 0;
    for (int i = 0; i < nCount; ++i)
        ax_free(&(*ppp)[i]);
    ax_free(reinterpret_cast<void**>(ppp));
    return 0;
}

int ax_free(void** pp)
{
    return ts_free(pp);
}

int ax_FreeBuffer(void** pp)
{
    if (pp == nullptr)
        return 99;
    return ax_free(pp);
}
