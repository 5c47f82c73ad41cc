/*
 * Repairs the faces of a body in four passes, which st_SalvageInvalidElementAllInBody runs in a
 * fixed order: gaps in loops are closed with new edges, inner seams are removed, inner loops lying
 * outside their outer loop move to faces of their own, and intersecting faces are merged. The
 * functions for a single face raise on a failed kernel call and come back with 99; the passes over
 * the body log that and carry on with the next face. The passes share no data but the body itself,
 * so each pass works on what the one before it left.
 */
#include "vuq_simplify/cuboid_approximation/closing/st_SalvageInvalidElementAllInBody.h"

#include "vuq_simplify/cuboid_approximation/closing/KspACClosingSupport.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveInnerSeamAll.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/cuboid_approximation/driver/st_AvoidIntersectingFacesByMerge.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_MakeFaceValid.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/hole_removal/sp_CreateEdgeConnectingVertices.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_uv/loop_face/ax_ClassifyLoopsInFace.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"

namespace {

using vuq::closing::Logged;
using vuq::closing::Take;

// The result is a snapshot: faces that a repair adds while a caller walks the vector are not
// visited. Take comes before the check of the return code, so that an array handed out by a
// failing call is taken over as well.
std::vector<AX_ELEMENT*> st_Faces(_AX_BODY* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE, &n, &apz);
    std::vector<AX_ELEMENT*> v = Take(n, apz);
    if (iRc != 0)
        AX_RAISE("ax_GetAllElement");
    return v;
}

// The loop's polylines, freed on every way out.
struct st_Polylines {
    // Count and array go by address first to ax_CreatePolylineFromLoop, which fills them, and then
    // to the point test, which gets the same pair for every sample.
    int m_n = 0;
    NW_CURVE** m_apz = nullptr;
    st_Polylines() = default;
    // A copy would free the same array a second time, so copying is ruled out.
    st_Polylines(const st_Polylines&) = delete;
    st_Polylines& operator=(const st_Polylines&) = delete;
    ~st_Polylines() { ac_FreeNbcArray2(m_n, &m_apz); }
};

// Owner of the parameters of one sampled curve. It is declared inside the loop over the UV curves,
// so one curve's array is gone before the next is sampled, also on the early return.
struct st_Params {
    double* m_p = nullptr;
    st_Params() = default;
    st_Params(const st_Params&) = delete;
    st_Params& operator=(const st_Params&) = delete;
    ~st_Params()
    {
        // ax_free wants the address of a void pointer, and a double** does not convert to void**,
        // hence the detour over a local.
        void* pv = m_p;
        ax_free(&pv);
    }
};

// True when the inner loop lies outside the outer one: no sample inside,
// at least one outside (samples on the outer loop count for neither).
bool st_LoopLiesOutside(const double adTol[3], AX_ELEMENT* pzInner, AX_ELEMENT* pzOuter, st_Polylines* pzOuterPoly)
{
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    const int iRcUvc = ax_GetLoopAllUVc(pzInner, &nUvc, &apzUvc);
    const std::vector<AX_ELEMENT*> vUvc = Take(nUvc, apzUvc);
    if (iRcUvc != 0)
        AX_RAISE("ax_GetLoopAllUVc");
    int nOutside = 0;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        int nParam = 0;
        st_Params zParam;
        // The 1 asks for a single sample per knot span, so the test sees few points of a long
        // span.
        if (gm_SamplePointsOnCurve(adTol[1], pzCurve, 1, &nParam, &zParam.m_p) != 0 || zParam.m_p == nullptr)
            AX_RAISE("gm_SamplePointsOnCurve");
        for (int i = 0; i < nParam; ++i) {
            double adPoint[3] = {0.0, 0.0, 0.0};
            if (ax_gtptvc(adTol, 0, zParam.m_p[i], pzCurve, adPoint, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            int iWhere = 0;
            if (ax_CheckLoopIncludeUVPnt2(adPoint, pzOuter, &iWhere, &pzOuterPoly->m_n, &pzOuterPoly->m_apz) != 0)
                AX_RAISE("ax_CheckLoopIncludeUVPnt2");
            // Negative is inside, positive outside, 0 on the outer loop. One inside sample settles
            // the answer, so the remaining curves need no sampling.
            if (iWhere < 0)
                return false;
            if (iWhere > 0)
                ++nOutside;
        }
    }
    // Results 0, 0, 1 make the loop lie outside; 0, 0, 0 do not, so a loop that merely runs along
    // the outer one stays where it is. A loop without UV curves also ends here with false.
    return nOutside > 0;
}

} // namespace

