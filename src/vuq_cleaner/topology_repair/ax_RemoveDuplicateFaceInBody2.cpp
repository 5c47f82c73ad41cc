/*
 * Deletes duplicate faces of a body and keeps one survivor of each group. A near or exact check,
 * chosen by a switch bit, runs first; the walk over the body's attributes then hands each record
 * to st_RemoveDuplicateFace. That worker filters pairs by adjacency and overlap, measures the
 * faces, splits them by their use and deletes the others. StFaceData carries the options into the
 * walk and the removed flag out. The tolerance and current-body objects are set up before the
 * check and live until the walk has ended.
 */
#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateFaceInBody2.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"
#include "vuq_check/items/duplicates/ck_CheckFacesDuplicate.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/topology_repair/st_DuplicateRemoval.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyInFaceArray.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"

#include <algorithm>
#include <vector>

namespace {

// What the record worker is handed.
struct StFaceData {
    int bPartly;
    int bAdjacency;
    double dDistance;  // model tolerance 6 of the caller
    // Goes to 1 with the first deletion and stays there: it tells that a face went, not how many.
    int bRemoved;
    // Faces are looked up again in this body before one is kept or deleted, since earlier
    // deletions may have taken them.
    AX_ELEMENT* pzBody;
};

// Read once to choose the check and again for each record. The switch must not change in between,
// or the type test in st_RemoveDuplicateFace skips the records just made.
bool st_NearCheck()
{
    return (st_RepairSwitch(AX_SW_REMOVE_DUPLICATE_FACE) & AX_DUPLICATE_NEAR) != 0;
}

bool st_RemoveShared()
{
    return (st_RepairSwitch(AX_SW_REMOVE_DUPLICATE_FACE) & AX_DUPLICATE_IN_USE) != 0;
}

// The two faces of a near-duplicate record as an array of two.
int st_GetErrorInfoFacesDuplicate(AX_ELEMENT* pzAttr, int* pnFace, KutAxBlock<AX_ELEMENT*>* pzFaces)
{
    static const char* const acName = "st_GetErrorInfoFacesDuplicate";
    *pnFace = 0;
    void* pv = nullptr;
    if (ax_calloc(2, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 11, "ax_calloc");
    *pzFaces->Out() = static_cast<AX_ELEMENT**>(pv);
    // The count stays 0 until both faces are read, so a failure cannot leave a count of 2 with
    // half a pair.
    if (ck_GetErrorInfoFacesDuplicate(pzAttr, &(*pzFaces)[0], &(*pzFaces)[1]) != 0)
        return ax_Fail(acName, 12, "ck_GetErrorInfoFacesDuplicate");
    *pnFace = 2;
    return 0;
}

// Whether a pair stays because its faces share no edge or have no free
// edge. 0; 11, 12 the edges.
int st_PassesAdjacency(AX_ELEMENT* const apzFace[2], bool* pbPass)
{
    // The helpers log under the worker's name, and their codes 11, 12 and 21 to 27 stay apart from
    // its own 1 to 3, 31, 32 and 99.
    static const char* const acName = "st_RemoveDuplicateFace";
    *pbPass = false;
    int nCommon = 0;
    KutAxBlock<AX_ELEMENT*> zCommon;
    if (ax_GetFaceFaceCommonEdges(apzFace[0], apzFace[1], &nCommon, zCommon.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceFaceCommonEdges");
    // *pbPass is still false here, which makes the worker leave the pair alone. True needs both a
    // common edge and a free one: 1 common and 3 free edges let the pair go on.
    if (nCommon == 0)
        return 0;
    int nFree = 0;
    KutAxBlock<AX_ELEMENT*> zFree;
    const int iRc = ax_CollectAllFreeEdgeInFaces2(2, apzFace, 1, 0, &nFree, zFree.Out());
    // Only a positive code is a failure; after a negative one the count is used as it stands.
    if (iRc > 0)
        return ax_Fail(acName, 12, "ax_CollectAllFreeEdgeInFaces2");
    *pbPass = nFree > 0;
    return 0;
}

// The partly-duplicate test of a pair: *pbDuplicate 0 when the meshes show
// that the faces do not overlap. A face whose area is not above model
// tolerance 1 is taken as duplicated without the test. 0; 21 to 27 as the
// steps.
int st_CheckPartly(AX_ELEMENT* const apzFace[2], double dDistance, bool* pbDuplicate)
{
    static const char* const acName = "st_RemoveDuplicateFace";
    *pbDuplicate = true;
    // Finer meshes for small distances.
    static const double adFine[2] = {0.1, 5.0};
    // A distance of 0.3 takes adFine, while 0.5 already takes the shared mesh tolerances.
    const double* adUse = dDistance < 0.5 ? adFine : g_adDuplicateMeshTol;
    double adArea[2] = {0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzFace = apzFace[i];
        int bPrecise = 0;
        if (ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise) != 0)
            return ax_Fail(acName, 21, "ax_CheckPreciseUVCurveIsSet");
        // Failures in setting up the uv-curves are only warned about; the mesh is tried all the
        // same.
        if (bPrecise == 0) {
            if (ax_stfcpu(pzFace) != 0)
                ax_Warn(acName, 0, "ax_stfcpu");
            if (ax_cluvfc(pzFace) != 0)
                ax_Warn(acName, 0, "ax_cluvfc");
        }
        if (ax_PrepareMeshForFace(adUse, pzFace, nullptr) != 0)
            return ax_Fail(acName, 22, "ax_PrepareMeshForFace");
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0 || pzMesh == nullptr)
            return ax_Fail(acName, 23, "ax_GetFaceMesh");
        int nPoint = 0;
        if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0)
            return ax_Fail(acName, 24, "ax_GetMeshNumPnt");
        // Ends the loop with this area still 0. With a floor of 0 or more, the pair then counts as
        // duplicate without the overlap test.
        if (nPoint == 0)
            break;
        if (gm_CalcAreaFromMesh(pzMesh, &adArea[i]) != 0)
            return ax_Fail(acName, 25, "gm_CalcAreaFromMesh");
    }
    double dFloor = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 1, &dFloor) != 0)
        return ax_Fail(acName, 26, "ax_GetModelTolerance");
    if (adArea[0] <= dFloor || adArea[1] <= dFloor)
        return 0;
    AX_ELEMENT* apzPair[2] = {apzFace[0], apzFace[1]};
    int nPair = 0;
    KutAxBlock<AX_ELEMENT*> zPair;
    KutAxBlock<double> zArea;
    // The area limit is three quarters of the smaller face, so areas 4 and 10 give 3. Both areas
    // are above the floor here.
    if (ax_CheckFacesDuplicatePartlyInFaceArray(2, apzPair, dDistance, 0.75 * std::min(adArea[0], adArea[1]), 0,
                                                nullptr, 0, 0, AX_DUPLICATE_PARTLY_ALL_PAIRS, &nPair, zPair.Out(),
                                                zArea.Out()) != 0)
        return ax_Fail(acName, 27, "ax_CheckFacesDuplicatePartlyInFaceArray");
    *pbDuplicate = nPair > 0;
    return 0;
}

