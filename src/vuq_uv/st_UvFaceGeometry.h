// Private helpers of the UV-curve functions: element lists as vectors, the
// object behind a B-rep handle, and the 2D geometry of a UV curve.
#ifndef ST_UV_FACE_GEOMETRY_H
#define ST_UV_FACE_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/uv/uvGetSurfaceShape.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace st_uv {

// The knot vector of a direction (0 u, 1 v) and the indices of the range's
// first and last knot.
struct KnotRow {
    const double* ad = nullptr;
    int iFirst = 0;
    int iLast = 0;
};

inline bool KnotRowOf(const NF_SURFACE* s, int iDir, KnotRow* pz)
{
    pz->ad = iDir == 0 ? s->uknot : s->vknot;
    const int iOrder = iDir == 0 ? s->uord : s->vord;
    const int nPoint = iDir == 0 ? s->ucpnt : s->vcpnt;
    pz->iFirst = iOrder - 1;
    pz->iLast = nPoint;
    return pz->ad != nullptr && iOrder >= 1 && nPoint >= iOrder;
}

// Geometry status of a UV curve that holds its 2D NURBS curve.
enum { UVC_GEOMETRY_NURBS = 1 };

// False (and an empty list) when the list cannot be read.
inline bool ListOf(AX_ELEMENT* pParent, int iList, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_GetAllElement(pParent, iList, &n, &ap);
    pv->clear();
    if (iRc == 0 && ap != nullptr)
        pv->assign(ap, ap + n);
    void* p = ap;
    ax_free(&p);
    return iRc == 0;
}

// Null for null and for a handle of another kind.
template <class T>
mox::KxmSmartPtr<T> ObjectOf(AX_ELEMENT* p)
{
    mox::KxmSmartPtr<T> pz;
    if (p != nullptr)
        mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(p)).DynamicCast(pz);
    return pz;
}

template <class T>
AX_ELEMENT* HandleOf(const mox::KxmSmartPtr<T>& pz)
{
    return reinterpret_cast<AX_ELEMENT*>(pz.GetObjectHeader());
}

// The 2D curve of a UV curve that is marked as holding one; else null.
inline const NW_CURVE* Uv2DCurveOf(const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc)
{
    if (pzUvc.IsNull() || pzUvc->GetGeometryStatusForVuqInternalUse() != UVC_GEOMETRY_NURBS)
        return nullptr;
    const mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = pzUvc->GetUVGeom();
    return pzGeom.IsNull() ? nullptr : pzGeom->GetUVCurveForVuqInternalUse();
}

using Uv = std::array<double, 2>;

// The end point (bEnd) or start point of a clamped 2D curve.
inline bool EndOf(const NW_CURVE* pz2D, bool bEnd, Uv* pzUv)
{
    if (pz2D == nullptr || pz2D->ncpnt < 1)
        return false;
    double ad[4] = {0.0, 0.0, 0.0, 1.0};
    if (nwGetXYZW(pz2D, bEnd ? pz2D->ncpnt - 1 : 0, ad) != 0)
        return false;
    const double w = pz2D->ratflg != 0 ? ad[3] : 1.0;
    if (!(std::fabs(w) > 0.0))
        return false;
    *pzUv = {ad[0] / w, ad[1] / w};
    return true;
}

// The loop-start (bLoopEnd false) or loop-end terminal of a 2D curve that
// its loop runs through in direction iDir.
inline bool TerminalOf(const NW_CURVE* pz2D, int iDir, bool bLoopEnd, Uv* pzUv)
{
    return EndOf(pz2D, iDir < 0 ? !bLoopEnd : bLoopEnd, pzUv);
}

// Moves a 2D curve by (du, dv) in place (by whole periods, for example).
inline bool Shift(NW_CURVE* pz2D, double du, double dv)
{
    for (int32_t i = 0; i < pz2D->ncpnt; ++i) {
        double ad[4] = {0.0, 0.0, 0.0, 1.0};
        if (nwGetXYZW(pz2D, i, ad) != 0)
            return false;
        const double w = pz2D->ratflg != 0 ? ad[3] : 1.0;
        ad[0] += du * w;
        ad[1] += dv * w;
        if (nwStXYZW(pz2D, i, ad) != 0)
            return false;
    }
    return true;
}

// Points of a surface at parameters that may lie whole periods outside its
// range in a closed direction (open directions are clamped).
class SurfaceEval {
public:
    bool Init(const NF_SURFACE* pz, double dPntTol)
    {
        m_pz = pz;
        int aiPole[4];
        return pz != nullptr && uvGetSurfaceShape(pz, dPntTol, m_adRange, m_aiClosed, aiPole) == 0;
    }
    double Lo(int k) const { return m_adRange[2 * k]; }
    double Hi(int k) const { return m_adRange[2 * k + 1]; }
    double Period(int k) const { return m_aiClosed[k] != 0 ? Hi(k) - Lo(k) : 0.0; }
    double Wrap(int k, double x) const
    {
        const double p = Period(k);
        if (p > 0.0 && (x < Lo(k) || x > Hi(k)))
            x -= p * std::floor((x - Lo(k)) / p);
        return std::min(std::max(x, Lo(k)), Hi(k));
    }
    bool Point(const Uv& uv, double adP[3]) const
    {
        static const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        return nfGtPtVc(&zTol, 0, Wrap(0, uv[0]), Wrap(1, uv[1]), m_pz, adP, nullptr, nullptr) == 0;
    }
    const NF_SURFACE* Nurbs() const { return m_pz; }

private:
    const NF_SURFACE* m_pz = nullptr;
    double m_adRange[4] = {0, 1, 0, 1};
    int m_aiClosed[2] = {0, 0};
};

// The point of a 2D curve at t.
inline bool CurvePoint(const NW_CURVE* pz2D, double t, Uv* pzUv)
{
    static const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
    double ad[3] = {0, 0, 0};
    if (nwGtPtVc(&zTol, 0, t, pz2D, ad, nullptr, nullptr) != 0)
        return false;
    *pzUv = {ad[0], ad[1]};
    return true;
}

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

} // namespace st_uv

#endif
