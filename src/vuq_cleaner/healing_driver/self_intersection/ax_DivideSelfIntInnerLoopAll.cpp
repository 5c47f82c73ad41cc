/*
 * Separates inner loops that meet one vertex more than once and divides their faces accordingly.
 * The body, face list and model entries all lead to one worker, which breaks each face, checks the
 * pieces again and passes the survivors on to have their inner loops split. Split loops are free
 * loops owned by a holder until copies of them stand in the face. Steps may delete faces and
 * edges, so ids rather than pointers are carried from one step to the next. A callback collects
 * the ids of edges changed on the way, and their end vertices are refined last, after the callback
 * is off.
 */
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntInnerLoopAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CheckAndDivideSelfIntFace3.h"
#include "vuq_cleaner/healing_driver/self_intersection/st_FaceOfId.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CopyLoopToFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_heal/primitives/edge_repair/hl_RefineEdgeStartEndVertex.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

enum : int {
    // Returned for a broken precondition, and given to KXU_GUARD_RC as the code for an exception
    // inside a guarded body.
    ST_RC_INTERNAL = 99,
    // Passes of the self-intersection check over the faces a breaking made.
    ST_CHECK_PASSES = 10,
};

using StIdSet = std::set<int32_t>;

// An edge recorded earlier may have been deleted since, so a miss is a normal result: the error is
// cleared and the caller gets null.
AX_ELEMENT* st_EdgeOfId(int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_ckegid(iId, &pz) != 0 || pz == nullptr) {
        erClear();
        return nullptr;
    }
    return pz;
}

// Runs for edge changes while the watch in st_DivideSelfIntInnerLoopInFaces is set. It stores the
// id, not the pointer, because the edge may be deleted before the refinement, and the set keeps an
// edge changed many times only once.
int st_EdgeModifyCB(AX_ELEMENT* pzEdge, void* pSet)
{
    if (pSet == nullptr)
        return ax_Fail("st_EdgeModifyCB", ST_RC_INTERNAL, "psetModifiedEdgeIdentifiers != 0");
    int32_t iId = 0;
    // pSet must be the StIdSet given when the callback was set; the cast cannot check it.
    if (ax_getidx(pzEdge, &iId) == 0)
        static_cast<StIdSet*>(pSet)->insert(iId);
    return 0;
}

// Deletes a free loop; a failure is logged.
void st_DeleteLoop(const char* acName, AX_ELEMENT* pzLoop)
{
    if (pzLoop != nullptr && ax_dellop(1, pzLoop) != 0)
        ax_ErrorClear(acName, 0, "ax_dellop", __FILE__, __LINE__);
}

// Loops the division made (free ones, or copies put into the face):
// whatever is still held when the holder goes is deleted, so no way out
// leaves one behind.
class StFreeLoops {
public:
    explicit StFreeLoops(const char* acName) : m_acName(acName) {}
    ~StFreeLoops()
    {
        for (AX_ELEMENT* p : m_v)
            st_DeleteLoop(m_acName, p);
    }
    // Two holders of the same loops would each delete them, so copying is ruled out and loops move
    // only by TakeAll or Release.
    StFreeLoops(const StFreeLoops&) = delete;
    StFreeLoops& operator=(const StFreeLoops&) = delete;

