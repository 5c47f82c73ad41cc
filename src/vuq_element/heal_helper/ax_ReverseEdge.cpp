/*
 * Reverses an edge in two phases and tells whether a loop has collapsed. The first phase of the
 * reversal walks the edge's uv-curves and collects an st_UvcPlan for each, then makes the reversed
 * edge curve and reads the vertices and their uses. The second phase writes the plans, exchanges
 * the edge curve and attaches the vertices the other way round. New curves are held by st_Curve,
 * so they are freed on every way out, and errors raised in the helpers end in the guard of
 * ax_ReverseEdge. The loop check is independent of this and only reads.
 */
#include "vuq_element/heal_helper/ax_ReverseEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/factory/ax_CheckShortCurve.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/nw/nw_split.h"

#include <memory>
#include <vector>

namespace {

// nwFreNbs wants the address of the pointer, so it is given that of the local parameter.
// unique_ptr does not call the deleter for a null pointer.
struct st_CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using st_Curve = std::unique_ptr<NW_CURVE, st_CurveFree>;

// Raises on an error code as well as on a null result, so callers can use the returned curve
// without a test. acWhat is the text raised.
st_Curve st_Reversed(const NW_CURVE* pz, const char* acWhat)
{
    NW_CURVE* pzOut = nullptr;
    if (nwRevNbs(pz, &pzOut) != 0 || pzOut == nullptr)
        AX_RAISE(acWhat);
    return st_Curve(pzOut);
}

// What one uv-curve becomes: its reversed 2D and 3D curves (none without
// uv geometry) and its new direction flag.
struct st_UvcPlan {
    // pzUvc and pzGeom point to model elements and are not owned; the two reversed curves are. A
    // null pzGeom tells the write phase to set the flag only.
    AX_ELEMENT* pzUvc = nullptr;
    AX_ELEMENT* pzGeom = nullptr;
    st_Curve pz2D, pz3D;
    int iFlag = 0;
};

// Leaves pzGeom null in three cases: the status is 0, there is no geometry element, or that
// element has no 2D curve. None of them is an error.
void st_PlanUvGeometry(st_UvcPlan* pz)
{
    int iStatus = 0;
    if (ax_GetUvcGeomStatus(pz->pzUvc, &iStatus) != 0)
        AX_RAISE("ax_GetUvcGeomStatus");
    if (iStatus == 0)
        return;
    if (ax_GetUvcGeom(pz->pzUvc, &pz->pzGeom) != 0)
        AX_RAISE("ax_GetUvcGeom");
    if (pz->pzGeom == nullptr)
        return;
    NW_CURVE* pz2D = nullptr;
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvgGeometryPtr(pz->pzGeom, &pz2D) != 0)
        AX_RAISE("ax_GetUvgGeometryPtr");
    if (ax_GetUvg3DGeometryPtr(pz->pzGeom, &pz3D) != 0)
        AX_RAISE("ax_GetUvg3DGeometryPtr");
    // pzGeom must be cleared here, because the write phase tests only pzGeom before it passes on
    // the 2D curve, which would be null.
    if (pz2D == nullptr) {
        pz->pzGeom = nullptr;
        return;
    }
    pz->pz2D = st_Reversed(pz2D, "nwRevNbs");
    // The 3D curve is optional. Without one pz3D stays empty and its update is skipped later.
    if (pz3D != nullptr)
        pz->pz3D = st_Reversed(pz3D, "nwRevNbs");
}

} // namespace

