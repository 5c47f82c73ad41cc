// Arrays handed to callers of the polygon-set entries: blocks of ax_calloc
// held until handed out, freed on every other way out.
#ifndef ST_OUT_ARRAYS_H
#define ST_OUT_ARRAYS_H

#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"

#include <cstring>
#include <memory>
#include <vector>

namespace vuqmesh {

struct AxFree {
    void operator()(void* p) const { ax_free(&p); }
};

template <class T>
using Block = std::unique_ptr<T, AxFree>;

// A copy of v (null for an empty one); raises "ax_calloc" when memory runs
// out.
template <class T>
Block<T> CopyOut(const T* p, size_t n)
{
    void* pv = nullptr;
    if (ax_calloc(n, sizeof(T), &pv) != 0)
        throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
    if (pv != nullptr && p != nullptr)
        std::memcpy(pv, p, n * sizeof(T));
    return Block<T>(static_cast<T*>(pv));
}

template <class T>
Block<T> CopyOut(const std::vector<T>& v)
{
    return CopyOut(v.data(), v.size());
}

// An array of inner blocks, freed inner first. The outer array is made
// with the holder, so that handing it out cannot fail.
template <class T>
class BlockArray {
public:
    explicit BlockArray(size_t n) : m_zOuter(CopyOut<T*>(nullptr, n)), m_v(n) {}
    void Set(size_t i, Block<T> z) { m_v[i] = std::move(z); }
    // The outer array with the inner blocks, now the caller's.
    T** Release()
    {
        for (size_t i = 0; i < m_v.size(); ++i)
            m_zOuter.get()[i] = m_v[i].release();
        return m_zOuter.release();
    }

private:
    Block<T*> m_zOuter;
    std::vector<Block<T>> m_v;
};

template <class T>
void HandOut(T** pp, Block<T>& z)
{
    if (pp != nullptr)
        *pp = z.release();
}

template <class T>
void HandOut(T*** ppp, BlockArray<T>& z)
{
    if (ppp != nullptr)
        *ppp = z.Release();
}

} // namespace vuqmesh

#endif
