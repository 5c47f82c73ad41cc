#include "vuq_utility/ax_QVector.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVectorRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char* const QVECTOR_SOURCE = "src/vuq_utility/ax_QVector";
const uint64_t FIRST_CAPACITY = 128;
// Typed entries pass the size of their value; 0 means "the caller's element".
const size_t ANY_SIZE = 0;

int Fail(const char* acName, int iCode, const char* acComment, int iLine)
{
    ax_ErrorPush(acName, iCode, acComment, QVECTOR_SOURCE, iLine);
    return iCode;
}

#define QV_FAIL(code, comment) Fail(acName, (code), (comment), __LINE__)

size_t ElemSize(const QVector* pzV)
{
    return static_cast<size_t>(pzV->nElemSize);
}

// Elements actually held: a vector whose buffer was handed out holds none,
// whatever its count still says.
uint64_t Stored(const QVector* pzV)
{
    return pzV->pBuffer != nullptr ? pzV->nCount : 0;
}

char* Elem(const QVector* pzV, uint64_t i)
{
    return static_cast<char*>(pzV->pBuffer) + i * ElemSize(pzV);
}

bool InRange(const QVector* pzV, int iIndex)
{
    return iIndex >= 0 && static_cast<uint64_t>(iIndex) < Stored(pzV);
}

bool InBuffer(const QVector* pzV, const void* p)
{
    if (pzV->pBuffer == nullptr)
        return false;
    const uintptr_t uBegin = reinterpret_cast<uintptr_t>(pzV->pBuffer);
    const uintptr_t uAt = reinterpret_cast<uintptr_t>(p);
    return uAt >= uBegin && uAt < uBegin + pzV->nCapacity * ElemSize(pzV);
}

bool Matches(const void* pElement, const void* pKey, AX_QVECTOR_CMP pfCmp, size_t nSize)
{
    return pfCmp != nullptr ? pfCmp(pElement, pKey) == 0 : std::memcmp(pElement, pKey, nSize) == 0;
}

int64_t FindIndex(const QVector* pzV, const void* pKey, AX_QVECTOR_CMP pfCmp)
{
    const uint64_t n = Stored(pzV);
    for (uint64_t i = 0; i < n; ++i) {
        if (Matches(Elem(pzV, i), pKey, pfCmp, ElemSize(pzV)))
            return static_cast<int64_t>(i);
    }
    return -1;
}

// Moves the held elements into a new buffer of n elements; false, the
// vector unchanged, when no memory came back.
bool MoveToNewBuffer(QVector* pzV, uint64_t n)
{
    void* p = nullptr;
    if (ax_calloc(n, ElemSize(pzV), &p) != 0 || p == nullptr)
        return false;
    if (pzV->nCount > 0)
        std::memcpy(p, pzV->pBuffer, pzV->nCount * ElemSize(pzV));
    ax_free(&pzV->pBuffer);
    pzV->pBuffer = p;
    return true;
}

enum RoomResult { ROOM_OK = 0, ROOM_FIRST_FAILED = 1, ROOM_GROWTH_FAILED = 2 };

// Room for one more element by the growth rule; a failure changes nothing.
RoomResult MakeRoom(QVector* pzV)
{
    if (pzV->pBuffer == nullptr) {
        const uint64_t n = std::max(pzV->nCapacity, FIRST_CAPACITY);
        void* p = nullptr;
        if (ax_calloc(n, ElemSize(pzV), &p) != 0 || p == nullptr)
            return ROOM_FIRST_FAILED;
        pzV->pBuffer = p;
        pzV->nCapacity = n;
        pzV->nCount = 0; // a handed-out buffer took its elements along
        return ROOM_OK;
    }
    if (pzV->nCount >= pzV->nCapacity) {
        // A wrapped empty buffer has capacity 0: doubling it gives no room.
        const uint64_t n = pzV->nCapacity > 0 ? 2 * pzV->nCapacity : FIRST_CAPACITY;
        if (!MoveToNewBuffer(pzV, n))
            return ROOM_GROWTH_FAILED;
        pzV->nCapacity = n;
    }
    return ROOM_OK;
}

// Room for one more element, a failure logged with the code of its kind.
int MakeRoomOrFail(const char* acName, QVector* pzV, int iFirstCode, int iGrowthCode)
{
    switch (MakeRoom(pzV)) {
    case ROOM_FIRST_FAILED:
        return QV_FAIL(iFirstCode, "ax_calloc");
    case ROOM_GROWTH_FAILED:
        return QV_FAIL(iGrowthCode, "ax_calloc");
    default:
        return 0;
    }
}

// An element of the vector itself would move with a growing buffer: such an
// element is copied into vOwn first.
const void* DetachFromBuffer(const QVector* pzV, const void* pElement, std::vector<char>& vOwn)
{
    if (!InBuffer(pzV, pElement))
        return pElement;
    vOwn.assign(static_cast<const char*>(pElement), static_cast<const char*>(pElement) + ElemSize(pzV));
    return vOwn.data();
}

