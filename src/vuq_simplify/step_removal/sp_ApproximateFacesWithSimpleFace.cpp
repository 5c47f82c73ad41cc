#include "vuq_simplify/step_removal/sp_ApproximateFacesWithSimpleFace.h"

#include "vuq_simplify/step_removal/st_ApproximateFacesWithSimpleFace.h"
#include "vuq_simplify/step_removal/st_BuildFaceAndEdgeGroupRelationship.h"
#include "vuq_simplify/step_removal/st_DivideLargeAngleFaces.h"
#include "vuq_simplify/step_removal/st_FaceApproximationSupport.h"
#include "vuq_simplify/step_removal/st_CalcPoints4SurfaceCalculation.h"
#include "vuq_topology/illegal_face/KtpAutoNewElementDeleter.h"
#include "vuq_topology/shell_path_extrusion/st_DivideFaceAtSilhouetteLine.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_element/factory/ax_CollectVerticesInLoop.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateTConnectionEdgesAttr.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfSurfaceCpt.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_simplify/fillet_removal/sp_ExtendFaceToShellIncludingNonFreeEdge.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/framework/st_FitCylinderToFaces.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleAll.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"
#include "vuq_topology/edge_sequence/ax_CalculateDiagonalLengthOfLoopBox.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/face_extension/face_group_intersection/ax_IntersectMultiFaces.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_topology/illegal_face/ax_ConnectTanCrvInFaces.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_simplify/framework/sp_DeleteMarksMadeAfter.h"
#include "nurbs/zb/er_stack.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "vuq_simplify/framework/sp_EdgeUseCensus.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

namespace {

using apx::Must;

AX_ELEMENT* FaceById(_AX_BODY* pzBody, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pz) != 0)
        return nullptr;
    return pz;
}

int32_t MaxFaceId(_AX_BODY* pzBody)
{
    int32_t iMax = 0;
    Must(ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMax), "ax_GetBodyMaxElementIndex");
    return iMax;
}

// Deletes a face made here with the edges it leaves without a face; a
// failure is logged under the caller's name. Its identification note goes
// too when it is related to that face alone: the faces made here carry one,
// which would stay in the body without an element.
void RemoveFace(const char* acName, AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzNote = nullptr;
    if (ax_GetAttributeIdentification(pzFace, nullptr, &pzNote) == 0 && pzNote != nullptr) {
        int nUse = 0;
        if (ax_GetAllElement(pzNote, AX_LIST_ATTRIBUTE_RELELEM, &nUse, nullptr) != 0)
            ax_Warn(acName, 0, "ax_GetAllElement");
        else if (nUse <= 1 && ax_delatr(&pzNote) != 0)
            ax_Warn(acName, 0, "ax_delatr");
    }
    if (sp_RemoveFaceAndRelatedEdge(&pzFace) != 0)
        ax_Warn(acName, 0, "sp_RemoveFaceAndRelatedEdge");
}

// The faces of ids above iMaxFaceId that stand in a shell.
std::vector<AX_ELEMENT*> NewFacesInShell(_AX_BODY* pzBody, int32_t iMaxFaceId)
{
    std::vector<AX_ELEMENT*> v;
    for (int32_t iId = iMaxFaceId + 1, iMax = MaxFaceId(pzBody); iId <= iMax; ++iId) {
        AX_ELEMENT* pzTFace = nullptr;
        AX_ELEMENT* pzFace = FaceById(pzBody, iId);
        if (pzFace != nullptr && ax_GetFaceFirstTFace(pzFace, &pzTFace) == 0 && pzTFace != nullptr)
            v.push_back(pzFace);
    }
    return v;
}

// The distinct faces of an edge, in address order.
std::vector<AX_ELEMENT*> FacesOfEdge(AX_ELEMENT* pzEdge)
{
    std::vector<AX_ELEMENT*> v = st_Collect(
        "ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// Whether the vertex of the id is still there with exactly two edges, both
// between the same faces (read afresh: joining one vertex can take others).
bool JoinsTwoEdgesOfOneSide(_AX_BODY* pzBody, int32_t iId, AX_ELEMENT** ppzVertex, std::vector<AX_ELEMENT*>* pvEdge)
{
    if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_VERTEX, iId, ppzVertex) != 0 || *ppzVertex == nullptr)
        return false;
    AX_ELEMENT* const pzVertex = *ppzVertex;
    *pvEdge = st_Collect("ax_GetVertexAllEdge",
                         [&](int* pn, AX_ELEMENT*** papz) { return ax_GetVertexAllEdge(pzVertex, pn, papz); });
    return pvEdge->size() == 2 && FacesOfEdge((*pvEdge)[0]) == FacesOfEdge((*pvEdge)[1]);
}

// The new faces meet their neighbours in pieces cut at the old faces'
// corners: pieces that continue each other between the same two faces are
// joined again. A boundary that closes round a cylinder keeps one vertex,
// where the seam meets it: the last two pieces of such a circle join into
// an edge from that vertex to itself.
void JoinPiecesAtOldCorners(_AX_BODY* pzBody, int32_t iMaxFaceId)
{
    std::vector<AX_ELEMENT*> vNew = NewFacesInShell(pzBody, iMaxFaceId);
    if (vNew.empty())
        return;
    Must(ax_ConnectTanCrvInFaces(static_cast<int>(vNew.size()), vNew.data()), "ax_ConnectTanCrvInFaces");
    std::set<int32_t> setVertex;
    for (AX_ELEMENT* pzFace : NewFacesInShell(pzBody, iMaxFaceId))
        for (AX_ELEMENT* pzLoop : st_Collect("ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetFaceAllLoop(pzFace, pn, papz);
             }))
            for (AX_ELEMENT* pzVertex : st_Collect("ax_CollectVerticesInLoop", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_CollectVerticesInLoop(pzLoop, pn, papz, nullptr);
                 }))
                setVertex.insert(apx::IdOf(pzVertex));
    const int bBuildUv = ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) == 0 ? 1 : 0;
    for (int32_t iId : setVertex) {
        AX_ELEMENT* pzVertex = nullptr;
        std::vector<AX_ELEMENT*> vEdge;
        if (!JoinsTwoEdgesOfOneSide(pzBody, iId, &pzVertex, &vEdge))
            continue;
        std::array<AX_ELEMENT*, 2> apzFar{};
        for (size_t i = 0; i < 2; ++i) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            Must(ax_GetEdgeVertices(vEdge[i], &pzStart, &pzEnd), "ax_GetEdgeVertices");
            apzFar[i] = pzStart == pzVertex ? pzEnd : pzStart;
        }
        if (apzFar[0] != apzFar[1] || apzFar[0] == pzVertex)
            continue;
        int bConnected = 0;
        if (const int iRc = ax_Connect2Curves(pzVertex, -1.0, AX_CONNECT_KIND_TANGENT_ANY, 0, 0, 1, 0, 0, 0, bBuildUv,
                                              0, &bConnected, nullptr))
            ax_Warn("JoinPiecesAtOldCorners", iRc, "ax_Connect2Curves");
    }
}

