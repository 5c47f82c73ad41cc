// Plain zero-filled blocks shared by every layer, so that a block allocated in
// one library can be freed in another.
#ifndef HX_MEMORY_H
#define HX_MEMORY_H

#include <cstddef>
#include <cstdint>

extern "C" {

int hxMemAlc(size_t nCount, size_t nSize, void** ppMemory);
void hxMemFre(void** ppMemory);
void hxMemFreArray(int32_t nCount, void*** pppArray);

// The same blocks under the names the geometry layers call.
int hxCalloc(size_t nCount, size_t nSize, void** ppMemory);
void hxFree(void** ppMemory);
void hxFreeArray(int32_t nCount, void*** pppArray);
void hxFreePointerArray(int32_t nCount, void*** pppArray);

} // extern "C"

#endif