void RemoveAt(QVector* pzV, uint64_t i)
{
    const size_t nSize = ElemSize(pzV);
    if (i + 1 < pzV->nCount)
        std::memmove(Elem(pzV, i), Elem(pzV, i + 1), (pzV->nCount - i - 1) * nSize);
    --pzV->nCount;
}

bool WrongSize(const QVector* pzV, size_t nKeySize)
{
    return nKeySize != ANY_SIZE && ElemSize(pzV) != nKeySize;
}

int PushBackImpl(const char* acName, QVector* pzV, const void* pElement, size_t nKeySize, int iNullCode)
{
    if (pzV == nullptr)
        return QV_FAIL(iNullCode, "NULL");
    if (pElement == nullptr)
        return QV_FAIL(20, "NULL");
    if (WrongSize(pzV, nKeySize))
        return QV_FAIL(50, "element size");
    std::vector<char> vOwn;
    pElement = DetachFromBuffer(pzV, pElement, vOwn);
    if (const int iRc = MakeRoomOrFail(acName, pzV, 25, 30))
        return iRc;
    std::memcpy(Elem(pzV, pzV->nCount), pElement, ElemSize(pzV));
    ++pzV->nCount;
    return 0;
}

int FindImpl(const char* acName, QVector* pzV, const void* pKey, AX_QVECTOR_CMP pfCmp, void** ppElement,
             size_t nKeySize)
{
    if (ppElement == nullptr)
        return QV_FAIL(5, "NULL");
    *ppElement = nullptr;
    if (pzV == nullptr)
        return QV_FAIL(10, "NULL");
    if (pKey == nullptr)
        return QV_FAIL(20, "NULL");
    if (pfCmp == nullptr && WrongSize(pzV, nKeySize))
        return QV_FAIL(50, "element size");
    const int64_t i = FindIndex(pzV, pKey, pfCmp);
    if (i >= 0)
        *ppElement = Elem(pzV, static_cast<uint64_t>(i));
    return 0;
}

int PushBackNoOverlapImpl(const char* acName, QVector* pzV, const void* pElement, AX_QVECTOR_CMP pfCmp,
                          size_t nKeySize)
{
    void* pFound = nullptr;
    if (FindImpl("ax_QVectorFind", pzV, pElement, pfCmp, &pFound, nKeySize) != 0)
        return QV_FAIL(10, "ax_QVectorFind");
    if (pFound != nullptr)
        return 0;
    if (PushBackImpl("ax_QVectorPushBack", pzV, pElement, nKeySize, 10) != 0)
        return QV_FAIL(20, "ax_QVectorPushBack");
    return 0;
}

int InsertAtImpl(const char* acName, QVector* pzV, int iIndex, const void* pElement, size_t nKeySize)
{
    if (pzV == nullptr || pElement == nullptr)
        return QV_FAIL(20, "NULL");
    if (WrongSize(pzV, nKeySize))
        return QV_FAIL(50, "element size");
    if (iIndex < 0 || static_cast<uint64_t>(iIndex) > Stored(pzV))
        return QV_FAIL(30, "over bound");
    std::vector<char> vOwn;
    pElement = DetachFromBuffer(pzV, pElement, vOwn);
    if (const int iRc = MakeRoomOrFail(acName, pzV, 40, 60))
        return iRc;
    const uint64_t i = static_cast<uint64_t>(iIndex);
    if (i < pzV->nCount)
        std::memmove(Elem(pzV, i + 1), Elem(pzV, i), (pzV->nCount - i) * ElemSize(pzV));
    std::memcpy(Elem(pzV, i), pElement, ElemSize(pzV));
    ++pzV->nCount;
    return 0;
}

int ReplaceImpl(const char* acName, QVector* pzV, int iIndex, const void* pElement, size_t nKeySize)
{
    if (pzV == nullptr)
        return QV_FAIL(10, "NULL");
    if (pElement == nullptr)
        return QV_FAIL(20, "NULL");
    if (WrongSize(pzV, nKeySize))
        return QV_FAIL(50, "element size");
    if (!InRange(pzV, iIndex))
        return QV_FAIL(30, "ax_QVectorReplace");
    std::memcpy(Elem(pzV, static_cast<uint64_t>(iIndex)), pElement, ElemSize(pzV));
    return 0;
}

// Removes the first match; a miss is told through *pbMissed, a failure
// returned as its logged code.
int EraseKey(const char* acName, QVector* pzV, const void* pKey, AX_QVECTOR_CMP pfCmp, size_t nKeySize,
             bool* pbMissed)
{
    *pbMissed = false;
    if (pzV == nullptr)
        return QV_FAIL(10, "NULL");
    if (pKey == nullptr)
        return 0;
    void* pFound = nullptr;
    if (FindImpl("ax_QVectorFind", pzV, pKey, pfCmp, &pFound, nKeySize) != 0)
        return QV_FAIL(40, "ax_QVectorFind");
    if (pFound == nullptr) {
        *pbMissed = true;
        return 0;
    }
    RemoveAt(pzV, static_cast<uint64_t>((static_cast<char*>(pFound) - Elem(pzV, 0)) / pzV->nElemSize));
    return 0;
}