// A gap is found by comparing vertex elements, not positions: where the curve before ends at
// another vertex than the current one starts from, the loop is open there, even if both vertices
// share one place.
int st_SalageOpenLoopInFace(_AX_BODY* pzBody, AX_ELEMENT* pzFace, const SP_APPROXIMATE_CUBOID_OPTION*)
{
    static const char* const acName = "st_SalageOpenLoopInFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzBody != nullptr && pzFace != nullptr);
        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        const int iRcLoop = ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop);
        const std::vector<AX_ELEMENT*> vLoop = Take(nLoop, apzLoop);
        if (iRcLoop != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        for (AX_ELEMENT* pzLoop : vLoop) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            const int iRcUvc = ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc);
            const std::vector<AX_ELEMENT*> vUvc = Take(nUvc, apzUvc);
            if (iRcUvc != 0)
                AX_RAISE("ax_GetLoopAllUVc");
            // The vector keeps the loop's original curves. A curve inserted before B in A, B, C is
            // not visited itself, and the next step still compares B with C.
            for (size_t i = 0; i < vUvc.size(); ++i) {
                AX_ELEMENT* const pzCur = vUvc[i];
                // Adding the size first keeps the unsigned index from wrapping below zero: with 4
                // curves, i = 0 gives 3, the last curve. A loop of one curve is compared with
                // itself, which finds no gap when it starts and ends at the same vertex.
                AX_ELEMENT* const pzPrev = vUvc[(i + vUvc.size() - 1) % vUvc.size()];
                int iDir = 0;
                AX_ELEMENT* pzEdge = nullptr;
                AX_ELEMENT* pzFirst = nullptr;
                AX_ELEMENT* pzLast = nullptr;
                double adS[3];
                double adE[3];
                // Both curves are asked again at every step instead of carrying the end over,
                // because closing the previous gap may have merged vertices.
                if (ax_GetUvcInfoInLoop(pzPrev, &iDir, &pzEdge, &pzFirst, &pzLast, adS, adE) != 0)
                    AX_RAISE("ax_GetUvcInfoInLoop");
                AX_ELEMENT* const pzPrevEnd = pzLast;
                if (ax_GetUvcInfoInLoop(pzCur, &iDir, &pzEdge, &pzFirst, &pzLast, adS, adE) != 0)
                    AX_RAISE("ax_GetUvcInfoInLoop");
                AX_ELEMENT* pzNextStart = pzFirst;
                if (pzPrevEnd == pzNextStart)
                    continue;
                AX_ELEMENT* pzNewEdge = nullptr;
                // A failure is passed over rather than raised, so the other gaps of the face still
                // get their turn.
                if (sp_CreateEdgeConnectingVertices(reinterpret_cast<AX_ELEMENT*>(pzBody), pzPrevEnd, &pzNextStart,
                                                    &pzNewEdge) != 0)
                    continue;
                // The two ends were merged: nothing to insert.
                if (pzNewEdge == nullptr)
                    continue;
                AX_ELEMENT* pzTSur = nullptr;
                if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
                    AX_RAISE("ax_GetFaceTSur");
                AX_ELEMENT* pzNewUvc = nullptr;
                if (ax_adduv2(pzTSur, pzNewEdge, nullptr, 1, -1, 0, 0, 0, nullptr, nullptr, &pzNewUvc) != 0)
                    AX_RAISE("ax_adduv2");
                // The new edge runs from the end of the previous curve to the start of this one,
                // so its place in the loop is directly before this one. For i = 0 that is the head
                // of the list, which in a closed loop is also the place after the last curve.
                if (ax_InsertBefore(pzNewUvc, pzCur, AX_LIST_LOOP_UVC) != 0)
                    AX_RAISE("ax_InsertBefore");
                if (sp_MarkFilletWorkEdge(pzNewEdge, 1) != 0)
                    AX_RAISE("sp_MarkFilletWorkEdge");
            }
        }
        return 0;
    });
}

