/*
 * Puts a UV curve on a degenerate edge into a loop, directly before a given UV curve. The vertex
 * is settled first, then a degenerate edge already at that vertex is reused or a new one is built
 * there, and last the UV curve is made on the same face surface and linked in. Each step needs the
 * element from the one before, and a failing step ends the call with a nonzero code.
 */
#include "vuq_uv/ax_InsertDegenEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"

namespace {

// Failures inside the helper that creates the edge are reported under this name too.
const char* const NAME = "ax_InsertDegenEdge";

// The first edge at the vertex whose curve is degenerate, or null.
AX_ELEMENT* st_SearchDegenEdge(AX_ELEMENT* pVertex)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    // A failed query counts as nothing found, so the caller goes on to create an edge.
    if (ax_GetVertexAllEdge(pVertex, &n, &ap) != 0)
        return nullptr;
    AX_ELEMENT* pFound = nullptr;
    for (int i = 0; i < n && pFound == nullptr; ++i) {
        const auto pzEdge = st_uv::ObjectOf<mox::KxmBrepEdge>(ap[i]);
        const mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge.IsNull() ? nullptr : pzEdge->GetCurve();
        if (!pzCurve.IsNull() && pzCurve->GetDegenerateForVuqInternalUse() == 1)
            pFound = ap[i];
    }
    // Only the array is released; pFound is an element handle copied out of it and stays usable.
    void* p = ap;
    ax_free(&p);
    return pFound;
}

// A degenerate edge at the point with both ends at the vertex.
int st_CreateDegenEdge(const double adPoint[3], AX_ELEMENT* pVertex, int iLayer, AX_ELEMENT** ppEdge)
{
    int iId = 0;
    // The new edge gets the id returned here plus one, so 41 would give 42.
    if (const int iRc = ax_mxegid2(&iId))
        return ax_Fail(NAME, iRc, "ax_mxegid2");
    // Both control points are the same with weight 1, so the curve gives this point at every
    // parameter: (1 - t)P + tP = P. Two control points of order 2 need 2 + 2 = 4 knots.
    const double adCpnt[8] = {adPoint[0], adPoint[1], adPoint[2], 1.0, adPoint[0], adPoint[1], adPoint[2], 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pzCurve = nullptr;
    if (const int iRc = nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pzCurve))
        return ax_Fail(NAME, iRc, "nwStNURB2");
    const st_uv::CurvePtr zCurve(pzCurve);
    if (const int iRc = ax_CreateEdge2(iId + 1, iLayer, 1, 1, 0, 0, 0, 0, 1, 0, -1, 0, 4, 2, 2, nullptr, nullptr, pzCurve,
                                       ppEdge))
        return ax_Fail(NAME, iRc, "ax_AddEdge2");
    // Using the vertex for both ends closes the edge on itself and ties it to the vertex, where
    // st_SearchDegenEdge looks.
    if (const int iRc = ax_AttachVertexToEdge(*ppEdge, pVertex, pVertex))
        return ax_Fail(NAME, iRc, "ax_AttachVertexToEdge");
    return 0;
}

} // namespace

int ax_InsertDegenEdge(AX_ELEMENT* pUvc, AX_ELEMENT* pVertex, const double* adPoint, int iBndFlag,
                       AX_ELEMENT** ppNewUvc)
{
    const auto pzUvc = st_uv::ObjectOf<mox::KxmBrepTEdge>(pUvc);
    if (pzUvc.IsNull())
        return ax_Fail(NAME, 1, "NULL pointer");
    const mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pzUvc->GetTSurface();
    const mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzUvc->GetEdge();
    if (pzTSur.IsNull() || pzEdge.IsNull())
        return ax_Fail(NAME, 2, "ax_GetUvcTSur");
    if (pVertex == nullptr) {
        // The new UV curve goes before pUvc, so it belongs where pUvc starts. A UV curve running
        // against its edge starts at the edge's end vertex.
        const mox::KxmSmartPtr<mox::KxmBrepVertex> pzVertex =
            pzUvc->GetDirectionForVuqInternalUse() < 0 ? pzEdge->GetEndVertex() : pzEdge->GetStartVertex();
        pVertex = st_uv::HandleOf(pzVertex);
    }
    // This also covers a vertex passed in by the caller: an element that is not a vertex, or one
    // without a point, ends here with 2.
    const auto pzVertex = st_uv::ObjectOf<mox::KxmBrepVertex>(pVertex);
    const mox::KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pzVertex.IsNull() ? nullptr : pzVertex->GetPoint();
    if (pzPoint.IsNull())
        return ax_Fail(NAME, 2, "ax_GetVertexPoint");
    const double* ad = adPoint != nullptr ? adPoint : pzPoint->GetCoord();
    // An edge found here is used as it is. The point in ad matters only when a new edge has to be
    // built, and so does the current body.
    AX_ELEMENT* pDegen = st_SearchDegenEdge(pVertex);
    if (pDegen == nullptr) {
        // New edges go to the current body: it must be the loop's.
        _AX_BODY* pzCurrent = nullptr;
        _AX_BODY* pzOwner = nullptr;
        if (ax_GetCurrentBody(&pzCurrent) != 0 || ax_GetElementBody(st_uv::HandleOf(pzEdge), &pzOwner) != 0 ||
            pzCurrent == nullptr || pzCurrent != pzOwner)
            return ax_Fail(NAME, 3, "ax_GetCurrentBody");
        // The new edge takes the layer of the edge it stands beside; layer
        // 0 when that cannot be read.
        AX_ELEMENT* pCurve = nullptr;
        int iLayer = 0;
        // The checks run left to right, so a null curve never reaches ax_GetCurveLayer.
        if (ax_GetEdgeCurve(st_uv::HandleOf(pzEdge), &pCurve) != 0 || pCurve == nullptr ||
            ax_GetCurveLayer(pCurve, &iLayer) != 0)
            iLayer = 0;
        const double adP[3] = {ad[0], ad[1], ad[2]};
        if (const int iRc = st_CreateDegenEdge(adP, pVertex, iLayer, &pDegen))
            return iRc;
    }
    AX_ELEMENT* pNew = nullptr;
    // The new UV curve shares the face surface of pUvc and refers to pDegen; iBndFlag is handed on
    // unchanged.
    if (const int iRc = ax_adduv2(st_uv::HandleOf(pzTSur), pDegen, nullptr, 1, iBndFlag, 2, 2, 0, nullptr, nullptr,
                                  &pNew))
        return ax_Fail(NAME, iRc, "ax_adduv2");
    if (const int iRc = ax_InsertBeforeUvc(pUvc, pNew))
        return ax_Fail(NAME, iRc, "ax_InsertBeforeUvc");
    // The result is written only after the insertion has succeeded, so on failure the caller's
    // pointer keeps its old value.
    if (ppNewUvc != nullptr)
        *ppNewUvc = pNew;
    return 0;
}