    // Null is ignored, so callers can add the result of a creating call before they look at its
    // return code. A loop made by a call that then failed is deleted that way too.
    void Add(AX_ELEMENT* p)
    {
        if (p != nullptr)
            m_v.push_back(p);
    }
    // The insert comes before the clear, so if it throws, pzOther still owns its loops. pzOther
    // must be a different holder.
    void TakeAll(StFreeLoops* pzOther)
    {
        m_v.insert(m_v.end(), pzOther->m_v.begin(), pzOther->m_v.end());
        pzOther->m_v.clear();
    }
    // Hands the loop on; the holder no longer deletes it.
    AX_ELEMENT* Release(AX_ELEMENT* p)
    {
        // A loop that is not held gives null, which st_DeleteLoop ignores, so Delete cannot touch
        // a loop owned by someone else.
        for (auto it = m_v.begin(); it != m_v.end(); ++it)
            if (*it == p) {
                m_v.erase(it);
                return p;
            }
        return nullptr;
    }
    void Delete(AX_ELEMENT* p) { st_DeleteLoop(m_acName, Release(p)); }
    // Deletes the first loop held and forgets it.
    void DeleteFront()
    {
        if (m_v.empty())
            return;
        AX_ELEMENT* p = m_v.front();
        // The entry goes before the loop is deleted, so the destructor cannot delete it again, and
        // a caller that repeats this until the list is empty ends even when a deletion fails.
        m_v.erase(m_v.begin());
        st_DeleteLoop(m_acName, p);
    }
    const std::vector<AX_ELEMENT*>& Loops() const { return m_v; }

private:
    // Only the pointer is kept, so the text must outlive the holder; the callers pass static
    // strings.
    const char* m_acName;
    std::vector<AX_ELEMENT*> m_v;
};

// ---- Loop division ----