int st_SalvageOpenLoopAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_SalvageOpenLoopAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzBody != nullptr);
        for (AX_ELEMENT* pzFace : st_Faces(pzBody))
            Logged(acName, st_SalageOpenLoopInFace(pzBody, pzFace, pzOpt), "st_SalageOpenLoopInFace", __LINE__);
        return 0;
    });
}

// Every inner loop found outside gets a new face of its own, so a face with three such loops ends
// as four faces. The inner loops that stay are holes of the old face.
int st_RepairFaceWithMultiRegion(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RepairFaceWithMultiRegion";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzFace != nullptr);
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        int nOuter = 0;
        int nInner = 0;
        AX_ELEMENT** apzOuter = nullptr;
        AX_ELEMENT** apzInner = nullptr;
        const int iRc = ax_ClassifyLoopsInFace(pzFace, &nOuter, &nInner, &apzOuter, &apzInner);
        const std::vector<AX_ELEMENT*> vOuter = Take(nOuter, apzOuter);
        const std::vector<AX_ELEMENT*> vInner = Take(nInner, apzInner);
        if (iRc != 0)
            AX_RAISE("ax_ClassifyLoopsInFace");
        if (vInner.empty() || vOuter.size() != 1)
            return 0;
        AX_ELEMENT* const pzOuter = vOuter[0];
        st_Polylines zOuterPoly;
        // Built once for all inner loops: the outer loop stays in its face unchanged while others
        // are moved out, so the polylines remain valid.
        if (ax_CreatePolylineFromLoop(1, pzOuter, &zOuterPoly.m_n, &zOuterPoly.m_apz) != 0)
            AX_RAISE("ax_CreatePolylineFromLoop");
        AX_ELEMENT* pzTSur = nullptr;
        for (AX_ELEMENT* pzInner : vInner) {
            if (!st_LoopLiesOutside(adTol, pzInner, pzOuter, &zOuterPoly))
                continue;
            // Fetched at the first loop that has to move and reused for the later ones.
            if (pzTSur == nullptr && ax_GetFaceTSur(pzFace, &pzTSur) != 0)
                AX_RAISE("ax_GetFaceTSur");
            AX_ELEMENT* pzNewFace = nullptr;
            // The new face exists before the loop is taken out, so a failure here leaves the old
            // face complete.
            if (ax_CopyFaceSkeleton(pzFace, pzTSur, &pzNewFace) != 0 || pzNewFace == nullptr)
                AX_RAISE("ax_CopyFaceSkeleton");
            int bEmpty = 0;
            // The loop has to leave the old face's list before it enters the new one. The flag for
            // an emptied list needs no look, as the outer loop is still in it.
            if (ax_RemoveFromList(pzInner, AX_LIST_FACE_LOOP, &bEmpty) != 0)
                AX_RAISE("ax_RemoveFromList");
            // Type 0 marks an outer loop; the moved loop is the only one of its new face.
            if (ax_SetLoopType(pzInner, 0) != 0)
                AX_RAISE("ax_SetLoopType");
            if (ax_PushBack(pzInner, pzNewFace, AX_LIST_FACE_LOOP) != 0)
                AX_RAISE("ax_PushBack");
            if (st_MakeFaceValid(pzNewFace) != 0)
                AX_RAISE("st_MakeFaceValid");
        }
        return 0;
    });
}

int st_SalvageInvalidElementAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_SalvageInvalidElementAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzBody != nullptr);
        Logged(acName, st_SalvageOpenLoopAllInBody(pzBody, pzOpt), "st_SalvageOpenLoopAllInBody", __LINE__);
        Logged(acName, ax_RemoveInnerSeamInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)), "ax_RemoveInnerSeamInBody",
               __LINE__);
        // The list is read here and not before the seam removal, so no face pointer is held across
        // a step that edits the faces.
        for (AX_ELEMENT* pzFace : st_Faces(pzBody))
            Logged(acName, st_RepairFaceWithMultiRegion(pzFace), "st_RepairFaceWithMultiRegion", __LINE__);
        // Runs last, so that it also sees the faces split off just before.
        Logged(acName, st_AvoidIntersectingFacesByMergeAllInBody(pzBody), "st_AvoidIntersectingFacesByMergeAllInBody",
               __LINE__);
        return 0;
    });
}
