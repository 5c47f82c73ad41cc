/*
 * Keeps growable arrays of doubles and of pointers in one plain record of buffer, capacity and
 * count. The record does not note its element type, so a vector made by a D function must stay
 * with the D functions, and likewise for P. The public calls run inside KXU_GUARD_RC and pass the
 * work to shared helpers, where pushing validates the record, grows the buffer when it is full and
 * stores the value. A failure is pushed to the error log with a code for the step, and calls built
 * on other calls add an entry of their own.
 */
#include "vuq_utility/ax_QSTL.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <climits>
#include <cstring>

namespace {

const char* const QSTL_SOURCE = "src/vuq_utility/ax_QSTL";
const int FIRST_CAPACITY = 128;

// Hands back the code it logs, so that a failing check can log and return in one statement.
int Fail(const char* acName, int iCode, const char* acComment, int iLine)
{
    ax_ErrorPush(acName, iCode, acComment, QSTL_SOURCE, iLine);
    return iCode;
}

// Needs a variable acName in scope where it is used. It is a macro so that __LINE__ gives the line
// of the failing check and not that of the helper.
#define QSTL_FAIL(code, comment) Fail(acName, (code), (comment), __LINE__)

// True for a record that cannot be used. The null test comes first because the others read the
// record. A record of 0, 0 and a null buffer passes as a valid empty vector, while a count of 200
// in a capacity of 128 does not.
bool Uninitialized(const AX_QSTL_VECTOR* pzV)
{
    return pzV == nullptr || pzV->nCapacity < pzV->nCount || pzV->nCount < 0 || pzV->nCapacity < 0 ||
           (pzV->nCapacity > 0 && pzV->pBuffer == nullptr);
}

template <class T>
int NewImpl(const char* acName, AX_QSTL_VECTOR* pzV)
{
    // The old contents of the record are neither read nor released, so a vector in use has to be
    // deleted before it is made anew.
    if (pzV == nullptr)
        return QSTL_FAIL(20, "NULL pQstlVector");
    void* p = nullptr;
    // The record is written only after the memory has come back; on failure it stays as it was.
    if (ax_calloc(FIRST_CAPACITY, sizeof(T), &p) != 0 || p == nullptr)
        return QSTL_FAIL(30, "ax_calloc");
    pzV->pBuffer = p;
    pzV->nCapacity = FIRST_CAPACITY;
    pzV->nCount = 0;
    return 0;
}

// Serves both kinds, as no element size is needed. Only the buffer goes: what the elements of a
// pointer vector point to stays with the caller.
int DeleteImpl(const char* acName, AX_QSTL_VECTOR* pzV)
{
    if (pzV == nullptr)
        return QSTL_FAIL(10, "NULL pointer");
    pzV->nCapacity = 0;
    pzV->nCount = 0;
    ax_free(&pzV->pBuffer);
    return 0;
}

// Doubles a full buffer (a capacity-0 record gets the first 128); false
// when no memory came back, the vector unchanged.
template <class T>
bool Grow(AX_QSTL_VECTOR* pzV)
{
    if (pzV->nCount < pzV->nCapacity)
        return true;
    // Keeps the doubling within int.
    if (pzV->nCapacity > INT_MAX / 2)
        return false;
    // The capacities run 128, 256, 512 and so on, so the cost of copying stays small per pushed
    // element.
    const int n = pzV->nCapacity > 0 ? 2 * pzV->nCapacity : FIRST_CAPACITY;
    void* p = nullptr;
    if (ax_calloc(static_cast<size_t>(n), sizeof(T), &p) != 0 || p == nullptr)
        return false;
    // The buffer is full here, so capacity and count are equal and the copy takes every element. A
    // capacity of 0 may come with a null buffer, which memcpy must not be given.
    if (pzV->nCapacity > 0)
        std::memcpy(p, pzV->pBuffer, static_cast<size_t>(pzV->nCapacity) * sizeof(T));
    ax_free(&pzV->pBuffer);
    pzV->pBuffer = p;
    pzV->nCapacity = n;
    return true;
}

template <class T>
int PushBackImpl(const char* acName, AX_QSTL_VECTOR* pzV, T value)
{
    // Has to come before Grow, which relies on the counts and the buffer being consistent.
    if (Uninitialized(pzV))
        return QSTL_FAIL(15, "pQstlVector uninitialized");
    if (!Grow<T>(pzV))
        return QSTL_FAIL(20, "ax_calloc");
    // Grow has left the count below the capacity, so this slot exists. T must be the type the
    // vector was made with, since it sets the element size.
    static_cast<T*>(pzV->pBuffer)[pzV->nCount] = value;
    ++pzV->nCount;
    return 0;
}

int AppendImpl(const char* acName, AX_QSTL_VECTOR* pzV, const AX_QSTL_VECTOR* pzSource, bool bReplace)
{
    if (pzV == nullptr)
        return QSTL_FAIL(5, "NULL pointer");
    // No source means nothing to add, and that is a success; a copy then leaves the target as it
    // was and does not empty it.
    if (pzSource == nullptr)
        return 0;
    if (Uninitialized(pzV) || Uninitialized(pzSource))
        return QSTL_FAIL(7, "Uninitialized vector");
    if (pzSource == pzV) {
        if (bReplace)
            return 0; // a copy of itself is itself
        // Appending to itself: take the count before it grows.
    }
    // Only the count is reset; the buffer and its capacity are kept for the new elements.
    if (bReplace)
        pzV->nCount = 0;
    // Appending [a, b] to itself gives [a, b, a, b]; with the live count as the limit the loop
    // would chase its own end.
    const int n = pzSource->nCount;
    for (int i = 0; i < n; ++i) {
        // The buffer pointer is read again on each turn, because a push may move the buffer when
        // source and target are the same vector.
        void* pValue = static_cast<void* const*>(pzSource->pBuffer)[i];
        // Elements pushed before a failure stay in the target.
        if (ax_QSTL_PVectorPushBack(pzV, pValue) != 0)
            return QSTL_FAIL(10, "ax_QSTL_PVectorPushBack");
    }
    return 0;
}

} // namespace

