// Private helpers of the S-brep operations: blocks handed out with
// ax_calloc, blocks received from list functions, and curve copies, each
// freed on every way out unless passed on.
#ifndef ST_SBREP_ARRAY_H
#define ST_SBREP_ARRAY_H

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// A block that a called function allocated with ax_calloc.
template <class T>
class st_SbrepBlock {
public:
    st_SbrepBlock() = default;
    st_SbrepBlock(const st_SbrepBlock&) = delete;
    st_SbrepBlock& operator=(const st_SbrepBlock&) = delete;
    ~st_SbrepBlock() { Reset(); }

    // The out-arguments of a list call; a block held before is freed.
    int* Count() { return &m_n; }
    T** Out()
    {
        Reset();
        return &m_p;
    }
    int Size() const { return m_p == nullptr || m_n < 0 ? 0 : m_n; }
    T* Get() const { return m_p; }
    T& operator[](int i) const { return m_p[i]; }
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
    // A new zero-filled block of n entries (null for none); raises
    // "ax_calloc" when no memory came back.
    void Allocate(size_t n)
    {
        Reset();
        m_n = static_cast<int>(n);
        if (n == 0)
            return;
        void* pv = nullptr;
        if (ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        m_p = static_cast<T*>(pv);
    }
    // A new block holding the values.
    void Assign(const std::vector<T>& v)
    {
        Allocate(v.size());
        std::copy(v.begin(), v.end(), m_p);
    }

private:
    T* m_p = nullptr;
    int m_n = 0;
};

// Curve copies owned until they are passed on.
class st_SbrepCurves {
public:
    st_SbrepCurves() = default;
    st_SbrepCurves(const st_SbrepCurves&) = delete;
    st_SbrepCurves& operator=(const st_SbrepCurves&) = delete;
    ~st_SbrepCurves()
    {
        for (NW_CURVE*& p : m_v)
            nwFreNbs(&p);
    }
    void Add(NW_CURVE* p) { m_v.push_back(p); }
    size_t Size() const { return m_v.size(); }
    NW_CURVE* const* Data() const { return m_v.data(); }
    NW_CURVE* operator[](size_t i) const { return m_v[i]; }
    // The receiver owns the copies from now on.
    std::vector<NW_CURVE*> Release()
    {
        std::vector<NW_CURVE*> v;
        v.swap(m_v);
        return v;
    }

private:
    std::vector<NW_CURVE*> m_v;
};

#endif
