// A block of element handles that a list function hands out (ax_calloc,
// freed with ax_free), owned until it is passed on: the attribute
// operations read lists this way and free them on every way out.
#ifndef ST_ELEMENT_ARRAY_H
#define ST_ELEMENT_ARRAY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_Memory.h"

class st_ElementArray {
public:
    st_ElementArray() = default;
    st_ElementArray(const st_ElementArray&) = delete;
    st_ElementArray& operator=(const st_ElementArray&) = delete;
    ~st_ElementArray() { Free(); }

    // The out-arguments of a list call; a block held before is freed.
    int* Count() { return &m_nElement; }
    AX_ELEMENT*** Out()
    {
        Free();
        return &m_apzElement;
    }
    // The number of handles the block holds (0 without a block).
    int Size() const { return m_apzElement == nullptr || m_nElement < 0 ? 0 : m_nElement; }
    AX_ELEMENT* operator[](int i) const { return m_apzElement[i]; }
    AX_ELEMENT** Get() const { return m_apzElement; }
    // The caller takes the block.
    AX_ELEMENT** Detach()
    {
        AX_ELEMENT** ap = m_apzElement;
        m_apzElement = nullptr;
        return ap;
    }
    // A new zero-filled block of n handles; false when none came back.
    bool Allocate(int n)
    {
        Free();
        m_nElement = 0;
        if (n <= 0)
            return true;
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return false;
        m_apzElement = static_cast<AX_ELEMENT**>(pv);
        m_nElement = n;
        return true;
    }

private:
    void Free()
    {
        void* pv = m_apzElement;
        ax_free(&pv);
        m_apzElement = nullptr;
    }

    int m_nElement = 0;
    AX_ELEMENT** m_apzElement = nullptr;
};

#endif
