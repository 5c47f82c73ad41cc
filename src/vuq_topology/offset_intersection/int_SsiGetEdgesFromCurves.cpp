/*
 * Makes one new edge in a body for each given curve and ties its ends to vertices, taking existing
 * vertices where they lie close enough and adding new ones elsewhere. The face entry gathers the
 * vertex ids of two faces, takes the first edge of the first face as reference, and passes both
 * with the curves to the worker. The worker reads layer, colour and body from that reference edge,
 * then builds and closes the edges one curve at a time. A call gives all its edges or none: a
 * guard object deletes those already made unless the worker reaches its end. Once the worker has
 * succeeded that guard is released, so the entry has to clean up for itself if a later step fails.
 */
#include "vuq_topology/offset_intersection/int_SsiGetEdgesFromCurves.h"

#include "vuq_topology/offset_intersection/st_DeleteNewEdges.h"

#include "vuq_access/element_access/body_model/ac_CnvZBtoAX.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/wireframe_faces/ax_AdjustCurveTerminalToVertex.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vec3_internal.h"

#include <set>
#include <vector>

namespace {

// The names under which failures are reported. Several steps share a number, so a code is only
// clear together with the name of the call that failed.
const char* const c_acWorker = "int_SsiGetEdgesFromCurves";
const char* const c_acEntry = "int_SsiGetEdgesFromXCurves2";

// The display data of the reference edge's curve that new edges take.
struct st_Look {
    // The line width goes to edges only; a new vertex takes layer, display, pick and colour.
    int iLayer = 0;
    int iDisplay = 0, iPick = 0, iLineWidth = 0;
    AX_MATERIAL_COLOR zColor{};
};

// Type, open/closed, planar and rational flags in the interface's codes.
int st_GetNbcFlags(const NW_CURVE* pzCurve, int* piType, int* piOpenClosed, int* piPlanar, int* piRational)
{
    // The codes 11 to 14 mean that reading a flag failed and 21 to 24 that converting it failed.
    // The outputs are written one after another, so after a failure some may be set and others
    // not.
    int iType = 0, iClosed = 0, iRational = 0;
    if (ac_GetNbcType(pzCurve, &iType) != 0)
        return 11;
    if (ac_GetNbcOpnCls(pzCurve, &iClosed) != 0)
        return 12;
    const int iPlanar = pzCurve->plnflg;
    if (ac_GetNbcRational(pzCurve, &iRational) != 0)
        return 14;
    // A type of -1 is passed on as 0, so it does not reach the conversion as it stands.
    if (iType == -1)
        iType = 0;
    if (ac_CnvTypZBtoAX(iType, piType) != 0)
        return 21;
    if (ac_CnvClsZBtoAX(iClosed, piOpenClosed) != 0)
        return 22;
    if (ac_CnvPlnZBtoAX(iPlanar, piPlanar) != 0)
        return 23;
    if (ac_CnvRatZBtoAX(iRational, piRational) != 0)
        return 24;
    return 0;
}

// The edges made by one call: deleted with their vertices unless kept.
struct st_MadeEdges {
    // In the order of the curves, which is also the order in which the edges are handed out.
    std::vector<AX_ELEMENT*> v;
    bool bKeep = false;
    st_MadeEdges() = default;
    // A copy would delete the same edges a second time when it goes out of scope.
    st_MadeEdges(const st_MadeEdges&) = delete;
    st_MadeEdges& operator=(const st_MadeEdges&) = delete;
    ~st_MadeEdges()
    {
        if (!bKeep) {
            // Deletion works by id, so the ids are read while the edges still exist.
            std::vector<int32_t> viId = st_EdgeIds(v);
            st_DeleteFreeEdgesWithVertices(&viId);
        }
    }
};

// A new vertex at the point with the edge's look, attached at one end.
int st_AddAndAttach(const st_Look& z, int iId, const double adPoint[3], AX_ELEMENT* pzEdge, bool bStart, int iAddCode,
                    AX_ELEMENT** ppzVertex)
{
    // A failed add reports iAddCode and a failed attach iAddCode + 1, so callers must leave two
    // numbers free: 43 stands for 43 and 44. The other end is passed as null, here as in the calls
    // below that set a single end. The caller picks iId and must make sure it is unused.
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_AddVertex2(iId, z.iLayer, z.iDisplay, z.iPick, -1, z.zColor, adPoint, &pzVertex) != 0 ||
        pzVertex == nullptr)
        return ax_Fail(c_acWorker, iAddCode, "ax_AddVertex2");
    if (ax_AttachVertexToEdge(pzEdge, bStart ? pzVertex : nullptr, bStart ? nullptr : pzVertex) != 0)
        return ax_Fail(c_acWorker, iAddCode + 1, "ax_AttachVertexToEdge");
    if (ppzVertex != nullptr)
        *ppzVertex = pzVertex;
    return 0;
}

} // namespace

