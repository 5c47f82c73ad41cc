/*
 * Steps around the ring of a loop's uv-curves in either direction and gives out only those that
 * are not degenerate. One walker, handed the step accessor as a function pointer, does the
 * searching; the first, neighbour and array queries build on it and so share its skip rule and its
 * end conditions. The array query chains forward steps from the first hit until that one comes
 * round again. Nothing is cached between calls.
 */
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

// A query built on another one reports 11 for whatever failed inside it. Code 21 therefore reaches
// the caller only from the function that ran the degeneracy test itself.
enum : int {
    AX_NDUVC_NULL_OUTPUT = 1,
    AX_NDUVC_ACCESSOR = 11,
    AX_NDUVC_DEGEN_TEST = 21,
    AX_NDUVC_NO_MEMORY = 31,
};

using StepFn = int (*)(AX_ELEMENT*, AX_ELEMENT**);

// One walk around the ring from pzStart in the direction of pfStep. A start
// that is not degenerate is met again at the latest, so it answers itself
// when it is the only one; a degenerate start that comes round gives null.
int st_WalkToNonDegen(const char* acName, AX_ELEMENT* pzStart, StepFn pfStep, const char* acStep,
                      AX_ELEMENT** ppzFound)
{
    *ppzFound = nullptr;
    // The step comes before the test, so the start's own flag is read only after a full turn. With
    // flags 1, 1, 0, 1 a walk forward from the third passes the fourth, first and second and then
    // returns the third.
    AX_ELEMENT* pzCurrent = pzStart;
    for (;;) {
        AX_ELEMENT* pzStep = nullptr;
        if (pfStep(pzCurrent, &pzStep) != 0)
            return ax_Fail(acName, AX_NDUVC_ACCESSOR, acStep);
        if (pzStep == nullptr)
            return 0;
        pzCurrent = pzStep;
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzCurrent, &bDegen) != 0)
            return ax_Fail(acName, AX_NDUVC_DEGEN_TEST, "ax_CheckUvcDegen");
        if (bDegen == 0) {
            *ppzFound = pzCurrent;
            return 0;
        }
        // Only the start is recognised as the end of the turn, so the step accessor must lead back
        // to it or to null.
        if (pzCurrent == pzStart)
            return 0;
    }
}

} // namespace

int ax_GetNonDegenUvcNextInLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNext)
{
    static const char* const acName = "ax_GetNonDegenUvcNextInLoop";
    if (ppzNext == nullptr)
        return ax_Fail(acName, AX_NDUVC_NULL_OUTPUT, "NULL pointer");
    return st_WalkToNonDegen(acName, pzUvc, ax_GetUvcNextInLoop, "ax_GetUvcNextInLoop", ppzNext);
}

int ax_GetNonDegenUvcPrevInLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPrev)
{
    static const char* const acName = "ax_GetNonDegenUvcPrevInLoop";
    if (ppzPrev == nullptr)
        return ax_Fail(acName, AX_NDUVC_NULL_OUTPUT, "NULL pointer");
    return st_WalkToNonDegen(acName, pzUvc, ax_GetUvcPrevInLoop, "ax_GetUvcPrevInLoop", ppzPrev);
}

int ax_GetNonDegenUvcFirstInLoop(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzUvc)
{
    static const char* const acName = "ax_GetNonDegenUvcFirstInLoop";
    if (ppzUvc == nullptr)
        return ax_Fail(acName, AX_NDUVC_NULL_OUTPUT, "NULL pointer");
    *ppzUvc = nullptr;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
        return ax_Fail(acName, AX_NDUVC_ACCESSOR, "ax_GetLoopFirstUvc");
    if (pzFirst == nullptr)
        return 0;
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzFirst, &bDegen) != 0)
        return ax_Fail(acName, AX_NDUVC_DEGEN_TEST, "ax_CheckUvcDegen");
    if (bDegen == 0) {
        *ppzUvc = pzFirst;
        return 0;
    }
    // The walker never tests its start before moving, which is why the first uv-curve was tested
    // separately above. Here it is known to be degenerate, so the walk finds a later one or comes
    // round and gives null.
    if (ax_GetNonDegenUvcNextInLoop(pzFirst, ppzUvc) != 0)
        return ax_Fail(acName, AX_NDUVC_ACCESSOR, "ax_GetNonDegenUvcNextInLoop");
    return 0;
}

int ax_GetNonDegenNeighborInLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPrev, AX_ELEMENT** ppzNext)
{
    static const char* const acName = "ax_GetNonDegenNeighborInLoop";
    // The previous side goes first; if it fails, *ppzNext is not written.
    if (ppzPrev != nullptr && ax_GetNonDegenUvcPrevInLoop(pzUvc, ppzPrev) != 0)
        return ax_Fail(acName, AX_NDUVC_ACCESSOR, "ax_GetNonDegenUvcPrevInLoop");
    if (ppzNext != nullptr && ax_GetNonDegenUvcNextInLoop(pzUvc, ppzNext) != 0)
        return ax_Fail(acName, AX_NDUVC_ACCESSOR, "ax_GetNonDegenUvcNextInLoop");
    return 0;
}

int ax_GetAllNonDegenUvcInLoop(AX_ELEMENT* pzLoop, int* pnUvc, AX_ELEMENT*** pppzUvc)
{
    static const char* const acName = "ax_GetAllNonDegenUvcInLoop";
    if (pnUvc == nullptr)
        return ax_Fail(acName, AX_NDUVC_NULL_OUTPUT, "NULL pointer");
    *pnUvc = 0;
    // Counts degenerate uv-curves too, so it is an upper bound for the slots: flags 0, 1, 0, 0
    // give four slots of which three get filled.
    int nAll = 0;
    if (ax_gnuvlp(pzLoop, &nAll) != 0)
        return ax_Fail(acName, AX_NDUVC_ACCESSOR, "ax_GetLoopAllUVc");
    if (nAll <= 0)
        return 0;

    void* pvSlots = nullptr;
    if (ax_calloc(static_cast<size_t>(nAll), sizeof(AX_ELEMENT*), &pvSlots) != 0 || pvSlots == nullptr)
        return ax_Fail(acName, AX_NDUVC_NO_MEMORY, "ax_calloc");
    AX_ELEMENT** apzSlots = static_cast<AX_ELEMENT**>(pvSlots);
    // Later failures must leave through this helper, since the array still belongs to this
    // function until the very end.
    auto fail = [&](int iCode, const char* acText) {
        ax_free(&pvSlots);
        return ax_Fail(acName, iCode, acText);
    };

    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetNonDegenUvcFirstInLoop(pzLoop, &pzFirst) != 0)
        return fail(AX_NDUVC_ACCESSOR, "ax_GetNonDegenUvcFirstInLoop");
    if (pzFirst == nullptr) {
        ax_free(&pvSlots);
        return 0;
    }
    // N slots bound the walk even if the ring were broken.
    int n = 0;
    apzSlots[n++] = pzFirst;
    // The last filled slot is the start of the next step. Flags 0, 1, 0, 0 fill U1, U3 and U4, and
    // the return to U1 ends the loop; with no degenerate uv-curve the slot count ends it first.
    while (n < nAll) {
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetNonDegenUvcNextInLoop(apzSlots[n - 1], &pzNext) != 0)
            return fail(AX_NDUVC_ACCESSOR, "ax_GetNonDegenUvcNextInLoop");
        if (pzNext == nullptr || pzNext == pzFirst)
            break;
        apzSlots[n++] = pzNext;
    }
    *pnUvc = n;
    // Ownership passes to the caller here; a call that wants only the count frees the array at
    // once.
    if (pppzUvc != nullptr)
        *pppzUvc = apzSlots;
    else
        ax_free(&pvSlots);
    return 0;
}