int EraseImpl(const char* acName, QVector* pzV, const void* pKey, AX_QVECTOR_CMP pfCmp, size_t nKeySize)
{
    bool bMissed = false;
    const int iRc = EraseKey(acName, pzV, pKey, pfCmp, nKeySize, &bMissed);
    if (iRc != 0)
        return iRc;
    // A key that is not there is the caller's to know about.
    if (bMissed)
        return QV_FAIL(30, "ax_QVectorFind");
    return 0;
}

// The default order of 4- and 8-byte elements, read as int and double.
template <class T>
int CompareAs(const void* pA, const void* pB)
{
    T a{};
    T b{};
    std::memcpy(&a, pA, sizeof a);
    std::memcpy(&b, pB, sizeof b);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The default order of a typed vector: its values; pointers by their
// addresses as unsigned integers (read as doubles, addresses that differ
// can compare equal, and some are NaNs, which have no order at all).
template <class T>
AX_QVECTOR_CMP TypedOrder()
{
    return CompareAs<T>;
}

template <>
AX_QVECTOR_CMP TypedOrder<void*>()
{
    return CompareAs<uintptr_t>;
}

template <class T>
int TypedSort(QVector* pzVector, AX_QVECTOR_CMP pfCmp)
{
    if (pfCmp == nullptr && pzVector != nullptr && pzVector->nElemSize == static_cast<int64_t>(sizeof(T)))
        pfCmp = TypedOrder<T>();
    return ax_QVectorSort(pzVector, pfCmp);
}

// Hands each of the n elements of pArray to fnPush, stopping at the first
// failure, logged under the pushing function's name.
template <class F>
int PushEach(const char* acName, QVector* pzV, int n, const void* pArray, const char* acPushName, F fnPush)
{
    if (pzV == nullptr || (n > 0 && pArray == nullptr))
        return QV_FAIL(5, "NULL");
    for (int i = 0; i < n; ++i) {
        const char* pElement = static_cast<const char*>(pArray) + static_cast<size_t>(i) * ElemSize(pzV);
        if (fnPush(pElement) != 0)
            return QV_FAIL(10, acPushName);
    }
    return 0;
}

// The checks of the set operations: two vectors of one element size. A
// mismatch is logged with the operation's own name.
int CheckSameKind(const char* acName, const QVector* pzA, const QVector* pzB)
{
    if (pzA == nullptr || pzB == nullptr)
        return QV_FAIL(5, "NULL");
    if (pzA->nElemSize != pzB->nElemSize)
        return QV_FAIL(10, acName);
    return 0;
}

int MergeImpl(const char* acName, QVector* pzDst, const QVector* pzSrc, AX_QVECTOR_CMP pfCmp, bool bNoOverlap)
{
    if (pzDst == nullptr)
        return QV_FAIL(10, "NULL");
    if (pzSrc == nullptr)
        return 0;
    if (pzDst->nElemSize != pzSrc->nElemSize)
        return QV_FAIL(40, "element size");
    // Walk by index on a snapshot of the count: a vector merged into itself
    // grows while it is read.
    const uint64_t n = Stored(pzSrc);
    for (uint64_t i = 0; i < n; ++i) {
        void* pElement = nullptr;
        if (ax_QVectorAt(const_cast<QVector*>(pzSrc), static_cast<int>(i), &pElement) != 0)
            return QV_FAIL(20, "ax_QVectorAt");
        if (bNoOverlap) {
            if (ax_QVectorPushBackNoOverlap(pzDst, pElement, pfCmp) != 0)
                return QV_FAIL(30, "ax_QVectorPushBackNoOverlap");
        } else if (ax_QVectorPushBack(pzDst, pElement) != 0) {
            return QV_FAIL(30, "ax_QVectorPushBack");
        }
    }
    return 0;
}

} // namespace

// ---- Creation and release ----

int ax_QVectorNew(QVector** ppzOut, int nElementSize)
{
    const char* const acName = "ax_QVectorNew";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzOut == nullptr)
            return QV_FAIL(10, "NULL");
        *ppzOut = nullptr;
        if (nElementSize <= 0)
            return QV_FAIL(30, "element size");
        void* p = nullptr;
        if (ax_calloc(1, sizeof(QVector), &p) != 0 || p == nullptr)
            return QV_FAIL(20, "ax_calloc");
        QVector* pzV = static_cast<QVector*>(p);
        pzV->pBuffer = nullptr;
        pzV->nElemSize = nElementSize;
        pzV->nCount = 0;
        pzV->nCapacity = 0;
        pzV->bProtected = 0;
        *ppzOut = pzV;
        return 0;
    });
}

int ax_QVectorDelete(QVector** ppzVector)
{
    const char* const acName = "ax_QVectorDelete";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzVector == nullptr)
            return QV_FAIL(10, "NULL");
        QVector* pzV = *ppzVector;
        if (pzV == nullptr || pzV->bProtected)
            return 0;
        if (ax_free(&pzV->pBuffer) != 0)
            return QV_FAIL(30, "ax_free");
        if (ax_free(reinterpret_cast<void**>(ppzVector)) != 0)
            return QV_FAIL(40, "ax_free");
        return 0;
    });
}

