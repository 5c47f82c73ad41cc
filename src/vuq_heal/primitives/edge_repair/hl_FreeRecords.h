// Holders of the free records a repair builds: a NURBS curve (the geometry
// routines' holder) or surface freed on every way out unless handed on, and
// a counted block that a callee hands out from ax_calloc. The member p is
// the callee's out-parameter.
#ifndef HL_FREE_RECORDS_H
#define HL_FREE_RECORDS_H

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_record.h"

namespace hl {

using NewCurve = grh::CurveHolder;

struct NewSurface {
    NF_SURFACE* p = nullptr;
    NewSurface() = default;
    NewSurface(const NewSurface&) = delete;
    NewSurface& operator=(const NewSurface&) = delete;
    ~NewSurface() { Reset(nullptr); }
    void Reset(NF_SURFACE* q)
    {
        if (p != nullptr)
            nfFreNbf(&p);
        p = q;
    }
    NF_SURFACE* Release()
    {
        NF_SURFACE* q = p;
        p = nullptr;
        return q;
    }
};

template <class T>
struct List {
    int n = 0;
    T* p = nullptr;
    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List()
    {
        void* pv = p;
        if (pv != nullptr)
            ax_free(&pv);
    }
};

} // namespace hl

#endif
