/*
 * Takes the walls recorded in a wire-cut attribute out of their body and closes the gap. Each
 * boundary loop of the walls is searched for pairs of edges that face each other across the cut,
 * and bridge faces are laid between them: pairs classed as across the opening before large walls
 * are divided, the others afterwards. The divided walls and the surviving bridges then go to the
 * face removal, which is given a loop filler as a callback. Scope objects take unfinished or
 * unused bridges out again, so the order in which they are filled, dismissed and destroyed
 * matters.
 */
#include "vuq_simplify/hole_removal/qf_RemoveWireCut.h"

#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/edge_face_removal/sp_CapFaceByFillingFace.h"
#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"
#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleInBody.h"
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"
#include "vuq_simplify/free_edge_filling/ax_SetFillFreeEdgeCallback.h"
#include "vuq_simplify/hole_removal/qf_HalfLineIntersection.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"
#include "vuq_simplify/hole_removal/sp_CreateEdgeConnectingVertices.h"
#include "vuq_simplify/hole_removal/st_DivideLargeFace4Removal.h"
#include "vuq_simplify/hole_removal/st_HoleRemovalGuards.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/spline/gm_InterpolateCurvesByCubicSpline.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateNewFaceToFillLoop.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Two directions count as parallel (or perpendicular) within this angle.
const double ST_ANGLE_BAND = M_PI / 12.0;
// The boundary classification of the final removal: each loop on its own.
const int ST_CLASSIFY_EACH_LOOP = 1;

// adTol is passed whole to the geometry calls, and adTol[1] alone to hxVecRad. d serves as the
// single distance tolerance, for instance as slack when two spans are compared.
struct ST_TOLERANCES {
    double adTol[3] = {0, 0, 0};
    double d = 0.0; // model tolerance 0
};

ST_TOLERANCES st_ReadTolerances()
{
    ST_TOLERANCES z;
    qfarr::Must(ax_GetTol(z.adTol), "ax_GetTol");
    qfarr::Must(ax_GetTolByIndex(0, &z.d), "ax_GetTolByIndex");
    return z;
}

// Null entries are left out, so the set can be smaller than nFace. The array itself may be null
// only when nFace is 0.
st_ElementIdSet st_IdSetOf(int nFace, AX_ELEMENT* const* apzFace)
{
    st_ElementIdSet set;
    for (int i = 0; i < nFace; ++i)
        if (apzFace[i] != nullptr)
            set.insert(apzFace[i]);
    return set;
}

// The face of the edge's UV curve on the side of the face group (1 inside,
// 2 outside); null when the edge has none there.
AX_ELEMENT* st_FaceAtSide(AX_ELEMENT* pzEdge, const st_ElementIdSet& setFace, int iSide)
{
    AX_ELEMENT* pzUvc = nullptr;
    const int iRc = sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setFace, iSide, &pzUvc);
    // The -1 is an answer, not a failure: no UV curve lies on that side. It has to be sorted out
    // before the code reaches Must.
    if (iRc == -1 || pzUvc == nullptr)
        return nullptr;
    qfarr::Must(iRc, "sp_GetUvcAtSpecifiedSideOfFaceGroup");
    AX_ELEMENT* pzFace = nullptr;
    qfarr::Must(ax_GetUvcFace(pzUvc, &pzFace), "ax_GetUvcFace");
    return pzFace;
}

// Takes an edge as well as a face: st_IsConvexEdge asks first for the S-edges of the edge and then
// for those of the fillet face beside it.
std::vector<AX_ELEMENT*> st_SEdgesOf(AX_ELEMENT* pzElement)
{
    return st_Collect("ax_GetElementAllSEdge", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetElementAllSEdge(pzElement, pn, papz);
    });
}

bool st_IsConvexSEdge(AX_ELEMENT* pzSEdge)
{
    int iType = -1;
    qfarr::Must(ax_GetSEdgeConvexityType(pzSEdge, &iType), "ax_GetSEdgeConvexityType");
    // Type 1 alone counts as convex; every other type, including the -1 set above, gives false.
    return iType == 1;
}

// The middle point and tangent of an edge's curve.
struct ST_MID {
    NW_CURVE* pzCurve = nullptr;
    double adPoint[3] = {0, 0, 0};
    double adTangent[3] = {0, 0, 0};
};

