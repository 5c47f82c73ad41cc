// Scope holders of the curve and surface records an analysis routine makes:
// the record is freed on every way out unless it is handed to the caller.
#ifndef NA_RECORD_HOLDER_H
#define NA_RECORD_HOLDER_H

#include "nurbs/zb/zb_record.h"

#include <vector>

namespace na {

template <class R, int (*Free)(R**)>
class RecordHolder {
public:
    RecordHolder() = default;
    explicit RecordHolder(R* p) : m_p(p) {}
    RecordHolder(const RecordHolder&) = delete;
    RecordHolder& operator=(const RecordHolder&) = delete;
    ~RecordHolder() { Free(&m_p); }

    R* Get() const { return m_p; }
    // For a function that makes the record: whatever was held goes first.
    R** Out()
    {
        Free(&m_p);
        return &m_p;
    }
    void Reset(R* p = nullptr)
    {
        Free(&m_p);
        m_p = p;
    }
    R* Release()
    {
        R* p = m_p;
        m_p = nullptr;
        return p;
    }

private:
    R* m_p = nullptr;
};

using CurveHolder = RecordHolder<NW_CURVE, nwFreNbs>;
using SurfaceHolder = RecordHolder<NF_SURFACE, nfFreNbf>;

// Curves owned together: each one left in v is freed on every way out.
struct CurveVector {
    std::vector<NW_CURVE*> v;
    CurveVector() = default;
    CurveVector(const CurveVector&) = delete;
    CurveVector& operator=(const CurveVector&) = delete;
    ~CurveVector() { Clear(); }
    // Frees every curve held and empties the list.
    void Clear()
    {
        for (NW_CURVE*& p : v)
            if (p != nullptr)
                nwFreNbs(&p);
        v.clear();
    }
};

} // namespace na

#endif
