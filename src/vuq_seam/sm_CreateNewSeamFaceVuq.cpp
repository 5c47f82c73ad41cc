/*
 * Turns the seam infos into new faces by tracing loop after loop until no seam offers a direction
 * any more, then passes the old face's remaining loops on to them. The list carries the state from
 * one trace to the next search. The first failure ends the work, but the faces made so far still
 * go to the caller.
 */
#include "vuq_seam/sm_CreateNewSeamFaceVuq.h"

#include "vuq_seam/sm_AttachInnerLoopToSeamFaceVuq.h"

#include "vuq_seam/sm_TraceSeamLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int sm_CreateNewSeamFaceVuq(const double adTol[3], AX_ELEMENT* pzFace, int iSavedForm, SM_SEAM_INFO_LIST* pzList,
                            int* pn, AX_ELEMENT*** pppzFace)
{
    static const char* const NAME = "sm_CreateNewSeamFaceVuq";
    if (adTol == nullptr || pzFace == nullptr || pzList == nullptr || pn == nullptr || pppzFace == nullptr)
        return ax_Fail(NAME, 1, "argument is invalid !");
    *pn = 0;
    *pppzFace = nullptr;
    // Two places per seam, one for each direction: 3 seams give room for 6 faces, and an empty
    // list still allocates 2.
    const size_t nRoom = 2 * static_cast<size_t>(pzList->nCount > 0 ? pzList->nCount : 1);
    AX_ELEMENT** apz = nullptr;
    if (ax_calloc(nRoom, sizeof(AX_ELEMENT*), reinterpret_cast<void**>(&apz)) != 0 || apz == nullptr)
        return ax_Fail(NAME, 10, "ax_calloc");
    int n = 0, iRc = 0;
    SM_SEAM_INFO* p = pzList->pzFirst;
    while (p != nullptr) {
        int iDir = 0;
        if (sm_GetNextSeamSearchDir(p, &iDir) != 0) {
            iRc = ax_Fail(NAME, 20, "sm_GetNextSeamSearchDir");
            break;
        }
        // 3 means this seam has nothing left to trace.
        if (iDir == 3) {
            p = p->pzNext;
            continue;
        }
        // Each trace marks a direction of at least its first seam, so the
        // faces never outnumber the room.
        if (static_cast<size_t>(n) >= nRoom) {
            iRc = ax_Fail(NAME, 30, "too many faces traced");
            break;
        }
        AX_ELEMENT* pzNew = nullptr;
        if (sm_TraceSeamLoop(pzFace, p, iDir, pzList, &pzNew) != 0) {
            iRc = ax_Fail(NAME, 30, "sm_TraceSeamLoop");
            break;
        }
        apz[n++] = pzNew;
        // The search starts again at the first seam, because this seam may still have its other
        // direction open and is asked again that way.
        p = pzList->pzFirst;
    }
    if (iRc == 0 && sm_AttachInnerLoopToSeamFaceVuq(adTol, pzFace, iSavedForm, pzList, n, apz) != 0)
        iRc = ax_Fail(NAME, 40, "sm_AttachInnerLoopToSeamFaceVuq");
    *pn = n;
    if (n > 0)
        *pppzFace = apz;
    else
        ax_free(reinterpret_cast<void**>(&apz));
    return iRc;
}
