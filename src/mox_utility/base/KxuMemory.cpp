#include "mox_utility/base/KxuMemory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_memory.h"

#include <cstring>
#include <limits>

namespace {

void* Allocate(uint64_t nCount, uint64_t nSize)
{
    void* pMemory = nullptr;
    int iRcF = 0;
    // A product that does not fit is a failed allocation, decided here rather
    // than left to the allocator.
    const uint64_t nMax = std::numeric_limits<size_t>::max();
    if (nCount > nMax || nSize > nMax || (nSize != 0 && nCount > nMax / nSize))
        iRcF = 2;
    else
        iRcF = hxMemAlc(static_cast<size_t>(nCount), static_cast<size_t>(nSize), &pMemory);
    KXU_ASSERT(iRcF == 0);
    return pMemory;
}

} // namespace

void* MogCallocMemory(uint64_t nCount, uint64_t nSize)
{
    return KXU_GUARD("MogCallocMemory", [&] { return Allocate(nCount, nSize); });
}

void MogFreeMemory(void** ppMemory)
{
    hxMemFre(ppMemory);
}

void MogFreePointerArray(int nCount, void*** pppArray)
{
    if (pppArray == nullptr || *pppArray == nullptr)
        return;
    for (int i = 0; i < nCount; ++i)
        MogFreeMemory(&(*pppArray)[i]);
    MogFreeMemory(reinterpret_cast<void**>(pppArray));
}

void MogReallocMemory(uint64_t nOldCount, uint64_t nSize, uint64_t nNewCount, void** ppMemory)
{
    KXU_GUARD("MogReallocMemory", [&] {
        KXU_ASSERT(ppMemory != NULL);
        if (nNewCount < nOldCount)
            return; // blocks never shrink
        void* pNew = Allocate(nNewCount, nSize);
        // nOldCount <= nNewCount, so the copy fits whenever the new block was
        // allocated without overflow.
        if (pNew != nullptr && *ppMemory != nullptr && nOldCount > 0)
            std::memcpy(pNew, *ppMemory, static_cast<size_t>(nOldCount * nSize));
        MogFreeMemory(ppMemory);
        *ppMemory = pNew;
    });
}