// The area of the face's mesh, made when it has none, -1 when it cannot be
// had; the mesh is released again.
double st_FaceArea(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RemoveDuplicateFace";
    AX_MESH* pzMesh = nullptr;
    // A mesh the face already has, such as one prepared by st_CheckPartly, is measured as it is;
    // only a face without one is meshed here.
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
        pzMesh = nullptr;
    if (pzMesh == nullptr &&
        (ax_CreateMeshForFace(g_adDuplicateMeshTol, pzFace) != 0 || ax_GetFaceMesh(pzFace, &pzMesh) != 0))
        pzMesh = nullptr;
    double dArea = -1.0;
    if (pzMesh == nullptr)
        ax_Warn(acName, 0, "ax_CreateMeshForFace");
    else if (gm_CalcAreaFromMesh(pzMesh, &dArea) != 0) {
        ax_Warn(acName, 0, "gm_CalcAreaFromMesh");
        // Set again because the failed call may have written a partial value.
        dArea = -1.0;
    }
    // Runs on every path, also for a mesh that was there before the call, so later steps must not
    // count on the face still having one.
    if (ax_UpdateFaceMesh(pzFace, nullptr) != 0)
        ax_Warn(acName, 0, "ax_UpdateFaceMesh");
    return dArea;
}

// A face without face use, or whose one use is alone in its shell.
bool st_IsSingle(AX_ELEMENT* pzFace)
{
    // Notes the state of the error stack, so that errors from the reads below can be dropped: here
    // a failed read is an answer, not an error.
    int32_t nMark = 0;
    erGetNum(&nMark);
    int nTFace = 0;
    KutAxBlock<AX_ELEMENT*> zTFace;
    bool bSingle = false;
    if (ax_GetFaceAllTFace(pzFace, &nTFace, zTFace.Out()) == 0) {
        AX_ELEMENT* pzNext = nullptr;
        // The shell's list is a ring, so a lone use has itself as its next element. With two uses
        // in the shell the next one is the other, and the face is not single.
        bSingle = nTFace == 0 ||
                  (nTFace == 1 && ax_GetNextElement(zTFace[0], AX_LIST_SHELL_TFACE, &pzNext) == 0 &&
                   pzNext == zTFace[0]);
    }
    // A face use that cannot be read counts as shared.
    erClearTo(nMark);
    return bSingle;
}