// Evaluates the curve at the middle of its parameter range, which need not be half of its length:
// a range of 0 to 4 is evaluated at 2. pzCurve is the edge's own curve, so
// st_CreateFaceConnecting2Edges copies it before building a surface from it.
ST_MID st_MidOf(const ST_TOLERANCES& zTol, AX_ELEMENT* pzEdge)
{
    ST_MID z;
    qfarr::Must(ax_GetEdgeGeometryPtr(pzEdge, &z.pzCurve), "ax_GetEdgeGeometryPtr");
    if (z.pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    double dStart = 0.0, dEnd = 0.0;
    qfarr::Must(gm_GetCurveParamRange(z.pzCurve, &dStart, &dEnd), "gm_GetCurveParamRange");
    qfarr::Must(ax_gtptvc(zTol.adTol, 1, 0.5 * (dStart + dEnd), z.pzCurve, z.adPoint, z.adTangent, nullptr),
                "ax_gtptvc");
    return z;
}

// The angle is in radians, and the callers compare it with 0, half of pi and pi, so they need the
// unsigned angle between the two vectors.
double st_Angle(const ST_TOLERANCES& zTol, const double* a, const double* b)
{
    double dAngle = 0.0;
    qfarr::Must(hxVecRad(zTol.adTol[1], a, b, &dAngle), "hxVecRad");
    return dAngle;
}

bool st_NearParallel(double dAngle)
{
    // The second test accepts vectors that point opposite ways, as two edges of one loop often do.
    // With a band of 15 degrees, 10 and 170 degrees pass while 20 and 160 do not.
    return dAngle < ST_ANGLE_BAND || std::fabs(dAngle - M_PI) < ST_ANGLE_BAND;
}

// The surface of the face extended beyond the edge by dLength, or a copy of
// its surface when no extension was made.
void st_ExtendedSurface(const ST_TOLERANCES& zTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, double dLength,
                        grh::SurfaceHolder* pzOut)
{
    AX_ELEMENT* apzEdge[1] = {pzEdge};
    qfarr::Must(sp_ExtendSurfaceOutOfEdges(zTol.adTol, zTol.d, pzFace, 1, apzEdge, dLength, 1, 0, &pzOut->p),
                "sp_ExtendSurfaceOutOfEdges");
    // A null surface after a successful call means that no extension was made. The copy gives the
    // holder a surface of its own in that case too, so the caller need not tell the two apart.
    if (pzOut->p == nullptr)
        qfarr::Must(ax_CopyFaceSurfGeometry(pzFace, &pzOut->p), "ax_CopyFaceSurfGeometry");
    if (pzOut->p == nullptr)
        AX_RAISE("ax_CopyFaceSurfGeometry");
}

// Whether the curve lies on the surface; *adUv the parameter point the
// test ended at.
bool st_CurveOnSurface(const ST_TOLERANCES& zTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface, double adUv[2])
{
    int bOn = 0;
    int32_t iSpan = 0;
    qfarr::Must(gm_CheckCurveOnSurf3(zTol.adTol, zTol.d, pzCurve, pzSurface, nullptr, nullptr, &bOn, &iSpan, adUv,
                                     nullptr, nullptr, nullptr, nullptr),
                "gm_CheckCurveOnSurf3");
    // adUv comes back in either case, but the caller uses it only after a true answer, to take the
    // surface normal at that point.
    return bOn != 0;
}

// The angle is the one between the surface normal and the opening direction, so a face classed as
// across the opening itself stands parallel to it. For example 5 or 175 degrees gives ALONG, 80
// gives ACROSS and 45 gives OTHER.
int st_BridgeType(double dAngle)
{
    if (st_NearParallel(dAngle))
        return ST_BRIDGE_ALONG_OPENING;
    if (std::fabs(dAngle - 0.5 * M_PI) < ST_ANGLE_BAND)
        return ST_BRIDGE_ACROSS_OPENING;
    return ST_BRIDGE_OTHER;
}

void st_OpeningDirOf(AX_ELEMENT* pzFace, double adDir[3])
{
    qfarr::Must(qf_GetFaceRelatedOpeningDir(pzFace, adDir), "qf_GetFaceRelatedOpeningDir");
}

// Marks a new gap-closing face as a cap and, while the switch is set, gives
// it the fill-face colour.
void st_FinishNewFace(AX_ELEMENT* pzFace)
{
    // The mark is set before the colour switch is read, so a face that gets no colour is still
    // known as a cap.
    qfarr::Must(sp_MarkCapFaceByFillingFace(pzFace), "sp_MarkCapFaceByFillingFace");
    if (sp_GetFillFaceColorFlag() == 0)
        return;
    double adRgb[3] = {0, 0, 0};
    qfarr::Must(sp_GetFillFaceColor(adRgb), "sp_GetFillFaceColor");
    AX_MATERIAL_COLOR zColor{};
    zColor.nType = 1;
    std::copy(adRgb, adRgb + 3, zColor.adValue);
    qfarr::Must(ax_SetFaceMaterialColor(pzFace, &zColor), "ax_SetFaceMaterialColor");
}

// Callers work with the count: at most one face means a free edge, two a closed joint, and a third
// face would make the edge non-manifold.
std::vector<AX_ELEMENT*> st_FacesOfEdge(AX_ELEMENT* pzEdge)
{
    return st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetEdgeAllFace(pzEdge, pn, papz);
    });
}

// How the face runs along the edge in its shell: the sense of its UV curve
// on the edge times the direction of its first use; 0 when it does not use
// the edge.
int st_SenseInShell(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzTFace = nullptr;
    // A face without a use in a shell counts as used forward, so the sense of its UV curve alone
    // decides.
    int iUse = 1;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) == 0 && pzTFace != nullptr)
        qfarr::Must(ax_GetTFaceDirection(pzTFace, &iUse), "ax_GetTFaceDirection");
    const std::vector<AX_ELEMENT*> vLoop = st_Collect("ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetFaceAllLoop(pzFace, pn, papz);
    });
    for (AX_ELEMENT* pzLoop : vLoop)
        for (AX_ELEMENT* pzUvc : st_Collect("ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetLoopAllUVc(pzLoop, pn, papz);
             })) {
            AX_ELEMENT* pzUvcEdge = nullptr;
            qfarr::Must(ax_GetUvcEdge(pzUvc, &pzUvcEdge), "ax_GetUvcEdge");
            // The first UV curve found on the edge decides; a face that meets the edge twice is
            // not looked at further.
            if (pzUvcEdge != pzEdge)
                continue;
            int iSense = 1;
            qfarr::Must(ax_GetUvcDirectionFlag(pzUvc, &iSense), "ax_GetUvcDirectionFlag");
            // Both flags are reduced to their signs before they are multiplied: a UV curve against
            // the edge in a face used backwards gives -1 times -1, so the face runs along the edge
            // in its shell.
            return (iSense < 0 ? -1 : 1) * (iUse < 0 ? -1 : 1);
        }
    return 0;
}

// The direction of the bridge's use in its shell. A bridge beside its
// carrying face runs along their common edge against it; one that replaces
// the carrier (a bridge on both of its edges) runs as the carrier did.
int st_BridgeUseDirection(AX_ELEMENT* pzCarrier, AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, int iSense2)
{
    const int iCarrier1 = st_SenseInShell(pzCarrier, pzEdge1);
    const int iCarrier2 = st_SenseInShell(pzCarrier, pzEdge2);
    // The bridge takes edge 1 forward, so copying the carrier's sense on edge 1 gives it the
    // carrier's place in the shell. st_CleanNonManifoldBridgeFace reaches this case by passing the
    // old bridge as the carrier.
    if (iCarrier1 != 0 && iCarrier2 != 0)
        return iCarrier1;
    if (iCarrier1 != 0)
        return -iCarrier1;
    // The bridge runs edge 2 with iSense2, and use times iSense2 must be the opposite of the
    // carrier's sense. Since iSense2 is 1 or -1, multiplying by it solves this: carrier 1 and
    // iSense2 -1 give a use of 1.
    if (iCarrier2 != 0)
        return -iCarrier2 * iSense2;
    // The carrier touches neither edge, so there is nothing to match and the bridge is used
    // forward.
    return 1;
}

