// Holders of the ax_calloc arrays the element queries hand out, so that
// every way out of a measure releases them.
#ifndef QF_AX_ARRAYS_H
#define QF_AX_ARRAYS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_Memory.h"

namespace qfarr {

template <class T>
class AxArray {
public:
    AxArray() = default;
    AxArray(const AxArray&) = delete;
    AxArray& operator=(const AxArray&) = delete;
    ~AxArray() { Free(); }
    T** Out()
    {
        Free();
        return &m_p;
    }
    T* Get() const { return m_p; }
    T& operator[](int i) const { return m_p[i]; }

private:
    void Free()
    {
        void* pv = m_p;
        ax_free(&pv);
        m_p = nullptr;
    }
    T* m_p = nullptr;
};

// An element list with its count: the count is 0 whenever the array is null.
struct ElementList {
    int n = 0;
    AxArray<AX_ELEMENT*> a;
    int Count() const { return a.Get() != nullptr && n > 0 ? n : 0; }
};

} // namespace qfarr

#endif