// Deletes the map's faces except the survivor and returns iCode at the first failure. The
// survivor's id need not be in this map; then all of its faces that are still found go.
int st_DeleteAllBut(StFaceData* pzData, const StAreaById& m, int32_t iSurvivor, int iCode)
{
    static const char* const acName = "st_RemoveDuplicateFace";
    for (const auto& z : m) {
        if (z.first == iSurvivor)
            continue;
        // A face that is no longer found is passed over without an error.
        AX_ELEMENT* pzFace = st_FindMember(pzData->pzBody, AX_TYPE_FACE, z);
        if (pzFace == nullptr)
            continue;
        if (ax_dlfcal(0, pzFace) != 0)
            return ax_Fail(acName, iCode, "ax_dlfcal");
        pzData->bRemoved = 1;
    }
    return 0;
}

// One duplicate record of the check that ran: the survivor kept, the others
// deleted.
int st_RemoveDuplicateFace(AX_ELEMENT* pzAttr, int64_t lData)
{
    static const char* const acName = "st_RemoveDuplicateFace";
    StFaceData* pzData = reinterpret_cast<StFaceData*>(lData);
    if (pzAttr == nullptr)
        return ax_Fail(acName, 1, "Internal error");
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 2, "Internal error");
    const bool bNear = st_NearCheck();
    // The body's attributes may hold other kinds of record; those are passed over with 0.
    if (iType != (bNear ? AX_CHECK_FACES_DUPLICATE : AX_CHECK_FACES_DUPLICATE_EXACTLY))
        return 0;
    // A record that an earlier group's removal left with one face has
    // nothing left to remove.
    int nLive = 0;
    // Only the count is asked for here. If it cannot be had, the record goes on to the full read
    // below.
    if (ax_GetAttrAllElements(pzAttr, &nLive, nullptr) == 0 && nLive < 2)
        return 0;
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    const int iRead = bNear ? st_GetErrorInfoFacesDuplicate(pzAttr, &nFace, &zFace)
                            : ck_GetErrorInfoFacesDuplicateExactly(pzAttr, &nFace, zFace.Out());
    if (iRead != 0)
        return ax_Fail(acName, 3, "ck_GetErrorInfoIsolatedFacesDuplicateExactly");
    if (nFace < 2 || zFace.Get() == nullptr)
        return 0;
    // Both filters work on exactly two faces. A group of three or more goes straight to the
    // removal, even with bPartly or bAdjacency set.
    if (nFace == 2) {
        AX_ELEMENT* const apzPair[2] = {zFace[0], zFace[1]};
        if (pzData->bAdjacency != 0) {
            bool bPass = false;
            if (const int iRc = st_PassesAdjacency(apzPair, &bPass))
                return iRc;
            if (!bPass)
                return 0;
        }
        if (pzData->bPartly != 0) {
            bool bDuplicate = true;
            if (const int iRc = st_CheckPartly(apzPair, pzData->dDistance, &bDuplicate))
                return iRc;
            if (!bDuplicate)
                return 0;
        }
    }

    // Faces are keyed by id and split by st_IsSingle, because the two groups are deleted under
    // different conditions.
    StAreaById mSingle, mShared;
    for (int i = 0; i < nFace; ++i) {
        AX_ELEMENT* pzFace = zFace[static_cast<size_t>(i)];
        const double dArea = st_FaceArea(pzFace);
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            return ax_Fail(acName, 99, "ax_getidx");
        (st_IsSingle(pzFace) ? mSingle : mShared)[iId] = {dArea, pzFace};
    }
    const StAreaById::value_type* pzSurvivor = st_Survivor(mShared, mSingle);
    // The survivor must still be in the body before anything is deleted; otherwise the whole group
    // could vanish.
    if (pzSurvivor == nullptr || st_FindMember(pzData->pzBody, AX_TYPE_FACE, *pzSurvivor) == nullptr)
        return 0;
    // With single faces 7 and 9, shared face 5 and survivor 5, this deletes 7 and 9. With survivor
    // 7, only 9 goes here.
    if (const int iRc = st_DeleteAllBut(pzData, mSingle, pzSurvivor->first, 31))
        return iRc;
    // Without the switch bit, shared duplicates stay: of shared faces 5 and 8 with survivor 5,
    // face 8 goes only when the bit is set.
    if (st_RemoveShared())
        if (const int iRc = st_DeleteAllBut(pzData, mShared, pzSurvivor->first, 32))
            return iRc;
    return 0;
}