// The unit tangent of the edge's curve at its end nearer p.
ST_VEC3 TangentAt(AX_ELEMENT* pzEdge, const ST_VEC3& p)
{
    const apx::Tol zTol;
    NW_CURVE* pzCurve = nullptr;
    Must(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr");
    AX_CHECK(pzCurve != nullptr);
    double t0 = 0, t1 = 0;
    Must(gm_GetCurveParamRange(pzCurve, &t0, &t1), "gm_GetCurveParamRange");
    ST_VEC3 q0{}, q1{}, d{};
    Must(ax_gtptvc(zTol.ad, 0, t0, pzCurve, q0.data(), nullptr, nullptr), "ax_gtptvc");
    Must(ax_gtptvc(zTol.ad, 0, t1, pzCurve, q1.data(), nullptr, nullptr), "ax_gtptvc");
    const double t = apx::Len(apx::Sub(q0, p)) <= apx::Len(apx::Sub(q1, p)) ? t0 : t1;
    Must(ax_gtptvc(zTol.ad, 1, t, pzCurve, q0.data(), d.data(), nullptr), "ax_gtptvc");
    ST_VEC3 u{};
    return apx::Unit(zTol.Zero(), d, &u) ? u : ST_VEC3{0, 0, 0};
}

// Where the new face's surface runs on over a neighbour (a swept profile
// carried past its ends along the faces around), the extension cuts the
// neighbour and the new face apart along the old boundary, each with its
// own edge there: free edges of two faces of the shell, closed before the
// run, that lie on each other within dTol become one.
void MergeCoincidingFreeEdges(_AX_BODY* pzBody, AX_ELEMENT* pzShell, double dTol)
{
    constexpr int kPointsPerEdge = 64;
    struct FreeEdge {
        AX_ELEMENT* pzEdge;
        AX_ELEMENT* pzFace;
        std::vector<ST_VEC3> vP;
    };
    const std::vector<AX_ELEMENT*> vShellFace = st_Collect(
        "ax_GetShellAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetShellAllFace(pzShell, pn, papz); });
    if (vShellFace.empty())
        return;
    std::vector<FreeEdge> vFree;
    for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
             return ax_CollectAllEdgeInFaces(static_cast<int>(vShellFace.size()), vShellFace.data(), pn, papz);
         })) {
        const std::vector<AX_ELEMENT*> vFace = st_Collect(
            "ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
        if (vFace.size() == 1)
            vFree.push_back({pzEdge, vFace.front(), st_EdgePoints(pzEdge, kPointsPerEdge)});
    }

    // Every point of v within dTol of the polyline w.
    const auto Within = [dTol](const std::vector<ST_VEC3>& v, const std::vector<ST_VEC3>& w) {
        for (const ST_VEC3& p : v) {
            double dNear = apx::Len(apx::Sub(p, w.front()));
            for (size_t i = 1; i < w.size(); ++i) {
                const ST_VEC3 d = apx::Sub(w[i], w[i - 1]);
                const double dd = apx::Dot(d, d);
                const double t = dd > 0 ? std::clamp(apx::Dot(apx::Sub(p, w[i - 1]), d) / dd, 0.0, 1.0) : 0.0;
                dNear = std::min(dNear, apx::Len(apx::Sub(p, apx::Add(w[i - 1], apx::Mul(t, d)))));
            }
            if (dNear > dTol)
                return false;
        }
        return true;
    };
    const auto Near = [dTol](const ST_VEC3& p, const ST_VEC3& q) { return apx::Len(apx::Sub(p, q)) <= dTol; };
    std::set<int32_t> setVertex;
    // The angles the edge makes, at its ends, with the edges there that
    // already bound both faces of the pair: the edges it will run on into
    // once merged. Before the merge the twin's ends may be other vertices,
    // so the edges at both are looked at.
    const auto Kink = [](AX_ELEMENT* pzEdge, AX_ELEMENT* pzTwin, std::vector<AX_ELEMENT*> vPair) {
        std::sort(vPair.begin(), vPair.end());
        const auto Ends = [](AX_ELEMENT* pz) {
            std::array<AX_ELEMENT*, 2> a{};
            Must(ax_GetEdgeVertices(pz, &a[0], &a[1]), "ax_GetEdgeVertices");
            return a;
        };
        const auto At = [](AX_ELEMENT* pzVertex) {
            ST_VEC3 p{};
            Must(ax_GetVertexGeometry(pzVertex, p.data()), "ax_GetVertexGeometry");
            return p;
        };
        const std::array<AX_ELEMENT*, 2> aTwin = Ends(pzTwin);
        double dSum = 0;
        for (AX_ELEMENT* pzVertex : Ends(pzEdge)) {
            const ST_VEC3 p = At(pzVertex);
            AX_ELEMENT* pzTwinEnd = apx::Len(apx::Sub(At(aTwin[0]), p)) <= apx::Len(apx::Sub(At(aTwin[1]), p))
                                        ? aTwin[0]
                                        : aTwin[1];
            std::set<AX_ELEMENT*> setAt;
            for (AX_ELEMENT* pzAt : {pzVertex, pzTwinEnd})
                for (AX_ELEMENT* pzOther : st_Collect("ax_GetVertexAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
                         return ax_GetVertexAllEdge(pzAt, pn, papz);
                     }))
                    setAt.insert(pzOther);
            const ST_VEC3 t = TangentAt(pzEdge, p);
            for (AX_ELEMENT* pzOther : setAt)
                if (pzOther != pzEdge && pzOther != pzTwin && FacesOfEdge(pzOther) == vPair)
                    dSum += std::acos(std::min(1.0, std::fabs(apx::Dot(t, TangentAt(pzOther, p)))));
        }
        return dSum;
    };
    for (size_t i = 0; i < vFree.size(); ++i)
        for (size_t j = i + 1; j < vFree.size() && vFree[i].pzEdge != nullptr; ++j) {
            if (vFree[j].pzEdge == nullptr || vFree[j].pzFace == vFree[i].pzFace)
                continue;
            const std::vector<ST_VEC3>&v = vFree[i].vP, &w = vFree[j].vP;
            const bool bEnds = (Near(v.front(), w.front()) && Near(v.back(), w.back())) ||
                               (Near(v.front(), w.back()) && Near(v.back(), w.front()));
            if (!bEnds || !Within(v, w) || !Within(w, v))
                continue;
            // The edge kept is the one that runs on more smoothly into the
            // edges at its ends: a piece of the neighbour's old boundary
            // rather than a curve cut across the part carried on.
            const std::vector<AX_ELEMENT*> vPair{vFree[i].pzFace, vFree[j].pzFace};
            const double dKinkI = Kink(vFree[i].pzEdge, vFree[j].pzEdge, vPair);
            const double dKinkJ = Kink(vFree[j].pzEdge, vFree[i].pzEdge, vPair);
            const bool bKeepI = dKinkI <= dKinkJ;
            AX_ELEMENT* pzKept = bKeepI ? vFree[i].pzEdge : vFree[j].pzEdge;
            AX_ELEMENT* pzRemoved = bKeepI ? vFree[j].pzEdge : vFree[i].pzEdge;
            Must(ax_Merge2Edges(pzKept, &pzRemoved, 0), "ax_Merge2Edges");

            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            Must(ax_GetEdgeVertices(pzKept, &pzStart, &pzEnd), "ax_GetEdgeVertices");
            setVertex.insert(apx::IdOf(pzStart));
            setVertex.insert(apx::IdOf(pzEnd));
            vFree[i].pzEdge = vFree[j].pzEdge = nullptr;
        }
    // The neighbour was cut where the surface carried on over it ended: an
    // end of a merged edge between the same two faces as the edge beyond it
    // is joined away. The pieces are cut from different curves, so they
    // meet tangent but not always with one curvature.
    const int bBuildUv = ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) == 0 ? 1 : 0;
    for (int32_t iId : setVertex) {
        AX_ELEMENT* pzVertex = nullptr;
        std::vector<AX_ELEMENT*> vEdge;
        if (!JoinsTwoEdgesOfOneSide(pzBody, iId, &pzVertex, &vEdge))
            continue;
        int bConnected = 0;
        if (const int iRc = ax_Connect2Curves(pzVertex, -1.0, AX_CONNECT_KIND_TANGENT_ANY, 0, 0, 0, 0, 0, 0, bBuildUv,
                                              0, &bConnected, nullptr))
            ax_Warn("MergeCoincidingFreeEdges", iRc, "ax_Connect2Curves");
    }
}

// The marks the stitch caches on the body (vertex-surface gaps,
// no-self-intersection levels, T-connection edges, the groups that tie the
// pieces of edges broken while they had no face, the marks of the edges
// that face-face intersections made): those made by this run,
// with an id above iAttrIndex, go.
void DeleteWorkingMarks(_AX_BODY* pzBody, int32_t iAttrIndex)
{
    sp_DeleteMarksMadeAfter(pzBody, iAttrIndex,
                            {AX_ATTR_TYPE_VERTEX_SURF_GAP, AX_ATTR_TYPE_NO_SELF_INT_LEVEL, AX_ATTR_T_CONNECTION_EDGES,
                             AX_ATTR_TYPE_WIRE_GROUP, AX_ATTR_FFI_EDGE},
                            "sp_ApproximateFacesWithSimpleFace");
}

// The notes this run made, with an id above iAttrIndex, that name no
// element any more: the identifications the division gave the separating
// edges' copies stay behind when those go with the work faces.
void DeleteNotesOfNoElement(_AX_BODY* pzBody, int32_t iAttrIndex)
{
    sp_DeleteMarksMadeAfter(pzBody, iAttrIndex, {mox::AX_NOTE}, "sp_ApproximateFacesWithSimpleFace",
                            [](AX_ELEMENT* pzAttr) {
                                int nUse = 0;
                                if (ax_GetAllElement(pzAttr, AX_LIST_ATTRIBUTE_RELELEM, &nUse, nullptr) != 0) {
                                    erClear();
                                    return false;
                                }
                                return nUse == 0;
                            });
}

// The work faces (the copies, the copied neighbours and the pieces of their
// division) and the work shell, deleted by id when the driver leaves, on
// every way out.
class WorkElements {
public:
    explicit WorkElements(const char* acName) : m_acName(acName) {}
    WorkElements(const WorkElements&) = delete;
    WorkElements& operator=(const WorkElements&) = delete;
    ~WorkElements()
    {
        if (m_pzBody != nullptr)
            for (int32_t iId : m_setId)
                if (AX_ELEMENT* pzFace = FaceById(m_pzBody, iId))
                    RemoveFace(m_acName, pzFace);
        if (m_pzShell != nullptr && ax_delshl(m_pzShell) != 0)
            ax_Warn(m_acName, 0, "ax_delshl");
    }
    std::set<int32_t> m_setId;
    AX_ELEMENT* m_pzShell = nullptr;
    _AX_BODY* m_pzBody = nullptr;

private:
    const char* m_acName;
};

// The records on the error stack: a failure this run lives with drops its
// own records and keeps those before it.
int32_t ErrorCount()
{
    int32_t n = 0;
    return erGetNum(&n) == 0 ? n : 0;
}

// Points to measure faces by: up to kPointsPerFace inside each face and
// kPointsPerEdge + 1 along each of their edges.
std::vector<ST_VEC3> PointsOfFaces(const std::vector<AX_ELEMENT*>& vFace)
{
    constexpr int kPointsPerFace = 32, kPointsPerEdge = 16;
    std::vector<ST_VEC3> v;
    for (AX_ELEMENT* pzFace : vFace) {
        std::vector<double> adP(3 * kPointsPerFace), adUv(2 * kPointsPerFace);
        int nPoint = 0;
        const int iRc = ax_GenerateSamplingPointsOnFace2(pzFace, kPointsPerFace, adP.data(), adUv.data(), &nPoint);
        if ((iRc != 0 && iRc != -1) || nPoint <= 0)
            AX_RAISE("ax_GenerateSamplingPointsOnFace2");
        for (size_t k = 0; k < static_cast<size_t>(std::min(nPoint, kPointsPerFace)); ++k)
            v.push_back({adP[3 * k], adP[3 * k + 1], adP[3 * k + 2]});
    }
    for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
             return ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), pn, papz);
         })) {
        NW_CURVE* pzCurve = nullptr;
        Must(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr");
        if (pzCurve == nullptr)
            continue; // a degenerate edge: its vertex lies on other edges
        for (const ST_VEC3& p : st_EdgePoints(pzEdge, kPointsPerEdge))
            v.push_back(p);
    }
    return v;
}