int ax_QVectorProtect(QVector* pzVector)
{
    const char* const acName = "ax_QVectorProtect";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr)
            return QV_FAIL(20, "NULL");
        pzVector->bProtected = 1;
        return 0;
    });
}

int ax_QVectorUnprotect(QVector* pzVector)
{
    const char* const acName = "ax_QVectorUnprotect";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr)
            return QV_FAIL(20, "NULL");
        pzVector->bProtected = 0;
        return 0;
    });
}

int ax_QVectorWrap(QVector* pzVector, int nElementSize, int nCount, void* pBuffer)
{
    const char* const acName = "ax_QVectorWrap";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr)
            return QV_FAIL(10, "NULL");
        if (nElementSize <= 0 || nCount < 0)
            return QV_FAIL(20, "element size");
        if (pzVector->pBuffer != pBuffer)
            ax_free(&pzVector->pBuffer);
        pzVector->pBuffer = pBuffer;
        pzVector->nElemSize = nElementSize;
        pzVector->nCount = static_cast<uint64_t>(nCount);
        pzVector->nCapacity = static_cast<uint64_t>(nCount);
        return 0;
    });
}

int ax_QVectorBuffer(QVector* pzVector, void** ppBuffer)
{
    const char* const acName = "ax_QVectorBuffer";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ax_QVectorAt(pzVector, 0, ppBuffer) != 0)
            return QV_FAIL(10, "ax_QVectorAt");
        pzVector->pBuffer = nullptr;
        return 0;
    });
}

int ax_QVectorUnwrap(QVector* pzVector, int* pnCount, void** ppBuffer)
{
    const char* const acName = "ax_QVectorUnwrap";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pnCount == nullptr || ppBuffer == nullptr)
            return QV_FAIL(1, "NULL pointer");
        if (ax_QVectorSize(pzVector, pnCount) != 0)
            return QV_FAIL(20, "ax_QVectorSize");
        if (*pnCount <= 0) {
            *ppBuffer = nullptr;
            return 0;
        }
        if (ax_QVectorAt(pzVector, 0, ppBuffer) != 0)
            return QV_FAIL(40, "ax_QVectorAt");
        pzVector->pBuffer = nullptr;
        return 0;
    });
}

// ---- Size and access ----

int ax_QVectorSize(const QVector* pzVector, int* pnCount)
{
    const char* const acName = "ax_QVectorSize";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pnCount == nullptr)
            return QV_FAIL(20, "NULL");
        *pnCount = pzVector == nullptr ? 0 : static_cast<int>(static_cast<uint32_t>(pzVector->nCount));
        return 0;
    });
}

int ax_QVectorGetSize(const QVector* pzVector)
{
    return pzVector == nullptr ? 0 : static_cast<int>(static_cast<uint32_t>(pzVector->nCount));
}

int ax_QVectorEmpty(const QVector* pzVector, int* pbEmpty)
{
    const char* const acName = "ax_QVectorEmpty";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbEmpty == nullptr)
            return QV_FAIL(10, "NULL");
        if (pzVector == nullptr) {
            *pbEmpty = 1;
            return QV_FAIL(10, "NULL");
        }
        *pbEmpty = pzVector->nCount == 0 ? 1 : 0;
        return 0;
    });
}

int ax_QVectorAt(QVector* pzVector, int iIndex, void** ppElement)
{
    const char* const acName = "ax_QVectorAt";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr || ppElement == nullptr)
            return QV_FAIL(10, "NULL");
        if (!InRange(pzVector, iIndex))
            return QV_FAIL(20, "over bound");
        *ppElement = Elem(pzVector, static_cast<uint64_t>(iIndex));
        return 0;
    });
}

void* ax_QVectorAtNoCheck(QVector* pzVector, int iIndex)
{
    if (pzVector == nullptr || pzVector->pBuffer == nullptr)
        return nullptr;
    return Elem(pzVector, static_cast<uint64_t>(static_cast<int64_t>(iIndex)));
}

int ax_QVectorGet(const QVector* pzVector, int iIndex, void* pElement)
{
    const char* const acName = "ax_QVectorGet";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr || pElement == nullptr)
            return QV_FAIL(20, "NULL");
        if (!InRange(pzVector, iIndex))
            return QV_FAIL(30, "out of bound");
        std::memcpy(pElement, Elem(pzVector, static_cast<uint64_t>(iIndex)), ElemSize(pzVector));
        return 0;
    });
}

int ax_QVectorFront(QVector* pzVector, void** ppElement)
{
    const char* const acName = "ax_QVectorFront";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr || ppElement == nullptr)
            return QV_FAIL(20, "NULL");
        *ppElement = pzVector->pBuffer;
        return 0;
    });
}

int ax_QVectorBack(QVector* pzVector, void** ppElement)
{
    const char* const acName = "ax_QVectorBack";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr || ppElement == nullptr)
            return QV_FAIL(20, "NULL");
        if (Stored(pzVector) == 0)
            return QV_FAIL(40, "vector empty");
        *ppElement = Elem(pzVector, Stored(pzVector) - 1);
        return 0;
    });
}

// ---- Changes ----

