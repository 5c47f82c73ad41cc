/*
 * Rebuilds the knots of piecewise Bezier surfaces and curves, and measures how far edge ends lie
 * from their vertices. The two improve functions share one path: fetch the geometry behind the
 * element, test it for Bezier form, leave it alone if it is a single patch or segment, then build
 * a new geometry and put it in place of the old one. The original is not touched before the
 * replacement step, so an earlier failure changes nothing. The gap function only reads, walking
 * from the volume down through shells, faces and loops to the edges. Errors go through ax_Fail
 * with a code for the step that failed.
 */
#include "vuq_element/heal_helper/ax_ImproveBezierParam.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/check/ax_ResetKnotForBezier.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/check/gm_IsBezierCrv.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace {

// Copies the list into a vector and frees the array at once, so callers may return from the middle
// of a loop without leaking it. A null array gives an empty vector whatever n says. An empty
// result can therefore mean no members or a failed call, and only *pfOk tells the two apart.
std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iList, bool* pfOk)
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    *pfOk = ax_GetAllElement(pzParent, iList, &n, &ppz) == 0;
    std::vector<AX_ELEMENT*> v(ppz, ppz + (ppz != nullptr ? n : 0));
    void* pv = ppz;
    ax_free(&pv);
    return v;
}

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

// Works on the surface element behind the trimmed surface, so the replacement is made on pzSurface
// and not on pzTSur.
int ax_ImproveBezierSrfParam(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "ax_ImproveBezierSrfParam";
    if (pzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pzNurbs = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr ||
        ax_GetSurfGeometryPtr(pzSurface, &pzNurbs) != 0 || pzNurbs == nullptr)
        return ax_Fail(acName, 12, "ax_GetSurfGeometryPtr");
    int fBezier = 0;
    if (gm_IsBezierSrf(adTol, pzNurbs, &fBezier) != 0)
        return ax_Fail(acName, 13, "gm_IsBezierSrf");
    // Not being in Bezier form is a normal outcome, not an error: 0 is returned and the surface
    // stays as it is.
    if (!fBezier)
        return 0;
    int32_t ku = 0, kv = 0, nu = 0, nv = 0, nKu = 0, nKv = 0;
    if (nfGetInt(pzNurbs, &ku, &kv, &nu, &nv, &nKu, &nKv) != 0)
        return ax_Fail(acName, 14, "nfGetInt");
    // As many control points as the order in both directions means a single patch with no interior
    // knots, so there is nothing to redistribute. A bicubic patch of 4 by 4 points stops here; one
    // of 7 by 4 goes on.
    if (nu == ku && nv == kv)
        return 0;
    NF_SURFACE* pzNew = nullptr;
    const int rc = ax_ResetKnotForBezierSurface(pzNurbs, &pzNew);
    // Only a positive code is a failure. Any other code without a new surface falls to the next
    // test and counts as nothing to change.
    if (rc > 0)
        return ax_Fail(acName, 21, "ax_ResetKnotForBezierSurface");
    if (pzNew == nullptr)
        return 0;
    // The result is held back so that pzNew is freed whether or not the replacement worked.
    const int rcReplace = ax_ReplaceSurfaceGeometry2(pzSurface, pzNew, 1);
    nfFreNbf(&pzNew);
    return rcReplace == 0 ? 0 : ax_Fail(acName, 22, "ax_ReplaceSurfaceGeometry2");
}

// Curve counterpart of the surface function, with the curve reached through its edge and an extra
// early exit for degenerate curves.
int ax_ImproveBezierCrvParam(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_ImproveBezierCrvParam";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 12, "ax_GetCurveDegenFlag");
    // Tested before the geometry is fetched, so a degenerate curve returns 0 without its NURBS
    // data being looked at.
    if (iDegen == 1)
        return 0;
    NW_CURVE* pzNurbs = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzNurbs) != 0 || pzNurbs == nullptr)
        return ax_Fail(acName, 13, "ax_GetCurveGeometryPtr");
    int fBezier = 0;
    if (gm_IsBezierCrv(adTol, pzNurbs, &fBezier) != 0)
        return ax_Fail(acName, 14, "gm_IsBezierCrv");
    if (!fBezier)
        return 0;
    int32_t iOrder = 0, nCpt = 0, nKnot = 0;
    if (nwGetInt(pzNurbs, &iOrder, &nCpt, &nKnot) != 0)
        return ax_Fail(acName, 15, "nwGetInt");
    // Order equal to the number of control points is one Bezier segment. A cubic with 4 points
    // ends here, while two joined cubics have 7 points and continue.
    if (iOrder == nCpt)
        return 0;
    NW_CURVE* pzNew = nullptr;
    // Stricter than the surface function: a reset that gives no curve is reported as 21 even when
    // its code is not positive.
    if (ax_ResetKnotForBezierCurve(pzNurbs, &pzNew) > 0 || pzNew == nullptr)
        return ax_Fail(acName, 21, "ax_ResetKnotForBezierCurve");
    const int rcReplace = ax_ReplaceCurveGeometry(pzCurve, pzNew);
    nwFreNbs(&pzNew);
    return rcReplace == 0 ? 0 : ax_Fail(acName, 22, "ax_ReplaceCurveGeometry");
}