// Whether two of the faces meet at a crease along an edge other than the
// separating ones: such faces lie on no one simple surface, and a sheet
// fitted over them rounds the crease off. Smooth is judged as the kernel
// judges G1 edges, by model tolerance 3.
bool MeetAtACrease(int nFace, AX_ELEMENT* const* apzFace, const std::set<AX_ELEMENT*>& setSeparating)
{
    const apx::Tol zTol;
    const std::set<AX_ELEMENT*> setFace(apzFace, apzFace + nFace);
    for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
             return ax_CollectAllEdgeInFaces(nFace, const_cast<AX_ELEMENT**>(apzFace), pn, papz);
         })) {
        if (setSeparating.count(pzEdge) != 0)
            continue;
        NW_CURVE* pzCurve = nullptr;
        Must(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr");
        if (pzCurve == nullptr)
            continue; // a degenerate edge has no sides to judge
        std::vector<AX_ELEMENT*> vUvc;
        for (AX_ELEMENT* pzUvc : st_Collect("ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetEdgeAllUvc(pzEdge, pn, papz);
             })) {
            AX_ELEMENT* pzFace = nullptr;
            Must(ax_GetUvcFace(pzUvc, &pzFace), "ax_GetUvcFace");
            if (setFace.count(pzFace) != 0)
                vUvc.push_back(pzUvc);
        }
        if (vUvc.size() != 2)
            continue;
        int iConvex = 0, bSmooth = 0;
        const int32_t nKeep = ErrorCount();
        const int iRc = ax_CheckConvexConcaveAtPointsBetweenUvc(zTol.ad, 0.0, vUvc[0], vUvc[1], 0, nullptr, &iConvex,
                                                                &bSmooth, nullptr, nullptr, nullptr);
        if (iRc != 0) {
            // An edge that cannot be judged (a seam of one face, a face used
            // twice) leaves the decision to the fit.
            erClearTo(nKeep);
            continue;
        }
        if (bSmooth == 0 && iConvex != 0)
            return true;
    }
    return false;
}

// Points over each face's surface at a few parameters of each knot span in
// both directions, those inside the face's loops: a fitted sheet strays
// between its knots (it rings past a crease of the faces it follows), where
// a handful of points inside the face need not fall.
std::vector<ST_VEC3> PointsOverSpans(const std::vector<AX_ELEMENT*>& vFace)
{
    constexpr int kPerSpan = 4, kMostSpans = 48;
    const apx::Tol zTol;
    // The parameters of one direction: the distinct knots of its range and
    // kPerSpan - 1 between each two, spans merged past kMostSpans.
    const auto Parameters = [&](const double* adKnot, int nOrder, int nPole) {
        std::vector<double> vKnot;
        for (int i = nOrder - 1; i <= nPole; ++i)
            if (vKnot.empty() || adKnot[i] > vKnot.back())
                vKnot.push_back(adKnot[i]);
        std::vector<double> v;
        const size_t nStep = std::max<size_t>(1, (vKnot.size() + kMostSpans - 1) / kMostSpans);
        for (size_t i = 0; i + 1 < vKnot.size(); i += nStep) {
            const double a = vKnot[i], b = vKnot[std::min(i + nStep, vKnot.size() - 1)];
            for (int k = 0; k < kPerSpan; ++k)
                v.push_back(a + (b - a) * k / kPerSpan);
        }
        if (!vKnot.empty())
            v.push_back(vKnot.back());
        return v;
    };
    std::vector<ST_VEC3> vP;
    for (AX_ELEMENT* pzFace : vFace) {
        NF_SURFACE* pzSurf = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf), "ax_GetFaceSurfGeometryPtr");
        AX_CHECK(pzSurf != nullptr && pzSurf->uknot != nullptr && pzSurf->vknot != nullptr);
        const std::vector<double> vU = Parameters(pzSurf->uknot, pzSurf->uord, pzSurf->ucpnt);
        const std::vector<double> vV = Parameters(pzSurf->vknot, pzSurf->vord, pzSurf->vcpnt);
        for (double u : vU)
            for (double v : vV) {
                int iIn = 1;
                const int32_t nKeep = ErrorCount();
                if (ax_CheckUvPntIsInFace2(zTol.ad, zTol.ad[0], u, v, pzFace, &iIn, nullptr) != 0) {
                    erClearTo(nKeep);
                    continue;
                }
                if (iIn == 1)
                    continue;
                const double adUv[2] = {u, v};
                ST_VEC3 p{};
                if (gm_GetVectorsOnSrf(zTol.ad, pzSurf, adUv, p.data(), nullptr, nullptr, nullptr) != 0) {
                    erClearTo(nKeep);
                    continue;
                }
                vP.push_back(p);
            }
    }
    return vP;
}

// Whether points lie within a distance of a set of faces: of a face's
// surface where the foot lies inside its loops, else of its edges (the
// surface runs on past the face). With bSurfaceOnly the surfaces alone
// are measured, as for a new face not yet trimmed. Each projection starts
// from the nearest point of a grid over the surface: a closed or strongly
// curved surface has starts from which it runs to a far foot. Neighbouring
// points mostly lie nearest the same face, which is tried first; a face
// whose control-point box lies farther off is no candidate.
class FaceSetDistance {
public:
    FaceSetDistance(const std::vector<AX_ELEMENT*>& vFace, bool bSurfaceOnly) : m_bSurfaceOnly(bSurfaceOnly)
    {
        constexpr int kGrid = 12;
        for (AX_ELEMENT* pzFace : vFace) {
            Face z;
            z.pzFace = pzFace;
            Must(ax_GetFaceSurfGeometryPtr(pzFace, &z.pzSurf), "ax_GetFaceSurfGeometryPtr");
            AX_CHECK(z.pzSurf != nullptr);
            Must(gm_Get3DBoxOfSurfaceCpt(m_zTol.ad[1], 0.0, z.pzSurf, z.adBox.data()), "gm_Get3DBoxOfSurfaceCpt");
            double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
            Must(gm_GetSurfParamRange(z.pzSurf, &u0, &u1, &v0, &v1), "gm_GetSurfParamRange");
            for (int i = 0; i <= kGrid; ++i)
                for (int j = 0; j <= kGrid; ++j) {
                    std::pair<std::array<double, 2>, ST_VEC3> e{
                        {u0 + (u1 - u0) * i / kGrid, v0 + (v1 - v0) * j / kGrid}, {}};
                    Must(gm_GetVectorsOnSrf(m_zTol.ad, z.pzSurf, e.first.data(), e.second.data(), nullptr, nullptr,
                                            nullptr),
                         "gm_GetVectorsOnSrf");
                    z.vGrid.push_back(e);
                }
            if (!bSurfaceOnly)
                for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
                         return ax_CollectAllEdgeInFace(pzFace, pn, papz);
                     })) {
                    NW_CURVE* pzCurve = nullptr;
                    Must(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr");
                    if (pzCurve != nullptr)
                        z.vCurve.push_back(pzCurve);
                }
            m_vFace.push_back(std::move(z));
        }
    }

    bool Within(const ST_VEC3& p, double dTol)
    {
        if (m_iLast < m_vFace.size() && OnFace(m_vFace[m_iLast], p, dTol))
            return true;
        std::vector<std::pair<double, size_t>> vCandidate;
        for (size_t i = 0; i < m_vFace.size(); ++i) {
            const std::array<double, 6>& b = m_vFace[i].adBox;
            double dSum = 0;
            for (size_t k = 0; k < 3; ++k) {
                const double dOut = std::max({b[k] - p[k], p[k] - b[k + 3], 0.0});
                dSum += dOut * dOut;
            }
            if (i != m_iLast && !(std::sqrt(dSum) > dTol))
                vCandidate.emplace_back(std::sqrt(dSum), i);
        }
        std::sort(vCandidate.begin(), vCandidate.end());
        for (const auto& c : vCandidate)
            if (OnFace(m_vFace[c.second], p, dTol)) {
                m_iLast = c.second;
                return true;
            }
        return false;
    }