int ax_QVectorPushBack(QVector* pzVector, const void* pElement)
{
    const char* const acName = "ax_QVectorPushBack";
    return KXU_GUARD_RC(acName, 99, [&]() -> int { return PushBackImpl(acName, pzVector, pElement, ANY_SIZE, 10); });
}

int ax_QVectorPushBackArray(QVector* pzVector, int n, const void* pArray)
{
    const char* const acName = "ax_QVectorPushBackArray";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        return PushEach(acName, pzVector, n, pArray, "ax_QVectorPushBack",
                        [&](const void* pElement) { return ax_QVectorPushBack(pzVector, pElement); });
    });
}

int ax_QVectorPushBackNoOverlap(QVector* pzVector, const void* pElement, AX_QVECTOR_CMP pfCmp)
{
    const char* const acName = "ax_QVectorPushBackNoOverlap";
    return KXU_GUARD_RC(acName, 99,
                        [&]() -> int { return PushBackNoOverlapImpl(acName, pzVector, pElement, pfCmp, ANY_SIZE); });
}

int ax_QVectorPushBackArrayNoOverlap(QVector* pzVector, int n, const void* pArray, AX_QVECTOR_CMP pfCmp)
{
    const char* const acName = "ax_QVectorPushBackArrayNoOverlap";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        return PushEach(acName, pzVector, n, pArray, "ax_QVectorPushBackNoOverlap",
                        [&](const void* pElement) { return ax_QVectorPushBackNoOverlap(pzVector, pElement, pfCmp); });
    });
}

int ax_QVectorInsertAt(QVector* pzVector, int iIndex, const void* pElement)
{
    const char* const acName = "ax_QVectorInsertAt";
    return KXU_GUARD_RC(acName, 99,
                        [&]() -> int { return InsertAtImpl(acName, pzVector, iIndex, pElement, ANY_SIZE); });
}

int ax_QVectorReplace(QVector* pzVector, int iIndex, const void* pElement)
{
    const char* const acName = "ax_QVectorReplace";
    return KXU_GUARD_RC(acName, 99,
                        [&]() -> int { return ReplaceImpl(acName, pzVector, iIndex, pElement, ANY_SIZE); });
}

int ax_QVectorEraseAt(QVector* pzVector, int iIndex)
{
    const char* const acName = "ax_QVectorEraseAt";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr)
            return QV_FAIL(20, "NULL");
        if (!InRange(pzVector, iIndex))
            return QV_FAIL(30, "over bound");
        RemoveAt(pzVector, static_cast<uint64_t>(iIndex));
        return 0;
    });
}

int ax_QVectorErase(QVector* pzVector, const void* pKey, AX_QVECTOR_CMP pfCmp)
{
    const char* const acName = "ax_QVectorErase";
    return KXU_GUARD_RC(acName, 99, [&]() -> int { return EraseImpl(acName, pzVector, pKey, pfCmp, ANY_SIZE); });
}

int ax_QVectorClear(QVector* pzVector)
{
    const char* const acName = "ax_QVectorClear";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr)
            return QV_FAIL(10, "NULL");
        pzVector->nCount = 0;
        return 0;
    });
}

int ax_QVectorReserve(QVector* pzVector, int n)
{
    const char* const acName = "ax_QVectorReserve";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr)
            return QV_FAIL(10, "NULL");
        if (n <= 0 || static_cast<uint64_t>(n) <= pzVector->nCapacity)
            return 0;
        // A buffer always holds capacity elements, so it grows with it.
        if (pzVector->pBuffer != nullptr && !MoveToNewBuffer(pzVector, static_cast<uint64_t>(n)))
            return QV_FAIL(20, "ax_calloc");
        pzVector->nCapacity = static_cast<uint64_t>(n);
        return 0;
    });
}

int ax_QVectorReverse(QVector* pzVector, int iStart, int n)
{
    const char* const acName = "ax_QVectorReverse";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr)
            return QV_FAIL(10, "NULL");
        const int64_t nCount = static_cast<int64_t>(Stored(pzVector));
        if (iStart < 0 || iStart > nCount)
            return QV_FAIL(20, "Out of bound");
        const int64_t iEnd = n < 0 ? nCount : static_cast<int64_t>(iStart) + n;
        if (iEnd > nCount)
            return QV_FAIL(30, "too many elements");
        if (iEnd - iStart < 2)
            return 0;
        void* pTemp = nullptr;
        if (ax_calloc(1, ElemSize(pzVector), &pTemp) != 0 || pTemp == nullptr)
            return 0;
        const size_t nSize = ElemSize(pzVector);
        for (int64_t i = iStart; i < (iStart + iEnd) / 2; ++i) {
            char* pA = Elem(pzVector, static_cast<uint64_t>(i));
            char* pB = Elem(pzVector, static_cast<uint64_t>(iEnd - 1 - (i - iStart)));
            std::memcpy(pTemp, pA, nSize);
            std::memcpy(pA, pB, nSize);
            std::memcpy(pB, pTemp, nSize);
        }
        ax_free(&pTemp);
        return 0;
    });
}

