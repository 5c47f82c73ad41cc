#include "vuq_uv/ax_cluvfc2.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_cluvfc2";

using st_uv::CurvePtr;
using st_uv::Uv;
using P3 = std::array<double, 3>;

double Dist3(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

struct Closing {
    st_uv::SurfaceEval zS;
    double dUvTol = 1e-5;   // the smallest movement that counts
    double dGapTol = 1e-3;  // how far the 3D image may move
    bool bFit = true;
};

struct Use {
    AX_ELEMENT* pUvc = nullptr;
    mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc;
    int iDir = 1;
    bool bDegenerate = false;
};

int st_DirOf(const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pz)
{
    return pz->GetDirectionForVuqInternalUse() < 0 ? -1 : 1;
}

bool st_IsDegenerate(const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pz)
{
    const mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pz->GetEdge();
    const mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge.IsNull() ? nullptr : pzEdge->GetCurve();
    return pzCurve.IsNull() || pzCurve->GetDegenerateForVuqInternalUse() == 1;
}

// The point of the vertex at a use's loop-start terminal.
bool st_LoopStartVertexPoint(const Use& z, P3* pzOut)
{
    const mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = z.pzUvc->GetEdge();
    if (pzEdge.IsNull())
        return false;
    const mox::KxmSmartPtr<mox::KxmBrepVertex> pzVertex = z.iDir < 0 ? pzEdge->GetEndVertex() : pzEdge->GetStartVertex();
    const mox::KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pzVertex.IsNull() ? nullptr : pzVertex->GetPoint();
    if (pzPoint.IsNull())
        return false;
    const double* ad = pzPoint->GetCoord();
    *pzOut = {ad[0], ad[1], ad[2]};
    return true;
}

// A copy of the 2D curve whose start (bStart) or end is moved by d, the
// other end staying: each control point moves by d times one minus (or
// plus) its Greville abscissa on the unit range, which moves the curve by a
// linear share of d along its parameter.
CurvePtr st_MoveEnd(const NW_CURVE* pz, bool bStart, const Uv& d)
{
    NW_CURVE* pzCopy = nullptr;
    if (nwCpyNbs(pz, &pzCopy) != 0)
        return nullptr;
    CurvePtr pzNew(pzCopy);
    const int32_t k = pz->mord, n = pz->ncpnt;
    const double t0 = pz->knot[k - 1], t1 = pz->knot[n];
    if (!(t1 > t0))
        return nullptr;
    for (int32_t i = 0; i < n; ++i) {
        double g = 0.0;
        for (int32_t j = 1; j < k; ++j)
            g += pz->knot[i + j];
        g = k > 1 ? (g / (k - 1) - t0) / (t1 - t0) : 0.0;
        g = std::min(1.0, std::max(0.0, g));
        const double f = bStart ? 1.0 - g : g;
        double ad[4] = {0, 0, 0, 1};
        if (nwGetXYZW(pzNew.get(), i, ad) != 0)
            return nullptr;
        const double w = pz->ratflg != 0 ? ad[3] : 1.0;
        ad[0] += f * d[0] * w;
        ad[1] += f * d[1] * w;
        if (nwStXYZW(pzNew.get(), i, ad) != 0)
            return nullptr;
    }
    return pzNew;
}

// Whether the 3D image of the moved curve stays within the gap tolerance of
// the image of the curve as it was.
bool st_Acceptable(const Closing& zC, const NW_CURVE* pzOld, const NW_CURVE* pzNew)
{
    const int32_t k = pzOld->mord, n = pzOld->ncpnt;
    const double t0 = pzOld->knot[k - 1], t1 = pzOld->knot[n];
    const int nStep = std::max(16, 4 * n);
    for (int i = 0; i <= nStep; ++i) {
        const double t = t0 + (t1 - t0) * i / nStep;
        Uv a, b;
        P3 p, q;
        if (!st_uv::CurvePoint(pzOld, t, &a) || !st_uv::CurvePoint(pzNew, t, &b) || !zC.zS.Point(a, p.data()) ||
            !zC.zS.Point(b, q.data()))
            return false;
        if (Dist3(p, q) > zC.dGapTol)
            return false;
    }
    return true;
}

// Whether a and b differ by whole periods of the surface (the two sides of
// a seam), not by nothing.
bool st_AcrossSeam(const Closing& zC, const Uv& a, const Uv& b)
{
    bool bShifted = false;
    for (int k = 0; k < 2; ++k) {
        const double p = zC.zS.Period(k);
        const double d = b[k] - a[k];
        if (p > 0.0 && std::fabs(d) > 0.5 * p) {
            if (std::fabs(std::remainder(d, p)) > zC.dUvTol)
                return false;
            bShifted = true;
        } else if (std::fabs(d) > zC.dUvTol) {
            return false;
        }
    }
    return bShifted;
}

// The vertex in front of vUse[i]: the end of one of the two curves moves
// onto the other's when the images allow it. 0, or 3 when a refit cannot be
// stored.
int st_CloseAtVertex(const Closing& zC, const Use& zPrev, const Use& zCur)
{
    const NW_CURVE* pzPrev = st_uv::Uv2DCurveOf(zPrev.pzUvc);
    const NW_CURVE* pzCur = st_uv::Uv2DCurveOf(zCur.pzUvc);
    if (pzPrev == nullptr || pzCur == nullptr)
        return 0;
    Uv a, b;
    if (!st_uv::TerminalOf(pzPrev, zPrev.iDir, true, &a) || !st_uv::TerminalOf(pzCur, zCur.iDir, false, &b))
        return 0;
    if (std::hypot(a[0] - b[0], a[1] - b[1]) <= zC.dUvTol || st_AcrossSeam(zC, a, b))
        return 0;
    // The degenerate curve gives way; else the one whose end lies farther
    // from the vertex.
    bool bMoveCur = true;
    if (zPrev.bDegenerate != zCur.bDegenerate) {
        bMoveCur = zCur.bDegenerate;
    } else {
        P3 v, pa, pb;
        if (st_LoopStartVertexPoint(zCur, &v) && zC.zS.Point(a, pa.data()) && zC.zS.Point(b, pb.data()))
            bMoveCur = Dist3(pb, v) >= Dist3(pa, v);
    }
    const Use& zMoved = bMoveCur ? zCur : zPrev;
    const NW_CURVE* pzOld = bMoveCur ? pzCur : pzPrev;
    // The moved end: the current curve's loop-start, the previous one's
    // loop-end, as 2D start or end.
    const bool bStart = bMoveCur ? zCur.iDir > 0 : zPrev.iDir < 0;
    const Uv d = bMoveCur ? Uv{a[0] - b[0], a[1] - b[1]} : Uv{b[0] - a[0], b[1] - a[1]};
    CurvePtr pzNew = st_MoveEnd(pzOld, bStart, d);
    if (pzNew == nullptr || !st_Acceptable(zC, pzOld, pzNew.get()) || !zC.bFit)
        return 0;
    if (ax_AttachUvcGeometry(zMoved.pUvc, pzNew.get(), st_uv::UVC_GEOMETRY_NURBS) != 0)
        return ax_Fail(NAME, 3, "ax_AttachUvcGeometry");
    return 0;
}

int st_CloseLoop(const Closing& zC, AX_ELEMENT* pLoop)
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME, 13, "ax_GetLoopAllUVc");
    std::vector<Use> vUse;
    for (AX_ELEMENT* p : vUvc) {
        Use z;
        z.pUvc = p;
        z.pzUvc = st_uv::ObjectOf<mox::KxmBrepTEdge>(p);
        if (z.pzUvc.IsNull())
            return ax_Fail(NAME, 13, "ax_GetLoopAllUVc");
        z.iDir = st_DirOf(z.pzUvc);
        z.bDegenerate = st_IsDegenerate(z.pzUvc);
        vUse.push_back(z);
    }
    const size_t n = vUse.size();
    for (size_t i = 0; i < n; ++i)
        if (const int iRc = st_CloseAtVertex(zC, vUse[(i + n - 1) % n], vUse[i]))
            ax_ErrorClearHere(NAME, iRc, "st_CloseUvGeomAtFrontVertex");
    return 0;
}

} // namespace

