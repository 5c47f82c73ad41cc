/*
 * Refits the height range of a cylinder, cone or tabulated cylinder to the faces lying on it. The
 * control points of the faces' edge curves are projected on the axis, the resulting range is
 * compared with the one in the analytic form, and where it has to change a copy of the form gets
 * the new heights, is converted to NURBS and replaces the geometry of the surface element.
 * Tabulated cylinders branch off early to a routine of their own that ignores the option. The
 * replacement comes last, so a failure in measuring or converting leaves the old geometry in
 * place.
 */
#include "vuq_topology/seam_pole/st_ModifyConeCylinderHeight.h"

#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "st_ModifyConeCylinderHeight";

// Frees the surface on every return path, the error returns included. A copy of the holder would
// free the same surface twice, so it is only used as a local variable.
struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    ~SurfaceHolder()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};
// The same for an analytic form, held as void* because one holder serves all three form types.
struct FormHolder {
    void* p = nullptr;
    ~FormHolder()
    {
        if (p != nullptr)
            nfFreGeo(&p);
    }
};

// The height range of a tabulated cylinder from its faces: the heights
// along the sweep of the faces' curves and of the sweeping curve, widened
// by their span on both sides.
int ModifyTabCylHeight(const double adTol[3], AX_ELEMENT* pzTSur, NF_SURFACE* pzSurface)
{
    // Points at the form held by the surface: it is only read here and not freed, and the heights
    // are changed in a copy further down.
    NF_TABCYL* pzForm = nullptr;
    if (ac_GetNbfTabCyl(pzSurface, &pzForm) != 0 || pzForm == nullptr || pzForm->prfcrv == nullptr)
        return ax_Fail(NAME, 3, "ac_GetTabCylAll");
    const double dLength = std::sqrt(pzForm->swpvec[0] * pzForm->swpvec[0] + pzForm->swpvec[1] * pzForm->swpvec[1] +
                                     pzForm->swpvec[2] * pzForm->swpvec[2]);
    // Written as a negated comparison so that a NaN length fails too; the division below needs a
    // length above the tolerance.
    if (!(dLength > adTol[1]))
        return ax_Fail(NAME, 3, "ac_GetTabCylAll");
    const double adAxis[3] = {pzForm->swpvec[0] / dLength, pzForm->swpvec[1] / dLength,
                              pzForm->swpvec[2] / dLength};
    // The first control point of the swept curve serves as height 0. Its own height is therefore
    // 0, which gives cmin <= 0 <= cmax after the loop below.
    double adOrigin[3];
    int32_t nPoint = 0, iOrder = 0, nKnot = 0;
    if (nwGetInt(pzForm->prfcrv, &iOrder, &nPoint, &nKnot) != 0 || nPoint < 1 ||
        ac_GetNbcCptOrd(adTol[1], pzForm->prfcrv, 0, adOrigin) != 0)
        return ax_Fail(NAME, 3, "gm_GetNbcTerminals");
    double hmin = 0.0, hmax = 0.0;
    if (st_GetMinMaxHeight(adTol, pzTSur, adOrigin, adAxis, &hmin, &hmax) != 0)
        return ax_Fail(NAME, 4, "st_GetMinMaxHeight");
    // Starts inverted, so that the first control point sets both ends.
    double cmin = 1e10, cmax = -1e10;
    for (int32_t i = 0; i < nPoint; ++i) {
        double p[3];
        if (ac_GetNbcCptOrd(adTol[1], pzForm->prfcrv, i, p) != 0)
            return ax_Fail(NAME, 4, "st_GetMinMaxHeightCurve");
        const double h = (p[0] - adOrigin[0]) * adAxis[0] + (p[1] - adOrigin[1]) * adAxis[1] +
                         (p[2] - adOrigin[2]) * adAxis[2];
        cmin = std::min(cmin, h);
        cmax = std::max(cmax, h);
    }
    // Since cmin <= 0 <= cmax, this range is never narrower than the measured one. Faces from 0 to
    // 10 and a curve from 0 to 2 give lo = 0 and hi = 12.
    const double lo = hmin + cmin, hi = hmax + cmax;
    // With no real extent there is nothing to widen by, so the surface stays as it is and this
    // counts as success.
    if (hi - lo < adTol[1])
        return 0;
    AX_ELEMENT* pzSurfElem = nullptr;
    int iRot = -1;
    if (ax_GetTSurSurface(pzTSur, &pzSurfElem) != 0 || pzSurfElem == nullptr ||
        ac_GetNbfRotationParam(pzSurface, &iRot) != 0)
        return ax_Fail(NAME, 5, "ax_GetTSurSurface");
    FormHolder zForm;
    if (nfCpyGeo(NF_TYPE_TABCYL, pzForm, &zForm.p) != 0 || zForm.p == nullptr)
        return ax_Fail(NAME, 6, "ac_CreateTabCyl");
    // The heights are lengths along the sweep; the form counts in sweeps.
    auto* pzNewForm = static_cast<NF_TABCYL*>(zForm.p);
    // With lo = 0, hi = 12 and a sweep of length 4, the widened range is -12 to 24 as lengths and
    // -3 to 6 in sweeps.
    pzNewForm->bgnheight = (lo - (hi - lo)) / dLength;
    pzNewForm->endheight = (hi + (hi - lo)) / dLength;
    SurfaceHolder zNew;
    if (gm_CnvTabCylToNURB(iRot, pzNewForm, &zNew.p) != 0)
        return ax_Fail(NAME, 7, "gm_CnvTabCylToNURB");
    if (ax_ReplaceSurfaceGeometry(pzSurfElem, zNew.p) != 0)
        return ax_Fail(NAME, 8, "ax_ReplaceSurfaceGeometry");
    return 0;
}

} // namespace