// What a bridge construction made so far, taken out again unless it went
// through: the face (with the edges only it uses) or the loose edges.
class StNewBridgeParts {
public:
    StNewBridgeParts() = default;
    StNewBridgeParts(const StNewBridgeParts&) = delete;
    StNewBridgeParts& operator=(const StNewBridgeParts&) = delete;
    // Runs on success as well as when a step has failed, and Keep is what separates the two. A
    // failing removal is only reported through Tolerate, because the destructor may run while an
    // error is already on its way out.
    ~StNewBridgeParts()
    {
        if (m_bKept)
            return;
        // The face takes the edges only it uses with it.
        if (m_bFaceMade) {
            if (sp_RemoveFaceAndRelatedEdge(&m_pzFace) != 0)
                sprh::Tolerate("st_CreateFaceConnecting2Edges", 0, "sp_RemoveFaceAndRelatedEdge");
            // The loose edges must not be deleted as well: the removal has already dealt with
            // those that only the face used.
            return;
        }
        for (AX_ELEMENT* pzEdge : m_vEdge) {
            AX_ELEMENT* pz = pzEdge;
            if (ax_deledg(&pz) != 0)
                sprh::Tolerate("st_CreateFaceConnecting2Edges", 0, "ax_deledg");
        }
    }
    // Called before the return code of the edge creation is tested, so an edge that came with a
    // failure code is also taken back. Null means that nothing was made and is skipped.
    void AddEdge(AX_ELEMENT* pzEdge)
    {
        if (pzEdge != nullptr)
            m_vEdge.push_back(pzEdge);
    }
    // A null face leaves m_bFaceMade false, so the destructor falls back to deleting the edges one
    // by one.
    void SetFace(AX_ELEMENT* pzFace)
    {
        m_pzFace = pzFace;
        m_bFaceMade = pzFace != nullptr;
    }
    // Must be the last step of a construction, since after it a failure would leave the parts in
    // the body.
    void Keep() { m_bKept = true; }

private:
    std::vector<AX_ELEMENT*> m_vEdge;
    AX_ELEMENT* m_pzFace = nullptr;
    // Chooses the way of undoing: the face together with its edges when set, the edges in m_vEdge
    // otherwise.
    bool m_bFaceMade = false;
    bool m_bKept = false;
};

// A span entry of a boundary loop.
struct ST_SPAN_ENTRY {
    AX_ELEMENT* pzEdge = nullptr;
    // Where the edge begins and ends along the opening direction. The search sorts by the first
    // value and compares it with the second value of earlier entries.
    double adSpan[2] = {0, 0};
};

// The bridges of one boundary loop of the walls.
void st_FindBridgesInLoop(const ST_TOLERANCES& zTol, const std::vector<AX_ELEMENT*>& vLoop,
                          const std::vector<AX_ELEMENT*>& vWall, const st_ElementIdSet& setWall,
                          const double adDir[3], std::vector<ST_BRIDGE_INFO>* pvBridge)
{
    // An outer face met twice in the loop runs along the cut: its edges
    // cannot start a bridge.
    std::vector<AX_ELEMENT*> vOuter;
    std::map<AX_ELEMENT*, int> mapCount;
    for (AX_ELEMENT* pzEdge : vLoop) {
        AX_ELEMENT* pzOuter = st_FaceAtSide(pzEdge, setWall, 2);
        // Pushed even when null, so that vOuter[i] keeps belonging to vLoop[i].
        vOuter.push_back(pzOuter);
        if (pzOuter != nullptr)
            ++mapCount[pzOuter];
    }
    std::vector<ST_SPAN_ENTRY> vEntry;
    const int nWall = static_cast<int>(vWall.size());
    for (size_t i = 0; i < vLoop.size(); ++i) {
        if (vOuter[i] == nullptr || mapCount[vOuter[i]] != 1)
            continue;
        // A bridge starts and ends on convex edges only; the other edges of the loop never become
        // entries.
        if (!st_IsConvexEdge(vLoop[i], nWall, vWall.data()))
            continue;
        ST_SPAN_ENTRY z;
        z.pzEdge = vLoop[i];
        // An edge whose span cannot be given is dropped quietly; the rest of the loop is still
        // searched.
        if (st_GetEdgeLocationSpanInOpeningDir(vLoop[i], adDir, z.adSpan) != 0)
            continue;
        vEntry.push_back(z);
    }
    // Sorting by the start of the span lets the pair search below stop early. The stable sort
    // keeps edges with equal starts in loop order, so the result does not depend on the sorting
    // algorithm.
    std::stable_sort(vEntry.begin(), vEntry.end(),
                     [](const ST_SPAN_ENTRY& a, const ST_SPAN_ENTRY& b) { return a.adSpan[0] < b.adSpan[0]; });
    std::set<AX_ELEMENT*> setUsed;
    for (size_t i = 0; i < vEntry.size(); ++i) {
        const ST_SPAN_ENTRY& q = vEntry[i];
        // An edge that already belongs to a bridge does not start another one.
        if (setUsed.count(q.pzEdge) != 0)
            continue;
        std::vector<ST_BRIDGE_INFO> vCandidate;
        // Only pairs whose spans overlap or touch within the tolerance are tried, and each pair
        // once, as j starts behind i. With spans 0 to 2, 1 to 3 and 2.5 to 4, the first edge is
        // tried with the second; the third starts beyond 2 and ends the loop, as would any entry
        // after it.
        for (size_t j = i + 1; j < vEntry.size() && vEntry[j].adSpan[0] <= q.adSpan[1] + zTol.d; ++j) {
            ST_BRIDGE_INFO zInfo;
            if (st_IsEdgePair4ConnectingBridge(q.pzEdge, vEntry[j].pzEdge, nWall, vWall.data(), &zInfo))
                vCandidate.push_back(zInfo);
        }
        // Two or more candidates leave the choice open: no bridge.
        if (vCandidate.size() != 1)
            continue;
        pvBridge->push_back(vCandidate.front());
        setUsed.insert(vCandidate.front().pzEdge1);
        setUsed.insert(vCandidate.front().pzEdge2);
    }
}

// Null when the face has no use in a shell. st_CreateFaceConnecting2Edges accepts that and then
// leaves the new face without a use.
AX_ELEMENT* st_ShellOf(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr)
        return nullptr;
    AX_ELEMENT* pzShell = nullptr;
    qfarr::Must(ax_GetTFaceShell(pzTFace, &pzShell), "ax_GetTFaceShell");
    return pzShell;
}

// Clears the fill callback on every way out of the final removal.
class StFillCallbackScope {
public:
    explicit StFillCallbackScope(AX_FILL_FREE_EDGE_CALLBACK pf) { ax_SetFillFreeEdgeCallback(pf); }
    // Sets the callback to null and does not bring back an earlier one, so two of these scopes
    // must not be nested.
    ~StFillCallbackScope() { ax_SetFillFreeEdgeCallback(nullptr); }
    StFillCallbackScope(const StFillCallbackScope&) = delete;
    StFillCallbackScope& operator=(const StFillCallbackScope&) = delete;
};