// One division of the loop at a split vertex: the first candidate pair that
// the evaluation accepts. A rejected pair is deleted at once.
int st_DivideLoopAtSplitVertex(AX_ELEMENT* pzLoop, StFreeLoops* pzPair, int* pbDivided)
{
    static const char* const acName = "st_DivideLoopAtSplitVertex";
    if (pzPair == nullptr || pbDivided == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDivided = 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (const int iRc = ax_GetLoopFirstUvc(pzLoop, &pzFirst))
        return st_StepFail(acName, 22, iRc, "ax_GetLoopFirstUvc");
    // A loop without UV curves has nothing to split and counts as not divided.
    if (pzFirst == nullptr)
        return 0;
    // The loop is a ring, so the curve before the first one is the last.
    AX_ELEMENT* pzLast = nullptr;
    if (const int iRc = ax_GetUvcPrevInLoop(pzFirst, &pzLast); iRc != 0 || pzLast == nullptr)
        return st_StepFail(acName, 23, iRc, "ax_GetUvcPrevInLoop");
    int bSplit = 0;
    // In order: the outer previous curve, the outer curve, the inner previous curve and the inner
    // curve of the split vertex. For a loop c0 to c8 whose curves c0 and c6 start at the same
    // vertex, they can be c8, c0, c5 and c6; the two runs are then c0 to c5 and c6 to c8.
    AX_ELEMENT* apzUvc[4] = {nullptr, nullptr, nullptr, nullptr};
    if (const int iRc =
            ax_CheckSplitVertex(pzLoop, pzFirst, pzLast, &bSplit, &apzUvc[0], &apzUvc[1], &apzUvc[2], &apzUvc[3]))
        return st_StepFail(acName, 34, iRc, "ax_CheckSplitVertex");
    // A loop with no split vertex leaves here, before the curve count and loop type are asked for.
    if (!bSplit)
        return 0;

    if (const int iRc = ax_GetLoopFirstUvc(pzLoop, &pzFirst); iRc != 0 || pzFirst == nullptr)
        return st_StepFail(acName, 48, iRc, "ax_GetLoopFirstUvc");
    if (const int iRc = ax_GetUvcPrevInLoop(pzFirst, &pzLast); iRc != 0 || pzLast == nullptr)
        return st_StepFail(acName, 49, iRc, "ax_GetUvcPrevInLoop");
    int nUvc = 0;
    if (const int iRc = ax_gnuvlp(pzLoop, &nUvc))
        return st_StepFail(acName, 50, iRc, "ax_gnuvlp");

    int iType = 0;
    if (const int iRc = ax_GetLoopType(pzLoop, &iType))
        return st_StepFail(acName, 87, iRc, "ax_GetLoopType");
    AX_ELEMENT* pzCurrent = pzFirst;
    // The end of the search range stays at pzLast while its start moves forward. The curve count
    // bounds the rounds.
    for (int i = 0; i < nUvc; ++i) {
        if (const int iRc = ax_CheckSplitVertex(pzLoop, pzCurrent, pzLast, &bSplit, &apzUvc[0], &apzUvc[1],
                                                &apzUvc[2], &apzUvc[3]))
            return st_StepFail(acName, 61, iRc, "ax_CheckSplitVertex");
        if (!bSplit)
            return 0;
        // The runs on both sides of the vertex: outer curve to inner
        // previous, inner curve to outer previous.
        StFreeLoops zCandidate(acName);
        AX_ELEMENT* apzLoop[2] = {nullptr, nullptr};
        const int iRcA = ax_CreateDividedLoop(apzUvc[1], apzUvc[2], &apzLoop[0]);
        // Added before the return code is looked at, so a loop made by a failing call is deleted
        // as well.
        zCandidate.Add(apzLoop[0]);
        if (iRcA != 0)
            return st_StepFail(acName, 85, iRcA, "ax_CreateDividedLoop");
        const int iRcB = ax_CreateDividedLoop(apzUvc[3], apzUvc[0], &apzLoop[1]);
        zCandidate.Add(apzLoop[1]);
        if (iRcB != 0)
            return st_StepFail(acName, 86, iRcB, "ax_CreateDividedLoop");
        int bOk = 0;
        int aiReversed[2] = {0, 0};
        // The loop type is passed on only as zero or not zero. An evaluation that fails is logged
        // and treated as a rejection, so the search goes on with the next split vertex instead of
        // ending the division.
        if (const int iRc = ax_EvaluateNewLoops(apzLoop, iType != 0 ? 1 : 0, nullptr, &bOk, aiReversed)) {
            ax_ErrorClear(acName, iRc, "ax_EvaluateNewLoops", __FILE__, __LINE__);
            bOk = 0;
        }
        if (bOk) {
            // Ownership moves to the caller's holder, which leaves zCandidate empty; otherwise its
            // destructor would delete the accepted pair.
            pzPair->TakeAll(&zCandidate);
            *pbDivided = 1;
            return 0;
        }
        // zCandidate deletes the rejected pair when it goes.
        if (apzUvc[1] == pzLast)
            return 0;
        // The next search starts one curve after the outer curve of the rejected split, so that it
        // does not begin with the same candidate again.
        AX_ELEMENT* pzNext = nullptr;
        if (const int iRc = ax_GetUvcNextInLoop(apzUvc[1], &pzNext); iRc != 0 || pzNext == nullptr)
            return st_StepFail(acName, 92, iRc, "ax_GetUvcNextInLoop");
        pzCurrent = pzNext;
    }
    return 0;
}

// Divides the loop, then each part again, until no part has an acceptable
// split; pzOut receives the final parts (free loops). The depth is bounded
// by the loop's number of UV curves.
int st_DivideLoopAtSplitVertexRecursive(AX_ELEMENT* pzLoop, int iDepth, int nMaxDepth, int* pbDivided,
                                        StFreeLoops* pzOut)
{
    static const char* const acName = "st_DivideLoopAtSplitVertexRecursive";
    *pbDivided = 0;
    // The first call has depth 1 and the curve count as limit: a loop of nine curves may go nine
    // levels deep, and a tenth fails.
    if (iDepth > nMaxDepth)
        return ax_Fail(acName, 1, "over limitation of call stack");
    StFreeLoops zPair(acName);
    int bDone = 0;
    if (const int iRc = st_DivideLoopAtSplitVertex(pzLoop, &zPair, &bDone))
        return st_StepFail(acName, 11, iRc, "st_DivideLoopAtSplitVertex");
    // pzOut stays untouched here, and the caller keeps using the loop it passed in.
    if (!bDone)
        return 0;
    *pbDivided = 1;
    // A copy of the list, because Delete and Release below change the one in zPair during the
    // walk.
    const std::vector<AX_ELEMENT*> vPair = zPair.Loops();
    // Results gather here and reach pzOut only at the end. If a later part fails, pzOut has
    // received nothing and the destructors delete every piece made so far.
    StFreeLoops zResult(acName);
    for (AX_ELEMENT* pzPart : vPair) {
        int bAgain = 0;
        StFreeLoops zParts(acName);
        if (const int iRc = st_DivideLoopAtSplitVertexRecursive(pzPart, iDepth + 1, nMaxDepth, &bAgain, &zParts))
            return st_StepFail(acName, 12, iRc, "st_DivideLoopAtSplitVertexRecursive");
        // A part that was divided again is replaced by its own parts and deleted; one that was not
        // is final and moves over as it is. Twelve curves split into 9 and 3, with the 9 split
        // into 6 and 3, end as three loops of 6, 3 and 3.
        if (bAgain) {
            zResult.TakeAll(&zParts);
            zPair.Delete(pzPart);
        } else {
            zResult.Add(zPair.Release(pzPart));
        }
    }
    pzOut->TakeAll(&zResult);
    return 0;
}

} // namespace

int ax_DivideSelfIntInnerLoopInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_DivideSelfIntInnerLoopInFace";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_INTERNAL), [&]() -> int {
        int nLoop = 0;
        // The loops are listed once, before any change, so copies put into the face below are not
        // visited by this walk.
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (const int iRc = ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()))
            return st_StepFail(acName, 11, iRc, "ax_GetFaceAllLoop");
        if (nLoop < 2)
            return 0;
        // Done before the first change, so a failure leaves the face as it was. The code is
        // negative to let the caller tell this case from the errors above 0, which it logs.
        if (ax_CreateUVCurveOnFaceRetry(pzFace, 3, 1) != 0) {
            erClear();
            return -1;
        }
        bool bAny = false;
        // Starts at 1 because entry 0 is the outer loop, which is not separated here.
        for (int l = 1; l < nLoop; ++l) {
            AX_ELEMENT* pzLoop = zLoop[static_cast<size_t>(l)];
            int nUvc = 0;
            if (const int iRc = ax_gnuvlp(pzLoop, &nUvc))
                return st_StepFail(acName, 21, iRc, "ax_gnuvlp");
            int bDivided = 0;
            StFreeLoops zParts(acName);
            // The curve count of the loop serves as the depth limit of the recursion.
            if (const int iRc = st_DivideLoopAtSplitVertexRecursive(pzLoop, 1, nUvc, &bDivided, &zParts))
                return st_StepFail(acName, 22, iRc, "st_DivideLoopAtSplitVertexRecursive");
            if (!bDivided)
                continue;
            {
                // Copies already in the face go again when one fails, so the
                // face keeps its original loop and nothing twice.
                StFreeLoops zCopies(acName);
                for (AX_ELEMENT* pzPart : zParts.Loops()) {
                    AX_ELEMENT* pzCopy = nullptr;
                    const int iRc = ax_CopyLoopToFace2(pzFace, pzPart, &pzCopy);
                    zCopies.Add(pzCopy);
                    if (iRc != 0)
                        return st_StepFail(acName, 26, iRc, "ax_CopyLoopToFace");
                }
                // Every copy is in place, so the holder lets go of them and they stay in the face.
                // The walk uses a copy of the list, since Release erases from the original.
                for (AX_ELEMENT* pzCopy : std::vector<AX_ELEMENT*>(zCopies.Loops()))
                    zCopies.Release(pzCopy);
            }
            while (!zParts.Loops().empty())
                zParts.DeleteFront();
            // The original loop goes only now that its copies stand in the face. A failed copy has
            // returned before this point with the original still there.
            st_DeleteLoop(acName, pzLoop);
            bAny = true;
        }
        if (!bAny)
            return 0;

        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        // Groups the loops into faces. A square with an outer loop of 4 curves whose inner loop
        // became loops of 6 and 3 gives one face with loops 4 and 6 and one face with loop 3.
        if (const int iRc = ax_DivideFaceByLoops(pzFace, &nFace, zFace.Out()))
            return st_StepFail(acName, 27, iRc, "ax_DivideFaceByLoops");
        // The ids are read while the pointers still hold, and before the old face is deleted, so
        // an unreadable id returns with that face still present.
        std::vector<int32_t> viId;
        for (int i = 0; i < nFace; ++i) {
            int32_t iId = 0;
            if (const int iRc = ax_getidx(zFace[static_cast<size_t>(i)], &iId))
                return st_StepFail(acName, 32, iRc, "ax_getidx");
            viId.push_back(iId);
        }
        // When the division hands back just pzFace, nothing has replaced it and it must stay.
        if (nFace > 1 || (nFace == 1 && zFace[0] != pzFace)) {
            if (const int iRc = ax_delfac(0, pzFace))
                return st_StepFail(acName, 28, iRc, "ax_delfac");
        }
        // The removals below can make these pointers stale, so the block is given up and only the
        // ids are used.
        zFace.Reset();
        // Removal of one face may take others with it: ask by id each time.
        for (int32_t iId : viId) {
            AX_ELEMENT* pzNew = st_FaceOfId(iId);
            if (pzNew == nullptr)
                continue;
            int bRemoved = 0;
            // A failed removal is only logged; the division is already complete and the other
            // faces still get their turn.
            if (const int iRc = ax_RemoveDegeneratedFace(pzNew, &bRemoved))
                ax_ErrorClear(acName, iRc, "ax_RemoveDegeneratedFace", __FILE__, __LINE__);
        }
        return 0;
    });
}

