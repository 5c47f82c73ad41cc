// QSTL vectors: minimal growable arrays of doubles (DVector) or pointers
// (PVector) in a record the caller owns. A record is valid from New to
// Delete; a pointer vector never releases what its elements point to.
// Functions return 0 or a result code after one error record; none throws.
#ifndef AX_QSTL_H
#define AX_QSTL_H

typedef struct AX_QSTL_VECTOR {
    int nCapacity;  // elements the buffer holds
    int nCount;     // elements stored
    void* pBuffer;  // zero-filled: doubles or pointers
} AX_QSTL_VECTOR;

// 1 when the record cannot be valid (also for a null record), else 0.
int st_QSTL_DVectorTestUninitialized(const AX_QSTL_VECTOR* pzVector);
int st_QSTL_PVectorTestUninitialized(const AX_QSTL_VECTOR* pzVector);

// Capacity 128, count 0; a buffer held before is overwritten, not released.
int ax_QSTL_DVectorNew(AX_QSTL_VECTOR* pzVector);
int ax_QSTL_PVectorNew(AX_QSTL_VECTOR* pzVector);
// All zero afterwards.
int ax_QSTL_DVectorDelete(AX_QSTL_VECTOR* pzVector);
int ax_QSTL_PVectorDelete(AX_QSTL_VECTOR* pzVector);

// A full buffer doubles; a record of capacity 0 gets 128.
int ax_QSTL_DVectorPushBack(AX_QSTL_VECTOR* pzVector, double dValue);
int ax_QSTL_DVectorGet(const AX_QSTL_VECTOR* pzVector, int iIndex, double* pdValue);
// Elements 3i, 3i + 1, 3i + 2.
int ax_QSTL_DVectorGetPoint(const AX_QSTL_VECTOR* pzVector, int i, double adPoint[3]);
int ax_QSTL_DVectorPushBackPoint(AX_QSTL_VECTOR* pzVector, const double adPoint[3]);

int ax_QSTL_PVectorPushBack(AX_QSTL_VECTOR* pzVector, void* pValue);
// Any slot below the capacity; slots from the count on give their content.
int ax_QSTL_PVectorGet(const AX_QSTL_VECTOR* pzVector, int iIndex, void** ppValue);
// *piIndex: the first equal pointer, or the count.
int ax_QSTL_PVectorFind(const AX_QSTL_VECTOR* pzVector, void* pValue, int* piIndex);
int ax_QSTL_PVectorPushBackNoOverlap(AX_QSTL_VECTOR* pzVector, void* pValue);
int ax_QSTL_PVectorAppend(AX_QSTL_VECTOR* pzVector, const AX_QSTL_VECTOR* pzSource);
// Count 0 (the buffer stays), then the source's elements.
int ax_QSTL_PVectorCopy(AX_QSTL_VECTOR* pzVector, const AX_QSTL_VECTOR* pzSource);
// pzOut gets a new buffer of max(total, 128) holding first then second; a
// buffer it held before is not released (unless it is one of the inputs).
int ax_QSTL_PVectorMerge(AX_QSTL_VECTOR* pzOut, const AX_QSTL_VECTOR* pzFirst, const AX_QSTL_VECTOR* pzSecond);

#endif
