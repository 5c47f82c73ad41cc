/*
 * Cleans faces whose loops touch, body by body, and divides or removes what the cleaning leaves
 * behind. A first walk over the body's faces joins touching loops, removes bridges and descends
 * into the pieces of a division, while one shared record notes faces that ended with a single
 * loop. Those faces are then tested for repeated vertices, divided where needed and dropped if
 * degenerate. At self-intersection level 2 or more a callback also gathers the ids of modified
 * faces, and these go through the self-intersection division, followed at level 3 by another
 * cleaning. Faces are carried from step to step by id and looked up again, because a step may
 * delete or replace them.
 */
#include "vuq_cleaner/healing_driver/self_intersection/ax_CleanAllTouchingLoopAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/st_FaceOfId.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_CollectVerticesInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_topology/seam_pole/ax_CleanTouchingLoop.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

// The tolerance entries are the indices passed to the model tolerance getter and setter.
enum : int {
    // Deeper divisions of divided faces are skipped.
    ST_MAX_DEPTH = 6,
    ST_TOL_COINCIDENCE = 0,
    ST_TOL_SHORT_CURVE = 5,
    ST_TOL_MERGE = 6,
};

using StIdSet = std::set<int32_t>;

// Shared by all faces of one call: the faces whose loop count the cleaning
// changed and that were left with one loop, in recording order.
struct StCleanRecord {
    // Upper limit for viId. While it is 0 nothing is recorded, so it has to be set before the walk
    // starts.
    int nFace = 0;
    std::vector<int32_t> viId;
    // Nesting of st_CleanOneFace: 0 for a face of the body walk, one more for each division above
    // the current piece.
    int iDepth = 0;

    void Record(int32_t iId)
    {
        // Sized for the body's faces; a division makes more, which are not
        // recorded past the room.
        if (static_cast<int>(viId.size()) < nFace)
            viId.push_back(iId);
    }
};

int st_LoopCount(AX_ELEMENT* pzFace, int* pnLoop)
{
    // The null list argument asks for the count alone, so there is no block to free.
    return ax_GetFaceAllLoop(pzFace, pnLoop, nullptr);
}

// Runs on a face modification while the watch is set. It keeps the id and not the pointer, since
// the face may be gone by the time the set is read; a face modified several times gives one entry.
int st_FaceModifyCB(AX_ELEMENT* pzFace, void* pSet)
{
    static const char* const acName = "st_FaceModifyCB";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (pSet == nullptr)
            return ax_Fail(acName, AX_RC_INTERNAL, "NULL pointer");
        int32_t iId = 0;
        if (const int iRc = ax_getidx(pzFace, &iId))
            return st_StepFail(acName, 11, iRc, "ax_getidx");
        static_cast<StIdSet*>(pSet)->insert(iId);
        return 0;
    });
}

