/*
 * Makes the loops on a surface start at a UV curve that is not degenerate and does not follow a
 * degenerate one. The entry function first runs ax_CreateDgnCrvOnSurface, then walks the faces and
 * their loops; st_ScanAllLoop goes round each loop until st_UvcCanBeFirstInLoop accepts a curve
 * and makes that the first. Trouble with a single face or loop is logged as a warning and the
 * others are still handled.
 */
#include "vuq_uv/seam_pole/ax_AvoidLoopStartingAtPole.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

const char* const NAME = "ax_AvoidLoopStartingAtPole";
const char* const NAME_SCAN = "st_ScanAllLoop";
enum : int { AX_RC_EXCEPTION = 99 };

// Neither the UV curve nor its predecessor is degenerate.
int st_UvcCanBeFirstInLoop(AX_ELEMENT* pUvc, bool* pbOk)
{
    *pbOk = false;
    AX_ELEMENT* pPrev = nullptr;
    int bDegen = 0, bPrevDegen = 0;
    if (ax_CheckUvcDegen(pUvc, &bDegen) != 0)
        return ax_Fail("st_UvcCanBeFirstInLoop", 11, "ax_CheckUvcDegen");
    // The predecessor counts as well: starting right after a degenerate curve would still put the
    // loop's start at the pole.
    if (ax_GetUvcPrevInLoop(pUvc, &pPrev) != 0 || pPrev == nullptr)
        return ax_Fail("st_UvcCanBeFirstInLoop", 12, "ax_GetUvcPrevInLoop");
    if (ax_CheckUvcDegen(pPrev, &bPrevDegen) != 0)
        return ax_Fail("st_UvcCanBeFirstInLoop", 13, "ax_CheckUvcDegen");
    *pbOk = bDegen != 1 && bPrevDegen != 1;
    return 0;
}

// 0 done (or nothing to do); -1 no UV curve can start the loop.
int st_ScanAllLoop(AX_ELEMENT* pLoop)
{
    AX_ELEMENT* pFirst = nullptr;
    if (ax_GetLoopFirstUvc(pLoop, &pFirst) != 0)
        return ax_Fail(NAME_SCAN, 11, "ax_GetLoopFirstUvc");
    // A loop without UV curves has nothing to reorder and counts as done.
    if (pFirst == nullptr)
        return 0;
    int n = 0;
    if (ax_gnuvlp(pLoop, &n) != 0)
        return ax_Fail(NAME_SCAN, 12, "ax_gnuvlp");
    AX_ELEMENT* p = pFirst;
    // For a loop D, A, B with D degenerate, D fails, A fails because it follows D, and B becomes
    // the first. The count bounds the walk should it not come back to pFirst.
    for (int i = 0; i <= n; ++i) {
        bool bOk = false;
        if (st_UvcCanBeFirstInLoop(p, &bOk) != 0)
            return ax_Fail(NAME_SCAN, 21, "st_UvcCanBeFirstInLoop");
        if (bOk) {
            // A loop that already starts well is left untouched.
            if (p != pFirst && ax_SetFirstElement(pLoop, AX_LIST_LOOP_UVC, p) != 0)
                return ax_Fail(NAME_SCAN, 31, "ax_SetFirstElement");
            return 0;
        }
        if (ax_GetUvcNextInLoop(p, &p) != 0 || p == nullptr)
            return ax_Fail(NAME_SCAN, 22, "ax_GetUvcNextInLoop");
        if (p == pFirst)
            break;
    }
    // Reached for example by a loop of two curves, one degenerate: the other one always follows
    // it.
    ax_ErrorPushHere(NAME_SCAN, -1, "cannot find good UVC");
    return -1;
}

} // namespace

// Returns 0 even when some loop found no start; only the tolerances, the degenerate curves, the
// face list or an exception give an error code.
int ax_AvoidLoopStartingAtPole(AX_ELEMENT* pTSur)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 11, "ax_GetTol");
        // Done before faces and loops are listed, so the scan works on the loops as this call
        // leaves them.
        if (ax_CreateDgnCrvOnSurface(adTol, pTSur) != 0)
            return ax_Fail(NAME, 12, "ax_CreateDgnCrvOnSurface");
        std::vector<AX_ELEMENT*> vFace, vLoop;
        if (!st_uv::ListOf(pTSur, AX_LIST_TSUR_FACE, &vFace))
            return ax_Fail(NAME, 13, "ax_DoForAll");
        for (AX_ELEMENT* pFace : vFace) {
            if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop)) {
                ax_Warn(NAME, 13, "ax_DoForAll");
                continue;
            }
            // Any nonzero code, -1 included, becomes a warning, and the next loop follows.
            for (AX_ELEMENT* pLoop : vLoop)
                if (const int iRc = st_ScanAllLoop(pLoop))
                    ax_Warn(NAME, iRc, NAME_SCAN);
        }
        return 0;
    });
}
