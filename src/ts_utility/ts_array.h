// Growable arrays of fixed-size elements for the geometry layers, array
// reallocation, and two small array services (matrix norm, interrupt poll).
#ifndef TS_ARRAY_H
#define TS_ARRAY_H

#include <cstddef>
#include <cstdint>

extern "C" {

typedef struct ts_QVector {
    void* array;         // count elements, zero-filled when allocated
    uint64_t elemsize;   // bytes per element, fixed at creation
    uint64_t count;
    uint64_t capacity;
    unsigned char notowner;  // set: ts_QVectorDelete frees nothing
} ts_QVector;

// Failures are reported through ts_ErrorPush with the source "ts_QVector".
int ts_QVectorNew(ts_QVector** ppzOut, uint64_t uElemSize);
int ts_QVectorPushBack(ts_QVector* pzVector, const void* pElement);
// The address of the element inside the array; no copy.
int ts_QVectorAt(ts_QVector* pzVector, int64_t iIndex, void** ppElement);
int ts_QVectorSize(const ts_QVector* pzVector, int32_t* pnCount);
// Hands the element array to the caller (who frees it with ts_free).
int ts_QVectorUnwrap(ts_QVector* pzVector, int32_t* pnCount, void** ppArray);
int ts_QVectorDelete(ts_QVector** ppzVector);

// Replaces *ppArray by a zeroed array of nNewCount elements holding the old
// nOldCount ones; 1 null address, 2 not growing, 3 no memory. Not logged.
int ts_realloc(int32_t nOldCount, size_t uElemSize, int32_t nNewCount, void** ppArray);

// Polls the interrupt callback, stores its answer and returns the status.
int32_t ts_CheckInterrupt(void);

// Kind 0 largest absolute value, 1 sum of absolute values, 2 Frobenius.
int ts_MtxNorm(int32_t nRow, int32_t nCol, const double* adMatrix, int iKind, double* pdNorm);
// The kernel's entry to ts_MtxNorm.
int ax_MtxNorm(int32_t nRow, int32_t nCol, const double* adMatrix, int iKind, double* pdNorm);

} // extern "C"

#endif