// The bridge faces that are in the body now. Unless dismissed, they are
// taken out again on the way out: a bridge left beside walls that were not
// removed would give its edges three faces.
class StBridgeUndo {
public:
    StBridgeUndo() = default;
    StBridgeUndo(const StBridgeUndo&) = delete;
    StBridgeUndo& operator=(const StBridgeUndo&) = delete;
    // Works through the list as last given to Set. A face that cannot be removed is reported and
    // the remaining ones are still tried.
    ~StBridgeUndo()
    {
        if (m_bDismissed)
            return;
        for (AX_ELEMENT* pzFace : m_vLive) {
            AX_ELEMENT* pz = pzFace;
            if (sp_RemoveFaceAndRelatedEdge(&pz) != 0)
                sprh::Tolerate("qf_RemoveWireCut", 0, "sp_RemoveFaceAndRelatedEdge");
        }
    }
    template <class C>
    void Set(const C& c)
    {
        // Replaces the list instead of adding to it. It has to be called whenever bridges are made
        // or deleted, or the destructor would miss a new face or touch one that is gone.
        m_vLive.assign(c.begin(), c.end());
    }
    // After this the bridges belong to the body and the destructor leaves them alone.
    void Dismiss() { m_bDismissed = true; }

private:
    std::vector<AX_ELEMENT*> m_vLive;
    bool m_bDismissed = false;
};

// The face removal reports the body untouched below this code.
const int ST_RC_REMOVAL_CHANGED_BODY = 21;

} // namespace

bool st_IsConvexEdge(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace)
{
    return KxuLogReturn("st_IsConvexEdge", false, sprh::ST_FILE, __LINE__, [&] {
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        const std::vector<AX_ELEMENT*> vSEdge = st_SEdgesOf(pzEdge);
        // When the edge has S-edges of its own, the first of them decides and the fillet search
        // below is not needed.
        if (!vSEdge.empty())
            return st_IsConvexSEdge(vSEdge.front());
        // Without an S-edge of its own the edge may border a fillet, so the wall on its inner side
        // is examined. No such wall means not convex.
        AX_ELEMENT* pzInner = st_FaceAtSide(pzEdge, st_IdSetOf(nFace, apzFace), 1);
        if (pzInner == nullptr)
            return false;
        // A fillet face that the S-brep holds as an S-edge: the S-edge's
        // convexity when one of its trimming UV curves lies on the edge.
        const std::vector<AX_ELEMENT*> vFilletSEdge = st_SEdgesOf(pzInner);
        if (vFilletSEdge.empty())
            return false;
        int nSide0 = 0, nSide1 = 0;
        AX_ELEMENT **apzSide0 = nullptr, **apzSide1 = nullptr;
        const int iRc = ax_GetSEdgeAllFaceWithTrimmingUvc(vFilletSEdge.front(), nullptr, nullptr, nullptr, &nSide0,
                                                          &apzSide0, &nSide1, &apzSide1, nullptr, nullptr, nullptr,
                                                          nullptr);
        // Both arrays are taken over before the return code is tested, so they are not lost when
        // Must raises. After a failure the counts are not relied on and 0 is used instead.
        const std::vector<AX_ELEMENT*> vSide0 = st_Take(iRc == 0 ? nSide0 : 0, apzSide0);
        const std::vector<AX_ELEMENT*> vSide1 = st_Take(iRc == 0 ? nSide1 : 0, apzSide1);
        qfarr::Must(iRc, "ax_GetSEdgeAllFaceWithTrimmingUvc");
        for (const std::vector<AX_ELEMENT*>* pv : {&vSide0, &vSide1})
            for (AX_ELEMENT* pzUvc : *pv) {
                if (pzUvc == nullptr)
                    continue;
                AX_ELEMENT* pzUvcEdge = nullptr;
                qfarr::Must(ax_GetUvcEdge(pzUvc, &pzUvcEdge), "ax_GetUvcEdge");
                // Only an edge that trims the fillet inherits the convexity of the S-edge; the
                // fillet's other edges fall through to false.
                if (pzUvcEdge == pzEdge)
                    return st_IsConvexSEdge(vFilletSEdge.front());
            }
        return false;
    });
}

bool st_IsEdgePair4ConnectingBridge(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, int nFace, AX_ELEMENT* const* apzFace,
                                    ST_BRIDGE_INFO* pzBridgeInfo)
{
    return KxuLogReturn("st_IsEdgePair4ConnectingBridge", false, sprh::ST_FILE, __LINE__, [&] {
        if (pzBridgeInfo == nullptr)
            AX_RAISE("pzBridgeInfo");
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        const ST_TOLERANCES zTol = st_ReadTolerances();
        const st_ElementIdSet setFace = st_IdSetOf(nFace, apzFace);
        AX_ELEMENT* pzFace1 = st_FaceAtSide(pzEdge1, setFace, 2);
        AX_ELEMENT* pzFace2 = st_FaceAtSide(pzEdge2, setFace, 2);
        // Both edges must have a face outside the group. Its absence is raised as an error here,
        // unlike the plain false given to pairs that merely do not fit.
        if (pzFace1 == nullptr || pzFace2 == nullptr)
            AX_RAISE("sp_GetUvcAtSpecifiedSideOfFaceGroup");
        // One outer face on both edges already joins them, so there is no gap between two faces to
        // bridge.
        if (pzFace1 == pzFace2)
            return false;
        const ST_MID z1 = st_MidOf(zTol, pzEdge1);
        const ST_MID z2 = st_MidOf(zTol, pzEdge2);
        const double adD[3] = {z2.adPoint[0] - z1.adPoint[0], z2.adPoint[1] - z1.adPoint[1],
                               z2.adPoint[2] - z1.adPoint[2]};
        // The distance between the two middle points is also how far the outer surfaces are
        // extended below, so that each can reach the other edge.
        const double dLength = std::sqrt(hxVecDot(adD, adD));
        if (!st_NearParallel(st_Angle(zTol, z1.adTangent, z2.adTangent)))
            return false;
        // Parallel edges that lie one behind the other span no area. For edges along x, middle
        // points at (0, 0, 0) and (5, 0, 0) are rejected, while (0, 0, 0) and (0, 3, 0) go on with
        // a length of 3.
        if (st_NearParallel(st_Angle(zTol, adD, z1.adTangent)))
            return false;
        grh::SurfaceHolder zExt1, zExt2;
        st_ExtendedSurface(zTol, pzFace1, pzEdge1, dLength, &zExt1);
        st_ExtendedSurface(zTol, pzFace2, pzEdge2, dLength, &zExt2);
        struct Trial {
            NW_CURVE* pzCurve;
            NF_SURFACE* pzSurface;
            AX_ELEMENT* pzCarrier;
        };
        // The pair fits when one edge lies on the extended outer surface of the other. The first
        // trial that holds wins, so face 2 is preferred as the carrier when both would do.
        for (const Trial& t : {Trial{z1.pzCurve, zExt2.p, pzFace2}, Trial{z2.pzCurve, zExt1.p, pzFace1}}) {
            double adUv[2] = {0, 0};
            if (!st_CurveOnSurface(zTol, t.pzCurve, t.pzSurface, adUv))
                continue;
            double adDir[3] = {0, 0, 0};
            st_OpeningDirOf(t.pzCarrier, adDir);
            double adP[3] = {0, 0, 0}, adSu[3] = {0, 0, 0}, adSv[3] = {0, 0, 0}, adN[3] = {0, 0, 0};
            // The normal is taken at the point where the curve test ended, and its angle to the
            // opening direction of the carrier's volume gives the bridge type.
            qfarr::Must(gm_GetVectorsOnSrf(zTol.adTol, t.pzSurface, adUv, adP, adSu, adSv, adN), "gm_GetVectorsOnSrf");
            // The output is written only for a pair that fits; after false it still holds what the
            // caller put there.
            pzBridgeInfo->pzEdge1 = pzEdge1;
            pzBridgeInfo->pzEdge2 = pzEdge2;
            pzBridgeInfo->pzFace = t.pzCarrier;
            pzBridgeInfo->iType = st_BridgeType(st_Angle(zTol, adN, adDir));
            return true;
        }
        return false;
    });
}

