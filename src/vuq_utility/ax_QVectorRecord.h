// The QVector record, for the vector's own functions and its tests.
#ifndef AX_QVECTOR_RECORD_H
#define AX_QVECTOR_RECORD_H

#include <cstdint>

struct QVector {
    void* pBuffer;       // capacity elements, or null until the first store
    int64_t nElemSize;   // bytes per element
    uint64_t nCount;
    uint64_t nCapacity;  // also the size of the first allocation when larger than 128
    unsigned char bProtected;
};

#endif
