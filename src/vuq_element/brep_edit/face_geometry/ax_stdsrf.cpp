/*
 * Normalises a surface's knot range and carries its faces' 2D curves through the same linear map,
 * working on copies until the very end. ax_stdsrf reads the old range, normalises a copied
 * surface, and lets st_MoveUvc build one new curve for each uv-curve that has geometry, collected
 * in a list. After the last of these succeeds, the surface is stored, then the curves are handed
 * to their holders, then the gap marks are cleared. The old knot ends must be read before the
 * normalisation overwrites them, because they define the map for the curves.
 */
#include "vuq_element/brep_edit/face_geometry/ax_stdsrf.h"

#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"
#include "vuq_element/brep_edit/body_marks/st_FaceTSur.h"
#include "vuq_element/brep_edit/face_geometry/st_SurfaceGeometry.h"

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"
#include "vuq_list/KliListType.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_construct.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using mox::KxmSmartPtr;
using vuq::st_BrepOf;

namespace {

// One code can cover several steps: KNOTS stands for the range query and both knot reads, UVC for
// listing the faces, listing their uv-curves and moving a curve. The text given to ax_Fail tells
// them apart.
enum : int {
    AX_STDSRF_RC_NULL = 1,
    AX_STDSRF_RC_COPY = 2,
    AX_STDSRF_RC_KNOTS = 3,
    AX_STDSRF_RC_NORMALIZE = 4,
    AX_STDSRF_RC_STORE = 5,
    AX_STDSRF_RC_UVC = 11,
    AX_STDSRF_RC_GAP = 12,
    AX_STDSRF_RC_EXCEPTION = 99,
};

const char* const s_acName = "ax_stdsrf";

// A copy of the 2D curve with every control point's x mapped from [u0, u1] and its y
// from [v0, v1] onto [0, 1]; weights, z and knots stay.
int st_MoveUvc(const NW_CURVE* pz2D, const double adRange[4], NW_CURVE** ppzOut)
{
    static const char* const acName = "st_MoveUvc";
    vuq::st_Curve zCopy;
    // zCopy owns the copy from here, so each early return below frees it and leaves *ppzOut
    // unwritten.
    if (nwCpyNbs(pz2D, &zCopy.p) != 0)
        return ax_Fail(acName, 1, "ax_CopyUvgGeometry");
    int32_t iOrder = 0, nPoint = 0, nKnot = 0;
    if (nwGetInt(zCopy.p, &iOrder, &nPoint, &nKnot) != 0 || nPoint < 1)
        return ax_Fail(acName, 2, "nwGetInt");
    // Four doubles per control point, stored weighted as x*w, y*w, z*w, w.
    std::vector<double> vPoint(4 * static_cast<size_t>(nPoint)), vKnot(static_cast<size_t>(nKnot));
    if (nwGetDbl(zCopy.p, vPoint.data(), vKnot.data()) != 0)
        return ax_Fail(acName, 3, "nwGetDbl");
    // Both spans are divisors below, so the map needs u0 != u1 and v0 != v1.
    const double du = adRange[1] - adRange[0], dv = adRange[3] - adRange[2];
    for (int32_t i = 0; i < nPoint; ++i) {
        double* p = &vPoint[4 * static_cast<size_t>(i)];
        // The weight test below is written negated so that a NaN weight is refused as well as 0.
        const double w = p[3];
        // A weight of 0 has no point to move: refused rather than stored
        // as NaN.
        if (!(std::fabs(w) > 0.0))
            return ax_Fail(acName, 5, "zero weight");
        // Divide the weight out, map, multiply it back. With [u0, u1] = [2, 5], w = 2 and a stored
        // x of 7, the point is at 3.5, maps to 0.5 and is stored as 1.
        p[0] = ((p[0] / w - adRange[0]) / du) * w;
        p[1] = ((p[1] / w - adRange[2]) / dv) * w;
    }
    // The copy keeps the curve's dimension and flags; what was cached from
    // the old points goes.
    if (nwSetDbl(zCopy.p, vPoint.data(), nullptr) != 0 || nwFreeCachedData(zCopy.p) != 0)
        return ax_Fail(acName, 4, "nwStNURB");
    *ppzOut = zCopy.Release();
    return 0;
}

// A finished curve waiting for its holder. st_Curve can be neither copied nor moved, so it sits
// behind a pointer that the vector can move; curves not handed over are freed with the vector.
struct st_Moved {
    KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom;
    std::unique_ptr<vuq::st_Curve> pzCurve;
};

} // namespace