bool st_IsRemainingEdgePair4Bridge(const ST_BRIDGE_INFO& zBridge, const ST_FACE_SET& setFace2Remove)
{
    return KxuLogReturn("st_IsRemainingEdgePair4Bridge", false, sprh::ST_FILE, __LINE__, [&] {
        // Both edges need at least one face that is about to go. Once large walls have been
        // divided, an edge may border only pieces that stay, and a bridge there would close
        // nothing. An edge with no faces at all also gives false.
        for (AX_ELEMENT* pzEdge : {zBridge.pzEdge1, zBridge.pzEdge2}) {
            const std::vector<AX_ELEMENT*> vFace = st_FacesOfEdge(pzEdge);
            if (std::none_of(vFace.begin(), vFace.end(),
                             [&](AX_ELEMENT* pz) { return setFace2Remove.count(pz) != 0; }))
                return false;
        }
        return true;
    });
}

int st_CreateFaceConnecting2Edges(AX_ELEMENT* pzShell, const ST_BRIDGE_INFO& zBridge, AX_ELEMENT** ppzCurrBridge)
{
    // The result 0 with a null face is a regular outcome: the bridge was refused because it would
    // close off part of the body. Callers must therefore test both the code and the face.
    return sprh::Guard("st_CreateFaceConnecting2Edges", [&] {
        if (ppzCurrBridge == nullptr)
            AX_RAISE("ppzCurrBridge");
        *ppzCurrBridge = nullptr;
        AX_CHECK(zBridge.pzEdge1 != nullptr && zBridge.pzEdge2 != nullptr && zBridge.pzFace != nullptr);
        const ST_TOLERANCES zTol = st_ReadTolerances();
        const ST_MID z1 = st_MidOf(zTol, zBridge.pzEdge1);
        const ST_MID z2 = st_MidOf(zTol, zBridge.pzEdge2);
        AX_ELEMENT *pzStart1 = nullptr, *pzEnd1 = nullptr, *pzStart2 = nullptr, *pzEnd2 = nullptr;
        qfarr::Must(ax_GetEdgeVertices(zBridge.pzEdge1, &pzStart1, &pzEnd1), "ax_GetEdgeVertices");
        qfarr::Must(ax_GetEdgeVertices(zBridge.pzEdge2, &pzStart2, &pzEnd2), "ax_GetEdgeVertices");
        grh::CurveHolder zCurve1, zCurve2;
        qfarr::Must(nwCpyNbs(z1.pzCurve, &zCurve1.p), "nwCpyNbs");
        // A negative dot product means that the edges run opposite ways. The second section must
        // then be turned, or the surface between them would be twisted.
        const bool bReversed = hxVecDot(z1.adTangent, z2.adTangent) < 0.0;
        if (bReversed) {
            // Only the local handles change places, so that start meets start. If edge 1 runs from
            // (0, 0, 0) to (4, 0, 0) and edge 2 from (4, 3, 0) to (0, 3, 0), pzStart2 becomes the
            // vertex at (0, 3, 0).
            std::swap(pzStart2, pzEnd2);
            qfarr::Must(nwRevNbs(z2.pzCurve, &zCurve2.p), "nwRevNbs");
        } else {
            qfarr::Must(nwCpyNbs(z2.pzCurve, &zCurve2.p), "nwCpyNbs");
        }
        NW_CURVE* const apzSection[2] = {zCurve1.p, zCurve2.p};
        // The first curve lies at 0 and the second at 1 of the parameter that runs across the gap.
        const double adParam[2] = {0.0, 1.0};
        grh::SurfaceHolder zSurface;
        qfarr::Must(gm_InterpolateCurvesByCubicSpline(2, apzSection, adParam, &zSurface.p),
                    "gm_InterpolateCurvesByCubicSpline");
        if (zSurface.p == nullptr)
            AX_RAISE("gm_InterpolateCurvesByCubicSpline");
        // Parameters of the surface by their share of its ranges.
        double adRange[4] = {0, 1, 0, 1};
        qfarr::Must(gm_GetSurfParamRange(zSurface.p, &adRange[0], &adRange[1], &adRange[2], &adRange[3]),
                    "gm_GetSurfParamRange");
        // Turns shares from 0 to 1 into surface parameters, since the ranges need not be 0 to 1:
        // with a range of 2 to 6, a share of 0.25 gives 3.
        auto Uv = [&](double s, double t, double adUv[2]) {
            adUv[0] = adRange[0] + s * (adRange[1] - adRange[0]);
            adUv[1] = adRange[2] + t * (adRange[3] - adRange[2]);
        };
        double adDir[3] = {0, 0, 0};
        st_OpeningDirOf(zBridge.pzFace, adDir);
        double adUv[2] = {0, 0};
        Uv(0.5, 0.5, adUv);
        double adP[3] = {0, 0, 0}, adSu[3] = {0, 0, 0}, adSv[3] = {0, 0, 0}, adN[3] = {0, 0, 0};
        qfarr::Must(gm_GetVectorsOnSrf(zTol.adTol, zSurface.p, adUv, adP, adSu, adSv, adN), "gm_GetVectorsOnSrf");
        // A normal at right angles to the opening, give or take 15 degrees, needs no test. At 60
        // degrees the deviation is 30, so the surface is checked for material.
        if (std::fabs(st_Angle(zTol, adN, adDir) - 0.5 * M_PI) > ST_ANGLE_BAND) {
            // Not parallel to the opening: a bridge with material above or
            // below it would close off part of the body.
            _AX_BODY* pzBody = nullptr;
            qfarr::Must(ax_GetElementBody(zBridge.pzEdge1, &pzBody), "ax_GetElementBody");
            const double adOpposite[3] = {-adDir[0], -adDir[1], -adDir[2]};
            // The middle and four points halfway towards the sides, as shares of the ranges.
            // Material that only lines up with other points is not noticed.
            static const double aadSample[5][2] = {{0.5, 0.5}, {0.5, 0.25}, {0.5, 0.75}, {0.25, 0.5}, {0.75, 0.5}};
            for (const auto& a : aadSample) {
                Uv(a[0], a[1], adUv);
                double adPoint[3] = {0, 0, 0};
                qfarr::Must(ax_sfvect(zTol.adTol, 0, adUv[0], adUv[1], zSurface.p, adPoint, nullptr, nullptr),
                            "ax_sfvect");
                // One hit in either direction refuses the bridge. Nothing has been added to the
                // body up to here, so there is nothing to take back.
                if (qf_IsHalfLineIntersectingBody(adPoint, adDir, pzBody, nullptr) ||
                    qf_IsHalfLineIntersectingBody(adPoint, adOpposite, pzBody, nullptr))
                    return 0;
            }
        }
        _AX_BODY* pzBody = nullptr;
        qfarr::Must(ax_GetElementBody(zBridge.pzEdge1, &pzBody), "ax_GetElementBody");
        // Declared before the first edge is made, so that any later failure in this function
        // undoes the edges and the face.
        StNewBridgeParts zParts;
        AX_ELEMENT *pzStartEdge = nullptr, *pzEndEdge = nullptr;
        const int iStartRc = sp_CreateEdgeConnectingVertices(pzBody, pzStart1, pzStart2, &pzStartEdge);
        zParts.AddEdge(pzStartEdge);
        qfarr::Must(iStartRc, "sp_CreateEdgeConnectingVertices");
        const int iEndRc = sp_CreateEdgeConnectingVertices(pzBody, pzEnd1, pzEnd2, &pzEndEdge);
        zParts.AddEdge(pzEndEdge);
        qfarr::Must(iEndRc, "sp_CreateEdgeConnectingVertices");
        // First edge forward, the end connection forward, the second edge
        // back along the first, the start connection back.
        AX_ELEMENT* const apzEdge[4] = {zBridge.pzEdge1, pzEndEdge, zBridge.pzEdge2, pzStartEdge};
        // Edge 2 has to be walked back towards the start. If it was found reversed, its own
        // direction already does that and the sense is 1; otherwise it is -1.
        const int aiSense[4] = {1, 1, bReversed ? 1 : -1, -1};
        vuq::KelBrepFactory zFactory;
        AX_ELEMENT* pzFace = zFactory.CreateTrimmedFaceWithPrototype(zSurface.p, 4, apzEdge, aiSense, nullptr,
                                                                     zBridge.pzFace, nullptr);
        // Recorded before the face is put into the shell, because a failure there or in the
        // marking must remove the face as well.
        zParts.SetFace(pzFace);
        // The use direction is worked out from the carrier and the sense of edge 2, so that the
        // bridge fits the orientation of its neighbours in the shell.
        if (pzShell != nullptr)
            qfarr::Must(ax_addtfc(pzFace, pzShell,
                                  st_BridgeUseDirection(zBridge.pzFace, zBridge.pzEdge1, zBridge.pzEdge2, aiSense[2]),
                                  nullptr),
                        "ax_addtfc");
        st_FinishNewFace(pzFace);
        zParts.Keep();
        *ppzCurrBridge = pzFace;
        return 0;
    });
}

