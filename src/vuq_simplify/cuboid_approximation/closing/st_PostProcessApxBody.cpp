/*
 * Repairs and tidies an approximated body in a fixed sequence of healing steps. Directions are
 * corrected first, then planes are aligned, faces merged and gaps closed; a body that is not sheet
 * metal also gets its free edges filled. Since filling and dividing can change the faces,
 * directions, merging and alignment are run again before the curves, vertices and coordinates are
 * cleaned. Most steps just log a failure and let the next one work on what is there, so the order
 * matters more than any single result. Face direction errors that the repair could not settle are
 * filtered out before it sees them.
 */
#include "vuq_simplify/cuboid_approximation/closing/st_PostProcessApxBody.h"

#include "vuq_simplify/cuboid_approximation/closing/KspACClosingSupport.h"
#include "vuq_simplify/cuboid_approximation/closing/st_MarkAllFreeEdgeAsWorkEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DirectionErrorRecords.h"
#include "vuq_check/items/direction/ck_CheckDirectionItems.h"
#include "vuq_check/items/topology/ck_CheckTopologyItems.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_ScanErrorInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFaceDir.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_CheckAnalyticCurveAll.h"
#include "vuq_cleaner/healing_driver/driver/ax_chkswt2.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_RepairAcuteConnectionOfFacesAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_AdjustVertexAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_InsertCurveIntoInvalidLoopAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_ModifyFacesDirectionInShellAll.h"
#include "vuq_cleaner/preprocessing/ax_cncval.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/conversion/ax_CollectIsolateVertex.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACClearing.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACGeometricCleanUps.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneAlignment.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_AvoidSelfIntersectionInApxBody.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/MergeMergeableOrthogonalFacesInBody.h"
#include "vuq_simplify/fillet_removal/sp_DivideSelfIntOpenFaceInBody.h"
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using vuq::closing::Logged;
using vuq::closing::Take;

// The first two numbers serve both to switch a check on and to scan for the errors it recorded;
// 151 is also the attribute type collected by the face direction filter.
enum : int {
    ST_CHECK_FACE_DIR = 151,
    ST_CHECK_LOOP_DIR = 156,
    ST_TOL_MODEL_0 = 0,
    ST_TOL_MODEL_1 = 1,
    ST_TOL_CURVE_ANALYTIC = 3,
    ST_TOL_ROUNDING = 6,
    ST_ANALYTIC_CURVE_OPTIONS = 16,
};

// One switch set for a block and put back after it.
class st_ScopedSwitch {
public:
    // The member is initialised before the body of the constructor runs, so it holds the old value
    // by the time the switch changes.
    st_ScopedSwitch(int iSwitch, int iValue) : m_zSaved(iSwitch) { ax_SetSwitch(iSwitch, iValue); }

private:
    vuq::KevAutoRestoreSwitch m_zSaved;
};

// The size of the result is what tells free (1), shared (2) and non-manifold (3 or more) edges
// apart. A failed read raises and is caught by the guard of the calling function, so it cannot
// pass for an edge without faces.
std::vector<AX_ELEMENT*> st_EdgeFaces(AX_ELEMENT* pzEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetEdgeAllFace(pzEdge, &n, &apz);
    std::vector<AX_ELEMENT*> v = Take(n, apz);
    if (iRc != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    return v;
}

// 1 enclosed by error edges, 0 not, -1 a non-manifold edge of the face.
int st_EnclosedByErrorEdges(AX_ELEMENT* pzFace, const std::set<AX_ELEMENT*>& setError)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRc = ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge);
    const std::vector<AX_ELEMENT*> vEdge = Take(nEdge, apzEdge);
    if (iRc != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    bool bEnclosed = true;
    for (AX_ELEMENT* pzEdge : vEdge) {
        const size_t nFace = st_EdgeFaces(pzEdge).size();
        if (nFace >= 3)
            return -1;
        // Free edges have no neighbour to disagree with and do not count. A face with three shared
        // error edges and one free edge is enclosed; if one of the three is no error, it is not.
        // The loop goes on after that, because a later edge with three faces must still turn the
        // answer into -1.
        if (nFace == 2 && setError.count(pzEdge) == 0)
            bEnclosed = false;
    }
    return bEnclosed ? 1 : 0;
}