// Walks faces, loops and UV curves down to the edge curves. The axis has to be of unit length,
// otherwise the results are scaled and cannot be compared with heights or tolerances. On a nonzero
// return the two outputs are not usable, as they may still hold the inverted start values.
int st_GetMinMaxHeight(const double adTol[3], AX_ELEMENT* pzTSur, const double adOrigin[3], const double adAxis[3],
                       double* pdMin, double* pdMax)
{
    *pdMin = 1e10;
    *pdMax = -1e10;
    bool bAny = false;
    std::vector<AX_ELEMENT*> vFace, vLoop, vUvc;
    if (!st_topo::ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
        return 1;
    for (AX_ELEMENT* pzFace : vFace) {
        if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
            return 1;
        for (AX_ELEMENT* pzLoop : vLoop) {
            if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
                return 1;
            for (AX_ELEMENT* pzUvc : vUvc) {
                AX_ELEMENT* pzEdge = nullptr;
                NW_CURVE* pzCurve = nullptr;
                // Points already taken from earlier curves of this loop stay in the range, and the
                // walk goes on with the next loop.
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr ||
                    ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    break;  // the rest of this loop cannot be measured
                int n = 0;
                if (ac_GetNbcNumCpt(pzCurve, &n) != 0)
                    return 1;
                // Control points are measured, not points on the curve. With positive weights a
                // curve lies within the hull of its control points, so the range covers the curve
                // but can be larger than it.
                for (int i = 0; i < n; ++i) {
                    double p[3];
                    if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, p) != 0)
                        return 1;
                    const double h = (p[0] - adOrigin[0]) * adAxis[0] + (p[1] - adOrigin[1]) * adAxis[1] +
                                     (p[2] - adOrigin[2]) * adAxis[2];
                    *pdMin = std::min(*pdMin, h);
                    *pdMax = std::max(*pdMax, h);
                    bAny = true;
                }
            }
        }
    }
    return bAny ? 0 : -1;
}