// Appends one edge per curve to pvXEdge, in curve order. With no vertex ids the search is skipped
// and the ends get new vertices; with no curves the call succeeds and adds nothing. After a
// nonzero return pvXEdge must not be read, since the edges made so far are deleted.
int int_SsiGetEdgesFromCurves(const double adTole[3], double dTol, int bAdjustTerminal, const int* aiVertexId,
                              int iNumVertexId, AX_ELEMENT* pzRefEdge, int iNumNbc, QVector* pvNbc, QVector* pvXEdge)
{
    return KXU_GUARD_RC(c_acWorker, 99, [&]() -> int {
        // Declared inside the guarded function, so that each early return below runs its
        // destructor and removes the edges made up to then.
        st_MadeEdges zMade;
        AX_ELEMENT* pzRefCurve = nullptr;
        st_Look zLook;
        if (ax_GetEdgeCurve(pzRefEdge, &pzRefCurve) != 0 || pzRefCurve == nullptr)
            return ax_Fail(c_acWorker, 11, "ax_GetEdgeCurve");
        // For the layer only a positive return counts as failure, while the display attributes
        // fail on any nonzero one.
        if (ax_GetCurveLayer(pzRefCurve, &zLook.iLayer) > 0 ||
            ax_GetCurveDispAttr(pzRefCurve, AX_CURVE_DISP_DISPLAY, &zLook.iDisplay) != 0 ||
            ax_GetCurveDispAttr(pzRefCurve, AX_CURVE_DISP_PICK, &zLook.iPick) != 0 ||
            ax_GetCurveDispAttr(pzRefCurve, AX_CURVE_DISP_LINE_WIDTH, &zLook.iLineWidth) != 0)
            return ax_Fail(c_acWorker, 11, "ax_GetCurveDispAttr");
        int bColor = 0;
        if (ax_GetCurveMaterialColor(pzRefCurve, &zLook.zColor, &bColor) != 0)
            return ax_Fail(c_acWorker, 11, "ax_GetCurveMaterialColor");
        // A reference curve without a colour of its own leaves bColor at 0, and the default colour
        // is used instead.
        if (bColor == 0 && ax_GetDefaultMaterialColor(&zLook.zColor) != 0)
            return ax_Fail(c_acWorker, 11, "ax_GetDefaultMaterialColor");
        // The vertex ids are looked up in this body alone, so it decides which listed vertices can
        // be found.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzRefEdge, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(c_acWorker, 12, "ax_GetElementBody");

        for (int i = 0; i < iNumNbc; ++i) {
            void* pvCurve = nullptr;
            if (ax_PVectorGet(pvNbc, i, &pvCurve) != 0 || pvCurve == nullptr)
                return ax_Fail(c_acWorker, 21, "ax_PVectorGet");
            NW_CURVE* pzCurve = static_cast<NW_CURVE*>(pvCurve);
            int iType = 0, iClosed = 0, iPlanar = 0, iRational = 0;
            if (const int iRc = st_GetNbcFlags(pzCurve, &iType, &iClosed, &iPlanar, &iRational))
                return ax_Fail(c_acWorker, 21, "st_GetNbcFlags");
            // The highest edge id is read again for each curve, because the edge added in the
            // round before has raised it.
            int iEdgeId = 0;
            if (ax_mxegid2(&iEdgeId) != 0)
                return ax_Fail(c_acWorker, 22, "ax_mxegid2");
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_AddEdge3(iEdgeId + 1, zLook.iLayer, zLook.iDisplay, zLook.iPick, zLook.zColor, 0,
                            zLook.iLineWidth, iType, iClosed, iPlanar, iRational, 0, 0, 0, nullptr, nullptr, pzCurve,
                            &pzEdge) != 0 ||
                pzEdge == nullptr)
                return ax_Fail(c_acWorker, 22, "ax_AddEdge3");
            // Recorded before the next step that can fail, so the edge is deleted if its ends
            // cannot be completed.
            zMade.v.push_back(pzEdge);
            double S[3], E[3];
            if (gm_GetNbcTerminals(adTole, pzCurve, 0, S, E, nullptr, nullptr) != 0)
                return ax_Fail(c_acWorker, 23, "gm_GetNbcTerminals");

            bool bStart = false, bEnd = false;
            // The loop runs through the whole list even when both ends are set, because further
            // vertices at the same end still have to be merged. Vertices added for earlier curves
            // are not in the list and so are not matched here.
            for (int k = 0; k < iNumVertexId; ++k) {
                AX_ELEMENT* pzVertex = nullptr;
                if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_VERTEX, aiVertexId[k], &pzVertex) != 0 ||
                    pzVertex == nullptr) {
                    // An id with no vertex in this body is skipped and is no failure. The error
                    // stack is cleared so that the miss does not remain there after a successful
                    // call.
                    erClear();
                    continue;
                }
                double P[3];
                if (ax_GetVertexGeometry(pzVertex, P) != 0)
                    return ax_Fail(c_acWorker, 31, "ax_GetVertexGeometry");
                // The start is tested first and the distance must be strictly below dTol. On a
                // closed curve, where S equals E, a matching vertex therefore always goes to the
                // start; bEnd stays false and the end is filled in after the loop.
                if (hx::Dist(P, S) < dTol) {
                    if (!bStart) {
                        if (ax_AttachVertexToEdge(pzEdge, pzVertex, nullptr) != 0)
                            return ax_Fail(c_acWorker, 32, "ax_AttachVertexToEdge");
                        bStart = true;
                    } else {
                        // The start already has a vertex, so this one is merged with it: if
                        // vertices 12 and 30 both lie within dTol of S, 12 is attached and 30 then
                        // merged. An id listed twice gives the same pointer and needs no merge.
                        AX_ELEMENT* pzCurrent = nullptr;
                        if (ax_GetEdgeStartVertex(pzEdge, &pzCurrent) != 0 || pzCurrent == nullptr)
                            return ax_Fail(c_acWorker, 33, "ax_GetEdgeStartVertex");
                        if (pzCurrent != pzVertex && ax_mrrkdx(pzVertex, &pzCurrent) != 0)
                            return ax_Fail(c_acWorker, 34, "ax_mrrkdx");
                    }
                } else if (hx::Dist(P, E) < dTol) {
                    if (!bEnd) {
                        if (ax_AttachVertexToEdge(pzEdge, nullptr, pzVertex) != 0)
                            return ax_Fail(c_acWorker, 35, "ax_AttachVertexToEdge");
                        bEnd = true;
                    } else {
                        AX_ELEMENT* pzCurrent = nullptr;
                        if (ax_GetEdgeEndVertex(pzEdge, &pzCurrent) != 0 || pzCurrent == nullptr)
                            return ax_Fail(c_acWorker, 36, "ax_GetEdgeEndVertex");
                        // The merge call takes the address of a pointer, so it is given a local
                        // one and pzVertex stays as it was.
                        AX_ELEMENT* pzMerged = pzVertex;
                        if (pzCurrent != pzVertex && ax_mrrkdx(pzCurrent, &pzMerged) != 0)
                            return ax_Fail(c_acWorker, 37, "ax_mrrkdx");
                    }
                }
            }
            // Only ends without a listed vertex are left to treat. bSame tells whether the curve
            // closes within dTol, in which case both ends must share one vertex.
            if (!(bStart && bEnd)) {
                int bSame = 0;
                if (ax_SamePoint(dTol, 3, S, E, &bSame) != 0)
                    return ax_Fail(c_acWorker, 41, "ax_SamePoint");
                // The highest vertex id is read once for both ends. With 40 as the highest, an
                // open curve missing both gets 41 at its start and 42 at its end, while a closed
                // one needs only 41.
                int iMax = 0;
                if (ax_mxvxid2(&iMax) != 0)
                    return ax_Fail(c_acWorker, 42, "ax_mxvxid2");
                // The code tells which ends were missing: 48 for both, 55 for the end, 64 for the
                // start.
                if (bSame != 0 && bSame != 1)
                    return ax_Fail(c_acWorker, !bStart && !bEnd ? 48 : bStart ? 55 : 64, "wrong duplication flag");
                if (!bStart && !bEnd) {
                    AX_ELEMENT* pzStart = nullptr;
                    if (const int iRc = st_AddAndAttach(zLook, iMax + 1, S, pzEdge, true, 43, &pzStart))
                        return iRc;
                    if (bSame) {
                        if (ax_AttachVertexToEdge(pzEdge, nullptr, pzStart) != 0)
                            return ax_Fail(c_acWorker, 47, "ax_AttachVertexToEdge");
                    } else if (const int iRc = st_AddAndAttach(zLook, iMax + 2, E, pzEdge, false, 45, nullptr)) {
                        return iRc;
                    }
                } else if (bStart) {
                    // Closed with the start found: the vertex is read back from the edge, because
                    // the loop does not keep the one it attached and a merge may have followed.
                    if (bSame) {
                        AX_ELEMENT* pzStart = nullptr;
                        if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || pzStart == nullptr)
                            return ax_Fail(c_acWorker, 53, "ax_GetEdgeStartVertex");
                        if (ax_AttachVertexToEdge(pzEdge, nullptr, pzStart) != 0)
                            return ax_Fail(c_acWorker, 54, "ax_AttachVertexToEdge");
                    } else if (const int iRc = st_AddAndAttach(zLook, iMax + 1, E, pzEdge, false, 51, nullptr)) {
                        return iRc;
                    }
                } else {
                    // Here only the end was found. This happens with bSame too, when a vertex is
                    // within dTol of E but not of S.
                    if (bSame) {
                        AX_ELEMENT* pzEnd = nullptr;
                        if (ax_GetEdgeEndVertex(pzEdge, &pzEnd) != 0 || pzEnd == nullptr)
                            return ax_Fail(c_acWorker, 63, "ax_GetEdgeEndVertex");
                        if (ax_AttachVertexToEdge(pzEdge, pzEnd, nullptr) != 0)
                            return ax_Fail(c_acWorker, 64, "ax_AttachVertexToEdge");
                    } else if (const int iRc = st_AddAndAttach(zLook, iMax + 1, S, pzEdge, true, 61, nullptr)) {
                        return iRc;
                    }
                }
            }
            // Done last, when both ends have their vertices.
            if (bAdjustTerminal && ax_AdjustCurveTerminalToVertex(adTole, 0, 0, 0, 0, pzEdge) != 0)
                return ax_Fail(c_acWorker, 71, "ax_AdjustCurveTerminalToVertex");
        }
        // Handed out only after every curve has succeeded, and kept only after every edge is in
        // the vector.
        for (AX_ELEMENT* pzEdge : zMade.v)
            if (ax_PVectorPushBack(pvXEdge, pzEdge) != 0)
                return ax_Fail(c_acWorker, 72, "ax_PVectorPushBack");
        zMade.bKeep = true;
        return 0;
    });
}

