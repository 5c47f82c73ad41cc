// QVector: a growable array of fixed-size plain elements behind an opaque
// record. Every function returns 0 or a result code after one error record;
// none throws. The typed families (double, int, pointer) fix the element
// size and take their elements by value where noted.
#ifndef AX_QVECTOR_H
#define AX_QVECTOR_H

struct QVector;

// Match callbacks answer 0 when the element matches the key; sort callbacks
// answer the usual sign of an ordering. A null match callback compares the
// element's bytes with the key's.
typedef int (*AX_QVECTOR_CMP)(const void* pElement, const void* pKey);
// Visit callback: 0 to go on.
typedef int (*AX_QVECTOR_FUNC)(int iIndex, void* pElement, void* pUserData);

// ---- Creation and release ----
int ax_QVectorNew(QVector** ppzOut, int nElementSize);
// A protected vector is left alone (and *ppzVector kept).
int ax_QVectorDelete(QVector** ppzVector);
int ax_QVectorProtect(QVector* pzVector);
int ax_QVectorUnprotect(QVector* pzVector);
// The vector takes over a buffer from ax_calloc holding nCount elements; a
// buffer it held before is released.
int ax_QVectorWrap(QVector* pzVector, int nElementSize, int nCount, void* pBuffer);
// Hands the buffer to the caller (release it with ax_free); the vector is
// then only to be deleted.
int ax_QVectorBuffer(QVector* pzVector, void** ppBuffer);
int ax_QVectorUnwrap(QVector* pzVector, int* pnCount, void** ppBuffer);

// ---- Size and access ----
int ax_QVectorSize(const QVector* pzVector, int* pnCount);
int ax_QVectorGetSize(const QVector* pzVector);
int ax_QVectorEmpty(const QVector* pzVector, int* pbEmpty);
int ax_QVectorAt(QVector* pzVector, int iIndex, void** ppElement);
void* ax_QVectorAtNoCheck(QVector* pzVector, int iIndex);
int ax_QVectorGet(const QVector* pzVector, int iIndex, void* pElement);
int ax_QVectorFront(QVector* pzVector, void** ppElement);
int ax_QVectorBack(QVector* pzVector, void** ppElement);

// ---- Changes ----
int ax_QVectorPushBack(QVector* pzVector, const void* pElement);
int ax_QVectorPushBackArray(QVector* pzVector, int n, const void* pArray);
int ax_QVectorPushBackNoOverlap(QVector* pzVector, const void* pElement, AX_QVECTOR_CMP pfCmp);
int ax_QVectorPushBackArrayNoOverlap(QVector* pzVector, int n, const void* pArray, AX_QVECTOR_CMP pfCmp);
// 0 <= iIndex <= count.
int ax_QVectorInsertAt(QVector* pzVector, int iIndex, const void* pElement);
int ax_QVectorReplace(QVector* pzVector, int iIndex, const void* pElement);
// 0 <= iIndex < count.
int ax_QVectorEraseAt(QVector* pzVector, int iIndex);
// Removes the first match; a key that matches nothing is reported (30).
int ax_QVectorErase(QVector* pzVector, const void* pKey, AX_QVECTOR_CMP pfCmp);
// Count 0; buffer and capacity stay.
int ax_QVectorClear(QVector* pzVector);
int ax_QVectorReserve(QVector* pzVector, int n);
// Elements start .. start + n - 1, or start to the end for a negative n.
int ax_QVectorReverse(QVector* pzVector, int iStart, int n);
// Without callback: ascending ints (element size 4) or doubles (8).
int ax_QVectorSort(QVector* pzVector, AX_QVECTOR_CMP pfCmp);

// ---- Searching and comparing ----
int ax_QVectorFind(QVector* pzVector, const void* pKey, AX_QVECTOR_CMP pfCmp, void** ppElement);
int ax_QVectorFindIdx(QVector* pzVector, const void* pKey, AX_QVECTOR_CMP pfCmp, int* piIndex);
void* ax_QVectorFindNoCheck(QVector* pzVector, const void* pKey);
int ax_QVectorHasSameElements(QVector* pzA, QVector* pzB, AX_QVECTOR_CMP pfCmp, int* pbSame);