// Edges go before vertices, and the vertices are collected after the deletion, so that those left
// alone by a deleted edge can be found as well. Failures are logged and do not reach the caller.
void st_DeleteIsolatedElements(AX_ELEMENT* pzBody, const char* acName)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    int iRc = ax_CollectIsolateEdgeInBody(pzBody, &nEdge, &apzEdge);
    const std::vector<AX_ELEMENT*> vEdge = Take(nEdge, apzEdge);
    Logged(acName, iRc, "ax_CollectIsolateEdgeInBody", __LINE__);
    for (AX_ELEMENT* pzEdge : vEdge)
        Logged(acName, ax_dlegal(pzEdge), "ax_dlegal", __LINE__);
    int nVertex = 0;
    AX_ELEMENT** apzVertex = nullptr;
    iRc = ax_CollectIsolateVertexInBody(pzBody, &nVertex, &apzVertex);
    const std::vector<AX_ELEMENT*> vVertex = Take(nVertex, apzVertex);
    Logged(acName, iRc, "ax_CollectIsolateVertexInBody", __LINE__);
    for (AX_ELEMENT* pzVertex : vVertex) {
        AX_ELEMENT* pz = pzVertex;
        Logged(acName, ax_delvtx(&pz), "ax_delvtx", __LINE__);
    }
}

} // namespace

// Keeps a face direction error if its edge joins exactly two faces, neither has a non-manifold
// edge, and at least one is enclosed by error edges. Turning over such an enclosed face settles
// its shared edges together, while turning a face with a correct shared edge would move the error
// there. The other error attributes are deleted.
int st_RemoveUnresolvableFaceDirErrorAllInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_RemoveUnresolvableFaceDirErrorAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzBody != nullptr);
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iRc = ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(pzBody), ST_CHECK_FACE_DIR, &nAttr,
                                                    &apzAttr);
        const std::vector<AX_ELEMENT*> vAttr = Take(nAttr, apzAttr);
        if (iRc != 0)
            AX_RAISE("ax_GetAllAttributeTypeOwner");
        // Runs parallel to vAttr: entry i is the edge named by attribute i.
        std::vector<AX_ELEMENT*> vEdge(vAttr.size(), nullptr);
        std::set<AX_ELEMENT*> setError;
        for (size_t i = 0; i < vAttr.size(); ++i) {
            if (ck_GetErrorInfoFaceDir(vAttr[i], &vEdge[i]) != 0)
                AX_RAISE("ck_GetErrorInfoFaceDir");
            // The set must be complete before the first face is judged, since enclosure depends on
            // the edges of the other errors too.
            setError.insert(vEdge[i]);
        }
        std::vector<AX_ELEMENT*> vDelete;
        for (size_t i = 0; i < vAttr.size(); ++i) {
            const std::vector<AX_ELEMENT*> vFace = st_EdgeFaces(vEdge[i]);
            bool bKeep = false;
            if (vFace.size() == 2) {
                const int i0 = st_EnclosedByErrorEdges(vFace[0], setError);
                // A non-manifold first face already rules the error out, so the second is not
                // examined.
                const int i1 = i0 < 0 ? -1 : st_EnclosedByErrorEdges(vFace[1], setError);
                // The answers 1 and 0 keep the error, 0 and 0 drop it, and 1 and -1 drop it as
                // well. An edge with one face or with three never gets here and is dropped.
                bKeep = i0 >= 0 && i1 >= 0 && (i0 == 1 || i1 == 1);
            }
            if (!bKeep)
                vDelete.push_back(vAttr[i]);
        }
        // Deletion waits until all errors are judged, so the attributes stay readable during the
        // loop above.
        for (AX_ELEMENT* pzAttr : vDelete) {
            AX_ELEMENT* pz = pzAttr;
            Logged(acName, ax_delatr(&pz), "ax_delatr", __LINE__);
        }
        return 0;
    });
}

