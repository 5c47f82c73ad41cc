/*
 * Splits the first loop of a face in two where it touches itself at a vertex. Vertices are merged
 * and spikes removed first, and either step can make the loop vanish; a cheap look for a repeated
 * vertex then decides whether the costlier search is needed. If one part is positively oriented
 * and encloses the other, both replace the old loop and the clean-up starts again on the new first
 * loop. Until the face takes them, the parts belong to this code and are deleted on failure or
 * before the next try.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_CleanTouchingLoopRev.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_MergeVertexInFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CheckLoopInclude.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <set>
#include <vector>

namespace {

const char* const NAME = "ax_CleanTouchingLoopRev";
// Faces built by this status are left as their maker made them.
constexpr int AX_FACE_CREATE_STATUS_KEEP = 3;
// Selects the value of ax_cllpar whose sign is used as the orientation; only a part above zero can
// become the outer loop.
constexpr int AX_CLLPAR_ORIENTATION = 3;

// The loop array of ax_GetFaceAllLoop, freed on every way out.
struct LoopArray {
    // Only the array is owned; the loops in it stay with the face.
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    ~LoopArray()
    {
        void* pv = pp;
        ax_free(&pv);
    }
};

// The polylines of the two parts.
struct Polylines {
    // Needed to free the array, so it always changes together with pp.
    int n = 0;
    NW_CURVE** pp = nullptr;
    ~Polylines() { Free(); }
    void Free()
    {
        if (pp != nullptr)
            ac_FreeNbcArray2(n, &pp);
        pp = nullptr;
        n = 0;
    }
};

// Deletes each loop of the pair that is there and clears its handle.
int st_CleanTemporaryLoop(AX_ELEMENT* apzLoop[2])
{
    if (apzLoop == nullptr)
        return 1;
    for (int k = 0; k < 2; ++k) {
        if (apzLoop[k] == nullptr)
            continue;
        if (ax_dellop(1, apzLoop[k]) != 0)
            return 11;
        // A null slot means nothing to delete, so a repeated call is harmless. The same convention
        // protects parts the face has taken over.
        apzLoop[k] = nullptr;
    }
    return 0;
}

// A quick look for a vertex that starts two non-degenerate UV curves of
// the loop: such a loop may touch itself, one without never does.
int st_CheckSplitVertexRough(AX_ELEMENT* pzLoop, bool* pbSplitVtxExist)
{
    return KXU_GUARD_RC("st_CheckSplitVertexRough", 99, [&] {
        KXU_ASSERT(pbSplitVtxExist);
        *pbSplitVtxExist = false;
        const std::vector<AX_ELEMENT*> vUvc = st_Collect("ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** ppp) {
            return ax_GetLoopAllUVc(pzLoop, pn, ppp);
        });
        std::set<int32_t> sSeen;
        for (AX_ELEMENT* pzUvc : vUvc) {
            int iDegen = 0;
            if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
                AX_RAISE("ax_GetUvcCurveDegenFlag");
            // A degenerate curve starts and ends at the same vertex, so the curve after it starts
            // there too. Counting both would report a touch at every pole.
            if (iDegen == 1)
                continue;
            AX_ELEMENT* pzVertex = nullptr;
            if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzVertex, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ax_GetUvcInfoInLoop");
            int32_t iId = 0;
            if (pzVertex == nullptr || ax_getidx(pzVertex, &iId) != 0)
                AX_RAISE("ax_getidx");
            // Insertion fails for an id already present: with start vertices 4, 7, 9, 7 the fourth
            // one reports the touch.
            if (!sSeen.insert(iId).second) {
                *pbSplitVtxExist = true;
                break;
            }
        }
        return 0;
    });
}

int st_MarkClean(AX_ELEMENT* pzFace)
{
    // A failed mark is only a warning, since an unmarked face is merely examined again by the next
    // call.
    if (ax_MarkFaceWithoutSelfIntersection(pzFace, 1) != 0)
        ax_Warn(NAME, 0, "ax_MarkFaceWithoutSelfIntersection");
    return 0;
}

int st_Clean(AX_ELEMENT** ppzFace)
{
    AX_ELEMENT* pzFace = *ppzFace;
    // Already marked, so nothing is touched.
    if (ax_GetCheckLevelOfSelfIntersectingLoop(pzFace) > 0)
        return 0;

    // The handle is taken out in a block of its own, so the array is freed before the loop is
    // altered. Later loops are not cleaned.
    AX_ELEMENT* pzLoop = nullptr;
    {
        LoopArray zLoop;
        if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.pp) != 0)
            return ax_Fail(NAME, 11, "ax_GetFaceAllLoop");
        if (zLoop.n <= 0 || zLoop.pp == nullptr) {
            ax_ErrorPushHere(NAME, 0, "No loop in face");
            return 12;
        }
        pzLoop = zLoop.pp[0];
    }

    // Merging may remove the whole loop (its edges all shrank to one
    // vertex); the face then has nothing left to clean.
    const int iMerge = ax_MergeVertexIn2Loop(pzLoop, pzLoop);
    // A negative code is not a failure but says that the loop is gone; positive codes are
    // failures.
    if (iMerge < 0) {
        *ppzFace = nullptr;
        return 0;
    }
    if (iMerge != 0)
        return ax_Fail(NAME, 12, "ax_MergeVertexIn2Loop");
    // Passed by address because the loop can be removed here as well, which shows as a null
    // handle.
    if (ax_RemoveSpikeUvcFromLoop(&pzLoop) != 0)
        return ax_Fail(NAME, 13, "ax_RemoveSpikeUvcFromLoop");
    if (pzLoop == nullptr) {
        *ppzFace = nullptr;
        return 0;
    }
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
        return ax_Fail(NAME, 14, "ax_GetLoopFirstUvc");
    if (pzFirst == nullptr)
        return 0;
    // The curve before the first one closes the ring; the two bound the stretch searched for a
    // split vertex.
    AX_ELEMENT* pzLast = nullptr;
    if (ax_GetUvcPrevInLoop(pzFirst, &pzLast) != 0 || pzLast == nullptr)
        return ax_Fail(NAME, 15, "ax_GetUvcPrevInLoop");
    // Limits the tries below to one for each UV curve of the loop.
    int n = 0;
    if (ax_gnuvlp(pzLoop, &n) != 0)
        return ax_Fail(NAME, 16, "ax_gnuvlp");
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0)
        return ax_Fail(NAME, 21, "ax_GetFaceCreateStatus");
    if (iStatus == AX_FACE_CREATE_STATUS_KEEP)
        return 0;

    bool bSplit = false;
    if (st_CheckSplitVertexRough(pzLoop, &bSplit) != 0) {
        ax_Warn(NAME, 0, "st_CheckSplitVertexRough");
        bSplit = false;
    }
    if (!bSplit)
        return st_MarkClean(pzFace);

    bool bReplaced = false;
    for (int iTry = 0; iTry < n && !bReplaced; ++iTry) {
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(NAME, 32, "ax_stfcpu");
        int bFound = 0;
        AX_ELEMENT* apzUvc[4] = {nullptr, nullptr, nullptr, nullptr};
        if (ax_CheckSplitVertex(pzLoop, pzFirst, pzLast, &bFound, &apzUvc[0], &apzUvc[1], &apzUvc[2],
                                &apzUvc[3]) != 0)
            return ax_Fail(NAME, 31, "ax_CheckSplitVertex");
        // The full search finds no touch in the remaining stretch, so the face gets its mark.
        if (!bFound)
            return st_MarkClean(pzFace);

        AX_ELEMENT* apzPart[2] = {nullptr, nullptr};
        Polylines azPoly[2];
        // The parts are temporary until one of them is taken by the face.
        auto fail = [&](int iCode, const char* acCallee) {
            st_CleanTemporaryLoop(apzPart);
            return ax_Fail(NAME, iCode, acCallee);
        };
        // The parts together use every curve once. If curves 1 to 6 touch after 2 and after 5,
        // apzUvc holds 2, 3, 5, 6 and the parts are 3 to 5 and 6, 1, 2.
        if (ax_CreateDividedLoop(apzUvc[1], apzUvc[2], &apzPart[0]) != 0)
            return fail(43, "ax_CreateDividedLoop");
        if (ax_CreateDividedLoop(apzUvc[3], apzUvc[0], &apzPart[1]) != 0)
            return fail(44, "ax_CreateDividedLoop");
        // Both polylines are made up front, as either part may turn out to be the outer one.
        for (int k = 0; k < 2; ++k)
            if (ax_CreatePolylineFromLoop(1, apzPart[k], &azPoly[k].n, &azPoly[k].pp) != 0)
                return fail(45, "ax_CreatePolylineFromLoop");

        // Tries each part as the outer loop, with the other tested against its polyline.
        for (int j = 0; j < 2; ++j) {
            double dValue = 0.0;
            if (ax_cllpar(AX_CLLPAR_ORIENTATION, apzPart[j], &dValue) != 0)
                return fail(51, "ax_cllpar");
            if (dValue <= 0.0)
                continue;
            AX_ELEMENT* const pzOther = apzPart[1 - j];
            int iInside = 0;
            const int iRc = ax_CheckLoopInclude(pzOther, azPoly[j].n, azPoly[j].pp, &iInside);
            if (iRc > 0)
                return fail(52, "ax_CheckLoopInclude");
            // A negative code counts as no inclusion, so the other part still gets its turn.
            if (iRc != 0 || iInside != 1)
                continue;
            // The order matters: the inner part is appended, the old loop deleted, and the outer
            // part put in front, where the first loop is expected.
            if (ax_PushBack(pzOther, pzFace, AX_LIST_FACE_LOOP) != 0)
                return fail(53, "ax_PushBack");
            // Cleared at once, because a later fail() would otherwise delete a loop that the face
            // holds.
            apzPart[1 - j] = nullptr;  // the face's now
            if (ax_dellop(1, pzLoop) != 0)
                return fail(54, "ax_dellop");
            if (ax_PushFront(apzPart[j], pzFace, AX_LIST_FACE_LOOP) != 0)
                return fail(55, "ax_PushFront");
            pzLoop = apzPart[j];
            apzPart[j] = nullptr;
            bReplaced = true;
            break;
        }
        if (bReplaced)
            break;
        // Neither part encloses the other. The old loop is still in the face, so only the parts
        // are discarded.
        if (st_CleanTemporaryLoop(apzPart) != 0)
            return ax_Fail(NAME, 61, "st_CleanTemporaryLoop");
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetUvcNextInLoop(apzUvc[1], &pzNext) != 0 || pzNext == nullptr)
            return ax_Fail(NAME, 62, "ax_GetUvcNextInLoop");
        // The next search begins beyond the vertex just rejected, while pzLast stays, so the
        // stretch shrinks with each try.
        pzFirst = pzNext;
    }
    // The new first loop may touch itself again. The inner call works on the caller's handle and
    // may clear it.
    if (bReplaced && ax_CleanTouchingLoopRev(ppzFace) != 0)
        return ax_Fail(NAME, 71, "ax_CleanTouchingLoopRev");
    // If the tries ran out without a split, the face stays unmarked and a later call examines it
    // again.
    return 0;
}

} // namespace

int ax_CleanTouchingLoopRev(AX_ELEMENT** ppzFace)
{
    // A failure raised inside comes back as 99, in addition to the codes returned directly.
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (ppzFace == nullptr || *ppzFace == nullptr)
            return ax_Fail(NAME, 5, "NULL pointer");
        return st_Clean(ppzFace);
    });
}