// A yes or no answer and not an error code: 1 means that the vector cannot be used. Nothing is
// logged.
int st_QSTL_DVectorTestUninitialized(const AX_QSTL_VECTOR* pzVector)
{
    return Uninitialized(pzVector) ? 1 : 0;
}

int st_QSTL_PVectorTestUninitialized(const AX_QSTL_VECTOR* pzVector)
{
    return Uninitialized(pzVector) ? 1 : 0;
}

int ax_QSTL_DVectorNew(AX_QSTL_VECTOR* pzVector)
{
    const char* const acName = "ax_QSTL_DVectorNew";
    return KXU_GUARD_RC(acName, 99, [&]() -> int { return NewImpl<double>(acName, pzVector); });
}

int ax_QSTL_PVectorNew(AX_QSTL_VECTOR* pzVector)
{
    const char* const acName = "ax_QSTL_PVectorNew";
    return KXU_GUARD_RC(acName, 99, [&]() -> int { return NewImpl<void*>(acName, pzVector); });
}

int ax_QSTL_DVectorDelete(AX_QSTL_VECTOR* pzVector)
{
    const char* const acName = "ax_QSTL_DVectorDelete";
    return KXU_GUARD_RC(acName, 99, [&]() -> int { return DeleteImpl(acName, pzVector); });
}

int ax_QSTL_PVectorDelete(AX_QSTL_VECTOR* pzVector)
{
    const char* const acName = "ax_QSTL_PVectorDelete";
    return KXU_GUARD_RC(acName, 99, [&]() -> int { return DeleteImpl(acName, pzVector); });
}

int ax_QSTL_DVectorPushBack(AX_QSTL_VECTOR* pzVector, double dValue)
{
    const char* const acName = "ax_QSTL_DVectorPushBack_";
    return KXU_GUARD_RC(acName, 99, [&]() -> int { return PushBackImpl<double>(acName, pzVector, dValue); });
}