// Cleans one face and then, by recursion, the pieces that bridge removal divides it into. The loop
// count before and after the cleaning decides whether the face is recorded for the later vertex
// check.
int st_CleanOneFace(AX_ELEMENT* pzFace, StCleanRecord* pzRecord)
{
    static const char* const acName = "st_CleanOneFace";
    // Depths 0 to 5 are cleaned. At 6 the piece stays as it is and 0 is returned, so reaching the
    // limit does not fail the whole body.
    if (pzRecord->iDepth >= ST_MAX_DEPTH) {
        ax_Warn(acName, -1, "skip too many recursive call");
        return 0;
    }
    // The cleaning steps take the address of this pointer and may change it or set it to null, so
    // later steps use pz and not pzFace.
    AX_ELEMENT* pz = pzFace;
    int nLoop0 = 0;
    if (const int iRc = st_LoopCount(pz, &nLoop0))
        return st_StepFail(acName, 11, iRc, "ax_GetFaceAllLoop");
    if (nLoop0 >= 2 && st_RepairSwitch(AX_SW_DIVIDE_SELFINT_FACE) >= 2) {
        if (const int iRc = ax_CleanWireFrame(&pz))
            return st_StepFail(acName, 12, iRc, "ax_CleanWireFrame");
        // The face went in the wire frame cleaning, so nothing is left to count or record.
        if (pz == nullptr)
            return 0;
    }
    if (const int iRc = ax_CleanAllTouchingLoopsInFace(pz))
        return st_StepFail(acName, 13, iRc, "ax_CleanAllTouchingLoopsInFace");
    // Counted before the bridge removal, so the comparison below reflects the wire frame and
    // touching-loop steps alone.
    int nLoop1 = 0;
    if (const int iRc = st_LoopCount(pz, &nLoop1))
        return st_StepFail(acName, 14, iRc, "ax_GetFaceAllLoop");
    int bDivided = 0;
    int nNew = 0;
    KutAxBlock<AX_ELEMENT*> zNew;
    if (const int iRc = ax_RemoveBridgeInFace(&pz, 0, &bDivided, &nNew, zNew.Out()))
        return st_StepFail(acName, 21, iRc, "ax_RemoveBridgeInFace");
    if (nLoop1 != nLoop0 && pz != nullptr) {
        // A division makes the earlier count stale, so pz is counted again. A face that goes from
        // 2 loops to 1 without a division is recorded with nLoop 1; one that goes from 3 to 2 is
        // not.
        int nLoop = nLoop1;
        if (bDivided) {
            if (const int iRc = st_LoopCount(pz, &nLoop))
                return st_StepFail(acName, 22, iRc, "ax_GetFaceAllLoop");
        }
        // Pieces are cleaned at depth 1 or more and so are not recorded; the later pass sees faces
        // of the body walk alone.
        if (pzRecord->iDepth == 0 && nLoop == 1) {
            int32_t iId = 0;
            if (const int iRc = ax_getidx(pz, &iId))
                return st_StepFail(acName, 23, iRc, "ax_getidx");
            pzRecord->Record(iId);
        }
    }
    if (bDivided) {
        // By id: cleaning one piece may delete or replace another.
        std::vector<int32_t> viId;
        // A null entry or one without an id is passed over and its error cleared, so one bad piece
        // does not stop the others.
        for (int i = 0; i < nNew; ++i) {
            int32_t iId = 0;
            if (zNew[static_cast<size_t>(i)] != nullptr && ax_getidx(zNew[static_cast<size_t>(i)], &iId) == 0)
                viId.push_back(iId);
            else
                erClear();
        }
        zNew.Reset();
        ++pzRecord->iDepth;
        int iResult = 0;
        for (int32_t iId : viId) {
            AX_ELEMENT* pzPiece = st_FaceOfId(iId);
            if (pzPiece == nullptr)
                continue;
            if (const int iRc = st_CleanOneFace(pzPiece, pzRecord)) {
                // Leaves by break and not by return, so that the depth is lowered again before the
                // error goes back to the caller.
                iResult = st_StepFail(acName, 24, iRc, "st_CleanOneFace");
                break;
            }
        }
        --pzRecord->iDepth;
        return iResult;
    }
    return 0;
}

int st_CleanOneFaceVisit(AX_ELEMENT* pzFace, int64_t lData)
{
    // The walk hands over a plain 64-bit integer, which carries the address of the caller's
    // record. The record must therefore outlive the walk.
    return st_CleanOneFace(pzFace, reinterpret_cast<StCleanRecord*>(static_cast<intptr_t>(lData)));
}

// Best effort: a failure is logged.
void st_RemoveIfDegenerate(const char* acName, AX_ELEMENT* pzFace)
{
    int bRemoved = 0;
    if (const int iRc = ax_RemoveDegeneratedFace(pzFace, &bRemoved))
        ax_Warn(acName, iRc, "ax_RemoveDegeneratedFace");
}

} // namespace

