// Scope holders of the geometry routines: a working surface or curve freed on
// every way out unless released, and the calling thread's tolerance group put
// back.
#ifndef GR_HOLDERS_H
#define GR_HOLDERS_H

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

namespace grh {

struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    SurfaceHolder() = default;
    SurfaceHolder(const SurfaceHolder&) = delete;
    SurfaceHolder& operator=(const SurfaceHolder&) = delete;
    ~SurfaceHolder()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
    NF_SURFACE* Release()
    {
        NF_SURFACE* q = p;
        p = nullptr;
        return q;
    }
};

struct CurveHolder {
    NW_CURVE* p = nullptr;
    CurveHolder() = default;
    CurveHolder(const CurveHolder&) = delete;
    CurveHolder& operator=(const CurveHolder&) = delete;
    ~CurveHolder() { Reset(); }
    void Reset()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
    NW_CURVE* Release()
    {
        NW_CURVE* q = p;
        p = nullptr;
        return q;
    }
    // This holder's curve goes; the other's moves in.
    void Take(CurveHolder& other)
    {
        Reset();
        p = other.Release();
    }
};

using na::SetTolerances;

// The whole group, derived tolerances included: restoring through nfSetTol
// fails on a thread whose tolerances were never set and recomputes the
// parameter, pole and seam tolerances a caller may have set apart.
using SavedTolerances = na::ThreadTolScope;

} // namespace grh

#endif