namespace {

// The ids of the faces, kept where the check left a face of the id and
// replaced by what replaced it otherwise, for at most ten passes.
int st_CheckAndDivideSelfIntFace(int nFace, AX_ELEMENT* const* apzFace, std::vector<int32_t>* pviFaceIdNew)
{
    static const char* const acName = "st_CheckAndDivideSelfIntFace";
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_INTERNAL), [&]() -> int {
        if (pviFaceIdNew == nullptr)
            return ax_Fail(acName, ST_RC_INTERNAL, "pviFaceIdNew");
        // Ids still to be checked. An id moves to viKept once its face has come through a check,
        // and a face that was replaced puts its successors into the next pass.
        std::vector<int32_t> viPending;
        for (int i = 0; i < nFace; ++i) {
            if (apzFace[i] == nullptr)
                continue;
            int32_t iId = 0;
            if (ax_getidx(apzFace[i], &iId) != 0)
                return ax_Fail(acName, ST_RC_INTERNAL, "ax_getidx");
            viPending.push_back(iId);
        }
        std::vector<int32_t> viKept;
        const int iLevel = ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, nullptr);
        const int bCheckOverlap = ax_GetFlagToCheckOverlapAtConnectionInLoop();
        for (int iPass = 0; iPass < ST_CHECK_PASSES && !viPending.empty(); ++iPass) {
            std::vector<int32_t> viNext;
            for (int32_t iId : viPending) {
                AX_ELEMENT* pzFace = st_FaceOfId(iId);
                if (pzFace == nullptr)
                    continue;
                int nNew = 0;
                KutAxBlock<AX_ELEMENT*> zNew;
                // An error does not decide what happens to the face. It is logged, and the lookup
                // that follows finds out whether the face is still there.
                if (const int iRc =
                        ax_CheckAndDivideSelfIntFace3(pzFace, iLevel, bCheckOverlap, &nNew, zNew.Out()))
                    ax_ErrorClear(acName, iRc, "ax_CheckAndDivideSelfIntFace3", __FILE__, __LINE__);
                // A face that still exists under its id is settled and is not checked again. If
                // face 7 is replaced by 12 and 13, the next pass checks those two, and if both
                // survive the result is 12 and 13.
                if (st_FaceOfId(iId) != nullptr) {
                    viKept.push_back(iId);
                    continue;
                }
                for (int k = 0; k < nNew; ++k) {
                    int32_t iNew = 0;
                    if (zNew[static_cast<size_t>(k)] != nullptr && ax_getidx(zNew[static_cast<size_t>(k)], &iNew) == 0)
                        viNext.push_back(iNew);
                    else
                        erClear();
                }
            }
            viPending = std::move(viNext);
        }
        // Faces still waiting after the last pass are handed on unchecked, so the caller does not
        // lose them.
        viKept.insert(viKept.end(), viPending.begin(), viPending.end());
        *pviFaceIdNew = std::move(viKept);
        return 0;
    });
}

} // namespace