private:
    struct Face {
        AX_ELEMENT* pzFace = nullptr;
        NF_SURFACE* pzSurf = nullptr;
        std::array<double, 6> adBox{};
        std::vector<std::pair<std::array<double, 2>, ST_VEC3>> vGrid;
        std::vector<NW_CURVE*> vCurve;
    };

    bool OnFace(const Face& z, const ST_VEC3& p, double dTol) const
    {
        // The nearest few starts: of a closed surface the nearest may lie
        // on the seam's far side, from which the projection stops there.
        constexpr size_t kStarts = 4;
        std::vector<std::pair<double, size_t>> vStart;
        for (size_t i = 0; i < z.vGrid.size(); ++i)
            vStart.emplace_back(apx::Len(apx::Sub(z.vGrid[i].second, p)), i);
        const size_t nStart = std::min(kStarts, vStart.size());
        std::partial_sort(vStart.begin(), vStart.begin() + static_cast<long>(nStart), vStart.end());
        ST_VEC3 foot{};
        double u = 0, v = 0;
        bool bNear = false;
        for (size_t k = 0; k < nStart && !bNear; ++k) {
            const auto& e = z.vGrid[vStart[k].second];
            double dDist = 0;
            int iStatus = 0;
            u = e.first[0];
            v = e.first[1];
            const int32_t nKeep = ErrorCount();
            if (gm_SfPrp1(z.pzSurf, p.data(), u, v, foot.data(), &u, &v, &dDist, &iStatus) != 0) {
                // No foot found: the start is the surface's answer.
                erClearTo(nKeep);
                foot = e.second;
                u = e.first[0];
                v = e.first[1];
            }
            bNear = apx::Len(apx::Sub(foot, p)) <= dTol;
        }
        if (!bNear)
            return false;
        if (m_bSurfaceOnly)
            return true;
        int iIn = 1;
        Must(ax_CheckUvPntIsInFace2(m_zTol.ad, dTol, u, v, z.pzFace, &iIn, nullptr), "ax_CheckUvPntIsInFace2");
        if (iIn != 1)
            return true;
        // Outside the loops: the face is as near as its boundary, the
        // nearest of a few points of each edge refined by a projection.
        constexpr int kStep = 16;
        for (NW_CURVE* pzCurve : z.vCurve) {
            double t0 = 0, t1 = 0;
            Must(gm_GetCurveParamRange(pzCurve, &t0, &t1), "gm_GetCurveParamRange");
            double dBest = std::numeric_limits<double>::infinity(), tBest = t0;
            for (int k = 0; k <= kStep; ++k) {
                const double t = t0 + (t1 - t0) * k / kStep;
                ST_VEC3 q{};
                Must(ax_gtptvc(m_zTol.ad, 0, t, pzCurve, q.data(), nullptr, nullptr), "ax_gtptvc");
                if (apx::Len(apx::Sub(q, p)) < dBest) {
                    dBest = apx::Len(apx::Sub(q, p));
                    tBest = t;
                }
            }
            if (dBest <= dTol)
                return true;
            double t = tBest, dEdge = dBest;
            ST_VEC3 q{};
            const int32_t nKeep = ErrorCount();
            if (ax_cvprp1(m_zTol.ad, m_zTol.ad[2], pzCurve, p.data(), tBest, &t, q.data(), &dEdge) == 0) {
                if (dEdge <= dTol)
                    return true;
            } else {
                erClearTo(nKeep);
            }
        }
        return false;
    }

    const apx::Tol m_zTol;
    const bool m_bSurfaceOnly;
    std::vector<Face> m_vFace;
    size_t m_iLast = std::numeric_limits<size_t>::max();
};

// Whether every point lies within dTol of the faces.
bool AllWithin(const std::vector<ST_VEC3>& vP, const std::vector<AX_ELEMENT*>& vFace, bool bSurfaceOnly, double dTol)
{
    FaceSetDistance zFaces(vFace, bSurfaceOnly);
    for (const ST_VEC3& p : vP)
        if (!zFaces.Within(p, dTol))
            return false;
    return true;
}

// Copies of the input faces, in no shell, that the result is measured
// against once the input faces are gone; deleted by id on every way out.
class InputSnapshot {
public:
    explicit InputSnapshot(const char* acName) : m_acName(acName) {}
    InputSnapshot(const InputSnapshot&) = delete;
    InputSnapshot& operator=(const InputSnapshot&) = delete;
    ~InputSnapshot()
    {
        if (m_pzBody != nullptr)
            for (int32_t iId : m_viId)
                if (AX_ELEMENT* pzFace = FaceById(m_pzBody, iId))
                    RemoveFace(m_acName, pzFace);
    }
    void Take(_AX_BODY* pzBody, int nFace, AX_ELEMENT* const* apzFace)
    {
        m_pzBody = pzBody;
        AX_MAPPING_ARRAY zMapping;
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pzCopy = nullptr;
            Must(ax_CopyFace(apzFace[i], 0, nullptr, 0, &zMapping, &pzCopy), "ax_CopyFace");
            AX_CHECK(pzCopy != nullptr);
            m_viId.push_back(apx::IdOf(pzCopy));
        }
    }
    std::vector<AX_ELEMENT*> Faces() const
    {
        std::vector<AX_ELEMENT*> v;
        for (int32_t iId : m_viId) {
            AX_ELEMENT* pzFace = FaceById(m_pzBody, iId);
            AX_CHECK(pzFace != nullptr);
            v.push_back(pzFace);
        }
        return v;
    }

private:
    const char* m_acName;
    _AX_BODY* m_pzBody = nullptr;
    std::vector<int32_t> m_viId;
};

// A point inside each face with its normal turned out of the body.
struct OutwardSample {
    ST_VEC3 p{}, n{};
};
std::vector<OutwardSample> OutwardSamples(int nFace, AX_ELEMENT* const* apzFace)
{
    const apx::Tol zTol;
    std::vector<OutwardSample> v;
    for (int i = 0; i < nFace; ++i) {
        OutwardSample z;
        double adUv[2] = {0, 0};
        NF_SURFACE* pzSurf = nullptr;
        if (ax_GenerateSamplingPointsOnFace(apzFace[i], 1, z.p.data(), adUv) != 0 ||
            ax_GetFaceSurfGeometryPtr(apzFace[i], &pzSurf) != 0 ||
            gm_GetVectorsOnSrf(zTol.ad, pzSurf, adUv, z.p.data(), nullptr, nullptr, z.n.data()) != 0 ||
            !apx::Unit(zTol.Zero(), z.n, &z.n))
            continue;
        int eDir = 0;
        if (st_GetFaceDirInShell(apzFace[i], &eDir) == 0 && eDir == -1)
            z.n = apx::Neg(z.n);
        v.push_back(z);
    }
    return v;
}

// The new faces join the shell of the faces they replace, each used so that
// it faces out of the body as the nearest of those faces did.
void AddToShell(AX_ELEMENT* pzShell, const std::vector<OutwardSample>& vSample, const ST_APX_FACES& vApxFace)
{
    AX_CHECK(pzShell != nullptr && !vSample.empty());
    const apx::Tol zTol;
    for (const ST_APX_FACE& z : vApxFace) {
        AX_ELEMENT* pzTFace = nullptr;
        Must(ax_GetFaceFirstTFace(z.pzFace, &pzTFace), "ax_GetFaceFirstTFace");
        if (pzTFace != nullptr)
            continue;
        NF_SURFACE* pzSurf = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(z.pzFace, &pzSurf), "ax_GetFaceSurfGeometryPtr");
        const OutwardSample* pzNear = &vSample.front();
        const ST_VEC3 q = z.vInside.empty() ? pzNear->p : ST_VEC3{z.vInside[0][0], z.vInside[0][1], z.vInside[0][2]};
        for (const OutwardSample& s : vSample)
            if (apx::Len(apx::Sub(s.p, q)) < apx::Len(apx::Sub(pzNear->p, q)))
                pzNear = &s;
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        Must(gm_GetSurfParamRange(pzSurf, &u0, &u1, &v0, &v1), "gm_GetSurfParamRange");
        ST_VEC3 foot{};
        double adUv[2] = {0.5 * (u0 + u1), 0.5 * (v0 + v1)}, dDist = 0;
        int iStatus = 0;
        Must(gm_SfPrp1(pzSurf, pzNear->p.data(), adUv[0], adUv[1], foot.data(), &adUv[0], &adUv[1], &dDist, &iStatus),
             "gm_SfPrp1");
        ST_VEC3 n{};
        Must(gm_GetVectorsOnSrf(zTol.ad, pzSurf, adUv, foot.data(), nullptr, nullptr, n.data()), "gm_GetVectorsOnSrf");
        AX_ELEMENT* pzNewTFace = nullptr;
        Must(ax_addtfc(z.pzFace, pzShell, apx::Dot(n, pzNear->n) < 0 ? -1 : 1, &pzNewTFace), "ax_addtfc");
    }
}