int ax_QSTL_DVectorGet(const AX_QSTL_VECTOR* pzVector, int iIndex, double* pdValue)
{
    const char* const acName = "ax_QSTL_DVectorGet";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pdValue == nullptr)
            return QSTL_FAIL(5, "ret is NULL");
        if (Uninitialized(pzVector))
            return QSTL_FAIL(10, "uninitialized");
        // The limit is the count and not the capacity, so slots not yet pushed cannot be read.
        if (iIndex < 0 || iIndex >= pzVector->nCount)
            return QSTL_FAIL(30, "out of bound");
        *pdValue = static_cast<const double*>(pzVector->pBuffer)[iIndex];
        return 0;
    });
}

// Reads three consecutive doubles as one point: point 2 is made of elements 6, 7 and 8. When a
// later coordinate fails, the earlier ones have already been written to adPoint.
int ax_QSTL_DVectorGetPoint(const AX_QSTL_VECTOR* pzVector, int i, double adPoint[3])
{
    const char* const acName = "ax_QSTL_DVectorGetPoint";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The upper limit on i keeps 3 * i + 2 within int.
        if (adPoint == nullptr || i < 0 || i > (INT_MAX - 2) / 3)
            return QSTL_FAIL(10, "ax_QSTL_DVectorGet");
        // The code tells which coordinate failed: 10, 20 or 30 for the first, second or third.
        const int aiCode[3] = {10, 20, 30};
        for (int k = 0; k < 3; ++k) {
            if (ax_QSTL_DVectorGet(pzVector, 3 * i + k, &adPoint[k]) != 0)
                return QSTL_FAIL(aiCode[k], "ax_QSTL_DVectorGet");
        }
        return 0;
    });
}

// Appends the coordinates as three separate elements. Reading points back by index works only
// while everything in the vector was pushed in threes; a single extra double shifts all points
// after it.
int ax_QSTL_DVectorPushBackPoint(AX_QSTL_VECTOR* pzVector, const double adPoint[3])
{
    const char* const acName = "ax_QSTL_DVectorPushBackPoint";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adPoint == nullptr)
            return QSTL_FAIL(10, "ax_QSTL_DVectorPushBack");
        const int aiCode[3] = {10, 20, 30};
        for (int k = 0; k < 3; ++k) {
            if (ax_QSTL_DVectorPushBack(pzVector, adPoint[k]) != 0)
                return QSTL_FAIL(aiCode[k], "ax_QSTL_DVectorPushBack");
        }
        return 0;
    });
}

int ax_QSTL_PVectorPushBack(AX_QSTL_VECTOR* pzVector, void* pValue)
{
    const char* const acName = "ax_QSTL_PVectorPushBack";
    return KXU_GUARD_RC(acName, 99, [&]() -> int { return PushBackImpl<void*>(acName, pzVector, pValue); });
}

int ax_QSTL_PVectorGet(const AX_QSTL_VECTOR* pzVector, int iIndex, void** ppValue)
{
    const char* const acName = "ax_QSTL_PVectorGet";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVector == nullptr || ppValue == nullptr)
            return QSTL_FAIL(10, "NULL pointer");
        if (Uninitialized(pzVector))
            return QSTL_FAIL(20, "uninitialized");
        if (iIndex < 0 || iIndex >= pzVector->nCapacity)
            return QSTL_FAIL(30, "out of bound");
        *ppValue = static_cast<void* const*>(pzVector->pBuffer)[iIndex];
        return 0;
    });
}

// Compares the pointers themselves, from the front, and gives the first match. A value that is not
// there is no error: the index then equals the count, so 3 for a vector of three, and the caller
// has to test for that.
int ax_QSTL_PVectorFind(const AX_QSTL_VECTOR* pzVector, void* pValue, int* piIndex)
{
    const char* const acName = "ax_QSTL_PVectorFind";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (piIndex == nullptr)
            return QSTL_FAIL(5, "NULL pointer");
        if (Uninitialized(pzVector))
            return QSTL_FAIL(10, "QSTL vector uninitialized");
        const int n = pzVector->nCount;
        void* const* apValue = static_cast<void* const*>(pzVector->pBuffer);
        int i = 0;
        while (i < n && apValue[i] != pValue)
            ++i;
        *piIndex = i;
        return 0;
    });
}

