// Owner of a zero-filled array from ax_calloc, released on every way out
// unless handed to the caller with Detach.
#ifndef KUT_AUTO_PTR_H
#define KUT_AUTO_PTR_H

#include "mox_utility/base/KxuException.h"
#include "vuq_utility/ax_Memory.h"

#include <cstddef>

template <class T>
class KutAutoPtr {
public:
    // Throws KxuRuntimeError when iNum > 0 and no memory came back.
    explicit KutAutoPtr(size_t iNum = 0) { Allocate(iNum); }
    KutAutoPtr(size_t iNum, const T& value)
    {
        Allocate(iNum);
        for (size_t i = 0; i < iNum; ++i)
            m_p[i] = value;
    }
    KutAutoPtr(const KutAutoPtr&) = delete;
    KutAutoPtr& operator=(const KutAutoPtr&) = delete;
    ~KutAutoPtr() { Free(); }

    // Frees the array held, then allocates iNum zeroed elements.
    void Allocate(size_t iNum)
    {
        Free();
        void* pv = nullptr;
        ax_calloc(iNum, sizeof(T), &pv);
        m_p = static_cast<T*>(pv);
        KXU_ASSERT(iNum == 0 || m_p != 0);
    }
    // The caller takes the array; the holder is left empty.
    T* Detach()
    {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }
    T* Get() const { return m_p; }
    T& operator[](size_t i) const { return m_p[i]; }

private:
    void Free()
    {
        void* pv = m_p;
        ax_free(&pv);
        m_p = nullptr;
    }

    T* m_p = nullptr;
};

#endif
