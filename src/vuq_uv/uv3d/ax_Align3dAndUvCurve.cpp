/*
 * Makes the 2D curve of a UV curve, and then its UV-3D curve, run the same way as the curve of the
 * edge. Direction is judged in 3D: points of the 2D curve are mapped onto the surface and compared
 * with the 3D curve. The 2D curve is settled first against the edge curve, and the UV-3D curve is
 * then compared with that settled 2D curve, so the order of the two steps matters. Reversed copies
 * are stored through the UV geometry handle, and a 2D reversal also clears the vertex gap
 * attributes kept for the face.
 */
#include "vuq_uv/uv3d/ax_Align3dAndUvCurve.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_ClearVertexGapAttr.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const NAME = "ax_Align3dAndUvCurve";
const char* const NAME_DIR = "st_CheckDirection";
const char* const NAME_GAP = "st_ClearVtxSrfGap";

// Owns a reversed copy until the end of its scope, so the error returns free it too. The copy is
// freed even after a successful update, so the update calls must not keep the pointer they are
// given.
struct st_Curve {
    NW_CURVE* p = nullptr;
    ~st_Curve() { nwFreNbs(&p); }
};

double st_Dist(const double* a, const double* b) { return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]); }

// *pbSame 1 when the 2D curve, mapped onto the surface, runs like pz3D. A
// closed 3D curve is decided by where the 2D curve's quarter points fall on
// it; otherwise by which end of the image lies nearer the 3D curve's start.
int st_CheckDirection(NW_CURVE* pz3D, NF_SURFACE* pzSurface, NW_CURVE* pz2D, int* pbSame)
{
    // The codes returned here go to the log; st_Align replaces them with 5 for the 2D curve and 22
    // for the UV-3D curve.
    if (pz3D == nullptr || pzSurface == nullptr || pz2D == nullptr || pbSame == nullptr)
        return ax_Fail(NAME_DIR, 1, "NULL pointer");
    *pbSame = 1;
    double adTol[3], dModelTol = 0;
    if (ax_GetTol(adTol) != 0 || ax_GetModelTolerance(ax_GetModel(), 0, &dModelTol) != 0)
        return ax_Fail(NAME_DIR, 2, "ax_GetTol");
    double adP0[3], adP1[3];
    // The valid parameter range runs from knot[order - 1] to knot[number of control points]. With
    // order 4 and 4 control points the knots 0 0 0 0 1 1 1 1 give knot[3] = 0 and knot[4] = 1.
    if (ax_gtptvc(adTol, 0, pz3D->knot[pz3D->mord - 1], pz3D, adP0, nullptr, nullptr) != 0 ||
        ax_gtptvc(adTol, 0, pz3D->knot[pz3D->ncpnt], pz3D, adP1, nullptr, nullptr) != 0)
        return ax_Fail(NAME_DIR, 3, "ax_gtptvc");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(NAME_DIR, 11, "gm_GetSurfParamRange");
    // The surface point of the 2D curve at t, its (u, v) clamped into range.
    auto Image = [&](double t, double adS[3]) {
        double adQ[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 0, t, pz2D, adQ, nullptr, nullptr) != 0)
            return 1;
        return ax_sfvect(adTol, 0, std::clamp(adQ[0], u0, u1), std::clamp(adQ[1], v0, v1), pzSurface, adS, nullptr,
                         nullptr) != 0
                   ? 2
                   : 0;
    };
    const double s = pz2D->knot[pz2D->mord - 1], e = pz2D->knot[pz2D->ncpnt];
    // When the ends of the 3D curve coincide within the model tolerance, both ends of the image
    // are equally near its start and say nothing about direction. Points at 1/4 and 3/4 of the 2D
    // range lie away from the joint and can tell the two directions apart.
    if (st_Dist(adP0, adP1) < dModelTol) {
        double adA[3], adB[3], ta = 0, tb = 0;
        if (int iRc = Image((3 * s + e) / 4, adA); iRc != 0)
            return ax_Fail(NAME_DIR, iRc == 1 ? 9 : 10, "st_Image");
        if (int iRc = Image((s + 3 * e) / 4, adB); iRc != 0)
            return ax_Fail(NAME_DIR, iRc == 1 ? 11 : 12, "st_Image");
        // Projecting the two points gives their parameters on the 3D curve. On a circle with range
        // 0 to 1 and the same starting point, an evenly running 2D curve gives ta = 0.25 and tb =
        // 0.75, hence 1; the reversed one gives 0.75 and 0.25, hence 0.
        if (ax_cvprp0(adTol, adTol[2], pz3D, adA, &ta, nullptr, nullptr) != 0 ||
            ax_cvprp0(adTol, adTol[2], pz3D, adB, &tb, nullptr, nullptr) != 0)
            return ax_Fail(NAME_DIR, 13, "ax_cvprp0");
        *pbSame = tb > ta ? 1 : 0;
        return 0;
    }
    // For an open curve the ends are enough. If the 3D curve runs from z = 0 to z = 3 and the
    // image from z = 3 to z = 0, the distances from the 3D start are 3 and 0, so the result is 0.
    // Equal distances also count as running the other way.
    double adS0[3], adS1[3];
    if (Image(s, adS0) != 0)
        return ax_Fail(NAME_DIR, 5, "st_Image");
    if (Image(e, adS1) != 0)
        return ax_Fail(NAME_DIR, 6, "st_Image");
    *pbSame = st_Dist(adP0, adS0) < st_Dist(adP0, adS1) ? 1 : 0;
    return 0;
}