AX_ELEMENT* st_CleanNonManifoldBridgeFace(AX_ELEMENT* pzFace, const ST_FACE_SET& setFace2Remove)
{
    return KxuLogReturn("st_CleanNonManifoldBridgeFace", static_cast<AX_ELEMENT*>(nullptr), sprh::ST_FILE, __LINE__,
                        [&]() -> AX_ELEMENT* {
        const std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_CollectAllEdgeInFace(pzFace, pn, papz);
        });
        std::vector<AX_ELEMENT*> vTouching;
        int nFreeStanding = 0;
        for (AX_ELEMENT* pzEdge : vEdge) {
            const std::vector<AX_ELEMENT*> vFace = st_FacesOfEdge(pzEdge);
            // A free edge has no neighbour that could be in the way, so it counts neither as
            // touching nor as free-standing.
            if (vFace.size() <= 1)
                continue;
            // A neighbour that will be removed makes room for the bridge on this edge. An edge
            // shared only with faces that stay would keep a face too many.
            const bool bTouching = std::any_of(vFace.begin(), vFace.end(), [&](AX_ELEMENT* pz) {
                return pz != pzFace && setFace2Remove.count(pz) != 0;
            });
            if (bTouching)
                vTouching.push_back(pzEdge);
            else
                ++nFreeStanding;
        }
        // Every shared edge loses a neighbour later on, so the bridge can stay as it is.
        if (nFreeStanding == 0)
            return pzFace;
        AX_ELEMENT* pzNew = nullptr;
        // Only two touching edges define a new bridge. With four edges, two on walls that go and
        // one on a face that stays, the bridge is rebuilt from the first two; with any other
        // number of touching edges it is dropped.
        if (vTouching.size() == 2) {
            ST_BRIDGE_INFO zInfo;
            zInfo.pzEdge1 = vTouching[0];
            zInfo.pzEdge2 = vTouching[1];
            // The old bridge acts as the carrier and gives the opening direction and the prototype
            // for the new face.
            zInfo.pzFace = pzFace;
            // Without the new bridge the old one still goes: it would keep
            // edges of three faces.
            if (st_CreateFaceConnecting2Edges(st_ShellOf(pzFace), zInfo, &pzNew) != 0) {
                sprh::Tolerate("st_CleanNonManifoldBridgeFace", 0, "st_CreateFaceConnecting2Edges");
                pzNew = nullptr;
            }
        }
        AX_ELEMENT* pzOld = pzFace;
        // The old face goes only after the new one exists, because the new one is built from its
        // edges, its shell and its data. The result is null when there is no replacement.
        qfarr::Must(sp_RemoveFaceAndRelatedEdge(&pzOld), "sp_RemoveFaceAndRelatedEdge");
        return pzNew;
    });
}