namespace {

// The ids of the vertices at the ends of the face's edges into the set.
int st_AddVertexIds(AX_ELEMENT* pzFace, int iListCode, int iVertexCode, std::set<int>* psetId)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge) != 0)
        return ax_Fail(c_acEntry, iListCode, "ax_CollectAllEdgeInFace");
    // The pointers are copied so that the array can be freed before the loop, which may return
    // early. A null array gives an empty list whatever the count says.
    const std::vector<AX_ELEMENT*> v(apzEdge, apzEdge + (apzEdge != nullptr ? nEdge : 0));
    void* pv = apzEdge;
    ax_free(&pv);
    for (AX_ELEMENT* pzEdge : v) {
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(pzEdge, &apzEnd[0], &apzEnd[1]) != 0)
            return ax_Fail(c_acEntry, iVertexCode, "ax_GetEdgeVertices");
        for (AX_ELEMENT* pzVertex : apzEnd) {
            int32_t iId = 0;
            // Ends without a vertex or without a readable id are left out silently. The set drops
            // repeats: a square's four edges have eight ends but add four ids.
            if (pzVertex != nullptr && ax_getidx(pzVertex, &iId) == 0)
                psetId->insert(iId);
        }
    }
    return 0;
}

// The two vectors of the entry, deleted on every way out.
struct st_Vectors {
    // Both start null, so the destructor can tell a vector that was never created from one it must
    // delete.
    QVector* pvNbc = nullptr;
    QVector* pvEdge = nullptr;
    st_Vectors() = default;
    st_Vectors(const st_Vectors&) = delete;
    st_Vectors& operator=(const st_Vectors&) = delete;
    ~st_Vectors()
    {
        if (pvNbc != nullptr)
            ax_PVectorDelete(&pvNbc);
        if (pvEdge != nullptr)
            ax_PVectorDelete(&pvEdge);
    }
};

} // namespace