// Adds the pointer only when it is not in the vector yet; finding it there is a success and
// changes nothing. Each call searches the whole vector in the worst case.
int ax_QSTL_PVectorPushBackNoOverlap(AX_QSTL_VECTOR* pzVector, void* pValue)
{
    const char* const acName = "ax_QSTL_PVectorPushBackNoOverlap";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (st_QSTL_PVectorTestUninitialized(pzVector))
            return QSTL_FAIL(5, "st_QSTL_PVectorTestUninitialized");
        int iIndex = 0;
        if (ax_QSTL_PVectorFind(pzVector, pValue, &iIndex) != 0)
            return QSTL_FAIL(10, "ax_QSTL_PVectorFind");
        if (iIndex > pzVector->nCount)
            return QSTL_FAIL(15, "vector not initialized\n");
        if (iIndex < pzVector->nCount)
            return 0;
        if (ax_QSTL_PVectorPushBack(pzVector, pValue) != 0)
            return QSTL_FAIL(20, "ax_QSTL_PVectorPushBack");
        return 0;
    });
}

int ax_QSTL_PVectorAppend(AX_QSTL_VECTOR* pzVector, const AX_QSTL_VECTOR* pzSource)
{
    const char* const acName = "ax_QSTL_PVectorAppend";
    return KXU_GUARD_RC(acName, 99, [&]() -> int { return AppendImpl(acName, pzVector, pzSource, false); });
}

// Copies the pointers only, so both vectors refer to the same objects afterwards.
int ax_QSTL_PVectorCopy(AX_QSTL_VECTOR* pzVector, const AX_QSTL_VECTOR* pzSource)
{
    const char* const acName = "ax_QSTL_PVectorCopy";
    return KXU_GUARD_RC(acName, 99, [&]() -> int { return AppendImpl(acName, pzVector, pzSource, true); });
}

// Puts the second vector's elements behind the first's and keeps duplicates: [a, b] and [b, c]
// give [a, b, b, c]. The result is built in a new buffer before pzOut is touched, so pzOut may be
// one of the inputs.
int ax_QSTL_PVectorMerge(AX_QSTL_VECTOR* pzOut, const AX_QSTL_VECTOR* pzFirst, const AX_QSTL_VECTOR* pzSecond)
{
    const char* const acName = "ax_QSTL_PVectorMerge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzOut == nullptr || pzFirst == nullptr || pzSecond == nullptr)
            return QSTL_FAIL(10, "NULL pointer");
        if (Uninitialized(pzFirst) || Uninitialized(pzSecond))
            return QSTL_FAIL(7, "Uninitialized vector");
        // Tested by subtraction, because the sum itself could overflow.
        if (pzFirst->nCount > INT_MAX - pzSecond->nCount)
            return QSTL_FAIL(20, "ax_calloc");
        const int nTotal = pzFirst->nCount + pzSecond->nCount;
        // Exactly the total, but at least the usual first 128: 130 and 20 elements give a capacity
        // of 150, so the next push grows the buffer.
        const int nCapacity = nTotal > FIRST_CAPACITY ? nTotal : FIRST_CAPACITY;
        void* p = nullptr;
        if (ax_calloc(static_cast<size_t>(nCapacity), sizeof(void*), &p) != 0 || p == nullptr)
            return QSTL_FAIL(20, "ax_calloc");
        void** apOut = static_cast<void**>(p);
        // An empty input may have a null buffer, hence the test before each copy.
        if (pzFirst->nCount > 0)
            std::memcpy(apOut, pzFirst->pBuffer, static_cast<size_t>(pzFirst->nCount) * sizeof(void*));
        if (pzSecond->nCount > 0)
            std::memcpy(apOut + pzFirst->nCount, pzSecond->pBuffer,
                        static_cast<size_t>(pzSecond->nCount) * sizeof(void*));
        // Only a buffer known to be valid is released: the output of a merge
        // is otherwise an empty record that owns nothing.
        if (pzOut == pzFirst || pzOut == pzSecond)
            ax_free(&pzOut->pBuffer);
        pzOut->pBuffer = p;
        pzOut->nCapacity = nCapacity;
        pzOut->nCount = nTotal;
        return 0;
    });
}