// The operation itself; the interface function guards it.
static int st_ModifyConeCylinderHeightBody(const double adTol[3], AX_ELEMENT* pzTSur, int iOption)
{
    if (adTol == nullptr || pzTSur == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    NF_SURFACE* pzSurface = nullptr;
    int iType = 0;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr ||
        ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 2, "ax_GetTSurGeometryPtr");
    if (iType != NF_TYPE_CYLINDER && iType != NF_TYPE_CONE && iType != NF_TYPE_TABCYL)
        return 0;
    std::vector<AX_ELEMENT*> vFace;
    if (!st_topo::ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
        return ax_Fail(NAME, 2, "ax_GetTSurAllFace");
    // Without faces the measuring would return -1 and end as error 4, so this case leaves early as
    // a success.
    if (vFace.empty())
        return 0;
    if (iType == NF_TYPE_TABCYL)
        return ModifyTabCylHeight(adTol, pzTSur, pzSurface);
    // Has to come before the getters below, which read the analytic form of the surface.
    if (gm_AttachAnalyticSurface(adTol, pzSurface) != 0)
        return ax_Fail(NAME, 3, "gm_AttachAnalyticSurface");
    // The origin must be the point from which the form counts its heights, as hmin and hmax are
    // compared directly with dBottom and dTop. For a cone that is the apex.
    double adOrigin[3], adAxis[3], dBottom = 0.0, dTop = 0.0;
    if (iType == NF_TYPE_CYLINDER) {
        NF_CYLINDER* pz = nullptr;
        if (ac_GetNbfCylinder(pzSurface, &pz) != 0 || pz == nullptr || ac_GetCylinderOrigin(pz, adOrigin) != 0 ||
            ac_GetCylinderVecN(pz, adAxis) != 0 || ac_GetCylinderHeight(pz, &dBottom, &dTop) != 0)
            return ax_Fail(NAME, 3, "ac_GetCylinderAll");
    } else {
        NF_CONE* pz = nullptr;
        if (ac_GetNbfCone(pzSurface, &pz) != 0 || pz == nullptr || ac_GetConeApex(pz, adOrigin) != 0 ||
            ac_GetConeVecN(pz, adAxis) != 0 || ac_GetConeHeight(pz, &dTop, &dBottom) != 0)
            return ax_Fail(NAME, 3, "ac_GetConeAll");
    }
    double hmin = 0.0, hmax = 0.0;
    if (st_GetMinMaxHeight(adTol, pzTSur, adOrigin, adAxis, &hmin, &hmax) != 0)
        return ax_Fail(NAME, 4, "st_GetMinMaxHeight");
    const double t = adTol[1];
    double lower = hmin, upper = hmax;
    const bool bInside = hmin >= dBottom - t && hmax <= dTop + t;
    if (iOption != 0) {
        // Height 0 is pulled into the range: faces from 3 to 8 give 0 to 8, faces from -8 to -3
        // give -8 to 0.
        if (iType == NF_TYPE_CONE)
            lower = std::min(hmin, 0.0), upper = std::max(hmax, 0.0);
    } else {
        if (bInside)
            return 0;
        // A cone keeps each end that still covers the faces: with a range of 0 to 10 and faces
        // from 2 to 12 it gets 0 to 12. A cylinder in the same case takes the measured 2 to 12 at
        // both ends.
        if (iType == NF_TYPE_CONE) {
            lower = hmin >= dBottom - t ? dBottom : hmin;
            upper = hmax <= dTop + t ? dTop : hmax;
        }
    }
    // Mostly matters for the strict option, which has no earlier exit; it spares the surface a
    // replacement that would change nothing beyond the tolerance.
    if (std::abs(lower - dBottom) <= t && std::abs(upper - dTop) <= t)
        return 0;  // the surface has that range already

    AX_ELEMENT* pzSurfElem = nullptr;
    // Both flags are read from the old surface and handed to the conversion, so that the new one
    // is built with the same settings.
    int iRot = -1, iNrm = -1;
    if (ax_GetTSurSurface(pzTSur, &pzSurfElem) != 0 || pzSurfElem == nullptr)
        return ax_Fail(NAME, 5, "ax_GetTSurSurface");
    if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0 || ac_GetNbfNormalDirection(pzSurface, &iNrm) != 0)
        return ax_Fail(NAME, 5, "ac_GetNbfRotationParam");
    // The new form: the old frame, angles and radius or half angle, the new
    // height range.
    FormHolder zForm;
    // The heights are set in a copy, since the original form still belongs to the surface in the
    // model and must stay intact if a later step fails.
    if (nfCpyGeo(iType, pzSurface->sfgeom, &zForm.p) != 0 || zForm.p == nullptr)
        return ax_Fail(NAME, 6, iType == NF_TYPE_CYLINDER ? "ac_CreateCylinder" : "ac_CreateCone");
    if (iType == NF_TYPE_CYLINDER) {
        static_cast<NF_CYLINDER*>(zForm.p)->botheight = lower;
        static_cast<NF_CYLINDER*>(zForm.p)->topheight = upper;
    } else {
        static_cast<NF_CONE*>(zForm.p)->botheight = lower;
        static_cast<NF_CONE*>(zForm.p)->topheight = upper;
    }
    SurfaceHolder zNew;
    const int iCnv = iType == NF_TYPE_CYLINDER
                         ? gm_CnvCylinderToNURB(iRot, iNrm, static_cast<const NF_CYLINDER*>(zForm.p), &zNew.p)
                         : gm_CnvConeToNURB(iRot, iNrm, static_cast<const NF_CONE*>(zForm.p), &zNew.p);
    if (iCnv != 0)
        return ax_Fail(NAME, 7, iType == NF_TYPE_CYLINDER ? "gm_CnvCylinderToNURB" : "gm_CnvConeToNURB");
    if (ax_ReplaceSurfaceGeometry(pzSurfElem, zNew.p) != 0)
        return ax_Fail(NAME, 8, "ax_ReplaceSurfaceGeometry");
    return 0;
}

// Option 0 leaves the surface alone as long as its range covers the faces within the tolerance.
int st_AdjustConeCylinderHeight(const double adTol[3], AX_ELEMENT* pzTSur)
{
    return st_ModifyConeCylinderHeight(adTol, pzTSur, 0);
}

// The 99 given to the guard lies outside the codes 0 to 8 of the body, so a caller can tell the
// two apart.
int st_ModifyConeCylinderHeight(const double adTol[3], AX_ELEMENT* pzTSur, int iOption)
{
    return KXU_GUARD_RC("st_ModifyConeCylinderHeight", 99,
                        [&] { return st_ModifyConeCylinderHeightBody(adTol, pzTSur, iOption); });
}