// Faces on one cylinder or one plane, one sweep or one ruled surface,
// parted by separating edges: each group's own surface would be that
// surface (or, for a sweep closed round the whole set, no one sheet
// would close round a band), and coinciding surfaces meet in no
// intersection curve to trim them at. One face over the whole set is
// divided along the separating edges instead, and each part of the set
// between them keeps the piece it lies in; the pieces share the face's
// record, as the pieces of a trimmed group face do. A separating edge with
// one part on both sides (some arcs of the circle between two bands)
// parts nothing and is left out; where no edge parts anything the set is
// one face on its surface. -1 when the faces lie on no such surface, an
// edge does not lie between two faces of the set, or the division does not
// give each part a piece of its own; everything made is taken back then.
int DivideOneSurfaceAlongEdges(const char* acName, double dSliverTol, _AX_BODY* pzBody, int nFace,
                               AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge, int bReplace,
                               double dOffset, double dDiagonal, ST_APX_FACES* pvApxFace, double* pdProximity)
{
    int32_t iMaxFace = -1;
    const int iRcAll = KXU_GUARD_RC(acName, 99, [&] {
        std::vector<std::vector<AX_ELEMENT*>> vvPart;
        Must(st_GetFaceComponentsAcrossEdges(nFace, apzFace, nEdge, apzEdge, &vvPart),
             "st_GetFaceComponentsAcrossEdges");
        std::map<AX_ELEMENT*, size_t> mPartOf;
        for (size_t k = 0; k < vvPart.size(); ++k)
            for (AX_ELEMENT* pzFace : vvPart[k])
                mPartOf[pzFace] = k;
        std::vector<AX_ELEMENT*> vCut;
        for (int e = 0; e < nEdge; ++e) {
            const std::vector<AX_ELEMENT*> vSide = FacesOfEdge(apzEdge[e]);
            if (vSide.size() != 2 || mPartOf.count(vSide[0]) == 0 || mPartOf.count(vSide[1]) == 0)
                return -1;
            if (mPartOf[vSide[0]] != mPartOf[vSide[1]])
                vCut.push_back(apzEdge[e]);
        }
        // A point inside each face of each part, before anything changes.
        std::vector<std::vector<ST_VEC3>> vvPoint;
        for (const std::vector<AX_ELEMENT*>& vPart : vvPart) {
            vvPoint.emplace_back();
            for (AX_ELEMENT* pzFace : vPart) {
                ST_VEC3 p{};
                double adUv[2] = {0, 0};
                if (ax_GenerateSamplingPointsOnFace(pzFace, 1, p.data(), adUv) == 0)
                    vvPoint.back().push_back(p);
            }
            if (vvPoint.back().empty())
                return -1;
        }
        iMaxFace = MaxFaceId(pzBody);
        KtpAutoNewIsoEdgeDeleter zFreeEdges;
        ST_APX_FACES vOne;
        double dProximity = 0;
        const int iRc = st_ApproximateFacesWithExactSurface(dSliverTol, nFace, apzFace, bReplace, dOffset, dDiagonal,
                                                            &vOne, &dProximity);
        if (iRc != 0 || vOne.size() != 1)
            return -1;
        if (vCut.empty()) {
            pvApxFace->push_back(vOne.front());
            *pdProximity = dProximity;
            return 0;
        }
        AX_ELEMENT* pzNew = vOne.front().pzFace;
        // The separating curves as free edges on the new face's surface.
        const apx::Tol zTol;
        std::vector<AX_ELEMENT*> vFree;
        for (AX_ELEMENT* pzCut : vCut) {
            NW_CURVE* pzCurve = nullptr;
            Must(ax_GetEdgeGeometryPtr(pzCut, &pzCurve), "ax_GetEdgeGeometryPtr");
            AX_ELEMENT* pzFree = nullptr;
            Must(st_CreateEdge(zTol.ad, pzNew, pzCurve, &pzFree), "st_CreateEdge");
            vFree.push_back(pzFree);
        }
        std::vector<AX_ELEMENT*> vPiece;
        if (st_DivideFaceByEdges(zTol.ad, pzNew, vFree, 0, &vPiece, nullptr) != 0)
            return -1;
        // Each part lies in one piece, no two parts in the same, and no
        // piece is left without a part.
        double dTol = 0; // model tolerance 0
        Must(ax_GetTolByIndex(0, &dTol), "ax_GetTolByIndex");
        dTol = std::max(dTol, dProximity);
        const std::vector<ST_INSIDE_POINT>& vInside = vOne.front().vInside;
        if (vInside.empty())
            return -1;
        std::set<AX_ELEMENT*> setTaken;
        for (const std::vector<ST_VEC3>& vPoint : vvPoint) {
            AX_ELEMENT* pzPieceOfPart = nullptr;
            for (const ST_VEC3& p : vPoint) {
                const ST_INSIDE_POINT* pzStart = &vInside.front();
                for (const ST_INSIDE_POINT& q : vInside)
                    if (apx::Len(apx::Sub(p, {q[0], q[1], q[2]})) <
                        apx::Len(apx::Sub(p, {(*pzStart)[0], (*pzStart)[1], (*pzStart)[2]})))
                        pzStart = &q;
                AX_ELEMENT* pzIn = nullptr;
                for (AX_ELEMENT* pzPiece : vPiece)
                    if (st_CheckPointInsideOfFace(pzPiece, p, {(*pzStart)[3], (*pzStart)[4]}, dTol))
                        pzIn = pzPiece;
                if (pzIn == nullptr || (pzPieceOfPart != nullptr && pzIn != pzPieceOfPart))
                    return -1;
                pzPieceOfPart = pzIn;
            }
            if (!setTaken.insert(pzPieceOfPart).second)
                return -1;
        }
        if (setTaken.size() != vPiece.size())
            return -1;
        for (AX_ELEMENT* pzPiece : vPiece) {
            ST_APX_FACE z = vOne.front();
            z.pzFace = pzPiece;
            pvApxFace->push_back(z);
        }
        *pdProximity = dProximity;
        return 0;
    });
    if (iRcAll != 0 && iMaxFace >= 0)
        for (int32_t iId = MaxFaceId(pzBody); iId > iMaxFace; --iId)
            if (AX_ELEMENT* pzFace = FaceById(pzBody, iId))
                RemoveFace(acName, pzFace);
    return iRcAll;
}

} // namespace

int st_DetermineTolSliver(int nFace, AX_ELEMENT* const* apzFace, double* pdSliverTol, double* pdRepresentative,
                          double* pdDiagonal)
{
    return KXU_GUARD_RC("st_DetermineTolSliver", 99, [&] {
        AX_CHECK(pdSliverTol != nullptr && pdRepresentative != nullptr && nFace > 0 && apzFace != nullptr);
        *pdSliverTol = 1.5;
        *pdRepresentative = 0;
        const std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_CollectAllEdgeInFaces(nFace, apzFace, pn, papz);
        });
        const int nEdgeAll = static_cast<int>(vEdge.size());
        AX_CHECK(nEdgeAll > 0);
        double t = 0;
        Must(ax_GetTolByIndex(5, &t), "ax_GetTolByIndex");
        std::vector<double> vdLength;
        for (AX_ELEMENT* pzEdge : vEdge) {
            AX_ELEMENT* pzCurve = nullptr;
            Must(ax_GetEdgeCurve(pzEdge, &pzCurve), "ax_GetEdgeCurve");
            double d = 0;
            Must(ax_clcvln(pzCurve, &d), "ax_clcvln");
            if (d > 10 * t)
                vdLength.push_back(d);
        }
        // Without an edge long enough to count, model tolerance 5 stands.
        double dRepresentative = t;
        if (!vdLength.empty()) {
            std::sort(vdLength.begin(), vdLength.end());
            dRepresentative = std::max(vdLength[static_cast<size_t>(0.4 * static_cast<double>(vdLength.size()))], t);
        }
        *pdRepresentative = dRepresentative;
        *pdSliverTol = std::min(1.5, dRepresentative);
        if (pdDiagonal != nullptr) {
            const apx::Tol zTol;
            Must(ax_CalculateDiagonalLengthOfLoopBox2(zTol.ad, nEdgeAll, vEdge.data(), 1.0, pdDiagonal),
                 "ax_CalculateDiagonalLengthOfLoopBox2");
        }
        return 0;
    });
}

int st_CopyFaceAndTFace(AX_ELEMENT* pzFace, AX_MAPPING_ARRAY* pzMapping, AX_ELEMENT** ppzNewShell,
                        AX_ELEMENT** ppzNewFace)
{
    static const char* const acName = "st_CopyFaceAndTFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(ppzNewShell && ppzNewFace);
        *ppzNewFace = nullptr;
        AX_ELEMENT* pzCopy = nullptr;
        Must(ax_CopyFace(pzFace, 0, nullptr, 0, pzMapping, &pzCopy), "ax_CopyFace");
        AX_CHECK(pzCopy != nullptr);
        AX_ELEMENT* pzTFace = nullptr;
        try {
            Must(ax_GetFaceFirstTFace(pzFace, &pzTFace), "ax_GetFaceFirstTFace");
            if (pzTFace != nullptr) {
                if (*ppzNewShell == nullptr) {
                    AX_ELEMENT *pzShell = nullptr, *pzVolume = nullptr;
                    Must(ax_GetTFaceShell(pzTFace, &pzShell), "ax_GetTFaceShell");
                    Must(ax_GetShellVolume(pzShell, &pzVolume), "ax_GetShellVolume");
                    Must(ax_CopyShellSkeleton(pzShell, pzVolume, ppzNewShell), "ax_CopyShellSkeleton");
                }
                int iDir = 0;
                Must(ax_GetTFaceDirection(pzTFace, &iDir), "ax_GetTFaceDirection");
                AX_ELEMENT* pzNewTFace = nullptr;
                Must(ax_addtfc(pzCopy, *ppzNewShell, iDir, &pzNewTFace), "ax_addtfc");
            }
        } catch (...) {
            // A copy that is not handed out is not left behind either.
            RemoveFace(acName, pzCopy);
            throw;
        }
        *ppzNewFace = pzCopy;
        return 0;
    });
}

bool st_IsFaceOnlyWithNonManifold(AX_ELEMENT* pzFace)
{
    bool bOnly = false;
    KXU_GUARD_CLEAR("st_IsFaceOnlyWithNonManifold", "", [&] {
        for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_CollectAllEdgeInFace(pzFace, pn, papz);
             })) {
            const std::vector<AX_ELEMENT*> v = st_Collect(
                "ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
            if (v.size() >= 3)
                continue;
            AX_ELEMENT* pzCurve = nullptr;
            Must(ax_GetEdgeCurve(pzEdge, &pzCurve), "ax_GetEdgeCurve");
            int iDegen = 0;
            Must(ax_GetCurveDegenFlag(pzCurve, &iDegen), "ax_GetCurveDegenFlag");
            if (iDegen != 1)
                return;
        }
        bOnly = true;
    });
    return bOnly;
}

