/*
 * Completes an edge that lacks one or both end vertices, using the end points of its curve.
 * Vertices already present are kept, missing ones are added to the current body, and then both
 * ends are attached to the edge in one step. If the curve turns out closed, the two ends are
 * finally merged into one. The body that owns the edge should be the current one, because ids and
 * new vertices come from there.
 */
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"

#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "nurbs/ac/ac_curve.h"

using mox::KxmSmartPtr;

namespace {

enum : int {
    AX_CVE_CURVE = 1,
    AX_CVE_GEOMETRY = 2,
    AX_CVE_CLOSED = 11,
    AX_CVE_DEGEN = 12,
    AX_CVE_START_EVALUATE = 21,
    AX_CVE_START_ADD = 22,
    AX_CVE_START_POINT = 23,
    AX_CVE_END_EVALUATE = 31,
    AX_CVE_END_ADD = 32,
    AX_CVE_END_POINT = 33,
    AX_CVE_ATTACH = 51,
    AX_CVE_MERGE = 61,
};

const int AX_CURVE_DEGENERATE = 1;
const int AX_COLOR_ID_DEFAULT = -1;

int st_Fail(int iCode, const char* acText)
{
    return ax_Fail("ax_CreateVertexForEdge", iCode, acText);
}

// A new vertex of the current body at the curve's point of parameter t,
// numbered above the body's largest vertex id.
int st_AddVertexAt(const double adTol[3], NW_CURVE* pzCurve, double t, int iEvaluateCode, int iAddCode,
                   AX_ELEMENT** ppzVertex, double adPoint[3])
{
    if (ax_gtptvc(adTol, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
        return st_Fail(iEvaluateCode, "ax_gtptvc Error");
    int iMax = 0;
    // The largest id is read anew for each vertex, so two in a row do not collide: in a body whose
    // largest id is 8, the start vertex gets 9 and the end vertex 10.
    if (ax_mxvxid2(&iMax) != 0 || ax_AddVertex(iMax + 1, 0, 0, 0, 0, AX_COLOR_ID_DEFAULT, adPoint, ppzVertex) != 0)
        return st_Fail(iAddCode, "ax_addvtx Error");
    return 0;
}

bool st_PointOf(AX_ELEMENT* pzVertex, double adPoint[3])
{
    KxmSmartPtr<mox::KxmBrepVertex> pz = vuq::st_BrepOf<mox::KxmBrepVertex>(pzVertex);
    KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pz.IsNull() ? nullptr : pz->GetPoint();
    if (pzPoint.IsNull())
        return false;
    for (int k = 0; k < 3; ++k)
        adPoint[k] = pzPoint->GetCoord()[k];
    return true;
}

} // namespace

int ax_CreateVertexForEdge(const double adTol[3], AX_ELEMENT* pzEdge)
{
    KxmSmartPtr<mox::KxmBrepEdge> pz = vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge);
    if (pz.IsNull() || adTol == nullptr)
        return st_Fail(AX_CVE_CURVE, "ax_GetEdgeCurve Error");
    AX_ELEMENT* pzStart = vuq::st_HandleOf(pz->GetStartVertex());
    AX_ELEMENT* pzEnd = vuq::st_HandleOf(pz->GetEndVertex());
    // This comes before the curve is read, so an edge with both vertices succeeds even if it has
    // no curve.
    if (pzStart != nullptr && pzEnd != nullptr)
        return 0;
    KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pz->GetCurve();
    if (pzCurve.IsNull())
        return st_Fail(AX_CVE_CURVE, "ax_GetEdgeCurve Error");
    // The record may learn its closed flag below: taken as one to change.
    NW_CURVE* pzNurbs = pzCurve->GetGeometryPtr();
    if (pzNurbs == nullptr)
        return st_Fail(AX_CVE_GEOMETRY, "ax_GetCurveGeometryPtr Error");
    const bool bDegenerate = pzCurve->GetDegenerateForVuqInternalUse() == AX_CURVE_DEGENERATE;

    double adStart[3], adEnd[3];
    double t = 0.0;
    // A vertex already there must have a point, or the call stops with 23 before anything is
    // created.
    if (pzStart != nullptr) {
        if (!st_PointOf(pzStart, adStart))
            return st_Fail(AX_CVE_START_POINT, "ax_GetVertexGeometry Error");
    } else {
        if (ac_GetNbcStartParam(pzNurbs, &t) != 0)
            return st_Fail(AX_CVE_START_EVALUATE, "ax_gtptvc Error");
        if (const int iRc = st_AddVertexAt(adTol, pzNurbs, t, AX_CVE_START_EVALUATE, AX_CVE_START_ADD, &pzStart, adStart))
            return iRc;
    }
    // A degenerate curve is a single point, so a missing end takes the start vertex, existing or
    // just made, and no second one is added.
    if (bDegenerate) {
        if (pzEnd == nullptr)
            pzEnd = pzStart;
    } else if (pzEnd != nullptr) {
        if (!st_PointOf(pzEnd, adEnd))
            return st_Fail(AX_CVE_END_POINT, "ax_GetVertexGeometry Error");
    } else {
        if (ac_GetNbcEndParam(pzNurbs, &t) != 0)
            return st_Fail(AX_CVE_END_EVALUATE, "ax_gtptvc Error");
        if (const int iRc = st_AddVertexAt(adTol, pzNurbs, t, AX_CVE_END_EVALUATE, AX_CVE_END_ADD, &pzEnd, adEnd))
            return iRc;
    }

    int iClosed = 0;
    // Checked before the edge is touched: a failure here leaves its ends as they were. The fitting
    // tolerance adTol[2] is also passed on its own.
    if (gm_CheckNbcOpnCls(adTol, adTol[2], pzNurbs, &iClosed) != 0)
        return st_Fail(AX_CVE_CLOSED, "gm_CheckNbcOpnCls Error");
    if (ax_AttachVertexToEdge(pzEdge, pzStart, pzEnd) != 0)
        return st_Fail(AX_CVE_ATTACH, "ax_AttachVertexToEdge Error");
    // Comes after the attach, when both vertices already belong to the edge. The comparison skips
    // the merge when both ends share one vertex, as on a degenerate curve, since there is nothing
    // to join.
    if ((iClosed == 1 || iClosed == 2) && pzEnd != pzStart && ax_mrrkdx(pzStart, &pzEnd) != 0)
        return st_Fail(AX_CVE_MERGE, "ax_mrrkdx Error");
    return 0;
}
