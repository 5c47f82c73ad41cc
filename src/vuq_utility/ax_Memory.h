// The kernel's plain memory functions: zero-filled arrays handed to callers,
// reported by result code, never by exception.
#ifndef AX_MEMORY_H
#define AX_MEMORY_H

#include <cstddef>

// 1 null out; a zero count or size stores null, 0; 2 (null stored) when no
// memory came back; 0.
int ax_calloc(size_t nCount, size_t nSize, void** ppOut);
// Grows *pp from nOldCount to nNewCount elements, the new part zeroed.
// 1 null pp; 2 nNewCount <= nOldCount; 3 no memory (the old array stays); 0.
int ax_realloc(size_t nOldCount, size_t nSize, size_t nNewCount, void** pp);
// Releases the first nCount blocks of *ppp (null ones skipped) and the array,
// and nulls *ppp. 0.
int ax_FreePointerArray(int nCount, void*** ppp);
// Releases *pp when set and nulls it. 1 for a null pp; 0.
int ax_free(void** pp);
// 99 for a null pp, else ax_free.
int ax_FreeBuffer(void** pp);

#endif
