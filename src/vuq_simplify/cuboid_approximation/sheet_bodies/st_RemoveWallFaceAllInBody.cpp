/*
 * Takes the walls off a sheet body and leaves its open border running parallel to the axes. The
 * wall faces go first, then the faces that hang on the sheet boundary edges, and last each
 * diagonal free edge is split into two straight ones. Free edges are gathered only after the walls
 * are gone, because that deletion can open new ones. Edges are remembered by id during the repair,
 * since splitting and deleting make element pointers stale. A failed call inside a helper is
 * raised through Must and ends in the fallback value given to KxuLogReturn, while single edge
 * failures are only logged.
 */
#include "vuq_simplify/cuboid_approximation/sheet_bodies/st_RemoveWallFaceAllInBody.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACGeometricCleanUps.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvLineToNURB.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <vector>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

// Turns a non-zero return code into a raise that names the callee, so the lines after a call can
// rely on its outputs. The code's value itself is not passed on.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// Callers go by the size of the result: exactly one face means the edge is free.
std::vector<AX_ELEMENT*> st_EdgeFaces(AX_ELEMENT* pzEdge)
{
    return st_Collect("ax_GetEdgeAllFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
}

std::vector<AX_ELEMENT*> st_GroupMembers(AX_ELEMENT* pzGroup)
{
    return st_Collect("ax_GetAttrAllElements",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetAttrAllElements(pzGroup, pn, papz); });
}

std::vector<AX_ELEMENT*> st_FreeEdges(_AX_BODY* pzBody)
{
    return st_Collect("ax_CollectFreeEdgeInBody", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_CollectFreeEdgeInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), pn, papz);
    });
}

// A failed search and an unknown id both give null, so callers can skip an edge that an earlier
// step has deleted.
AX_ELEMENT* st_FindEdge(_AX_BODY* pzBody, int32_t iId)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_EDGE), iId, &pzEdge) != 0)
        return nullptr;
    return pzEdge;
}

void st_VertexPoint(AX_ELEMENT* pzVertex, double ad[3])
{
    Must(ax_GetVertexGeometry(pzVertex, ad), "ax_GetVertexGeometry");
}

// The edge's curve made the straight line between its vertices, or the
// edge deleted when they coincide.
void st_StraightenEdge(AX_ELEMENT* pzEdge, double e)
{
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    Must(ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd), "ax_GetEdgeVertices");
    double p[3], q[3];
    st_VertexPoint(pzStart, p);
    st_VertexPoint(pzEnd, q);
    const double d[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
    double adDir[3] = {0, 0, 0};
    const double dLen = hxVecNrm(e, d, adDir);
    // Ends closer than e give no usable direction for a line, so the edge is deleted and its curve
    // is left alone.
    if (dLen < e) {
        Must(ax_dlegal(pzEdge), "ax_dlegal");
        return;
    }
    NW_LINE* pzLine = nullptr;
    NW_CURVE* pzCurve = nullptr;
    // Holds references, so although it is set up before the two create calls it sees the pointers
    // they fill in, and frees whatever exists when the function is left, also after a failure
    // between the two.
    struct StFree {
        NW_LINE*& l;
        NW_CURVE*& c;
        ~StFree()
        {
            if (l != nullptr) {
                void* pv = l;
                nwFreGeo(&pv);
            }
            if (c != nullptr)
                nwFreNbs(&c);
        }
    } zFree{pzLine, pzCurve};
    // The direction has unit length, so the parameter is the distance from p: from (0, 0, 0) to
    // (0, 3, 0) the direction is (0, 1, 0) and the range 0 to 3.
    Must(ac_CreateLine(p, adDir, 0.0, dLen, &pzLine), "ac_CreateLine");
    Must(gm_CnvLineToNURB(pzLine, &pzCurve), "gm_CnvLineToNURB");
    AX_ELEMENT* pzCurveElem = nullptr;
    Must(ax_GetEdgeCurve(pzEdge, &pzCurveElem), "ax_GetEdgeCurve");
    // The edge keeps its curve element; only the geometry held by that element is exchanged.
    Must(ax_ReplaceCurveGeometry(pzCurveElem, pzCurve), "ax_ReplaceCurveGeometry");
}

} // namespace

// Vertices are compared by pointer, and a null one matches nothing. When the edges share both
// vertices the first pair in the order below decides, so the start of edge 0 is preferred.
AX_ELEMENT* st_GetEdgeEdgeCommonVertex(AX_ELEMENT* pzEdge0, AX_ELEMENT* pzEdge1, int* aiSign)
{
    return KxuLogReturn("st_GetEdgeEdgeCommonVertex", static_cast<AX_ELEMENT*>(nullptr), ST_FILE, __LINE__, [&] {
        AX_ELEMENT* apz0[2] = {nullptr, nullptr};
        AX_ELEMENT* apz1[2] = {nullptr, nullptr};
        Must(ax_GetEdgeVertices(pzEdge0, &apz0[0], &apz0[1]), "ax_GetEdgeVertices");
        Must(ax_GetEdgeVertices(pzEdge1, &apz1[0], &apz1[1]), "ax_GetEdgeVertices");
        // (start 0, start 1), (start 0, end 1), (end 0, start 1), (end 0, end 1).
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                if (apz0[i] != nullptr && apz0[i] == apz1[j]) {
                    if (aiSign != nullptr) {
                        // Both signs are +1 when edge 0 runs into the vertex and edge 1 runs out
                        // of it, so the two form a chain in their own directions.
                        aiSign[0] = i == 1 ? 1 : -1;
                        aiSign[1] = j == 0 ? 1 : -1;
                    }
                    return apz0[i];
                }
        return static_cast<AX_ELEMENT*>(nullptr);
    });
}