// ---- Whole-vector operations ----
int ax_QVectorMerge(QVector* pzDst, const QVector* pzSrc);
int ax_QVectorMergeNoOverlap(QVector* pzDst, const QVector* pzSrc, AX_QVECTOR_CMP pfCmp);
int ax_QVectorCopy(QVector* pzDst, const QVector* pzSrc);
int ax_QVectorAND(QVector* pzA, QVector* pzB, AX_QVECTOR_CMP pfCmp);
int ax_QVectorSubtract(QVector* pzA, QVector* pzB, AX_QVECTOR_CMP pfCmp);
int ax_QVectorDoForAll(QVector* pzVector, AX_QVECTOR_FUNC pfFunc, int bStopOnError, void* pUserData);

// ---- Typed families ----
#define AX_QVECTOR_TYPED_FAMILY(Prefix, T)                                                                   \
    int Prefix##AND(QVector* pzA, QVector* pzB, AX_QVECTOR_CMP pfCmp);                                     \
    void* Prefix##AtNoCheck(QVector* pzVector, int iIndex);                                                \
    void* Prefix##FindNoCheck(QVector* pzVector, T key);                                                   \
    int Prefix##GetSize(const QVector* pzVector);                                                          \
    int Prefix##At(QVector* pzVector, int iIndex, void** ppElement);                                       \
    int Prefix##Back(QVector* pzVector, void** ppElement);                                                 \
    int Prefix##Buffer(QVector* pzVector, void** ppBuffer);                                                \
    int Prefix##Clear(QVector* pzVector);                                                                  \
    int Prefix##Copy(QVector* pzDst, const QVector* pzSrc);                                                \
    int Prefix##Delete(QVector** ppzVector);                                                               \
    int Prefix##DoForAll(QVector* pzVector, AX_QVECTOR_FUNC pfFunc, int bStopOnError, void* pUserData);    \
    int Prefix##Empty(const QVector* pzVector, int* pbEmpty);                                              \
    int Prefix##Erase(QVector* pzVector, T key, AX_QVECTOR_CMP pfCmp);                                     \
    int Prefix##EraseAt(QVector* pzVector, int iIndex);                                                    \
    int Prefix##Find(QVector* pzVector, T key, AX_QVECTOR_CMP pfCmp, void** ppElement);                    \
    int Prefix##Front(QVector* pzVector, void** ppElement);                                                \
    int Prefix##Get(const QVector* pzVector, int iIndex, void* pElement);                                  \
    int Prefix##HasSameElements(QVector* pzA, QVector* pzB, AX_QVECTOR_CMP pfCmp, int* pbSame);            \
    int Prefix##InsertAt(QVector* pzVector, int iIndex, T element);                                        \
    int Prefix##Merge(QVector* pzDst, const QVector* pzSrc);                                               \
    int Prefix##MergeNoOverlap(QVector* pzDst, const QVector* pzSrc, AX_QVECTOR_CMP pfCmp);                \
    int Prefix##New(QVector** ppzOut);                                                                     \
    int Prefix##Protect(QVector* pzVector);                                                                \
    int Prefix##PushBack(QVector* pzVector, T element);                                                    \
    int Prefix##PushBackArray(QVector* pzVector, int n, const void* pArray);                               \
    int Prefix##PushBackArrayNoOverlap(QVector* pzVector, int n, const void* pArray, AX_QVECTOR_CMP pfCmp); \
    int Prefix##PushBackNoOverlap(QVector* pzVector, T element, AX_QVECTOR_CMP pfCmp);                     \
    int Prefix##Replace(QVector* pzVector, int iIndex, T element);                                         \
    int Prefix##Reserve(QVector* pzVector, int n);                                                         \
    int Prefix##Reverse(QVector* pzVector, int iStart, int n);                                             \
    int Prefix##Size(const QVector* pzVector, int* pnCount);                                               \
    int Prefix##Sort(QVector* pzVector, AX_QVECTOR_CMP pfCmp);                                             \
    int Prefix##Subtract(QVector* pzA, QVector* pzB, AX_QVECTOR_CMP pfCmp);                                \
    int Prefix##Unprotect(QVector* pzVector);                                                              \
    int Prefix##Unwrap(QVector* pzVector, int* pnCount, void** ppBuffer);                                  \
    int Prefix##Wrap(QVector* pzVector, int nCount, void* pBuffer);

AX_QVECTOR_TYPED_FAMILY(ax_DVector, double)
AX_QVECTOR_TYPED_FAMILY(ax_IVector, int)
AX_QVECTOR_TYPED_FAMILY(ax_PVector, void*)

#undef AX_QVECTOR_TYPED_FAMILY

#endif