int ax_cluvfc2(AX_ELEMENT* pFace, int iUvOption)
{
    const mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = st_uv::ObjectOf<mox::KxmBrepFace>(pFace);
    if (pzFace.IsNull())
        return ax_Fail(NAME, 1, "NULL pointer");
    return KXU_GUARD_RC(NAME, 99, [&] {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 1, "ax_GetTol");
        _AX_MODEL* pzModel = ax_GetModel();
        Closing zC;
        ax_GetModelUVTolerance(pzModel, 0, &zC.dUvTol);
        double dCoinc = 0.0, dTol0 = 0.0;
        ax_GetModelTolCoincOrg(pzModel, &dCoinc);
        ax_GetModelTolerance(pzModel, 0, &dTol0);
        zC.dGapTol = std::max(dCoinc, dTol0);
        zC.bFit = ax_GetFlagToSuppressUvcFitting(pzModel) == 0;
        const mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pzFace->GetTSurface();
        const mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur.IsNull() ? nullptr : pzTSur->GetSurface();
        if (pzSurface.IsNull() || !zC.zS.Init(pzSurface->GetSurfaceForVuqInternalUse(), adTol[0]))
            return ax_Fail(NAME, 11, "ax_GetFaceTSur");
        if (ax_CreateDgnCrvOnSurface(adTol, st_uv::HandleOf(pzTSur)) != 0)
            return ax_Fail(NAME, 12, "ax_CreateDgnCrvOnSurface");
        std::vector<AX_ELEMENT*> vLoop, vUvc;
        if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
            return ax_Fail(NAME, 13, "ax_GetFaceAllLoop");
        for (AX_ELEMENT* pLoop : vLoop) {
            // UV curves without 2D geometry (new degenerate edges among
            // them) are computed first.
            if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
                return ax_Fail(NAME, 13, "ax_GetLoopAllUVc");
            const bool bMissing = std::any_of(vUvc.begin(), vUvc.end(), [](AX_ELEMENT* p) {
                return st_uv::Uv2DCurveOf(st_uv::ObjectOf<mox::KxmBrepTEdge>(p)) == nullptr;
            });
            if (bMissing)
                if (const int iRc = ax_SetPreciseUVCurveToLoop3(adTol, adTol[2], 1, iUvOption, pLoop, nullptr))
                    ax_ErrorClearHere(NAME, iRc, "ax_SetPreciseUVCurveToLoop3");
            if (const int iRc = st_CloseLoop(zC, pLoop))
                ax_ErrorClearHere(NAME, iRc, "st_CloseUvGeomInLoop");
        }
        // What is still without 2D geometry must be computed again.
        for (AX_ELEMENT* pLoop : vLoop) {
            if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
                return ax_Fail(NAME, 13, "ax_GetLoopAllUVc");
            for (AX_ELEMENT* pUvc : vUvc)
                if (st_uv::Uv2DCurveOf(st_uv::ObjectOf<mox::KxmBrepTEdge>(pUvc)) == nullptr) {
                    ax_ErrorPushHere(NAME, -1, "Cannot calculate closed UV geometry");
                    return -1;
                }
        }
        return 0;
    });
}
