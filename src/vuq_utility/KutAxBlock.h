// Owner of a block that a callee hands out from ax_calloc or ax_realloc:
// freed with ax_free on every way out unless handed on with Detach.
#ifndef KUT_AX_BLOCK_H
#define KUT_AX_BLOCK_H

#include "vuq_utility/ax_Memory.h"

template <class T>
class KutAxBlock {
public:
    KutAxBlock() = default;
    explicit KutAxBlock(T* p) : m_p(p) {}
    KutAxBlock(const KutAxBlock&) = delete;
    KutAxBlock& operator=(const KutAxBlock&) = delete;
    ~KutAxBlock() { Reset(); }

    // For a callee's out-parameter; what was held is freed first.
    T** Out()
    {
        Reset();
        return &m_p;
    }
    T* Get() const { return m_p; }
    T& operator[](size_t i) const { return m_p[i]; }
    T* Detach()
    {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }
    void Reset()
    {
        void* pv = m_p;
        ax_free(&pv);
        m_p = nullptr;
    }

private:
    T* m_p = nullptr;
};

#endif