int ax_BreakOrSplitFaceToCleanSelfIntInnerLoop(AX_ELEMENT** ppzFace)
{
    static const char* const acName = "ax_BreakOrSplitFaceToCleanSelfIntInnerLoop";
    if (ppzFace == nullptr || *ppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_INTERNAL), [&]() -> int {
        // Read first, because the breaking may replace or delete the face in the slot.
        int32_t iOwnId = 0;
        if (const int iRc = ax_getidx(*ppzFace, &iOwnId))
            return st_StepFail(acName, 1, iRc, "ax_getidx");
        int bDivided = 0;
        int nNew = 0;
        KutAxBlock<AX_ELEMENT*> zNew;
        // A failure is logged and the work goes on; with bDivided still 0, the original face is
        // looked up by its id and gets the loop division alone.
        if (const int iRc = ax_BreakFaceToCleanSelfIntInnerLoop(ppzFace, &bDivided, &nNew, zNew.Out()))
            ax_ErrorClear(acName, iRc, "ax_BreakFaceToCleanSelfIntInnerLoop", __FILE__, __LINE__);
        std::vector<int32_t> viId;
        if (bDivided) {
            if (const int iRc = st_CheckAndDivideSelfIntFace(nNew, zNew.Get(), &viId))
                ax_ErrorClear(acName, iRc, "st_CheckAndDivideSelfIntFace", __FILE__, __LINE__);
        } else {
            viId.push_back(iOwnId);
        }
        // The divisions below may delete these faces, so the pointers are dropped and each face is
        // looked up by id when its turn comes.
        zNew.Reset();
        for (int32_t iId : viId) {
            AX_ELEMENT* pzFace = st_FaceOfId(iId);
            if (pzFace == nullptr)
                continue;
            const int iRc = ax_DivideSelfIntInnerLoopInFace(pzFace);
            // A negative code means that the UV curves could not be computed; the face is then
            // left as it is and nothing is logged.
            if (iRc > 0)
                ax_ErrorClear(acName, iRc, "ax_DivideSelfIntInnerLoopInFace", __FILE__, __LINE__);
            else
                erClear();
        }
        // The slot keeps what the breaking left there, unless the division
        // deleted that face since: then it is cleared, never left dangling.
        if (*ppzFace != nullptr)
            *ppzFace = st_FaceOfId(iOwnId);
        return 0;
    });
}