// Needs both faces and at least one curve; otherwise it returns 11 before anything is made. Any
// failure in the worker comes back as 85, with the worker's own code reported under its name.
int int_SsiGetEdgesFromXCurves2(const double adTole[3], double dTol, int bAdjustTerminal, AX_ELEMENT* pzFace0,
                                AX_ELEMENT* pzFace1, int iNumNbc, NW_CURVE* const* apzNbc, AX_ELEMENT*** papzXEdge)
{
    return KXU_GUARD_RC(c_acEntry, 99, [&]() -> int {
        if (pzFace0 == nullptr || pzFace1 == nullptr || adTole == nullptr || iNumNbc <= 0 || apzNbc == nullptr)
            return ax_Fail(c_acEntry, 11, "Illegal input");
        st_Vectors z;
        if (ax_PVectorNew(&z.pvNbc) != 0)
            return ax_Fail(c_acEntry, 23, "ax_PVectorNew");
        if (ax_PVectorNew(&z.pvEdge) != 0)
            return ax_Fail(c_acEntry, 25, "ax_PVectorNew");
        std::set<int> setId;
        if (const int iRc = st_AddVertexIds(pzFace0, 35, 45, &setId))
            return iRc;
        if (const int iRc = st_AddVertexIds(pzFace1, 55, 65, &setId))
            return iRc;
        // The caller's curves are lent: the vector holds their pointers only.
        if (ax_PVectorPushBackArray(z.pvNbc, iNumNbc, apzNbc) != 0)
            return ax_Fail(c_acEntry, 75, "ax_PVectorPushBackArray");
        // The set gives the ids in ascending order, so of several vertices near one end the worker
        // attaches the one with the lowest id first.
        const std::vector<int> viVertexId(setId.begin(), setId.end());
        // Faces whose edges yield no vertex id are refused here, although the worker itself would
        // accept an empty list.
        if (viVertexId.empty())
            return ax_Fail(c_acEntry, 76, "viVertexId.empty()");
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_CollectAllEdgeInFace(pzFace0, &nEdge, &apzEdge) != 0 || apzEdge == nullptr || nEdge <= 0) {
            void* pv = apzEdge;
            ax_free(&pv);
            return ax_Fail(c_acEntry, 35, "ax_CollectAllEdgeInFace");
        }
        // Freeing the array releases only the list of pointers; the edge belongs to the body and
        // stays valid. It fixes the look of all new edges and the body they are matched in.
        AX_ELEMENT* pzRefEdge = apzEdge[0];
        void* pv = apzEdge;
        ax_free(&pv);
        if (int_SsiGetEdgesFromCurves(adTole, dTol, bAdjustTerminal, viVertexId.data(),
                                      static_cast<int>(viVertexId.size()), pzRefEdge, iNumNbc, z.pvNbc,
                                      z.pvEdge) != 0)
            return ax_Fail(c_acEntry, 85, "int_SsiGetEdgesFromCurves");
        void* pvBuffer = nullptr;
        if (ax_PVectorBuffer(z.pvEdge, &pvBuffer) != 0) {
            // The worker has already let go of its edges, so they are collected from the vector
            // and deleted here. It holds one edge per curve, hence the count iNumNbc.
            std::vector<AX_ELEMENT*> vMade;
            for (int i = 0; i < iNumNbc; ++i) {
                void* p = nullptr;
                if (ax_PVectorGet(z.pvEdge, i, &p) == 0)
                    vMade.push_back(static_cast<AX_ELEMENT*>(p));
            }
            std::vector<int32_t> viMade = st_EdgeIds(vMade);
            st_DeleteFreeEdgesWithVertices(&viMade);
            return ax_Fail(c_acEntry, 95, "ax_PVectorBuffer");
        }
        // The array goes to the caller, with entry i belonging to curve i. Without papzXEdge only
        // the array is freed, and the new edges stay in the body.
        if (papzXEdge != nullptr)
            *papzXEdge = static_cast<AX_ELEMENT**>(pvBuffer);
        else
            ax_free(&pvBuffer);
        return 0;
    });
}

// The variant that always adjusts the curve terminals to the vertices.
int int_SsiGetEdgesFromXCurves(const double adTole[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                               int iNumNbc, NW_CURVE* const* apzNbc, AX_ELEMENT*** papzXEdge)
{
    return int_SsiGetEdgesFromXCurves2(adTole, dTol, 1, pzFace0, pzFace1, iNumNbc, apzNbc, papzXEdge);
}