int st_RemoveDuplicateFaceInBody2(AX_ELEMENT* pzBody, int bPartly, int bAdjacency, int* pbRemoved)
{
    static const char* const acName = "ax_RemoveDuplicateFaceInBody2";
    // Cleared before the first test, so the caller reads 0 on the early failures too.
    if (pbRemoved != nullptr)
        *pbRemoved = 0;
    if (pzBody == nullptr)
        return ax_Fail(acName, AX_RC_INTERNAL, "NULL pointer");
    double dDistance = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 6, &dDistance) != 0)
        return ax_Fail(acName, 11, "ax_GetModelTolerance");
    const StDefaultTolerances zTolerances;
    // The check works on the current body, and faces are deleted with the
    // edges and vertices found by id in it.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(acName, AX_RC_INTERNAL, "ax_SetCurrentBody");
    const int iCheck = st_NearCheck() ? ck_CheckFacesDuplicateInBody(pzBody, dDistance)
                                      : ck_CheckFacesDuplicateExactlyInBody(pzBody, dDistance);
    if (iCheck != 0)
        return ax_Fail(acName, 12, "ck_CheckFacesDuplicateExactlyInBody");
    // Lives on the stack and is passed by address as an integer, which holds because the walk ends
    // before this function returns.
    StFaceData zData = {bPartly, bAdjacency, dDistance, 0, pzBody};
    // Deleting a face may delete records of other groups: each is found
    // again before its turn.
    const int iVisit = ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_ATTRIBUTE, st_RemoveDuplicateFace,
                                                         AX_WALK_GO_ON, reinterpret_cast<int64_t>(&zData), 0, 100);
    // Faces deleted before a failure are reported all the same.
    if (pbRemoved != nullptr)
        *pbRemoved = zData.bRemoved;
    if (iVisit != 0)
        return ax_Fail(acName, 13, "ax_DoForAllWithDataByTablePB");
    return 0;
}

} // namespace

int ax_RemoveDuplicateFaceInBody2(AX_ELEMENT* pzBody, int bPartly, int bAdjacency, int* pbRemoved)
{
    return KXU_GUARD_RC("ax_RemoveDuplicateFaceInBody2", static_cast<int>(AX_RC_INTERNAL),
                        [&] { return st_RemoveDuplicateFaceInBody2(pzBody, bPartly, bAdjacency, pbRemoved); });
}

int ax_RemoveDuplicateFaceInBody(AX_ELEMENT* pzBody)
{
    // Both pair filters are off, and the null flag means the caller does not learn whether faces
    // were removed.
    return ax_RemoveDuplicateFaceInBody2(pzBody, 0, 0, nullptr);
}

int ax_RemoveDuplicateFaceAll()
{
    // A body that fails does not keep the walk from the remaining ones.
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveDuplicateFaceInBody, AX_WALK_GO_ON);
}