bool st_IsVertexRelated2SheetBoundaryEdge(AX_ELEMENT* pzVertex, const ST_EDGE_ID_SET& setBoundaryEdge)
{
    return KxuLogReturn("st_IsVertexRelated2SheetBoundaryEdge", false, ST_FILE, __LINE__, [&] {
        const std::vector<AX_ELEMENT*> vEdge = st_Collect(
            "ax_GetVertexAllEdge", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetVertexAllEdge(pzVertex, pn, papz); });
        for (AX_ELEMENT* pzEdge : vEdge)
            if (setBoundaryEdge.count(pzEdge) != 0)
                return true;
        return false;
    });
}

int st_RepairOneFreeEdgeDirection(AX_ELEMENT** ppzFreeEdge, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KxuLogReturn("st_RepairOneFreeEdgeDirection", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(ppzFreeEdge);
        AX_CHECK(pzOpt != nullptr);
        double adTol[3];
        Must(ax_GetTol(adTol), "ax_GetTol");
        const double e = adTol[1];
        AX_ELEMENT* pzEdge = *ppzFreeEdge;
        const std::vector<AX_ELEMENT*> vFace = st_EdgeFaces(pzEdge);
        // An edge with two faces is not free, and one without a face has no plane to align to;
        // both are turned away before anything changes.
        if (vFace.size() != 1)
            return -1;
        int eAxis = -1, iSign = 0;
        double adOrigin[3];
        if (GetFacePlaneDataFromNbf(vFace[0], &eAxis, &iSign, adOrigin) != 0 || eAxis < 0 || eAxis > 2)
            AX_RAISE("Util::GetFacePlaneDataFromNbf");
        // The two in-plane axes in cyclic order: axis 2 gives u = 0 and v = 1, axis 0 gives u = 1
        // and v = 2.
        const int u = (eAxis + 1) % 3, v = (eAxis + 2) % 3;
        NW_CURVE* pzCurve = nullptr;
        Must(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr");
        double S[3], T[3];
        Must(gm_GetNbcTerminals(adTol, pzCurve, 0, S, T, nullptr, nullptr), "gm_GetNbcTerminals");
        // If the ends agree in u or in v within e, the edge is already parallel to an axis or too
        // short to matter. The caller's handle stays valid.
        if (std::fabs(T[u] - S[u]) <= e || std::fabs(T[v] - S[v]) <= e)
            return 0;
        double t0 = 0, t1 = 0;
        Must(gm_GetCurveParamRange(pzCurve, &t0, &t1), "gm_GetCurveParamRange");
        AX_ELEMENT* pzE1 = nullptr;
        AX_ELEMENT* pzE2 = nullptr;
        // The middle of the range is only a place to cut, since the new vertex is moved below. The
        // old edge is used up here, so the handle is nulled even if a later step fails.
        Must(ax_Break1EdgeTo2(pzEdge, (t0 + t1) / 2, &pzE1, &pzE2), "ax_Break1EdgeTo2");
        *ppzFreeEdge = nullptr;
        AX_ELEMENT* pzMid = st_GetEdgeEdgeCommonVertex(pzE1, pzE2, nullptr);
        if (pzMid == nullptr)
            return -2;
        double M[3];
        st_VertexPoint(pzMid, M);
        // The corner takes u from the start and v from the end: on a plane of axis 2, S = (0, 0,
        // 0) and T = (4, 3, 0) give M = (0, 3, 0). The coordinate along the plane's axis stays
        // that of the cut point.
        M[u] = S[u];
        M[v] = T[v];
        Must(st_Round3DCod(pzOpt->m_nTrimmedPlaneOption, M), "st_Round3DCod");
        Must(ax_ReplaceVertexGeometry(pzMid, M), "ax_ReplaceVertexGeometry");
        // Must follow the vertex move: both halves still carry pieces of the diagonal curve, and
        // the new lines are drawn between the current vertices.
        st_StraightenEdge(pzE1, e);
        st_StraightenEdge(pzE2, e);
        return 0;
    });
}

int st_RepairFreeEdgeDirectionAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    const char* const acName = "st_RepairFreeEdgeDirectionAllInBody";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        // Ids are collected up front, because the loops below change the edges of the body while
        // they run.
        std::set<int32_t> setId;
        for (AX_ELEMENT* pzEdge : st_FreeEdges(pzBody)) {
            int32_t iId = 0;
            if (ax_getidx(pzEdge, &iId) == 0)
                setId.insert(iId);
        }
        // This pass covers all the edges before the first repair, so the test for a diagonal sees
        // the vertices as it leaves them. A failure is logged and the edge is still repaired.
        if (pzOpt->m_nTrimmedPlaneOption > 0)
            for (int32_t iId : setId)
                if (AX_ELEMENT* pzEdge = st_FindEdge(pzBody, iId))
                    if (const int iRc = st_CleanVertexCodOfFreeEdge(pzEdge, pzOpt->m_nTrimmedPlaneOption))
                        ax_Warn(acName, iRc, "st_CleanVertexCodOfFreeEdge");
        for (int32_t iId : setId) {
            // Looked up again because a previous step may have removed the edge. The halves of a
            // split are not added to the set.
            AX_ELEMENT* pzEdge = st_FindEdge(pzBody, iId);
            if (pzEdge == nullptr)
                continue;
            if (const int iRc = st_RepairOneFreeEdgeDirection(&pzEdge, pzOpt))
                ax_Warn(acName, iRc, "st_RepairOneFreeEdgeDirection");
        }
        return 0;
    });
}

int st_RemoveWallFaceAllInBody(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                               AX_ELEMENT* pzWallFaceGroup, AX_ELEMENT* pzSheetBoundaryEdgeGroup,
                               AX_ELEMENT* pzOtherFaceGroup)
{
    const char* const acName = "st_RemoveWallFaceAllInBody";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzApxBody != nullptr && pzOpt != nullptr);
        // The members are copied into a vector before the first deletion, so the loop does not
        // depend on the group while its faces disappear.
        if (pzWallFaceGroup != nullptr)
            for (AX_ELEMENT* pzFace : st_GroupMembers(pzWallFaceGroup))
                Must(sp_RemoveFaceAndRelatedEdge(&pzFace), "sp_RemoveFaceAndRelatedEdge");
        // Without a boundary group the work ends here, and the free edges are not straightened
        // either.
        if (pzSheetBoundaryEdgeGroup == nullptr)
            return 0;
        ST_EDGE_ID_SET setOther;
        if (pzOtherFaceGroup != nullptr) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            // A failed read is logged and leaves setOther empty, so no face is held back from the
            // deletion below.
            const int iRc = ax_GetAttrAllElements(pzOtherFaceGroup, &n, &apz);
            const std::vector<AX_ELEMENT*> v = st_Take(iRc == 0 ? n : 0, apz);
            if (iRc != 0)
                ax_Warn(acName, iRc, "ax_GetAttrAllElements");
            setOther.insert(v.begin(), v.end());
        }
        const std::vector<AX_ELEMENT*> vBoundary = st_GroupMembers(pzSheetBoundaryEdgeGroup);
        ST_EDGE_ID_SET setBoundary(vBoundary.begin(), vBoundary.end());
        // Kept apart from setBoundary during the loop. Adding edges at once would let a new one
        // vouch for its neighbours, and the selection would creep along the border from edge to
        // edge.
        ST_EDGE_ID_SET setCandidate;
        for (AX_ELEMENT* pzEdge : st_FreeEdges(pzApxBody)) {
            if (setBoundary.count(pzEdge) != 0)
                continue;
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            Must(ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd), "ax_GetEdgeVertices");
            // Both ends must touch a given boundary edge; an edge that touches it at one end only
            // is passed over.
            if (!st_IsVertexRelated2SheetBoundaryEdge(pzStart, setBoundary) ||
                !st_IsVertexRelated2SheetBoundaryEdge(pzEnd, setBoundary))
                continue;
            const std::vector<AX_ELEMENT*> vFace = st_EdgeFaces(pzEdge);
            if (vFace.size() != 1)
                continue;
            int iType = -1;
            if (st_GetFaceOrgElementInfo(vFace[0], &iType, nullptr) == 0 && iType == 2)
                setCandidate.insert(pzEdge);
        }
        setBoundary.insert(setCandidate.begin(), setCandidate.end());
        // Faces are gathered before any is deleted, since a deletion also affects edges that are
        // still to be visited. A face reached through several boundary edges is entered once.
        ST_EDGE_ID_SET setDelete;
        for (AX_ELEMENT* pzEdge : setBoundary) {
            const std::vector<AX_ELEMENT*> vFace = st_EdgeFaces(pzEdge);
            // A boundary edge that still joins two faces marks neither of them, and a face of the
            // other group stays.
            if (vFace.size() == 1 && setOther.count(vFace[0]) == 0)
                setDelete.insert(vFace[0]);
        }
        for (AX_ELEMENT* pzFace : setDelete)
            Must(sp_RemoveFaceAndRelatedEdge(&pzFace), "sp_RemoveFaceAndRelatedEdge");
        // The deletions stand even if the repair fails: the failure is logged and the result is
        // still 0.
        if (const int iRc = st_RepairFreeEdgeDirectionAllInBody(pzApxBody, pzOpt))
            ax_Warn(acName, iRc, "st_RepairFreeEdgeDirectionAllInBody");
        return 0;
    });
}
