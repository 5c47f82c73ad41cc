/*
 * Hands out zero-filled blocks and takes them back through the address of the caller's pointer,
 * which is cleared on release so that releasing it again does nothing. The hxCalloc and hxFree
 * family forwards to the hxMem functions, so blocks can be mixed between the two.
 */
#include "vecmath/hx_memory.h"

#include <cstdint>
#include <cstdlib>

extern "C" int hxMemAlc(size_t nCount, size_t nSize, void** ppMemory)
{
    if (ppMemory == nullptr)
        return 1;
    if (nCount == 0 || nSize == 0) {
        *ppMemory = nullptr;
        return 0;
    }
    // Refuses a product that would wrap around; a zero nSize has already returned, so the division
    // is defined.
    if (nCount > SIZE_MAX / nSize)
        return 2;
    void* p = std::calloc(nCount, nSize);
    if (p == nullptr)
        return 2;
    *ppMemory = p;
    return 0;
}

extern "C" void hxMemFre(void** ppMemory)
{
    if (ppMemory == nullptr || *ppMemory == nullptr)
        return;
    std::free(*ppMemory);
    *ppMemory = nullptr;
}

extern "C" void hxMemFreArray(int32_t nCount, void*** pppArray)
{
    if (pppArray == nullptr || *pppArray == nullptr)
        return;
    // Elements go first, since their addresses live in the array itself.
    for (int32_t i = 0; i < nCount; ++i)
        hxMemFre(&(*pppArray)[i]);
    hxMemFre(reinterpret_cast<void**>(pppArray));
}

extern "C" int hxCalloc(size_t nCount, size_t nSize, void** ppMemory)
{
    return hxMemAlc(nCount, nSize, ppMemory);
}

extern "C" void hxFree(void** ppMemory)
{
    hxMemFre(ppMemory);
}

extern "C" void hxFreeArray(int32_t nCount, void*** pppArray)
{
    hxMemFreArray(nCount, pppArray);
}

extern "C" void hxFreePointerArray(int32_t nCount, void*** pppArray)
{
    hxMemFreArray(nCount, pppArray);
}