int ax_ReverseEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_ReverseEdge";
    if (pzEdge == nullptr) {
        ax_Warn(acName, 0, "NULL input");
        return 0;
    }
    // Whatever is raised inside the lambda, also from the helpers, comes back as 99.
    return KXU_GUARD_RC(acName, 99, [&] {
        // Everything new is made first: a failure here changes nothing.
        std::vector<st_UvcPlan> vzPlan;
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetEdgeFirstUvc(pzEdge, &pzFirst) != 0)
            AX_RAISE("ax_GetEdgeFirstUvc");
        // No array is asked for, only the count, which bounds the walk below.
        int nUvc = 0;
        if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUvc, nullptr) != 0)
            AX_RAISE("ax_GetAllElement");
        // The walk ends at a null successor, on coming back to the first uv-curve, or once nUvc
        // plans exist. The count keeps it finite if the chain never returns to its start. An edge
        // without uv-curves gives an empty plan, and its curve and vertices are still turned.
        for (AX_ELEMENT* pzUvc = pzFirst; pzUvc != nullptr && static_cast<int>(vzPlan.size()) < nUvc;) {
            st_UvcPlan z;
            z.pzUvc = pzUvc;
            st_PlanUvGeometry(&z);
            int iFlag = 0;
            if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0)
                AX_RAISE("ax_GetUvcDirectionFlag");
            z.iFlag = iFlag == 1 ? -1 : iFlag == -1 ? 1 : 0;
            vzPlan.push_back(std::move(z));
            if (ax_GetUvcNextInEdge(pzUvc, &pzUvc) != 0)
                AX_RAISE("ax_GetUvcNextInEdge");
            if (pzUvc == pzFirst)
                break;
        }
        AX_ELEMENT* pzCurve = nullptr;
        NW_CURVE* pzNurbs = nullptr;
        // An edge without a curve is a failure, found while nothing has been written yet.
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        if (ax_GetCurveGeometryPtr(pzCurve, &pzNurbs) != 0 || pzNurbs == nullptr)
            AX_RAISE("ax_GetCurveGeometryPtr");
        const st_Curve pzReversed = st_Reversed(pzNurbs, "nwRevNbs");
        // The vertices are read now because their uses on the edge are deleted before the vertices
        // are attached again.
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        AX_ELEMENT* pzStartVxe = nullptr;
        AX_ELEMENT* pzEndVxe = nullptr;
        if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || ax_GetEdgeEndVertex(pzEdge, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeStartVertex");
        if (ax_GetEdgeStartVtxEdg(pzEdge, &pzStartVxe) != 0 || ax_GetEdgeEndVtxEdg(pzEdge, &pzEndVxe) != 0)
            AX_RAISE("ax_GetEdgeStartVtxEdg");

        // From here on the model is changed. The curves passed below remain owned by the plans and
        // by pzReversed.
        for (st_UvcPlan& z : vzPlan) {
            if (z.pzGeom != nullptr) {
                if (ax_UpdateUvg2DGeometryInKeeping3D(z.pzGeom, z.pz2D.get()) != 0)
                    AX_RAISE("ax_UpdateUvgGeometry");
                if (z.pz3D && ax_UpdateUvg3DGeometry(z.pzGeom, z.pz3D.get()) != 0)
                    AX_RAISE("ax_UpdateUvg3DGeometry");
            }
            if (ax_SetUvcDirectionFlag(z.pzUvc, z.iFlag) != 0)
                AX_RAISE("ax_SetUvcDirectionFlag");
        }
        if (ax_ReplaceCurveGeometryKeepUv(pzCurve, pzReversed.get()) != 0)
            AX_RAISE("ax_ReplaceCurveGeometryKeepUv");
        // The old vertex uses go before new ones are made; a null one means there is nothing to
        // delete at that end.
        if (pzStartVxe != nullptr && ax_dlvxeg2(&pzStartVxe, 0) != 0)
            AX_RAISE("ax_dlvxeg2");
        if (pzEndVxe != nullptr && ax_dlvxeg2(&pzEndVxe, 0) != 0)
            AX_RAISE("ax_dlvxeg2");
        // The former end vertex is passed as the start and the former start as the end.
        if (ax_AttachVertexToEdge(pzEdge, pzEnd, pzStart) != 0)
            AX_RAISE("ax_AttachVertexToEdge");
        return 0;
    });
}

int ax_CheckDegeneratedLoop(AX_ELEMENT* pzLoop, int* pfDegenerate)
{
    static const char* const acName = "ax_CheckDegeneratedLoop";
    if (pfDegenerate == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pfDegenerate = 0;
    // The output is already 0 here, so returns 11 and 12 leave it at 0.
    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, &ppzUvc) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    // The list is copied so that it can be freed once, ahead of all the returns below. A null
    // array gives an empty vector whatever the count says.
    const std::vector<AX_ELEMENT*> vzUvc(ppzUvc, ppzUvc + (ppzUvc != nullptr ? nUvc : 0));
    void* pv = ppzUvc;
    ax_free(&pv);
    if (vzUvc.empty()) {
        *pfDegenerate = 1;
        return 0;
    }
    if (vzUvc.size() > 2)
        return 0;
    // Two entries are enough, since loops with more uv-curves have returned above.
    AX_ELEMENT* apzEdge[2] = {};
    for (size_t i = 0; i < vzUvc.size(); ++i)
        if (ax_GetUvcEdge(vzUvc[i], &apzEdge[i]) != 0 || apzEdge[i] == nullptr)
            return ax_Fail(acName, 12, "ax_GetUvcEdge");
    // Edges are compared by identity, not by shape: two separate edges between the same two
    // vertices give 0.
    if (vzUvc.size() == 2) {
        *pfDegenerate = apzEdge[0] == apzEdge[1] ? 1 : 0;
        return 0;
    }
    if (ax_CheckShortCurve(apzEdge[0], 1, pfDegenerate) != 0)
        return ax_Fail(acName, 13, "ax_CheckShortCurve");
    return 0;
}
