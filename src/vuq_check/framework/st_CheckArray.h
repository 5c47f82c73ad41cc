// An array handed out by an element query (ax_calloc), freed with ax_free
// on every way out unless Release() hands it on.
#ifndef ST_CHECK_ARRAY_H
#define ST_CHECK_ARRAY_H

#include "vuq_utility/ax_Memory.h"

template <class T>
struct CkArray {
    int n = 0;
    T* p = nullptr;

    CkArray() = default;
    CkArray(const CkArray&) = delete;
    CkArray& operator=(const CkArray&) = delete;
    ~CkArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
    T* Release()
    {
        T* pOut = p;
        p = nullptr;
        return pOut;
    }
};

#endif
