/*
 * Finds narrow faces whose first loop divides into one smooth and one sharp chain of edges, and
 * removes them in connected groups. The work has two phases: a walk over the body's faces only
 * gathers candidates in an ExtendedSliverData, and the topology is edited after that walk has
 * ended. For each sliver a nested walk over the loop's UV curves fills a list of flags, whose runs
 * decide whether the face qualifies. Both contexts live on the caller's stack and reach the visit
 * functions as an int64_t. Negative results inside the loop check mean "leave this face alone",
 * positive ones are failures.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_MergeSliverFaceExtendedAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>
#include <set>
#include <vector>

namespace {

// Compared directly with the angle measured between the surfaces; the two check functions get the
// limit multiplied by ST_RAD_TO_DEG, that is 5.
const double ST_G1_ANGLE = 5.0 * 0.017453292519943295;  // radians
const double ST_RAD_TO_DEG = 57.29577951308232;
const double ST_MAX_TURN_DEG = 180.0;

enum : int {
    ST_MANIFOLD_UVC = 2,
    // Visit answers that leave the face alone.
    ST_NOT_MANIFOLD = -1,
    // Both answers must stay negative, because the callers tell a face to be skipped from a
    // failure by the sign alone.
    ST_SHARP_CHAIN_BROKEN = -2,
};

// Carries the width and check mode into the face visit and the candidates out of it. The pointers
// are not owned and must stay valid until the removal, which is why nothing is deleted during the
// walk.
struct ExtendedSliverData {
    double dWidth = 0.0;
    int iCheckMode = 0;
    std::vector<AX_ELEMENT*> vFace;  // to remove, in the order found
};

// The flag visit's context: one flag per UV curve, 1 where the faces meet
// smoothly.
struct G1FlagContext {
    double dAngle = ST_G1_ANGLE;
    std::vector<int>* pvFlag = nullptr;
};

// Check 146 on the UV curve and its predecessor in the loop.
int st_CheckG1DiscontinuityBetweenPreviousUvc(double dAngle, AX_ELEMENT* pzUvc, int* pbDiscontinuous)
{
    static const char* const acName = "st_CheckG1DiscontinuityBetweenPreviousUvc";
    return KXU_GUARD_RC(acName, 99, [&] {
        double dTol0 = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
            return ax_Fail(acName, 31, "ax_GetModelTolerance");
        // The limits are a distance and two angles in degrees: with the default angle they are
        // tolerance 0, 5 and 180.
        const double adParam[3] = {dTol0, dAngle * ST_RAD_TO_DEG, ST_MAX_TURN_DEG};
        unsigned bDiscontinuous = 0;
        if (ck_CheckEdgesG1Con(pzUvc, 1, adParam, &bDiscontinuous) != 0)
            return ax_Fail(acName, 31, "ck_CheckEdgesG1Con");
        *pbDiscontinuous = bDiscontinuous != 0 ? 1 : 0;
        return 0;
    });
}

// Appends at most one flag per UV curve, in loop order. The order matters, since the run count and
// the test against the previous flag both read neighbouring entries as neighbouring edges.
int st_CheckG1Continuity4OneUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_CheckG1Continuity4OneUvc";
    G1FlagContext* const pz = reinterpret_cast<G1FlagContext*>(lData);
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 11, "ax_GetUvcEdge");
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            return ax_Fail(acName, 12, "ax_GetEdgeNumUvc");
        // An angle between surfaces needs exactly two faces at the edge. A free edge, with one UV
        // curve, therefore rules the whole face out and not just this edge.
        if (nUvc != ST_MANIFOLD_UVC)
            return static_cast<int>(ST_NOT_MANIFOLD);
        double dMin = 0.0, dMinParam = 0.0, dMax = 0.0, dMaxParam = 0.0;
        double adMinRecord[6] = {}, adMaxRecord[6] = {};
        const int iRc = ax_CheckAngleBetweenSurfaces2(adTol, pz->dAngle * ST_RAD_TO_DEG, pzEdge, &dMin, &dMinParam,
                                                      adMinRecord, &dMax, &dMaxParam, adMaxRecord);
        // A negative result is no failure here: the error stack is cleared and the edge gets no
        // flag, so the runs are counted as if it were not in the loop.
        if (iRc < 0) {
            erClear();
            return 0;
        }
        if (iRc > 0)
            return ax_Fail(acName, 21, "ax_CheckAngleBetweenSurfaces2");
        // The largest angle along the edge decides, so one sharp spot makes the whole edge sharp.
        // The comparison is strict: an edge at exactly 5 degrees counts as sharp.
        const int iFlag = pz->dAngle > dMax ? 1 : 0;
        // Two sharp edges in a row must join tangentially to count as one
        // chain.
        if (iFlag == 0 && !pz->pvFlag->empty() && pz->pvFlag->back() == 0) {
            int bDiscontinuous = 0;
            if (st_CheckG1DiscontinuityBetweenPreviousUvc(pz->dAngle, pzUvc, &bDiscontinuous) != 0)
                return ax_Fail(acName, 31, "st_CheckG1DiscontinuityBetweenPreviousUvc");
            if (bDiscontinuous != 0)
                return static_cast<int>(ST_SHARP_CHAIN_BROKEN);
        }
        // Pushed only after the chain test, which needs back() to be the flag of the preceding
        // edge.
        pz->pvFlag->push_back(iFlag);
        return 0;
    });
}

// 0 with the flags; -1 or -2 when the face is to be left alone.
int st_CheckG1ContinuityAlongLoop(AX_ELEMENT* pzLoop, std::vector<int>* pvFlag)
{
    static const char* const acName = "st_CheckG1ContinuityAlongLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        G1FlagContext z;
        z.pvFlag = pvFlag;
        const int iRc =
            ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CheckG1Continuity4OneUvc, 1, reinterpret_cast<int64_t>(&z));
        // Folds -1 and -2 into one answer, as the caller treats them alike.
        if (iRc < 0)
            return -1;
        if (iRc > 0)
            return ax_Fail(acName, 12, "ax_DoForAllWithData");
        // The sharp chain may run through the loop's start.
        if (pvFlag->size() >= 2 && pvFlag->front() == 0 && pvFlag->back() == 0) {
            AX_ELEMENT* pzFirst = nullptr;
            // The visit could not test this joint, because the list was still empty when the first
            // edge was flagged. The predecessor of the first UV curve is the last one, so the same
            // check closes the circle.
            if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0 || pzFirst == nullptr)
                return ax_Fail(acName, 13, "ax_GetLoopFirstUvc");
            int bDiscontinuous = 0;
            if (st_CheckG1DiscontinuityBetweenPreviousUvc(z.dAngle, pzFirst, &bDiscontinuous) != 0)
                return ax_Fail(acName, 14, "st_CheckG1DiscontinuityBetweenPreviousUvc");
            if (bDiscontinuous != 0)
                return static_cast<int>(ST_SHARP_CHAIN_BROKEN);
        }
        return 0;
    });
}

// Taken cyclically, the boundary is one smooth and one sharp chain: 2 or
// 3 runs of equal flags in list order (3 when the list starts and ends in
// the same chain), or no sharp edge at all.
int st_IsCase2RemoveFace(const std::vector<int>& vFlag, int* pbIsCase2)
{
    // With two flag values, three runs must begin and end alike, so they close to two chains.
    // Flags 1, 0, 1, 1 give three runs and pass; 0, 1, 0, 1 give four and fail; 0, 0, 0, 0 give
    // one run, but with a sharp edge, and fail.
    int nRun = 0;
    bool bSharp = false;
    for (size_t i = 0; i < vFlag.size(); ++i) {
        bSharp = bSharp || vFlag[i] == 0;
        if (i == 0 || vFlag[i] != vFlag[i - 1])
            ++nRun;
    }
    *pbIsCase2 = !bSharp || nRun == 2 || nRun == 3 ? 1 : 0;
    return 0;
}

// Only records the face. A face that does not qualify answers 0 like one that does, so that the
// walk goes on to the next face.
int st_MergeOneSliverFaceExtended(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_MergeOneSliverFaceExtended";
    ExtendedSliverData* const pz = reinterpret_cast<ExtendedSliverData*>(lData);
    return KXU_GUARD_RC(acName, 99, [&] {
        int bSliver = 0;
        if (ax_IsSliverFace2(pz->iCheckMode, pz->dWidth, pzFace, &bSliver, nullptr, nullptr, nullptr, nullptr,
                             nullptr) != 0)
            return ax_Fail(acName, 11, "ax_IsSliverFace2");
        if (bSliver == 0)
            return 0;
        AX_ELEMENT* pzLoop = nullptr;
        // Only this loop is examined; further loops of the face have no say in the decision.
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
            return ax_Fail(acName, 12, "ax_GetFaceFirstLoop");
        if (pzLoop == nullptr)
            return 0;
        std::vector<int> vFlag;
        const int iRc = st_CheckG1ContinuityAlongLoop(pzLoop, &vFlag);
        if (iRc < 0)
            return 0;
        if (iRc > 0)
            return ax_Fail(acName, 13, "st_CheckG1ContinuityAlongLoop");
        int bCase2 = 0;
        st_IsCase2RemoveFace(vFlag, &bCase2);
        if (bCase2 != 0)
            pz->vFace.push_back(pzFace);
        return 0;
    });
}

// The groups of connected faces whose union leaves one hole are removed
// together; the other groups stay.
int st_RemoveFacesWithFix(const std::vector<AX_ELEMENT*>& vFace)
{
    static const char* const acName = "st_RemoveFacesWithFix";
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // The classification works on a copy, so the removal list built below keeps the order of
        // vFace whatever happens to this array.
        std::vector<AX_ELEMENT*> vAll = vFace;
        int nGroup = 0;
        KutAxBlock<int> zSize;
        KutAxBlock<AX_ELEMENT**> zGroup;
        const int iRc = ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(vAll.size()), vAll.data(), &nGroup,
                                                           zSize.Out(), zGroup.Out());
        // Every group's own array is freed on the way out too.
        struct GroupArrays {
            // The count is copied, so this object has to be created after the classification has
            // set nGroup. Being declared after zGroup it is destroyed first, while the outer array
            // that holds the group pointers still exists.
            KutAxBlock<AX_ELEMENT**>& z;
            int n;
            ~GroupArrays()
            {
                for (int i = 0; z.Get() != nullptr && i < n; ++i) {
                    void* pv = z[static_cast<size_t>(i)];
                    ax_free(&pv);
                }
            }
        } zFreeGroups{zGroup, nGroup};
        if (iRc != 0)
            AX_RAISE("ax_ClassifyFacesIntoConnectedFaces");
        // Faces are matched by id between the groups and the input list.
        std::set<int32_t> zExcluded;
        for (int g = 0; g < nGroup; ++g) {
            const int nFace = zSize[static_cast<size_t>(g)];
            AX_ELEMENT** apzGroup = zGroup[static_cast<size_t>(g)];
            int nLoop = 0;
            if (const int iLoops = ax_GetBoundayLoopsOfConnectedFaces(nFace, apzGroup, &nLoop, nullptr, nullptr)) {
                // A group whose loops cannot be determined is kept, with a warning; -1 sends it
                // down the same path as a wrong loop count, and the other groups are still
                // handled.
                ax_Warn(acName, iLoops, "ax_GetBoundayLoopsOfConnectedFaces");
                nLoop = -1;
            }
            // Four slivers round a middle face have an outer and an inner boundary loop, so nLoop
            // is 2 and all four are excluded.
            if (nLoop == 1)
                continue;
            for (int i = 0; i < nFace; ++i) {
                int32_t iId = 0;
                if (ax_getidx(apzGroup[i], &iId) != 0)
                    AX_RAISE("ax_getidx");
                zExcluded.insert(iId);
            }
        }
        std::vector<AX_ELEMENT*> vRemove;
        for (AX_ELEMENT* pzFace : vFace) {
            int32_t iId = 0;
            if (ax_getidx(pzFace, &iId) != 0)
                AX_RAISE("ax_getidx");
            if (zExcluded.count(iId) == 0)
                vRemove.push_back(pzFace);
        }
        if (vRemove.empty())
            return 0;
        // The faces of all accepted groups go in a single call, so a failure here is reported for
        // the whole set.
        if (ax_RemoveFacesWithFix(adTol, static_cast<int>(vRemove.size()), vRemove.data(), 0) != 0)
            AX_RAISE("ax_RemoveFacesWithFix");
        return 0;
    });
}

}  // namespace

// The faces are gathered from pzBody, but the removal works on the current body. The caller must
// make pzBody current first; otherwise a body with slivers to remove gives 22 and stays unchanged.
int ax_MergeSliverFaceExtendedInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_MergeSliverFaceExtendedInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    return KXU_GUARD_RC(acName, 99, [&] {
        const _AX_MODEL* pzModel = ax_GetModel();
        double dTol6 = 0.0;
        if (ax_GetModelTolerance(pzModel, 6, &dTol6) != 0)
            return ax_Fail(acName, 11, "ax_GetModelTolerance");
        const double dMerging = ax_GetTol4MergingSmallFace(pzModel);
        // Equality goes on: with tolerance 6 at 0.05, a merging tolerance of 0.04 or the default
        // -1 ends here, while 0.05 becomes the sliver width.
        if (dMerging < dTol6)
            return 0;
        ExtendedSliverData z;
        z.dWidth = dMerging;
        z.iCheckMode = ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr) == 1 ? 1 : 0;
        if (ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_MergeOneSliverFaceExtended, 0,
                                              reinterpret_cast<int64_t>(&z), 0, 100) != 0)
            return ax_Fail(acName, 12, "ax_DoForAllWithDataByTableCheckPB");
        // Runs after the walk, so the body's face list does not change while it is being visited.
        // Without candidates the body is not touched at all.
        if (!z.vFace.empty() && st_RemoveFacesWithFix(z.vFace) != 0)
            return ax_Fail(acName, 22, "st_RemoveFacesWithFix");
        return 0;
    });
}

int ax_MergeSliverFaceExtendedAll()
{
    // Each body gets its own candidate list, so slivers of different bodies are never grouped
    // together.
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_MergeSliverFaceExtendedInBody, 0);
}