// Compares the number of vertices collected from the first outer loop with its number of uvcs. A
// face without such a loop gives 0 in the flag and is no error.
int st_CheckVertexAppearingMultiTimes(AX_ELEMENT* pzFace, int* pbMulti)
{
    static const char* const acName = "st_CheckVertexAppearingMultiTimes";
    if (pzFace == nullptr || pbMulti == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbMulti = 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr) {
        erClear();
        return 0;
    }
    int nVertex = 0;
    KutAxBlock<AX_ELEMENT*> zVertex;
    if (const int iRc = ax_CollectVerticesInLoop(pzLoop, &nVertex, zVertex.Out(), nullptr))
        return st_StepFail(acName, 12, iRc, "ax_CollectVerticesInLoop");
    // The flag is set when the vertices fall short of the uvcs by two or more: with 6 uvcs, 4
    // vertices set it and 5 do not.
    int nUvc = 0;
    if (const int iRc = ax_GetAllUvcInLoop(pzLoop, &nUvc, nullptr))
        return st_StepFail(acName, 13, iRc, "ax_GetAllUvcInLoop");
    *pbMulti = nVertex < nUvc - 1 ? 1 : 0;
    return 0;
}

// Runs the passes over one body in a fixed order: the walk that fills the record, the division of
// recorded faces, then the treatment of modified faces. The first failing step ends the call.
int ax_CleanAllTouchingLoopInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CleanAllTouchingLoopInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        // Declared first so that they are put back after the callback goes.
        vuq::KevAutoRestoreTolerance zTolerances(true);
        // Declared before the watch, which holds its address, so the set is destroyed after the
        // watch.
        StIdSet zModified;
        vuq::KacElementModifyCallBack zWatch;
        _AX_MODEL* pzModel = ax_GetModel();
        // With this switch on, merging and short-curve checks work with the coincidence tolerance
        // for the length of this call; zTolerances puts the old values back on the early returns
        // too.
        if (st_RepairSwitch(AX_SW_DIVIDE_SELFINT_FACE_USING_TOL_COINC) != 0) {
            double dTol = 0;
            if (const int iRc = ax_GetModelTolerance(pzModel, ST_TOL_COINCIDENCE, &dTol))
                return st_StepFail(acName, 1, iRc, "ax_GetModelTolerance");
            if (const int iRc = ax_SetModelTolerance(pzModel, ST_TOL_MERGE, dTol))
                return st_StepFail(acName, 2, iRc, "ax_SetModelTolerance");
            if (const int iRc = ax_SetModelTolerance(pzModel, ST_TOL_SHORT_CURVE, dTol))
                return st_StepFail(acName, 3, iRc, "ax_SetModelTolerance");
        }
        const int iLevel = st_RepairSwitch(AX_SW_DIVIDE_SELFINT_FACE);
        // Below level 2 no callback is set, zModified stays empty and the last pass is skipped.
        if (iLevel >= 2)
            zWatch.Set(AX_MODIFY_KIND_FACE, st_FaceModifyCB, &zModified);

        StCleanRecord zRecord;
        if (const int iRc = ax_GetAllFaceInBody(pzBody, &zRecord.nFace, nullptr))
            return st_StepFail(acName, 11, iRc, "ax_GetAllFaceInBody");
        if (zRecord.nFace <= 0)
            return 0;
        zRecord.viId.reserve(static_cast<size_t>(zRecord.nFace));
        // Goes through intptr_t so that the pointer fits the walk's integer argument;
        // st_CleanOneFaceVisit reverses the two casts.
        const int64_t lRecord = static_cast<int64_t>(reinterpret_cast<intptr_t>(&zRecord));
        if (const int iRc =
                ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_CleanOneFaceVisit, AX_WALK_GO_ON,
                                                  lRecord, 0, 100))
            return st_StepFail(acName, 12, iRc, "st_CleanOneFace");

        for (int32_t iId : std::vector<int32_t>(zRecord.viId)) {
            // A recorded face that a later face's cleaning took away is
            // passed over.
            AX_ELEMENT* pzFace = st_FaceOfId(iId);
            if (pzFace == nullptr)
                continue;
            int bMulti = 0;
            if (const int iRc = st_CheckVertexAppearingMultiTimes(pzFace, &bMulti))
                return st_StepFail(acName, 22, iRc, "st_CheckVertexAppearingMultiTimes");
            // Without repeated vertices there is nothing to divide, but the joined loop may have
            // left a degenerate face.
            if (!bMulti) {
                st_RemoveIfDegenerate(acName, pzFace);
                continue;
            }
            int bReplaced = 0;
            int nNew = 0;
            KutAxBlock<AX_ELEMENT*> zNew;
            AX_ELEMENT* pz = pzFace;
            if (const int iRc = ax_DivideIllegalFace(&pz, &bReplaced, &nNew, zNew.Out()))
                return st_StepFail(acName, 23, iRc, "ax_DivideIllegalFace");
            if (!bReplaced) {
                // Looked up again by id, since the division attempt was given the face and the old
                // pointer may no longer hold.
                if (AX_ELEMENT* pzKept = st_FaceOfId(iId))
                    st_RemoveIfDegenerate(acName, pzKept);
                continue;
            }
            std::vector<int32_t> viNew;
            for (int i = 0; i < nNew; ++i) {
                int32_t iNew = 0;
                if (zNew[static_cast<size_t>(i)] == nullptr)
                    continue;
                if (const int iRc = ax_getidx(zNew[static_cast<size_t>(i)], &iNew))
                    return st_StepFail(acName, 25, iRc, "ax_getidx");
                viNew.push_back(iNew);
            }
            zNew.Reset();
            // A piece that came to carry the divided face's id is one of
            // the results, not the face to delete.
            const bool bOldIsPiece = std::find(viNew.begin(), viNew.end(), iId) != viNew.end();
            // If face 12 became 30 and 31, face 12 is deleted when it still exists; if it became
            // 12 and 31, it is kept as a piece.
            if (AX_ELEMENT* pzOld = bOldIsPiece ? nullptr : st_FaceOfId(iId)) {
                if (const int iRc = ax_dlfcal(0, pzOld))
                    return st_StepFail(acName, 24, iRc, "ax_dlfcal");
            }
            for (int32_t iNew : viNew)
                if (AX_ELEMENT* pzPiece = st_FaceOfId(iNew))
                    st_RemoveIfDegenerate(acName, pzPiece);
        }

        if (!zModified.empty()) {
            // A fixed copy in ascending id order. The watch is still set, so faces modified from
            // here on may enter zModified but do not join this round.
            const std::vector<int32_t> viModified(zModified.begin(), zModified.end());
            if (const int iRc = ax_DivideSelfIntFaceInBodyWithFilter(
                    pzBody, iLevel, static_cast<int>(viModified.size()), viModified.data()))
                return st_StepFail(acName, 31, iRc, "ax_DivideSelfIntFaceInBodyWithFilter");
            if (iLevel >= 3) {
                // Starting at 1 keeps these faces out of the record, whose pass is already over,
                // and leaves one level less for nested divisions.
                zRecord.iDepth = 1;
                for (int32_t iId : viModified) {
                    AX_ELEMENT* pzFace = st_FaceOfId(iId);
                    if (pzFace == nullptr)
                        continue;
                    if (const int iRc = st_CleanOneFace(pzFace, &zRecord))
                        return st_StepFail(acName, 32, iRc, "st_CleanOneFace");
                }
            }
        }
        return 0;
    });
}

// Each body gets its own record, modified set and tolerance restore, so nothing carries over from
// one body to the next.
int ax_CleanAllTouchingLoopAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_CleanAllTouchingLoopInBody, AX_WALK_GO_ON);
}