int ax_QVectorSort(QVector* pzVector, AX_QVECTOR_CMP pfCmp)
{
    const char* const acName = "ax_QVectorSort";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr)
            return QV_FAIL(10, "NULL");
        AX_QVECTOR_CMP pfOrder = pfCmp;
        if (pfOrder == nullptr) {
            if (pzVector->nElemSize == 4)
                pfOrder = CompareAs<int>;
            else if (pzVector->nElemSize == 8)
                pfOrder = CompareAs<double>;
            else
                return QV_FAIL(20, "Uusupported basic type");
        }
        const uint64_t nCount = Stored(pzVector);
        if (nCount < 2)
            return 0;
        std::qsort(pzVector->pBuffer, nCount, ElemSize(pzVector), pfOrder);
        return 0;
    });
}

// ---- Searching and comparing ----

int ax_QVectorFind(QVector* pzVector, const void* pKey, AX_QVECTOR_CMP pfCmp, void** ppElement)
{
    const char* const acName = "ax_QVectorFind";
    return KXU_GUARD_RC(acName, 99,
                        [&]() -> int { return FindImpl(acName, pzVector, pKey, pfCmp, ppElement, ANY_SIZE); });
}

int ax_QVectorFindIdx(QVector* pzVector, const void* pKey, AX_QVECTOR_CMP pfCmp, int* piIndex)
{
    const char* const acName = "ax_QVectorFindIdx";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (piIndex == nullptr)
            return QV_FAIL(11, "NULL");
        *piIndex = -1;
        if (pzVector == nullptr)
            return QV_FAIL(21, "NULL");
        if (pKey == nullptr)
            return QV_FAIL(31, "NULL");
        *piIndex = static_cast<int>(FindIndex(pzVector, pKey, pfCmp));
        return 0;
    });
}

void* ax_QVectorFindNoCheck(QVector* pzVector, const void* pKey)
{
    if (pzVector == nullptr || pKey == nullptr)
        return nullptr;
    const int64_t i = FindIndex(pzVector, pKey, nullptr);
    return i < 0 ? nullptr : Elem(pzVector, static_cast<uint64_t>(i));
}

int ax_QVectorHasSameElements(QVector* pzA, QVector* pzB, AX_QVECTOR_CMP pfCmp, int* pbSame)
{
    const char* const acName = "ax_QVectorHasSameElements";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbSame == nullptr)
            return QV_FAIL(10, "NULL");
        *pbSame = 0;
        if (pzA == nullptr || pzB == nullptr)
            return QV_FAIL(20, "NULL");
        if (Stored(pzA) != Stored(pzB) || pzA->nElemSize != pzB->nElemSize)
            return 0;
        const uint64_t n = Stored(pzA);
        for (uint64_t i = 0; i < n; ++i) {
            void* pFound = nullptr;
            if (ax_QVectorFind(pzB, Elem(pzA, i), pfCmp, &pFound) != 0)
                return QV_FAIL(40, "ax_QVectorFind");
            if (pFound == nullptr)
                return 0;
        }
        *pbSame = 1;
        return 0;
    });
}

// ---- Whole-vector operations ----

int ax_QVectorMerge(QVector* pzDst, const QVector* pzSrc)
{
    const char* const acName = "ax_QVectorMerge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int { return MergeImpl(acName, pzDst, pzSrc, nullptr, false); });
}

int ax_QVectorMergeNoOverlap(QVector* pzDst, const QVector* pzSrc, AX_QVECTOR_CMP pfCmp)
{
    const char* const acName = "ax_QVectorMergeNoOverlap";
    return KXU_GUARD_RC(acName, 99, [&]() -> int { return MergeImpl(acName, pzDst, pzSrc, pfCmp, true); });
}

int ax_QVectorCopy(QVector* pzDst, const QVector* pzSrc)
{
    const char* const acName = "ax_QVectorCopy";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzDst == pzSrc)
            return 0;
        if (ax_QVectorClear(pzDst) != 0)
            return QV_FAIL(10, "ax_QVectorClear");
        if (ax_QVectorMerge(pzDst, pzSrc) != 0)
            return QV_FAIL(20, "ax_QVectorMerge");
        return 0;
    });
}

int ax_QVectorAND(QVector* pzA, QVector* pzB, AX_QVECTOR_CMP pfCmp)
{
    const char* const acName = "ax_QVectorAND";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (const int iRc = CheckSameKind(acName, pzA, pzB))
            return iRc;
        int i = 0;
        while (static_cast<uint64_t>(i) < Stored(pzA)) {
            void* pFound = nullptr;
            if (ax_QVectorFind(pzB, Elem(pzA, static_cast<uint64_t>(i)), pfCmp, &pFound) != 0)
                return QV_FAIL(20, "ax_QVectorFind");
            if (pFound != nullptr) {
                ++i;
                continue;
            }
            if (ax_QVectorEraseAt(pzA, i) != 0)
                return QV_FAIL(40, "ax_QVectorEraseAt");
        }
        return 0;
    });
}

