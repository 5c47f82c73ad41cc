/*
 * Implements a growable array that stores elements of a fixed byte size, together with a
 * buffer-growing helper, an interrupt poll and a matrix norm with error reporting. A vector starts
 * without storage, allocates on the first push and doubles when full. Unwrapping passes the
 * storage to the caller and leaves the vector usable for new pushes. The vector functions return a
 * different code for each failing step and log it through st_Log.
 */
#include "ts_utility/ts_array.h"

#include "nurbs/zb/er_stack.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_memory.h"

#include <cstring>

namespace {

const char* const c_acSource = "ts_QVector";

void st_Log(const char* acFunction, int32_t iCode, const char* acComment, int32_t iLine)
{
    ts_ErrorPush(acFunction, iCode, acComment, c_acSource, iLine);
}

} // namespace

extern "C" int ts_QVectorNew(ts_QVector** ppzOut, uint64_t uElemSize)
{
    if (ppzOut == nullptr) {
        st_Log("ts_QVectorNew", 10, "NULL", __LINE__);
        return 10;
    }
    *ppzOut = nullptr;
    void* p = nullptr;
    if (ts_calloc(1, sizeof(ts_QVector), &p) != 0 || p == nullptr) {
        st_Log("ts_QVectorNew", 20, "ts_calloc", __LINE__);
        return 20;
    }
    ts_QVector* pz = static_cast<ts_QVector*>(p);
    // Only the element size is set; the rest relies on ts_calloc giving zeroed memory, since a
    // null array is what makes the first push allocate.
    pz->elemsize = uElemSize;
    *ppzOut = pz;
    return 0;
}

// Copies elemsize bytes from pElement, so the caller's element may go away afterwards, but
// anything it points to is shared. A push that grows the array invalidates pointers obtained from
// ts_QVectorAt.
extern "C" int ts_QVectorPushBack(ts_QVector* pzVector, const void* pElement)
{
    if (pzVector == nullptr) {
        st_Log("ts_QVectorPushBack", 10, "NULL", __LINE__);
        return 10;
    }
    if (pElement == nullptr) {
        st_Log("ts_QVectorPushBack", 20, "NULL", __LINE__);
        return 20;
    }
    const size_t uSize = static_cast<size_t>(pzVector->elemsize);
    if (pzVector->array == nullptr) {
        // After an unwrap the elements belong to the caller: start afresh
        // rather than index past the new array.
        const uint64_t uCapacity = pzVector->capacity > 128 ? pzVector->capacity : 128;
        // A new vector has capacity 0 and gets 128 slots; one unwrapped at capacity 256 gets 256
        // again.
        void* p = nullptr;
        if (ts_calloc(static_cast<size_t>(uCapacity), uSize, &p) != 0 || p == nullptr) {
            st_Log("ts_QVectorPushBack", 25, "ts_calloc", __LINE__);
            return 25;
        }
        pzVector->array = p;
        pzVector->capacity = uCapacity;
        pzVector->count = 0;
    }
    if (pzVector->count == pzVector->capacity) {
        const uint64_t uCapacity = pzVector->capacity * 2;
        void* p = nullptr;
        // A doubling that wraps around gives a smaller number than before, which the first test
        // catches. The old array is still in place on failure, so the stored elements survive.
        if (uCapacity < pzVector->capacity || ts_calloc(static_cast<size_t>(uCapacity), uSize, &p) != 0 ||
            p == nullptr) {
            st_Log("ts_QVectorPushBack", 30, "ts_calloc", __LINE__);
            return 30;
        }
        std::memcpy(p, pzVector->array, static_cast<size_t>(pzVector->count) * uSize);
        ts_free(&pzVector->array);
        pzVector->array = p;
        pzVector->capacity = uCapacity;
    }
    // Elements lie packed by size: with count 3 and size 24 the new one goes to byte 72.
    std::memcpy(static_cast<char*>(pzVector->array) + static_cast<size_t>(pzVector->count) * uSize, pElement, uSize);
    ++pzVector->count;
    return 0;
}

// Hands out a pointer into the array, not a copy; it is good only until the vector grows or is
// deleted. On failure the output is not written.
extern "C" int ts_QVectorAt(ts_QVector* pzVector, int64_t iIndex, void** ppElement)
{
    if (pzVector == nullptr || ppElement == nullptr) {
        st_Log("ts_QVectorAt", 10, "NULL", __LINE__);
        return 10;
    }
    // The array test matters after an unwrap, when count still holds the old number but there is
    // no storage.
    if (iIndex < 0 || static_cast<uint64_t>(iIndex) >= pzVector->count || pzVector->array == nullptr) {
        st_Log("ts_QVectorAt", 20, "over bound", __LINE__);
        return 20;
    }
    *ppElement = static_cast<char*>(pzVector->array) + static_cast<size_t>(iIndex) * pzVector->elemsize;
    return 0;
}