int st_CleanNonManifoldEdgeInEffectiveFace(std::vector<AX_ELEMENT*>* pvFace)
{
    static const char* const acName = "st_CleanNonManifoldEdgeInEffectiveFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvFace);
        std::vector<AX_ELEMENT*> vKeep;
        for (AX_ELEMENT* pzFace : *pvFace) {
            if (!st_IsFaceOnlyWithNonManifold(pzFace)) {
                vKeep.push_back(pzFace);
                continue;
            }
            AX_ELEMENT* pz = pzFace;
            if (sp_RemoveFaceAndRelatedEdge(&pz) != 0) {
                vKeep.push_back(pzFace);
                AX_RAISE("sp_RemoveFaceAndRelatedEdge");
            }
        }
        *pvFace = vKeep;
        return 0;
    });
}

int st_ApproximateFacesSeparatedByEdges(double dSliverTol, _AX_BODY* pzBody, int nFace, AX_ELEMENT* const* apzFace,
                                        int nEdge, AX_ELEMENT* const* apzEdge, int bReplace, double dOffset,
                                        double dDiagonal, int32_t /*iMaxFaceId*/, ST_APX_FACES* pvApxFace,
                                        double* pdMaxProximity)
{
    static const char* const acName = "st_ApproximateFacesSeparatedByEdges";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pdMaxProximity);
        *pdMaxProximity = -1;
        AX_CHECK(pzBody != nullptr && pvApxFace != nullptr);
        if (nEdge > 0) {
            const int32_t nKeep = ErrorCount();
            if (DivideOneSurfaceAlongEdges(acName, dSliverTol, pzBody, nFace, apzFace, nEdge, apzEdge, bReplace,
                                           dOffset, dDiagonal, pvApxFace, pdMaxProximity) == 0)
                return 0;
            // Refused, the per-group way runs on: its records are no error of
            // the run's.
            erClearTo(nKeep);
        }
        // 2.-3. One simple face per face group.
        std::vector<ST_FACE_GROUP> vFaceGroup;
        std::vector<ST_SEPARATING_EDGE_GROUP> vEdgeGroup;
        Must(st_BuildFaceAndEdgeGroupRelationship(dSliverTol, nFace, apzFace, nEdge, apzEdge, &vFaceGroup, &vEdgeGroup),
             "st_BuildFaceAndEdgeGroupRelationship");
        ST_APX_FACES vAll;
        for (const ST_FACE_GROUP& z : vFaceGroup) {
            double dProximity = 0;
            Must(st_ApproximateFaceGroupWithSimpleFace(dSliverTol, static_cast<int>(z.vpzFace.size()),
                                                       z.vpzFace.data(), bReplace, dOffset, dDiagonal, &vAll,
                                                       &dProximity),
                 "st_ApproximateFacesWithSimpleFace");
            *pdMaxProximity = std::max(*pdMaxProximity, dProximity);
        }
        // 4.-5. The groups ordered along the longest edge groups first.
        for (ST_SEPARATING_EDGE_GROUP& z : vEdgeGroup) {
            z.dLength = 0;
            for (AX_ELEMENT* pzEdge : z.vpzEdge)
                z.dLength = ax_AddEdgeLength(z.dLength, pzEdge);
        }
        std::vector<size_t> viEdgeGroup(vEdgeGroup.size());
        for (size_t i = 0; i < viEdgeGroup.size(); ++i)
            viEdgeGroup[i] = i;
        std::stable_sort(viEdgeGroup.begin(), viEdgeGroup.end(),
                         [&](size_t a, size_t b) { return vEdgeGroup[a].dLength > vEdgeGroup[b].dLength; });
        std::vector<size_t> viOrder;
        const auto InOrder = [&](size_t g) { return std::find(viOrder.begin(), viOrder.end(), g) != viOrder.end(); };
        for (size_t iPass = 0; iPass < viEdgeGroup.size() && viOrder.size() < vFaceGroup.size(); ++iPass)
            for (size_t e : viEdgeGroup) {
                const size_t a = vEdgeGroup[e].iGroupA, b = vEdgeGroup[e].iGroupB;
                if (viOrder.empty()) {
                    viOrder.push_back(a);
                    if (b != a)
                        viOrder.push_back(b);
                } else if (InOrder(a) != InOrder(b)) {
                    viOrder.push_back(InOrder(a) ? b : a);
                }
            }
        // No edge group relates the face groups: there is no first group to
        // trim the others against, and nothing is taken for a result.
        if (viOrder.empty())
            return -1;
        // 6. Each further group's face is intersected with what is kept so
        // far, and the pieces outside the covered area go.
        std::vector<AX_ELEMENT*> vCurrent{vAll[viOrder.front()].pzFace};
        for (size_t k = 1; k < viOrder.size(); ++k) {
            AX_ELEMENT* pzNew = vAll[viOrder[k]].pzFace;
            const int32_t iBefore = MaxFaceId(pzBody);
            std::set<int32_t> setId;
            for (AX_ELEMENT* pz : vCurrent)
                setId.insert(apx::IdOf(pz));
            setId.insert(apx::IdOf(pzNew));
            Must(ax_IntersectMultiFaces(static_cast<int>(vCurrent.size()), vCurrent.data(), 1, &pzNew),
                 "ax_IntersectMultiFaces");
            const int32_t iAfter = MaxFaceId(pzBody);
            for (int32_t iId = iBefore + 1; iId <= iAfter; ++iId)
                setId.insert(iId);
            vCurrent.clear();
            for (int32_t iId : setId) {
                AX_ELEMENT* pzFace = FaceById(pzBody, iId);
                if (pzFace == nullptr)
                    continue;
                if (st_IsNewFace2Remove(pzFace, vAll, *pdMaxProximity))
                    RemoveFace(acName, pzFace);
                else
                    vCurrent.push_back(pzFace);
            }
        }
        // 7.-8.
        if (st_CleanNonManifoldEdgeInEffectiveFace(&vCurrent) != 0)
            ax_Warn(acName, 0, "st_CleanNonManifoldEdgeInEffectiveFace");
        if (vCurrent.empty())
            return -1;
        for (AX_ELEMENT* pzFace : vCurrent) {
            size_t i = 0;
            if (st_GetFaceCorrespondingIndexInApxFaceArray(pzFace, vAll, &i) != 0) {
                ax_Warn(acName, 0, "st_GetFaceCorrespondingIndexInApxFaceArray");
                continue;
            }
            ST_APX_FACE z = vAll[i];
            z.pzFace = pzFace;
            pvApxFace->push_back(z);
        }
        // No piece found its record: nothing is left to take for a result.
        if (pvApxFace->empty())
            return -1;
        return 0;
    });
}

int st_StitchApproximatedFace2Neighbor(const std::vector<std::vector<int32_t>>& vviLoopEdge, int32_t iMaxFaceId,
                                       ST_APX_FACES* pvApxFace, double dProximity)
{
    static const char* const acName = "st_StitchApproximatedFace2Neighbor";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvApxFace != nullptr && !pvApxFace->empty());
        // 1. Pieces of the new faces map back to their record.
        for (ST_APX_FACE& z : *pvApxFace) {
            char acText[AX_IDENTIFICATION_SIZE + 1] = {0};
            if (ax_GetIdentification(z.pzFace, acText) != 0) {
                z.iStoredId = apx::IdOf(z.pzFace);
                Must(ax_SetIndexAsIdentification(z.pzFace), "ax_SetIndexAsIdentification");
            }
        }
        _AX_BODY* pzBody = nullptr;
        Must(ax_GetElementBody(pvApxFace->front().pzFace, &pzBody), "ax_GetElementBody");
        // 3. The boundary edges, each with a face left on the far side.
        std::vector<AX_ELEMENT*> vEdge, vNeighbor;
        for (const std::vector<int32_t>& v : vviLoopEdge)
            for (int32_t iId : v) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iId, &pzEdge) != 0 || pzEdge == nullptr)
                    return -1;
                const std::vector<AX_ELEMENT*> vFace = st_Collect(
                    "ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
                if (vFace.empty())
                    return -1;
                vEdge.push_back(pzEdge);
                vNeighbor.push_back(vFace.front());
            }
        // 4. The neighbours grow across the boundary edges up to the new
        // faces, which are trimmed there. Each edge names its face, and the
        // extension takes the edges loop by loop: the boundary of a face set
        // with a hole is two loops, which one chain of free edges cannot
        // close.
        std::vector<AX_ELEMENT*> vNew;
        for (const ST_APX_FACE& z : *pvApxFace)
            vNew.push_back(z.pzFace);
        int iNoIntersection = 0;
        int nFace0 = 0, nFace1 = 0;
        AX_ELEMENT **apzFace0 = nullptr, **apzFace1 = nullptr;
        const int iRcExtend = sp_ExtendFaceToShellIncludingNonFreeEdge(
            static_cast<int>(vEdge.size()), vEdge.data(), vNeighbor.data(), static_cast<int>(vNew.size()), vNew.data(),
            -1.0, 1, 0, 1, &nFace0, &apzFace0, &nFace1, &apzFace1, &iNoIntersection);
        st_Take(nFace0, apzFace0);
        st_Take(nFace1, apzFace1);
        Must(iRcExtend, "sp_ExtendFaceToShellIncludingNonFreeEdge");
        // 5. Pieces the extension made outside the covered area go.
        const int32_t iMaxNow = MaxFaceId(pzBody);
        for (int32_t iId = iMaxFaceId + 1; iId <= iMaxNow; ++iId) {
            AX_ELEMENT* pzFace = FaceById(pzBody, iId);
            if (pzFace != nullptr && st_IsNewFace2Remove(pzFace, *pvApxFace, dProximity))
                RemoveFace(acName, pzFace);
        }
        return 0;
    });
}