int ax_QVectorSubtract(QVector* pzA, QVector* pzB, AX_QVECTOR_CMP pfCmp)
{
    const char* const acName = "ax_QVectorSubtract";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (const int iRc = CheckSameKind(acName, pzA, pzB))
            return iRc;
        if (pzA == pzB) {
            // Each element removes its own first match: nothing is left.
            pzA->nCount = 0;
            return 0;
        }
        const uint64_t n = Stored(pzB);
        for (uint64_t i = 0; i < n; ++i) {
            bool bMissed = false; // a missing element leaves nothing to remove
            if (EraseKey("ax_QVectorErase", pzA, Elem(pzB, i), pfCmp, ANY_SIZE, &bMissed) != 0)
                return QV_FAIL(20, "ax_QVectorErase");
        }
        return 0;
    });
}

int ax_QVectorDoForAll(QVector* pzVector, AX_QVECTOR_FUNC pfFunc, int bStopOnError, void* pUserData)
{
    const char* const acName = "ax_QVectorDoForAll";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr)
            return QV_FAIL(5, "NULL");
        for (uint64_t i = 0; i < Stored(pzVector); ++i) {
            if (pfFunc == nullptr)
                return QV_FAIL(10, "NULL");
            const int iRc = pfFunc(static_cast<int>(i), Elem(pzVector, i), pUserData);
            if (iRc == 0)
                continue;
            if (bStopOnError)
                return QV_FAIL(iRc, "fpCallBack");
            ax_ErrorClear(acName, iRc, "fpCallBack", QVECTOR_SOURCE, __LINE__);
        }
        return 0;
    });
}

// ---- Typed families ----
// The by-value entries hand the generic code the value's address and size;
// the rest are the generic functions.