// The moved uv-curves are made first and stored together with the
// normalised surface, so that a failure on the way changes nothing.
int ax_stdsrf(const double adTol[3], AX_ELEMENT* pzTSur)
{
    return KXU_GUARD_RC(s_acName, static_cast<int>(AX_STDSRF_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepTSurface> pzT = st_BrepOf<mox::KxmBrepTSurface>(pzTSur);
        if (adTol == nullptr || pzT.IsNull())
            return ax_Fail(s_acName, AX_STDSRF_RC_NULL, "NULL pointer");
        KxmSmartPtr<mox::KxmBrepSurface> pzS = pzT->GetSurface();
        const NF_SURFACE* pzGeometry = pzS.IsNull() ? nullptr : pzS->GetSurfaceForVuqInternalUse();
        if (pzGeometry == nullptr)
            return 0;
        double adRange[4] = {0.0, 0.0, 0.0, 0.0};
        if (gm_GetSurfParamRange(pzGeometry, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            return ax_Fail(s_acName, AX_STDSRF_RC_KNOTS, "gm_GetSurfParamRange");
        // The comparison is exact on purpose: a range off by 1e-13 still goes on, so that its end
        // knots become exactly 0 and 1. Returning here keeps the record and its modification
        // numbers.
        if (adRange[0] == 0.0 && adRange[1] == 1.0 && adRange[2] == 0.0 && adRange[3] == 1.0)
            return 0;

        vuq::st_Surface zCopy;
        if (nfCpyNbf(pzGeometry, &zCopy.p) != 0)
            return ax_Fail(s_acName, AX_STDSRF_RC_COPY, "ax_CopySurfGeometry");
        int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0, nUKnot = 0, nVKnot = 0;
        if (nfGetInt(zCopy.p, &iUOrd, &iVOrd, &nU, &nV, &nUKnot, &nVKnot) != 0 || nUKnot < 1 || nVKnot < 1)
            return ax_Fail(s_acName, AX_STDSRF_RC_KNOTS, "zkGetInt");
        std::vector<double> vUKnot(static_cast<size_t>(nUKnot)), vVKnot(static_cast<size_t>(nVKnot));
        if (nfGetDbl(zCopy.p, nullptr, vUKnot.data(), vVKnot.data()) != 0)
            return ax_Fail(s_acName, AX_STDSRF_RC_KNOTS, "zkGetDbl");
        // Taken before gr_NormalizeSurface rescales zCopy in place; read afterwards they would be
        // 0 and 1, and the curves would not move.
        const double adKnots[4] = {vUKnot.front(), vUKnot.back(), vVKnot.front(), vVKnot.back()};
        const double eps = adTol[1];
        // With eps = 1e-12, a range of [1e-13, 1 - 1e-13] in u and v leaves the curves alone,
        // while [-1e-13, 1] moves them, since it reaches outside the unit square.
        const bool bMove = !(std::fabs(adKnots[1] - 1.0) < eps && std::fabs(adKnots[3] - 1.0) < eps &&
                             std::fabs(adKnots[0]) < eps && std::fabs(adKnots[2]) < eps && adKnots[0] >= 0.0 &&
                             adKnots[2] >= 0.0 && adKnots[1] <= 1.0 && adKnots[3] <= 1.0);
        if (gr_NormalizeSurface(adTol, zCopy.p) != 0)
            return ax_Fail(s_acName, AX_STDSRF_RC_NORMALIZE, "zkStdKnt");

        std::vector<AX_ELEMENT*> vFace;
        if (!vuq::st_ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
            return ax_Fail(s_acName, AX_STDSRF_RC_UVC, "ax_DoForAll(faces)");
        std::vector<st_Moved> vMoved;
        if (bMove) {
            for (AX_ELEMENT* pzFace : vFace) {
                std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> vUvc;
                if (!vuq::st_FaceUvcs(pzFace, &vUvc))
                    return ax_Fail(s_acName, AX_STDSRF_RC_UVC, "ax_DoForAll(uv-curves)");
                for (const KxmSmartPtr<mox::KxmBrepTEdge>& pz : vUvc) {
                    KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pz->GetUVGeom();
                    const NW_CURVE* pz2D = pzUVGeom.IsNull() ? nullptr : pzUVGeom->GetUVCurveForVuqInternalUse();
                    // A uv-curve without 2D geometry has nothing to map and is no failure.
                    if (pz2D == nullptr)
                        continue;
                    st_Moved z;
                    z.pzUVGeom = pzUVGeom;
                    z.pzCurve.reset(new vuq::st_Curve);
                    if (st_MoveUvc(pz2D, adKnots, &z.pzCurve->p) != 0)
                        return ax_Fail(s_acName, AX_STDSRF_RC_UVC, "st_MoveUvc");
                    vMoved.push_back(std::move(z));
                }
            }
        }
        // The first change to the model. The store copies the record, so zCopy keeps its own and
        // frees it on return.
        if (vuq::st_StoreSurfaceGeometry(pzS, zCopy.p) != 0)
            return ax_Fail(s_acName, AX_STDSRF_RC_STORE, "ax_UpdateSurfGeometryWithOrgUv");
        if (!bMove)
            return 0;
        // The holders take the new 2D curves; their 3D sides stay.
        for (st_Moved& z : vMoved)
            z.pzUVGeom->SetUVCurveForVuqInternalUse(z.pzCurve->Release());
        // Reached just when curves moved; in the other case the marks stay, as the 2D curves are
        // unchanged.
        for (AX_ELEMENT* pzFace : vFace)
            if (ax_ClearFaceGapAttr(pzFace) != 0)
                return ax_Fail(s_acName, AX_STDSRF_RC_GAP, "ax_ClearFaceGapAttr");
        return 0;
    });
}