namespace {

// The walk passes the face by value, so a local variable serves as the slot; a replacement written
// there is not passed back.
int st_BreakOrSplitFaceVisit(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pz = pzFace;
    return ax_BreakOrSplitFaceToCleanSelfIntInnerLoop(&pz);
}

// Serves both kinds of call: a body with nFace -1 and no array, or a null body with a face list.
int st_DivideSelfIntInnerLoopInFaces(AX_ELEMENT* pzBody, int nFace, AX_ELEMENT** apzFace)
{
    static const char* const acName = "st_DivideSelfIntInnerLoopInFaces";
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_INTERNAL), [&]() -> int {
        // Exactly one side must hold. A body with -1 passes, and so does no body with 0 faces. No
        // body with 2 faces and a null array is refused, as are no body with -1 and a body
        // together with a valid list.
        if (!((pzBody != nullptr) ^ (nFace == 0 || (nFace > 0 && apzFace != nullptr))))
            return ax_Fail(acName, ST_RC_INTERNAL, "(pzBody != 0) ^ (nFace == 0 || nFace > 0 && apzFace)");
        // Declared before zWatch so that it is destroyed after it; the callback holds a pointer to
        // this set as long as the watch is on.
        StIdSet zEdges;
        // Held for the whole division: removed on every way out.
        vuq::KacElementModifyCallBack zWatch;
        zWatch.Set(AX_MODIFY_KIND_EDGE, st_EdgeModifyCB, &zEdges);
        if (pzBody != nullptr) {
            if (const int iRc = ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_BreakOrSplitFaceVisit,
                                                          AX_WALK_GO_ON, 0, 100))
                return st_StepFail(acName, ST_RC_INTERNAL, iRc, "ax_DoForAllByTableCheckPB");
        } else {
            // All ids are read before the first face is worked on, since dividing one face may
            // delete another that stands later in the array.
            std::vector<int32_t> viId(static_cast<size_t>(nFace), 0);
            for (int i = 0; i < nFace; ++i)
                if (const int iRc = ax_getidx(apzFace[i], &viId[static_cast<size_t>(i)]))
                    return st_StepFail(acName, ST_RC_INTERNAL, iRc, "ax_getidx");
            for (int i = 0; i < nFace; ++i) {
                // The slot is refreshed just before use. If the face has gone it becomes null, and
                // the caller sees that instead of a stale pointer.
                apzFace[i] = st_FaceOfId(viId[static_cast<size_t>(i)]);
                if (apzFace[i] == nullptr)
                    continue;
                if (const int iRc = ax_BreakOrSplitFaceToCleanSelfIntInnerLoop(&apzFace[i]))
                    ax_ErrorClear(acName, iRc, "ax_BreakOrSplitFaceToCleanSelfIntInnerLoop", __FILE__, __LINE__);
            }
        }
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, ST_RC_INTERNAL, iRc, "ax_GetTol");
        // The watch must be off before the refinement. Edges changed there would otherwise be
        // added to the set this loop is walking.
        zWatch.Clear();
        const int bUv3d = ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr);
        // Edges come in ascending id order, each once; those deleted since they were recorded are
        // skipped.
        for (int32_t iId : zEdges) {
            AX_ELEMENT* pzEdge = st_EdgeOfId(iId);
            if (pzEdge == nullptr)
                continue;
            // A failure is logged for this edge alone, and the remaining edges are still refined.
            if (const int iRc = hl_RefineEdgeStartEndVertex(adTol, pzEdge, 0, bUv3d, 0))
                ax_ErrorClear(acName, iRc, "hl_RefineEdgeStartEndVertex", __FILE__, __LINE__);
        }
        return 0;
    });
}

} // namespace

// Passes no body, which selects the list form; the slots of the caller's array are updated in
// place.
int ax_DivideSelfIntInnerLoopInFaces(int nFace, AX_ELEMENT** apzFace)
{
    return st_DivideSelfIntInnerLoopInFaces(nullptr, nFace, apzFace);
}

// The count -1 stands for no list. A null body therefore satisfies neither side of the input check
// and gives 99.
int ax_DivideSelfIntInnerLoopInBody(AX_ELEMENT* pzBody)
{
    return st_DivideSelfIntInnerLoopInFaces(pzBody, -1, nullptr);
}

// Each body runs through the worker separately, with its own watch and its own set of changed
// edges, so the edges of one body are refined before the next body starts.
int ax_DivideSelfIntInnerLoopAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_DivideSelfIntInnerLoopInBody, AX_WALK_GO_ON);
}