int st_CleanBridgeFaces(int nFace, AX_ELEMENT* const* apzFace, const std::list<AX_ELEMENT*>& lstBridge,
                        std::list<AX_ELEMENT*>* plstKept)
{
    return sprh::Guard("st_CleanBridgeFaces", [&] {
        AX_CHECK(plstKept != nullptr);
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        const ST_FACE_SET setFace(apzFace, apzFace + nFace);
        for (AX_ELEMENT* pzBridge : lstBridge) {
            // The answer can be the same bridge, a replacement or null for one that was dropped,
            // so the old list must not be used for the bridges in the body afterwards.
            AX_ELEMENT* pzKept = st_CleanNonManifoldBridgeFace(pzBridge, setFace);
            // Appended to whatever the list already holds; the caller starts with an empty one.
            if (pzKept != nullptr)
                plstKept->push_back(pzKept);
        }
        return 0;
    });
}

AX_ELEMENT* st_SearchMergeableEdge(AX_ELEMENT* pzEdge)
{
    return KxuLogReturn("st_SearchMergeableEdge", static_cast<AX_ELEMENT*>(nullptr), sprh::ST_FILE, __LINE__,
                        [&]() -> AX_ELEMENT* {
        const ST_TOLERANCES zTol = st_ReadTolerances();
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        qfarr::Must(ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd), "ax_GetEdgeVertices");
        NW_CURVE* pzCurve = nullptr;
        qfarr::Must(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr");
        // A matching edge must share both vertices, so it is enough to look at the edges that meet
        // at the start vertex.
        const std::vector<AX_ELEMENT*> vOther = st_Collect("ax_GetVertexAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetVertexAllEdge(pzStart, pn, papz);
        });
        for (AX_ELEMENT* pzOther : vOther) {
            if (pzOther == pzEdge)
                continue;
            AX_ELEMENT *pzA = nullptr, *pzB = nullptr;
            qfarr::Must(ax_GetEdgeVertices(pzOther, &pzA, &pzB), "ax_GetEdgeVertices");
            // One end is the start vertex already, as the edge comes from that vertex's list, so
            // the other has to be the end vertex. Both orders are accepted, since the matching
            // edge may run the other way.
            if (pzA != pzEnd && pzB != pzEnd)
                continue;
            NW_CURVE* pzOtherCurve = nullptr;
            qfarr::Must(ax_GetEdgeGeometryPtr(pzOther, &pzOtherCurve), "ax_GetEdgeGeometryPtr");
            int bDuplicate = 0;
            // Common vertices are not enough: a straight edge and an arc can join the same two
            // points. The curves themselves must coincide within the tolerance.
            qfarr::Must(gm_CheckDuplicateNbs(zTol.adTol, zTol.d, pzCurve, pzOtherCurve, &bDuplicate),
                        "gm_CheckDuplicateNbs");
            if (bDuplicate != 0)
                return pzOther;
        }
        return nullptr;
    });
}

int st_MergeLinearFreeEdgeInBridge(AX_ELEMENT* pzFace)
{
    return sprh::Guard("st_MergeLinearFreeEdgeInBridge", [&] {
        const std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_CollectAllEdgeInFace(pzFace, pn, papz);
        });
        for (AX_ELEMENT* pzEdge : vEdge) {
            // Edges with two or more faces are already joined, and merging another edge into them
            // is not wanted here.
            if (st_FacesOfEdge(pzEdge).size() >= 2)
                continue;
            AX_ELEMENT* pzMergeable = st_SearchMergeableEdge(pzEdge);
            // No coinciding edge was found, so this one stays free.
            if (pzMergeable == nullptr)
                continue;
            // The free edge goes into the one that stays.
            AX_ELEMENT* pzRemoved = pzEdge;
            ax_mrgedg(pzMergeable, &pzRemoved);
        }
        return 0;
    });
}

// Given to the face removal as its fill callback through StFillCallbackScope. It closes one loop
// of edges with a new face and marks it as a cap.
int st_CreateSimpleFace(int nEdge, AX_ELEMENT** apzEdge)
{
    return sprh::Guard("st_CreateSimpleFace", [&] {
        AX_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge != nullptr));
        AX_ELEMENT* pzTemplate = nullptr;
        // The first face found on any edge, in the order given, serves as the template for the new
        // face.
        for (int i = 0; i < nEdge && pzTemplate == nullptr; ++i) {
            const std::vector<AX_ELEMENT*> vFace = st_FacesOfEdge(apzEdge[i]);
            if (!vFace.empty())
                pzTemplate = vFace.front();
        }
        // No edge has a face, so there is no template to build from. This is told apart from a
        // failure by -1.
        if (pzTemplate == nullptr)
            return -1;
        const ST_TOLERANCES zTol = st_ReadTolerances();
        AX_ELEMENT* pzFace = nullptr;
        qfarr::Must(ax_CreateNewFaceToFillLoop(zTol.adTol, nEdge, apzEdge, pzTemplate, &pzFace),
                    "ax_CreateNewFaceToFillLoop");
        // The filling can succeed without producing a face, and there is then nothing to mark.
        if (pzFace != nullptr)
            st_FinishNewFace(pzFace);
        return 0;
    });
}