int st_ClearVtxSrfGap(AX_ELEMENT* pzUvc)
{
    // Gap attributes are cleared per vertex and face, so a UV curve without a loop or a face has
    // nothing to clear and succeeds. A missing edge is an error, while a missing vertex is
    // skipped.
    AX_ELEMENT *pzLoop = nullptr, *pzFace = nullptr, *pzEdge = nullptr, *pzV0 = nullptr, *pzV1 = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
        return ax_Fail(NAME_GAP, 11, "ax_GetUvcLoop");
    if (pzLoop == nullptr)
        return 0;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0)
        return ax_Fail(NAME_GAP, 12, "ax_GetLoopFace");
    if (pzFace == nullptr)
        return 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME_GAP, 13, "ax_GetUvcEdge");
    if (ax_GetEdgeStartVertex(pzEdge, &pzV0) != 0 || ax_GetEdgeEndVertex(pzEdge, &pzV1) != 0)
        return ax_Fail(NAME_GAP, 14, "ax_GetEdgeStartVertex");
    if (pzV0 != nullptr && ax_ClearVtxSurfGapAttr(pzV0, pzFace) != 0)
        return ax_Fail(NAME_GAP, 21, "ax_ClearVtxSurfGapAttr");
    if (pzV1 != nullptr && ax_ClearVtxSurfGapAttr(pzV1, pzFace) != 0)
        return ax_Fail(NAME_GAP, 22, "ax_ClearVtxSurfGapAttr");
    return 0;
}

int st_Align(AX_ELEMENT* pzUvc, int* pbReversed)
{
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(NAME, 1, "ax_CheckUvcDegen");
    // A degenerate curve has no direction in 3D to compare, so it is left before its curves are
    // even read.
    if (bDegen == 1)
        return 0;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 2, "ax_GetUvc2DCurveGeometryPtr");
    if (pz2D == nullptr)
        return 0;
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(NAME, 3, "ax_GetUvc3DCurveGeometryPtr");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetUvcTSur(pzUvc, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 4, "ax_GetUvcTSur");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 5, "ax_GetUvcSurfaceGeometryPtr");
    // A failed preparation is just logged; the direction tests below still run on the surface.
    if (ac_PrepareNbfPolynomial(pzSurface) != 0)
        ax_Warn(NAME, 5, "ac_PrepareNbfPolynomial");

    int bSame = 1;
    if (st_CheckDirection(pz3D, pzSurface, pz2D, &bSame) != 0)
        return ax_Fail(NAME, 5, "st_CheckDirection");
    AX_ELEMENT* pzUVGeom = nullptr;
    if (bSame == 0) {
        st_Curve zReversed;
        if (nwRevNbs(pz2D, &zReversed.p) != 0 || zReversed.p == nullptr)
            return ax_Fail(NAME, 6, "nwRevNbs");
        if (ax_GetUvcGeom(pzUvc, &pzUVGeom) != 0 || pzUVGeom == nullptr)
            return ax_Fail(NAME, 7, "ax_GetUvcGeom");
        if (ax_UpdateUvg2DGeometryInKeeping3D(pzUVGeom, zReversed.p) != 0)
            return ax_Fail(NAME, 8, "ax_UpdateUvg2DGeometryInKeeping3D");
        *pbReversed = 1;
        // The reversed curve is stored and the flag set by now, so a failure here returns 9 with
        // *pbReversed 1.
        if (st_ClearVtxSrfGap(pzUvc) != 0)
            return ax_Fail(NAME, 9, "st_ClearVtxSrfGap");
    }

    NW_CURVE* pzUv3d = nullptr;
    // Both curves are read again because the update above may have replaced the 2D curve that pz2D
    // pointed to.
    if (ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pzUv3d) != 0)
        return ax_Fail(NAME, 21, "ax_GetUvcUVGeomDataPtr");
    if (iStatus == 0 || pzUv3d == nullptr || pz2D == nullptr)
        return 0;
    // The UV-3D curve takes the place of the edge curve here. If both curves ran backwards, the 2D
    // curve has just been turned, so this test now finds them opposed and the UV-3D curve is
    // turned as well.
    if (st_CheckDirection(pzUv3d, pzSurface, pz2D, &bSame) != 0)
        return ax_Fail(NAME, 22, "st_CheckDirection");
    if (bSame == 0) {
        st_Curve zReversed;
        if (nwRevNbs(pzUv3d, &zReversed.p) != 0 || zReversed.p == nullptr)
            return ax_Fail(NAME, 23, "nwRevNbs");
        if (ax_GetUvcGeom(pzUvc, &pzUVGeom) != 0 || pzUVGeom == nullptr)
            return ax_Fail(NAME, 24, "ax_GetUvcGeom");
        if (ax_UpdateUvg3DGeometry(pzUVGeom, zReversed.p) != 0)
            return ax_Fail(NAME, 25, "ax_UpdateUvg3DGeometry");
    }
    return 0;
}

} // namespace

int ax_Align3dAndUvCurve(AX_ELEMENT* pzUvc, int* pbReversed)
{
    int bReversed = 0;
    // The flag is gathered in a local and copied out whatever the result, so the caller's variable
    // is also set when the alignment fails.
    const int iRc = KXU_GUARD_RC(NAME, 99, [&] { return st_Align(pzUvc, &bReversed); });
    if (pbReversed != nullptr)
        *pbReversed = bReversed;
    return iRc;
}