// Takes the maximum over the edge ends in a local value and writes *pdGap only at the very end, so
// a failure on the way leaves the caller's value alone.
int ax_GetMaxVtxEdgeGapInVol(AX_ELEMENT* pzVolume, double* pdGap)
{
    static const char* const acName = "ax_GetMaxVtxEdgeGapInVol";
    if (pdGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    // Edges met again through another face use are measured once; a set of
    // handles needs no sizing by ids the body may not keep dense.
    std::set<AX_ELEMENT*> setDone;
    // Distances are not negative, so the first one measured replaces -1.0. The value survives when
    // no edge end was measured, which also covers edges without vertices.
    double dGap = -1.0;
    // One flag serves the lists at all levels, and each st_List call overwrites it. It is
    // therefore tested inside the loops before the next list is fetched, and again after a loop,
    // where a failed call with an empty list would otherwise pass for no members.
    bool fOk = true;
    for (AX_ELEMENT* pzShell : st_List(pzVolume, AX_LIST_VOLUME_SHELL, &fOk)) {
        for (AX_ELEMENT* pzTFace : st_List(pzShell, AX_LIST_SHELL_TFACE, &fOk)) {
            AX_ELEMENT* pzFace = nullptr;
            if (!fOk || ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
                return ax_Fail(acName, 12, "st_CheckOneTFace");
            for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP, &fOk)) {
                for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, &fOk)) {
                    AX_ELEMENT* pzEdge = nullptr;
                    if (!fOk || ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                        return ax_Fail(acName, 12, "st_CheckOneUvc");
                    // insert reports false for an edge that is already in the set. An edge between
                    // two faces is met once from each of them, and the second visit stops here
                    // before any evaluation.
                    if (!setDone.insert(pzEdge).second)
                        continue;
                    AX_ELEMENT* pzCurve = nullptr;
                    NW_CURVE* pzNurbs = nullptr;
                    AX_ELEMENT* apzVertex[2] = {};
                    double adParam[2] = {}, adPoint[3], adFirst[3], adVertex[3];
                    // The ends are taken from the parameter range of the curve itself, index 0 for
                    // the start and 1 for the end. Vertices are stored in the same order, so each
                    // point is compared with its own vertex.
                    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
                        ax_GetCurveGeometryPtr(pzCurve, &pzNurbs) != 0 || pzNurbs == nullptr ||
                        ac_GetNbcStartParam(pzNurbs, &adParam[0]) != 0 || ac_GetNbcEndParam(pzNurbs, &adParam[1]) != 0 ||
                        ax_GetEdgeStartVertex(pzEdge, &apzVertex[0]) != 0 ||
                        ax_GetEdgeEndVertex(pzEdge, &apzVertex[1]) != 0)
                        return ax_Fail(acName, 13, "st_CheckOneUvc");
                    for (int i = 0; i < 2; ++i) {
                        // An end without a vertex has nothing to be compared with and is skipped
                        // without an error.
                        if (apzVertex[i] == nullptr)
                            continue;
                        if (ax_gtptvc(adTol, 0, adParam[i], pzNurbs, adPoint, adFirst, nullptr) != 0 ||
                            ax_GetVertexGeometry(apzVertex[i], adVertex) != 0)
                            return ax_Fail(acName, 13, "ax_gtptvc");
                        dGap = std::max(dGap, st_Distance(adPoint, adVertex));
                    }
                }
                // Catches a failed edge-use list that came back empty, before the next loop or
                // face overwrites the flag.
                if (!fOk)
                    return ax_Fail(acName, 12, "st_CheckOneUvc");
            }
            if (!fOk)
                return ax_Fail(acName, 12, "st_CheckOneTFace");
        }
        if (!fOk)
            return ax_Fail(acName, 12, "st_CheckOneTFace");
    }
    // Reached with a false flag when the shell list itself failed and gave no entries; without
    // this test that would look like an empty volume with gap -1.0.
    if (!fOk)
        return ax_Fail(acName, 12, "ax_GetAllElement");
    *pdGap = dGap;
    return 0;
}