static int st_RemoveWireCutRun(AX_ELEMENT* pzAttr, int iFillMethod, const double adColor[3])
{
    static const char* const acName = "qf_RemoveWireCut";
    return sprh::Guard(acName, [&] {
        const ST_TOLERANCES zTol = st_ReadTolerances();
        // Methods 2 and 3 need a colour, the others ignore adColor. Flag and colour have to be set
        // before the first bridge is made, because st_FinishNewFace reads them for each new face.
        if (iFillMethod == 2 || iFillMethod == 3) {
            if (adColor == nullptr)
                AX_RAISE("adColor");
            qfarr::Must(sp_SetFillFaceColorFlag(1), "sp_SetFillFaceColorFlag");
            qfarr::Must(sp_SetFillFaceColor(adColor), "sp_SetFillFaceColor");
        }
        const std::vector<AX_ELEMENT*> vWall = st_Collect("qf_GetWireCutData", [&](int* pn, AX_ELEMENT*** papz) {
            return qf_GetWireCutData(pzAttr, pn, papz);
        });
        // An attribute without faces is no error: the body is left as it is.
        if (vWall.empty())
            return 0;
        // The face removal works on the current body: the walls' body, be
        // it a trial's work body.
        _AX_BODY* pzBody = nullptr;
        qfarr::Must(ax_GetElementBody(vWall.front(), &pzBody), "ax_GetElementBody");
        const vuq::KacRollbackCurrentBody zCurrent(pzBody);
        double adDir[3] = {0, 0, 0};
        // The first wall speaks for all of them: its volume's direction is used for every loop and
        // for the division of large walls.
        st_OpeningDirOf(vWall.front(), adDir);
        const st_ElementIdSet setWall(vWall.begin(), vWall.end());

        std::vector<ST_BRIDGE_INFO> vBridge;
        // Loops are searched one at a time, so the two edges of a bridge always come from the same
        // boundary loop.
        for (const std::vector<AX_ELEMENT*>& vLoop : qfarr::BoundaryLoops(vWall))
            st_FindBridgesInLoop(zTol, vLoop, vWall, setWall, adDir, &vBridge);

        AX_ELEMENT* pzShell = st_ShellOf(vWall.front());
        // Stands before the first bridge is made, so that every later way out of this function
        // passes its destructor.
        StBridgeUndo zUndo;
        std::list<AX_ELEMENT*> lstFirstBridge;
        for (const ST_BRIDGE_INFO& z : vBridge) {
            // The first round makes only the bridges that stand parallel to the opening, because
            // the division of the walls below takes them as input.
            if (z.iType != ST_BRIDGE_ACROSS_OPENING)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            // A bridge that fails costs only itself and the cut is still removed. A null face with
            // code 0 is a refused bridge and is passed over without a report.
            if (st_CreateFaceConnecting2Edges(pzShell, z, &pzFace) != 0)
                sprh::Tolerate(acName, 0, "st_CreateFaceConnecting2Edges");
            else if (pzFace != nullptr)
                lstFirstBridge.push_back(pzFace);
        }
        zUndo.Set(lstFirstBridge);

        int nRemove = 0;
        AX_ELEMENT** apzRemove = nullptr;
        qfarr::Must(st_DivideLargeFace4Removal(static_cast<int>(vWall.size()), vWall.data(), lstFirstBridge, adDir,
                                               &nRemove, &apzRemove),
                    "st_DivideLargeFace4Removal");
        // From here on vRemove takes the place of vWall: the division may have changed which faces
        // have to go.
        std::vector<AX_ELEMENT*> vRemove = st_Take(nRemove, apzRemove);

        std::list<AX_ELEMENT*> lstKept;
        if (st_CleanBridgeFaces(static_cast<int>(vRemove.size()), vRemove.data(), lstFirstBridge, &lstKept) != 0) {
            sprh::Tolerate(acName, 0, "st_CleanBridgeFaces");
            lstKept.insert(lstKept.end(), lstFirstBridge.begin(), lstFirstBridge.end());
        }
        // Cleaning can delete bridges and make new ones, so the undo list has to be replaced
        // before anything else can fail.
        zUndo.Set(lstKept);

        const ST_FACE_SET setRemove(vRemove.begin(), vRemove.end());
        std::list<AX_ELEMENT*> lstLater;
        for (const ST_BRIDGE_INFO& z : vBridge) {
            // Bridges across the opening had their turn above. The others are made only if both
            // edges still border a face of the divided set.
            if (z.iType == ST_BRIDGE_ACROSS_OPENING || !st_IsRemainingEdgePair4Bridge(z, setRemove))
                continue;
            AX_ELEMENT* pzFace = nullptr;
            if (st_CreateFaceConnecting2Edges(pzShell, z, &pzFace) != 0)
                sprh::Tolerate(acName, 0, "st_CreateFaceConnecting2Edges");
            else if (pzFace != nullptr) {
                lstLater.push_back(pzFace);
                lstKept.push_back(pzFace);
                // Renewed after each bridge, so that a failure on the next one does not leave this
                // one behind.
                zUndo.Set(lstKept);
            }
        }
        // Merging waits until all the later bridges exist, so a free edge of one can also find its
        // match on another.
        for (AX_ELEMENT* pzFace : lstLater)
            if (st_MergeLinearFreeEdgeInBridge(pzFace) != 0)
                sprh::Tolerate(acName, 0, "st_MergeLinearFreeEdgeInBridge");

        std::vector<AX_ELEMENT*> vKept(lstKept.begin(), lstKept.end());
        int iRc = 0;
        {
            // The inner block keeps the filler registered for this one call and clears it before
            // the return code is looked at.
            StFillCallbackScope zCallback(st_CreateSimpleFace);
            // The divided walls are the faces to remove, and the kept bridges are passed along as
            // an array, or as null when there are none.
            iRc = ax_RemoveFacesWithFix5(zTol.adTol, static_cast<int>(vRemove.size()), vRemove.data(), iFillMethod,
                                         ST_CLASSIFY_EACH_LOOP, sp_GetKeepRemovedFacesFlag(), 0, 0,
                                         static_cast<int>(vKept.size()), vKept.empty() ? nullptr : vKept.data(),
                                         nullptr, nullptr);
        }
        // Decided before Must, which may raise and so run the undo. On 0 the bridges are part of
        // the result, and from 21 on the body has already changed around them. With a failure code
        // of 20 they are taken out again.
        if (iRc == 0 || iRc >= ST_RC_REMOVAL_CHANGED_BODY)
            zUndo.Dismiss();
        qfarr::Must(iRc, "ax_RemoveFacesWithFix5");
        return 0;
    });
}

// The second argument is not used. adColor may be null unless iFillMethod is 2 or 3.
int qf_RemoveWireCut(AX_ELEMENT* pzAttr, int, int iFillMethod, const double adColor[3])
{
    // The whole run goes through one call that is told the attribute's body, so the steps in
    // st_RemoveWireCutRun are handled as a unit and not one by one.
    return ksp_RunOrTakeBack("qf_RemoveWireCut", ksp_BodyOfElement(pzAttr), SP_HOLE_RC_NON_FINITE,
                             [&] { return st_RemoveWireCutRun(pzAttr, iFillMethod, adColor); });
}
