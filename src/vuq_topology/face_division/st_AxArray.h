// An array handed out by a kernel collector (ax_calloc), freed with ax_free
// on every way out unless the caller takes it.
#ifndef ST_AX_ARRAY_H
#define ST_AX_ARRAY_H

#include "vuq_utility/ax_Memory.h"

template <class T>
struct StAxArray {
    int n = 0;
    T* p = nullptr;

    StAxArray() = default;
    StAxArray(const StAxArray&) = delete;
    StAxArray& operator=(const StAxArray&) = delete;
    ~StAxArray() { Free(); }

    void Free()
    {
        void* pv = p;
        ax_free(&pv);
        p = nullptr;
        n = 0;
    }
    T* Release()
    {
        T* q = p;
        p = nullptr;
        return q;
    }
    T* begin() const { return p; }
    T* end() const { return p + (p != nullptr && n > 0 ? n : 0); }
    T& operator[](int i) const { return p[i]; }
};

#endif
