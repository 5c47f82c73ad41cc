// A counted array owned for a scope: working arrays that must go on every
// way out, also when an exception passes.
#ifndef KXU_AUTO_ARRAY_H
#define KXU_AUTO_ARRAY_H

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuNonCopyable.h"

#include <cstddef>
#include <new>

// Does nothing to an element: its own destructor is all it needs.
struct KxuAutoArrayKeepElement {
    template <class T>
    void operator()(T&) const
    {
    }
};

// n value-initialised elements. On destruction the deleter is applied to
// every element (a raw pointer freed with nwFreNbs, say), the elements are
// destroyed and the block is freed. A failed allocation raises
// KxuRuntimeError "m_aData != NULL".
template <class T, class Deleter = KxuAutoArrayKeepElement>
class KxuAutoArray : public KxuNonCopyable {
public:
    explicit KxuAutoArray(size_t n) : m_n(n), m_aData(n > 0 ? new (std::nothrow) T[n]() : nullptr)
    {
        if (m_n > 0 && m_aData == nullptr)
            throw KxuRuntimeError("m_aData != NULL", __FILE__, __LINE__);
    }
    ~KxuAutoArray() override
    {
        const Deleter zDelete{};
        for (size_t i = 0; i < m_n; ++i)
            zDelete(m_aData[i]);
        delete[] m_aData;
    }

    size_t Size() const { return m_n; }
    T* Get() const { return m_aData; }
    T& operator[](size_t i) const { return m_aData[i]; }
    T* begin() const { return m_aData; }
    T* end() const { return m_aData + m_n; }

private:
    size_t m_n;
    T* m_aData;
};

#endif