int sp_ApproximateFacesWithSimpleFace(int nFace, AX_ELEMENT** apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                      int bReplace, double dOffset)
{
    static const char* const acName = "sp_ApproximateFacesWithSimpleFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(nFace > 0 && apzFace != nullptr && nEdge >= 0 && (nEdge == 0 || apzEdge != nullptr));
        for (int i = 0; i < nFace; ++i)
            AX_CHECK(apzFace[i] != nullptr);
        // 1.-2. Tolerances, boundary and groups of the input faces.
        double dSliverTol = 0, dRepresentative = 0, dDiagonal = 0;
        Must(st_DetermineTolSliver(nFace, apzFace, &dSliverTol, &dRepresentative, &dDiagonal), "st_DetermineTolSliver");
        int nLoop = 0;
        int* anLoop = nullptr;
        AX_ELEMENT*** aapzLoop = nullptr;
        const int iRcLoop = ax_GetBoundayLoopsOfConnectedFaces(nFace, apzFace, &nLoop, &anLoop, &aapzLoop);
        const std::vector<std::vector<AX_ELEMENT*>> vvLoop = apx::TakeGroups(nLoop, anLoop, aapzLoop);
        Must(iRcLoop, "ax_GetBoundayLoopsOfConnectedFaces");
        std::vector<std::vector<int32_t>> vviLoopEdge;
        for (const std::vector<AX_ELEMENT*>& v : vvLoop) {
            vviLoopEdge.emplace_back();
            for (AX_ELEMENT* pzEdge : v)
                vviLoopEdge.back().push_back(apx::IdOf(pzEdge));
        }
        int nGroup = 0;
        {
            int* anSize = nullptr;
            AX_ELEMENT*** aapz = nullptr;
            const int iRc = ax_ClassifyFacesIntoConnectedFaces(nFace, apzFace, &nGroup, &anSize, &aapz);
            nGroup = static_cast<int>(apx::TakeGroups(nGroup, anSize, aapz).size());
            Must(iRc, "ax_ClassifyFacesIntoConnectedFaces");
        }
        _AX_BODY* pzBody = nullptr;
        Must(ax_GetElementBody(apzFace[0], &pzBody), "ax_GetElementBody");
        // Faces that meet at a crease are no one simple face: nothing is
        // tried. The judgment caches vertex-surface gaps, which go again.
        {
            int32_t iAttrBefore = 0;
            Must(ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_ATTRIBUTE, &iAttrBefore), "ax_GetBodyMaxElementIndex");
            const bool bCrease = MeetAtACrease(nFace, apzFace, std::set<AX_ELEMENT*>(apzEdge, apzEdge + nEdge));
            sp_DeleteMarksMadeAfter(pzBody, iAttrBefore, {AX_ATTR_TYPE_VERTEX_SURF_GAP}, acName);
            if (bCrease)
                return ax_Fail(acName, 99, "the faces meet at a crease");
        }
        // The copies and the new faces are made in the current body and
        // found again by id in the faces' body: that body is current until
        // the last of them has gone, the caller's current again after.
        const StBodyCurrent zCurrent(reinterpret_cast<AX_ELEMENT*>(pzBody));
        if (!zCurrent.Ok())
            return ax_Fail(acName, 99, "ax_SetCurrentBody");
        // 3.-4. Work copies, deleted by id however the driver ends.
        WorkElements zWork(acName);
        zWork.m_pzBody = pzBody;
        AX_MAPPING_ARRAY zMapping;
        std::vector<AX_ELEMENT*> vWorkFace;
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pzCopy = nullptr;
            if (st_CopyFaceAndTFace(apzFace[i], &zMapping, &zWork.m_pzShell, &pzCopy) != 0 || pzCopy == nullptr)
                continue;
            vWorkFace.push_back(pzCopy);
            zWork.m_setId.insert(apx::IdOf(pzCopy));
        }
        Must(vWorkFace.empty() ? 1 : 0, "st_CopyFaceAndTFace");
        if (bReplace != 0) {
            const std::set<AX_ELEMENT*> setInput(apzFace, apzFace + nFace);
            for (AX_ELEMENT* pzNeighbor : st_Collect("ax_GetFacesAllConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetFacesAllConnectedFaces(nFace, apzFace, 1, pn, papz);
                 })) {
                AX_ELEMENT* pzCopy = nullptr;
                if (setInput.count(pzNeighbor) != 0 ||
                    st_CopyFaceAndTFace(pzNeighbor, &zMapping, &zWork.m_pzShell, &pzCopy) != 0 || pzCopy == nullptr)
                    continue;
                zWork.m_setId.insert(apx::IdOf(pzCopy));
            }
        }
        int32_t iMaxAttrId = 0;
        Must(ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_ATTRIBUTE, &iMaxAttrId), "ax_GetBodyMaxElementIndex");
        // What replaces the input faces is measured against them after the
        // stitch, when they are gone: copies keep them. The copies are also
        // what is sampled, as the sampling builds the uv-curves of a face
        // again, which the input faces are spared. Made before the largest
        // face id is read, the stitch takes them for none of its own.
        InputSnapshot zInput(acName);
        zInput.Take(pzBody, nFace, apzFace);
        const int32_t iMaxFaceId = MaxFaceId(pzBody);
        // 5. The separating edges' copies.
        std::vector<AX_ELEMENT*> vWorkEdge;
        for (int e = 0; e < nEdge; ++e) {
            apx::IdOf(apzEdge[e]);
            if (AX_ELEMENT* pzCopy = zMapping.Find(AX_MAPPING_ARRAY::EDGE, apzEdge[e]))
                vWorkEdge.push_back(pzCopy);
        }
        // 6. Large-angle faces divided; the undivided lists stay on failure.
        // One face without separating edges is its own simple face (a copy
        // of it): dividing it would hand the fit pieces of a face that may
        // close round an axis, as a full cylinder does, which no one fitted
        // sheet covers.
        if (vWorkFace.size() > 1 || nEdge != 0) {
            int nFaceMod = 0, nEdgeMod = 0;
            AX_ELEMENT **apzFaceMod = nullptr, **apzEdgeMod = nullptr;
            const int iRc = st_DivideLargeAngleFaces(static_cast<int>(vWorkFace.size()), vWorkFace.data(),
                                                     static_cast<int>(vWorkEdge.size()), vWorkEdge.data(), nGroup,
                                                     dRepresentative, dDiagonal, &nFaceMod, &apzFaceMod, &nEdgeMod,
                                                     &apzEdgeMod);
            const std::vector<AX_ELEMENT*> vFaceMod = st_Take(nFaceMod, apzFaceMod);
            const std::vector<AX_ELEMENT*> vEdgeMod = st_Take(nEdgeMod, apzEdgeMod);
            if (iRc == 0) {
                vWorkFace = vFaceMod;
                vWorkEdge = vEdgeMod;
                for (AX_ELEMENT* pz : vFaceMod)
                    zWork.m_setId.insert(apx::IdOf(pz));
            }
        }
        Must(vWorkFace.empty() ? 1 : 0, "st_DivideLargeAngleFaces");
        // 7. The approximation.
        ST_APX_FACES vApxFace;
        double dProximity = 0;
        const int iRc = nEdge == 0
                            ? st_ApproximateFacesWithSimpleFace(dSliverTol, static_cast<int>(vWorkFace.size()),
                                                                vWorkFace.data(), bReplace, dOffset, dDiagonal,
                                                                &vApxFace, &dProximity)
                            : st_ApproximateFacesSeparatedByEdges(dSliverTol, pzBody, static_cast<int>(vWorkFace.size()),
                                                                  vWorkFace.data(), static_cast<int>(vWorkEdge.size()),
                                                                  vWorkEdge.data(), bReplace, dOffset, dDiagonal,
                                                                  iMaxFaceId, &vApxFace, &dProximity);
        // New faces outside the result (pieces of a failed approximation,
        // the faces of groups no edge group ordered) would stay in the body
        // as faces of no shell.
        // When all go, their identifications go too: pieces cut from one
        // new face share its note, which the removal of a piece keeps; and
        // so do the working marks the intersections of the groups' faces
        // left, which no undo point before the stitch takes back.
        const auto TakeBackNewFaces = [&](const std::set<int32_t>& setKeep) {
            for (int32_t iId = MaxFaceId(pzBody); iId > iMaxFaceId; --iId)
                if (setKeep.count(iId) == 0 && zWork.m_setId.count(iId) == 0)
                    if (AX_ELEMENT* pzFace = FaceById(pzBody, iId))
                        RemoveFace(acName, pzFace);
            if (setKeep.empty()) {
                sp_DeleteMarksMadeAfter(pzBody, iMaxAttrId, {mox::AX_NOTE}, acName);
                DeleteWorkingMarks(pzBody, iMaxAttrId);
            }
        };
        if (iRc != 0) {
            TakeBackNewFaces({});
            return iRc;
        }
        // A surface that stays as far from the sample points as half the
        // size of the faces does not approximate them: faces that close
        // round an axis, or groups that face away from each other, have no
        // one sheet over them, and stitching such a surface to the faces
        // around only tears the body, after a long search.
        constexpr double kMostProximityPerDiagonal = 0.5;
        if (dProximity > kMostProximityPerDiagonal * dDiagonal) {
            TakeBackNewFaces({});
            return ax_Fail(acName, 99, "proximity");
        }
        // The new faces approximate the input faces within model tolerance
        // 0, the gap of a point on a surface, which the exact surfaces and
        // the sweep are held to as well: a fitted sheet is taken only where
        // it does. Every point of the input faces and their edges lies that
        // near a new face's surface before anything is joined.
        double dApxTol = 0;
        std::vector<ST_VEC3> vInputPoint;
        bool bNearSurfaces = false;
        try {
            Must(ax_GetTolByIndex(0, &dApxTol), "ax_GetTolByIndex");
            vInputPoint = PointsOfFaces(zInput.Faces());
            std::vector<AX_ELEMENT*> vNewFace;
            for (const ST_APX_FACE& z : vApxFace)
                vNewFace.push_back(z.pzFace);
            bNearSurfaces = AllWithin(vInputPoint, vNewFace, true, dApxTol);
        } catch (...) {
            // The new faces stand in no shell yet: they go on this way out too.
            TakeBackNewFaces({});
            throw;
        }
        if (!bNearSurfaces) {
            TakeBackNewFaces({});
            return ax_Fail(acName, 99, "the new faces stray from the input faces");
        }
        // 8. The work faces go before the stitching looks at the boundary,
        // then the work shell.
        for (int32_t iId : zWork.m_setId)
            if (AX_ELEMENT* pzFace = FaceById(pzBody, iId))
                RemoveFace(acName, pzFace);
        zWork.m_setId.clear();
        if (zWork.m_pzShell != nullptr) {
            if (ax_delshl(zWork.m_pzShell) != 0)
                ax_Warn(acName, 0, "ax_delshl");
            zWork.m_pzShell = nullptr;
        }
        DeleteNotesOfNoElement(pzBody, iMaxAttrId);
        // A poll answered 1 on the way here stops the run, wherever the
        // step that saw it went on.
        if (ax_GetInterruptStatus() != 0) {
            TakeBackNewFaces({});
            return ax_Fail(acName, KSP_RC_STOPPED, "interrupted");
        }
        if (bReplace == 0) {
            // What is left cannot be stopped half-way.
            const KspInterruptHold zHold;
            std::set<int32_t> setResult;
            for (const ST_APX_FACE& z : vApxFace)
                setResult.insert(apx::IdOf(z.pzFace));
            TakeBackNewFaces(setResult);
            return 0;
        }
        // 9. The input faces go, and the new faces are joined to the faces
        // around, under an undo point: a join that fails takes the body back
        // to the point, and the new faces are taken back too, so that a
        // failed replace leaves the body as it was. Nothing is tried when
        // a boundary edge keeps no face outside the input faces to join to.
        const std::set<AX_ELEMENT*> setInput(apzFace, apzFace + nFace);
        bool bJoinable = !vviLoopEdge.empty();
        for (const std::vector<std::vector<AX_ELEMENT*>>::value_type& v : vvLoop)
            for (AX_ELEMENT* pzEdge : v) {
                bool bOutside = false;
                for (AX_ELEMENT* pzFace : st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                         return ax_GetEdgeAllFace(pzEdge, pn, papz);
                     }))
                    bOutside = bOutside || setInput.count(pzFace) == 0;
                bJoinable = bJoinable && bOutside;
            }
        // A stitch that fails takes the model back to here, with the input
        // faces where they were.
        KspUndoScope zUndo(acName);
        if (!bJoinable || !zUndo.Begin()) {
            TakeBackNewFaces({});
            return ax_Fail(acName, 99, "st_StitchApproximatedFace2Neighbor");
        }
        std::vector<int32_t> viInputId;
        for (int i = 0; i < nFace; ++i)
            viInputId.push_back(apx::IdOf(apzFace[i]));
        bool bClosedBefore = false;
        {
            AX_ELEMENT *pzTFace = nullptr, *pzShell = nullptr;
            int bClosed = 0;
            bClosedBefore = ax_GetFaceFirstTFace(apzFace[0], &pzTFace) == 0 && pzTFace != nullptr &&
                            ax_GetTFaceShell(pzTFace, &pzShell) == 0 &&
                            ax_IsClosedShellFromTopology(pzShell, &bClosed) == 0 && bClosed != 0;
        }
        const int iRcStitch = KXU_GUARD_RC(acName, 99, [&] {
            // A closed shell counts two uses an edge; which way they run is
            // judged against the body before.
            const SpEdgeUseCensus zUsesBefore = sp_CountEdgeUses(reinterpret_cast<AX_ELEMENT*>(pzBody));
            AX_ELEMENT *pzTFace = nullptr, *pzShell = nullptr;
            Must(ax_GetFaceFirstTFace(apzFace[0], &pzTFace), "ax_GetFaceFirstTFace");
            if (pzTFace != nullptr) {
                Must(ax_GetTFaceShell(pzTFace, &pzShell), "ax_GetTFaceShell");
                AddToShell(pzShell, OutwardSamples(nFace, apzFace), vApxFace);
            }
            for (int i = 0; i < nFace; ++i) {
                if (apzFace[i] == nullptr)
                    continue;
                AX_ELEMENT* pz = apzFace[i];
                if (sp_RemoveFaceAndRelatedEdge(&pz) != 0) {
                    ax_Warn(acName, 0, "sp_RemoveFaceAndRelatedEdge");
                    continue;
                }
                apzFace[i] = nullptr;
            }
            const int iRc = st_StitchApproximatedFace2Neighbor(vviLoopEdge, iMaxFaceId, &vApxFace, dProximity);
            if (iRc != 0)
                return iRc;
            if (pzShell != nullptr && bClosedBefore) {
                // Model tolerance 0, the gap of a point on a surface.
                double dGapTol = 0;
                Must(ax_GetTolByIndex(0, &dGapTol), "ax_GetTolByIndex");
                MergeCoincidingFreeEdges(pzBody, pzShell, dGapTol);
            }
            JoinPiecesAtOldCorners(pzBody, iMaxFaceId);
            DeleteWorkingMarks(pzBody, iMaxAttrId);
            // A join that leaves a gap where the shell was closed has not
            // joined the new faces: it is a failure too.
            if (pzShell != nullptr && bClosedBefore) {
                int bClosed = 0;
                Must(ax_IsClosedShellFromTopology(pzShell, &bClosed), "ax_IsClosedShellFromTopology");
                if (bClosed == 0)
                    return ax_Fail(acName, 99, "open shell");
                const SpEdgeUseCensus zUses = sp_CountEdgeUses(reinterpret_cast<AX_ELEMENT*>(pzBody));
                if (zUses.nSameWay > zUsesBefore.nSameWay || zUses.nOverUsed > zUsesBefore.nOverUsed)
                    return ax_Fail(acName, 99, "edges used the same way");
            }
            // Both ways: every point of the faces that took the input
            // faces' place near an input face, and every point of the input
            // faces and their edges near one of them. The stitch trims the
            // new faces where the neighbours meet them; a sheet that strays
            // between its sample points, or a neighbour met elsewhere,
            // shows only here.
            std::vector<AX_ELEMENT*> vResult;
            for (AX_ELEMENT* pzFace : NewFacesInShell(pzBody, iMaxFaceId)) {
                // A neighbour's piece maps to no record, as it should.
                const int32_t nKeep = ErrorCount();
                size_t iRecord = 0;
                if (st_GetFaceCorrespondingIndexInApxFaceArray(pzFace, vApxFace, &iRecord) == 0)
                    vResult.push_back(pzFace);
                else
                    erClearTo(nKeep);
            }
            std::vector<ST_VEC3> vResultPoint = PointsOfFaces(vResult);
            for (const ST_VEC3& p : PointsOverSpans(vResult))
                vResultPoint.push_back(p);
            const bool bNear = !vResult.empty() &&
                               AllWithin(vResultPoint, zInput.Faces(), false, dApxTol) &&
                               AllWithin(vInputPoint, vResult, false, dApxTol);
            // The sampling caches marks of its own.
            DeleteWorkingMarks(pzBody, iMaxAttrId);
            if (!bNear)
                return ax_Fail(acName, 99, "the new faces stray from the input faces");
            if (ax_GetInterruptStatus() != 0)
                return ax_Fail(acName, KSP_RC_STOPPED, "interrupted");
            return 0;
        });
        if (iRcStitch == 0) {
            // The joined body is kept: what is left cannot be stopped
            // half-way.
            const KspInterruptHold zHold;
            // The stitched faces stand in the shell; a new face left
            // outside it belongs to no result.
            std::set<int32_t> setInShell;
            for (int32_t iId = MaxFaceId(pzBody); iId > iMaxFaceId; --iId) {
                AX_ELEMENT* pzTFace = nullptr;
                AX_ELEMENT* pzFace = FaceById(pzBody, iId);
                if (pzFace != nullptr && ax_GetFaceFirstTFace(pzFace, &pzTFace) == 0 && pzTFace != nullptr)
                    setInShell.insert(iId);
            }
            TakeBackNewFaces(setInShell);
            if (!zUndo.Finish(true))
                ax_Warn(acName, 0, "KspUndoScope");
            return 0;
        }
        if (!zUndo.Finish(false))
            return ax_Fail(acName, 99, "ax_UndoModel");
        // The input faces are back: the caller's entries name them again.
        for (int i = 0; i < nFace; ++i)
            apzFace[i] = FaceById(pzBody, viInputId[static_cast<size_t>(i)]);
        TakeBackNewFaces({});
        return ax_Fail(acName, 99, "st_StitchApproximatedFace2Neighbor");
    });
}