// Returns 0 even when single steps failed, as these are logged. 99 comes back for a null body or
// null options and when the free edges cannot be marked; the changes made up to then stay in the
// body.
int st_PostProcessApxBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzKeepFree,
                          AX_ELEMENT*)
{
    static const char* const acName = "st_PostProcessApxBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzBody != nullptr && pzOpt != nullptr);
        AX_ELEMENT* const pzElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
        // Sheet metal skips the shell-wise turning inside Directions and the whole filling of free
        // edges.
        const bool bSheet = pzOpt->m_bSheetMetal != 0;
        const int nFigure = pzOpt->m_nTrimmedPlaneOption;
        double dT0 = 0.0;
        Logged(acName, ax_GetTolByIndex(ST_TOL_MODEL_0, &dT0), "ax_GetTolByIndex", __LINE__);

        // Loops are handled before faces. Each repair scan works on the errors recorded by the
        // check before it, so it is left out when that check fails.
        auto Directions = [&] {
            Logged(acName, ck_SetCheckSwitch(ST_CHECK_LOOP_DIR, 1), "ck_SetCheckSwitch", __LINE__);
            int iRc = ck_CheckLoopDirectionInBody(pzElm);
            Logged(acName, iRc, "ck_CheckLoopDirectionInBody", __LINE__);
            if (iRc == 0)
                Logged(acName, ax_ScanErrorInBody(pzElm, ST_CHECK_LOOP_DIR, ck_RepairLoopDirection),
                       "ax_ScanErrorInBody", __LINE__);
            Logged(acName, ck_SetCheckSwitch(ST_CHECK_FACE_DIR, 1), "ck_SetCheckSwitch", __LINE__);
            iRc = ck_CheckFaceDirInBody(pzElm);
            Logged(acName, iRc, "ck_CheckFaceDirInBody", __LINE__);
            if (iRc == 0) {
                // Has to come between check and scan: it needs the fresh error attributes, and the
                // scan should meet just the ones worth repairing.
                Logged(acName, st_RemoveUnresolvableFaceDirErrorAllInBody(pzBody),
                       "st_RemoveUnresolvableFaceDirErrorAllInBody", __LINE__);
                Logged(acName, ax_ScanErrorInBody(pzElm, ST_CHECK_FACE_DIR, ck_RepairFaceDir), "ax_ScanErrorInBody",
                       __LINE__);
            }
            if (!bSheet)
                Logged(acName, ax_ModifyFacesDirectionInShellInBody(pzElm), "ax_ModifyFacesDirectionInShellInBody",
                       __LINE__);
        };
        auto Merge = [&] {
            Logged(acName, MergeMergeableOrthogonalFacesInBody(pzElm), "MergeMergeableOrthogonalFacesInBody",
                   __LINE__);
        };
        auto Align = [&] {
            Logged(acName, st_AlignNeighborPlanePosAllInBody(pzElm), "st_AlignNeighborPlanePosAllInBody", __LINE__);
        };
        auto Clean = [&] {
            Logged(acName, st_CleanEdgeAndVertexPosOnFaceAllInBody(pzElm), "st_CleanEdgeAndVertexPosOnFaceAllInBody",
                   __LINE__);
        };
        auto Divide = [&] {
            Logged(acName, sp_DivideSelfIntOpenFaceInBody(pzBody, 3), "sp_DivideSelfIntOpenFaceInBody", __LINE__);
        };
        auto Acute = [&] {
            Logged(acName, ax_RepairAcuteConnectionOfFacesAllInBody(pzElm),
                   "ax_RepairAcuteConnectionOfFacesAllInBody", __LINE__);
        };

        st_DeleteIsolatedElements(pzElm, acName);
        Directions();

        // The grid of the significant figures, when model tolerance 6 is its unit.
        double dRound = 0.0;
        double dT1 = 0.0;
        // With nFigure 3 the unit is 0.001, and the block runs if tolerance 6 differs from that by
        // less than tolerance 1. Zero or negative figures skip it, and so does a failed read,
        // because the conditions are tested from left to right and the comparison comes last.
        if (nFigure > 0 && ax_GetTolByIndex(ST_TOL_ROUNDING, &dRound) == 0 &&
            ax_GetTolByIndex(ST_TOL_MODEL_1, &dT1) == 0 && std::fabs(dRound - std::pow(10.0, -nFigure)) < dT1) {
            Clean();
            // Placed after Clean, which still works with the unchanged tolerances, and before the
            // new value is set. The old values return at the closing brace, ahead of Align.
            vuq::KevAutoRestoreTolerance zTolerances(true);
            // For a unit of 0.001 the tolerance becomes 0.0015, so one grid step lies below it and
            // two steps, 0.002, lie above.
            Logged(acName, ax_SetModelTolerance(ax_GetModel(), ST_TOL_ROUNDING, 1.5 * dRound), "ax_SetModelTolerance",
                   __LINE__);
            Logged(acName, ax_RemoveSliverFaceInBody(pzElm), "ax_RemoveSliverFaceInBody", __LINE__);
        }

        // Aligning precedes merging, so that neighbours brought to the same plane position can be
        // joined.
        Align();
        Clean();
        Merge();
        // No fillet relations are handed on at this stage, hence the empty map.
        const ST_FILLET_RELATION_MAP zNoFillets;
        Logged(acName, st_AvoidSelfIntersectionInApxBody(pzBody, pzOpt, &zNoFillets),
               "st_AvoidSelfIntersectionInApxBody", __LINE__);
        Logged(acName, ax_RepairEdgeGapAroundVertexInBody(pzElm, dT0, -1.0, 0), "ax_RepairEdgeGapAroundVertexInBody",
               __LINE__);
        Acute();

        if (!bSheet) {
            int nFree = 0;
            // The null list asks for the number alone. It does not take pzKeepFree into account,
            // so edges meant to stay open can lead into this block; they are sorted out when
            // marking.
            if (ax_CollectFreeEdgeInBody(pzElm, &nFree, nullptr) == 0 && nFree > 0) {
                // The filling relies on these marks. With an incomplete set it would close the
                // wrong selection of edges, so this failure ends the whole sequence instead of
                // being just logged.
                if (const int iRc = st_MarkAllFreeEdgeAsWorkEdge(pzBody, pzKeepFree)) {
                    Logged(acName, iRc, "st_MarkAllFreeEdgeAsWorkEdge", __LINE__);
                    return 99;
                }
                // Both switches hold for the filling and go back at the end of this block, before
                // Divide.
                st_ScopedSwitch zMaintain(AX_SW_MAINTAIN_FACE_DIR, 1);
                st_ScopedSwitch zChange(AX_SW_CHANGE_FACE_DIR, 1);
                Logged(acName, sp_FillFilletWorkEdgesInBody3(pzBody, dT0, 0, 1, 0, 0),
                       "sp_FillFilletWorkEdgesInBody3", __LINE__);
            }
        }
        // Follows the filling so that the faces it made are covered too.
        Divide();
        Logged(acName, ax_ConnectTangentCrvInBody(pzElm, 1), "ax_ConnectTangentCrvInBody", __LINE__);
        // Filling and division may have added faces whose directions the first round could not
        // have seen.
        Directions();
        Merge();
        Align();
        Clean();
        ax_TuneOneBody3(pzElm, 1, 0);
        {
            // Tolerance 3 is raised to 30.0 for the calls in this block; Acute and Divide after it
            // work with the former values again.
            vuq::KevAutoRestoreTolerance zTolerances(true);
            Logged(acName, ax_SetModelTolerance(ax_GetModel(), ST_TOL_CURVE_ANALYTIC, 30.0), "ax_SetModelTolerance",
                   __LINE__);
            Logged(acName, ax_CheckAnalyticCurveInBody(pzElm, ST_ANALYTIC_CURVE_OPTIONS),
                   "ax_CheckAnalyticCurveInBody", __LINE__);
            Logged(acName, ax_AdjustVertexInBody(pzElm), "ax_AdjustVertexInBody", __LINE__);
            Logged(acName, ax_ConnectTangentCrvInBody(pzElm, 1), "ax_ConnectTangentCrvInBody", __LINE__);
        }
        // Repeated because the curve and vertex changes above can bring faces into new contact.
        Acute();
        Divide();

        // Comes before the last Merge, which then runs without these edge attributes.
        st_ClearAllNoMergeEdgeAttrInBody(pzElm);
        // Uses the same number of figures as the grid test above, but is called for zero or less
        // as well.
        st_CleanVertexCodAllInBody(pzElm, nFigure);
        st_CleanNbcTermCodAllInBody(pzElm);
        st_CleanEdgeDirectionAllInBody(pzElm);
        ax_ModifyFacesDirectionInShellInBody(pzElm);
        Logged(acName, ax_InsertCurveIntoInvalidLoopInBody(pzElm), "ax_InsertCurveIntoInvalidLoopInBody", __LINE__);
        // Stands last, after positions, directions and loops have been put in order, so it works
        // on the final geometry.
        Merge();
        return 0;
    });
}