// A null vector counts as empty, which ts_QVectorUnwrap relies on.
extern "C" int ts_QVectorSize(const ts_QVector* pzVector, int32_t* pnCount)
{
    if (pnCount == nullptr) {
        st_Log("ts_QVectorSize", 20, "NULL", __LINE__);
        return 20;
    }
    *pnCount = pzVector == nullptr ? 0 : static_cast<int32_t>(pzVector->count);
    return 0;
}

extern "C" int ts_QVectorUnwrap(ts_QVector* pzVector, int32_t* pnCount, void** ppArray)
{
    if (pnCount == nullptr || ppArray == nullptr) {
        st_Log("ts_QVectorUnwrap", 1, "NULL pointer", __LINE__);
        return 1;
    }
    int32_t n = 0;
    if (ts_QVectorSize(pzVector, &n) != 0) {
        st_Log("ts_QVectorUnwrap", 20, "ts_QVectorSize", __LINE__);
        return 20;
    }
    // An empty or null vector is a success with a null array, so the caller has nothing to free.
    if (n <= 0) {
        *pnCount = n;
        *ppArray = nullptr;
        return 0;
    }
    void* pFirst = nullptr;
    // Serves as a check that storage is present; the pointer is not used. Unwrapping twice without
    // a push in between ends here with 40.
    if (ts_QVectorAt(pzVector, 0, &pFirst) != 0) {
        st_Log("ts_QVectorUnwrap", 40, "ts_QVectorAt", __LINE__);
        return 40;
    }
    *pnCount = n;
    *ppArray = pzVector->array;
    // From here the caller owns the elements. The null array keeps ts_QVectorDelete from freeing
    // them and tells ts_QVectorPushBack to start afresh.
    pzVector->array = nullptr;
    return 0;
}

extern "C" int ts_QVectorDelete(ts_QVector** ppzVector)
{
    if (ppzVector == nullptr) {
        st_Log("ts_QVectorDelete", 10, "NULL", __LINE__);
        return 10;
    }
    ts_QVector* pz = *ppzVector;
    // A vector marked as not owned is left alone, and the caller's pointer to it stays set.
    if (pz == nullptr || pz->notowner != 0)
        return 0;
    // The elements go first, because their address is held in the structure freed next.
    if (pz->array != nullptr && ts_free(&pz->array) != 0) {
        st_Log("ts_QVectorDelete", 30, "ts_free", __LINE__);
        return 30;
    }
    void* p = pz;
    if (ts_free(&p) != 0) {
        st_Log("ts_QVectorDelete", 40, "ts_free", __LINE__);
        return 40;
    }
    *ppzVector = nullptr;
    return 0;
}

// Grows a buffer counted in elements; an equal or smaller new count is refused with 2. Going from
// 4 to 10 doubles copies 32 bytes. The old buffer is released with hxFree, so it must come from
// the matching allocator.
extern "C" int ts_realloc(int32_t nOldCount, size_t uElemSize, int32_t nNewCount, void** ppArray)
{
    if (ppArray == nullptr)
        return 1;
    if (nOldCount < 0 || nOldCount >= nNewCount)
        return 2;
    void* p = nullptr;
    // Allocating before releasing leaves the caller's buffer untouched when this fails.
    if (hxCalloc(static_cast<size_t>(nNewCount), uElemSize, &p) != 0)
        return 3;
    if (*ppArray != nullptr && p != nullptr)
        std::memcpy(p, *ppArray, static_cast<size_t>(nOldCount) * uElemSize);
    hxFree(ppArray);
    *ppArray = p;
    return 0;
}

extern "C" int32_t ts_CheckInterrupt(void)
{
    // The callback's answer is stored first, so later readers of the status see the same poll.
    ts_SetInterruptStatus(ts_PollInterruptCallback());
    return ts_GetInterruptStatus();
}

extern "C" int ts_MtxNorm(int32_t nRow, int32_t nCol, const double* adMatrix, int iKind, double* pdNorm)
{
    // Code 1 is kept for null input; any other failure is folded into 2.
    const int iRc = hxMtxNorm(nRow, nCol, adMatrix, iKind, pdNorm);
    if (iRc == 1) {
        erPush("ts_MtxNorm", 1, "NULL_Input");
        return 1;
    }
    if (iRc != 0) {
        erPush("ts_MtxNorm", 2, "Illegal_Input");
        return 2;
    }
    return 0;
}

extern "C" int ax_MtxNorm(int32_t nRow, int32_t nCol, const double* adMatrix, int iKind, double* pdNorm)
{
    // Errors are therefore logged under the name ts_MtxNorm.
    return ts_MtxNorm(nRow, nCol, adMatrix, iKind, pdNorm);
}