#define AX_QVECTOR_TYPED_IMPL(Prefix, T, ELEM_SIZE)                                                            \
    int Prefix##AND(QVector* pzA, QVector* pzB, AX_QVECTOR_CMP pfCmp) { return ax_QVectorAND(pzA, pzB, pfCmp); } \
    void* Prefix##AtNoCheck(QVector* pzVector, int iIndex) { return ax_QVectorAtNoCheck(pzVector, iIndex); }  \
    void* Prefix##FindNoCheck(QVector* pzVector, T key)                                                      \
    {                                                                                                        \
        if (pzVector == nullptr || WrongSize(pzVector, sizeof(T)))                                           \
            return nullptr;                                                                                  \
        const uint64_t n = Stored(pzVector);                                                                 \
        for (uint64_t i = 0; i < n; ++i) {                                                                   \
            T value;                                                                                         \
            std::memcpy(&value, Elem(pzVector, i), sizeof(T));                                               \
            if (value == key)                                                                                \
                return Elem(pzVector, i);                                                                    \
        }                                                                                                    \
        return nullptr;                                                                                      \
    }                                                                                                        \
    int Prefix##GetSize(const QVector* pzVector) { return ax_QVectorGetSize(pzVector); }                     \
    int Prefix##At(QVector* pzVector, int iIndex, void** ppElement)                                          \
    {                                                                                                        \
        return ax_QVectorAt(pzVector, iIndex, ppElement);                                                    \
    }                                                                                                        \
    int Prefix##Back(QVector* pzVector, void** ppElement) { return ax_QVectorBack(pzVector, ppElement); }    \
    int Prefix##Buffer(QVector* pzVector, void** ppBuffer) { return ax_QVectorBuffer(pzVector, ppBuffer); }  \
    int Prefix##Clear(QVector* pzVector) { return ax_QVectorClear(pzVector); }                               \
    int Prefix##Copy(QVector* pzDst, const QVector* pzSrc) { return ax_QVectorCopy(pzDst, pzSrc); }          \
    int Prefix##Delete(QVector** ppzVector) { return ax_QVectorDelete(ppzVector); }                          \
    int Prefix##DoForAll(QVector* pzVector, AX_QVECTOR_FUNC pfFunc, int bStopOnError, void* pUserData)       \
    {                                                                                                        \
        return ax_QVectorDoForAll(pzVector, pfFunc, bStopOnError, pUserData);                                \
    }                                                                                                        \
    int Prefix##Empty(const QVector* pzVector, int* pbEmpty) { return ax_QVectorEmpty(pzVector, pbEmpty); }  \
    int Prefix##Erase(QVector* pzVector, T key, AX_QVECTOR_CMP pfCmp)                                        \
    {                                                                                                        \
        const char* const acName = "ax_QVectorErase";                                                        \
        return KXU_GUARD_RC(acName, 99,                                                                      \
                            [&]() -> int { return EraseImpl(acName, pzVector, &key, pfCmp, sizeof(T)); });   \
    }                                                                                                        \
    int Prefix##EraseAt(QVector* pzVector, int iIndex) { return ax_QVectorEraseAt(pzVector, iIndex); }       \
    int Prefix##Find(QVector* pzVector, T key, AX_QVECTOR_CMP pfCmp, void** ppElement)                       \
    {                                                                                                        \
        const char* const acName = "ax_QVectorFind";                                                         \
        return KXU_GUARD_RC(acName, 99, [&]() -> int {                                                       \
            return FindImpl(acName, pzVector, &key, pfCmp, ppElement, sizeof(T));                            \
        });                                                                                                  \
    }                                                                                                        \
    int Prefix##Front(QVector* pzVector, void** ppElement) { return ax_QVectorFront(pzVector, ppElement); }  \
    int Prefix##Get(const QVector* pzVector, int iIndex, void* pElement)                                     \
    {                                                                                                        \
        return ax_QVectorGet(pzVector, iIndex, pElement);                                                    \
    }                                                                                                        \
    int Prefix##HasSameElements(QVector* pzA, QVector* pzB, AX_QVECTOR_CMP pfCmp, int* pbSame)               \
    {                                                                                                        \
        return ax_QVectorHasSameElements(pzA, pzB, pfCmp, pbSame);                                           \
    }                                                                                                        \
    int Prefix##InsertAt(QVector* pzVector, int iIndex, T element)                                           \
    {                                                                                                        \
        const char* const acName = "ax_QVectorInsertAt";                                                     \
        return KXU_GUARD_RC(acName, 99,                                                                      \
                            [&]() -> int { return InsertAtImpl(acName, pzVector, iIndex, &element, sizeof(T)); }); \
    }                                                                                                        \
    int Prefix##Merge(QVector* pzDst, const QVector* pzSrc) { return ax_QVectorMerge(pzDst, pzSrc); }        \
    int Prefix##MergeNoOverlap(QVector* pzDst, const QVector* pzSrc, AX_QVECTOR_CMP pfCmp)                   \
    {                                                                                                        \
        return ax_QVectorMergeNoOverlap(pzDst, pzSrc, pfCmp);                                                \
    }                                                                                                        \
    int Prefix##New(QVector** ppzOut) { return ax_QVectorNew(ppzOut, ELEM_SIZE); }                           \
    int Prefix##Protect(QVector* pzVector) { return ax_QVectorProtect(pzVector); }                           \
    int Prefix##PushBack(QVector* pzVector, T element)                                                       \
    {                                                                                                        \
        const char* const acName = "ax_QVectorPushBack";                                                     \
        return KXU_GUARD_RC(acName, 99,                                                                      \
                            [&]() -> int { return PushBackImpl(acName, pzVector, &element, sizeof(T), 20); }); \
    }                                                                                                        \
    int Prefix##PushBackArray(QVector* pzVector, int n, const void* pArray)                                  \
    {                                                                                                        \
        return ax_QVectorPushBackArray(pzVector, n, pArray);                                                 \
    }                                                                                                        \
    int Prefix##PushBackArrayNoOverlap(QVector* pzVector, int n, const void* pArray, AX_QVECTOR_CMP pfCmp)   \
    {                                                                                                        \
        return ax_QVectorPushBackArrayNoOverlap(pzVector, n, pArray, pfCmp);                                 \
    }                                                                                                        \
    int Prefix##PushBackNoOverlap(QVector* pzVector, T element, AX_QVECTOR_CMP pfCmp)                        \
    {                                                                                                        \
        const char* const acName = "ax_QVectorPushBackNoOverlap";                                            \
        return KXU_GUARD_RC(acName, 99, [&]() -> int {                                                       \
            return PushBackNoOverlapImpl(acName, pzVector, &element, pfCmp, sizeof(T));                      \
        });                                                                                                  \
    }                                                                                                        \
    int Prefix##Replace(QVector* pzVector, int iIndex, T element)                                            \
    {                                                                                                        \
        const char* const acName = "ax_QVectorReplace";                                                      \
        return KXU_GUARD_RC(acName, 99,                                                                      \
                            [&]() -> int { return ReplaceImpl(acName, pzVector, iIndex, &element, sizeof(T)); }); \
    }                                                                                                        \
    int Prefix##Reserve(QVector* pzVector, int n) { return ax_QVectorReserve(pzVector, n); }                 \
    int Prefix##Reverse(QVector* pzVector, int iStart, int n) { return ax_QVectorReverse(pzVector, iStart, n); } \
    int Prefix##Size(const QVector* pzVector, int* pnCount) { return ax_QVectorSize(pzVector, pnCount); }    \
    int Prefix##Sort(QVector* pzVector, AX_QVECTOR_CMP pfCmp) { return TypedSort<T>(pzVector, pfCmp); }      \
    int Prefix##Subtract(QVector* pzA, QVector* pzB, AX_QVECTOR_CMP pfCmp)                                   \
    {                                                                                                        \
        return ax_QVectorSubtract(pzA, pzB, pfCmp);                                                          \
    }                                                                                                        \
    int Prefix##Unprotect(QVector* pzVector) { return ax_QVectorUnprotect(pzVector); }                       \
    int Prefix##Unwrap(QVector* pzVector, int* pnCount, void** ppBuffer)                                     \
    {                                                                                                        \
        return ax_QVectorUnwrap(pzVector, pnCount, ppBuffer);                                                \
    }                                                                                                        \
    int Prefix##Wrap(QVector* pzVector, int nCount, void* pBuffer)                                           \
    {                                                                                                        \
        return ax_QVectorWrap(pzVector, ELEM_SIZE, nCount, pBuffer);                                         \
    }

AX_QVECTOR_TYPED_IMPL(ax_DVector, double, 8)
AX_QVECTOR_TYPED_IMPL(ax_IVector, int, 4)
AX_QVECTOR_TYPED_IMPL(ax_PVector, void*, 8)

#undef AX_QVECTOR_TYPED_IMPL
