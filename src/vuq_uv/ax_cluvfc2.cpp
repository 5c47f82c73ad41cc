/*
 * Closes the UV gaps of a face loop by loop, then judges the outcome by whether each UV curve has
 * 2D geometry. A loop that closes at the first attempt is left at once; otherwise flags, curves
 * and closing are repeated in passes. Failures inside a loop are only logged, so the final check
 * over the face decides between 0 and -1.
 */
#include "vuq_uv/ax_cluvfc2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/ax_MaintainUVOfSeam.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"
#include "vuq_uv/gap_closing/ax_CloseUvGeomInLoop.h"
#include "vuq_uv/gap_closing/st_LoopVertexTests.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

const char* const NAME = "ax_cluvfc2";
const char* const NAME_LOOP = "st_CloseUvGeomInLoop";
// What ax_SetPreciseUVCurveToLoop3 answers when only some curves failed.
const int SOME_UVC_FAILED = 4;

// One loop, computed again and closed again while closing removes geometry.
int st_CloseUvGeomInLoop(AX_ELEMENT* pLoop, int iMode)
{
    // 0 ends the work without touching the seams. Only -1 leads into the passes below; other codes
    // fail the loop.
    int iRc = ax_CloseUvGeomInLoop(pLoop, iMode);
    if (iRc == 0)
        return 0;
    if (iRc != -1)
        return ax_Fail(NAME_LOOP, 32, "ax_CloseUvGeomInLoop");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_LOOP, 11, "ax_GetTol");
    std::vector<AX_ELEMENT*> v;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v))
        return ax_Fail(NAME_LOOP, 12, "ax_GetAllElement");
    // The list serves only for its length, taken before the first pass, which bounds the passes
    // and so guarantees an end.
    for (size_t k = 0; k < v.size(); ++k) {
        if (ax_SetBoundaryFlagToLoop2(adTol, -1.0, iMode, pLoop) != 0)
            return ax_Fail(NAME_LOOP, 21, "ax_SetBoundaryFlagToLoop2");
        // The seam flags are read before the curves are computed again and written back before the
        // next closing, so that closing sees the same flags as before the computation.
        std::vector<int> vFlag;
        if (vuq_gap::st_GetSeamFlag(pLoop, &vFlag) != 0)
            return ax_Fail(NAME_LOOP, 22, "st_GetSeamFlag");
        int bChanged = 0;
        iRc = ax_SetPreciseUVCurveToLoop3(adTol, adTol[2], 1, iMode, pLoop, &bChanged);
        // A partial failure does not stop the pass: the curves that did succeed can still be
        // closed, and one left without geometry is found by the check in ax_cluvfc2.
        if (iRc != 0 && iRc != SOME_UVC_FAILED)
            return ax_Fail(NAME_LOOP, 23, "ax_SetPreciseUVCurveToLoop3");
        if (iRc != 0)
            ax_Warn(NAME_LOOP, iRc, "ax_SetPreciseUVCurveToLoop3");
        // No curve changed, so closing again would meet the same geometry.
        if (bChanged == 0) {
            if (ax_MaintainUVOfSeam(pLoop, 1) != 0)
                ax_Warn(NAME_LOOP, 0, "ax_MaintainUVOfSeam");
            return 0;
        }
        if (vuq_gap::st_SetSeamFlag(pLoop, vFlag) != 0)
            return ax_Fail(NAME_LOOP, 24, "st_SetSeamFlag");
        iRc = ax_CloseUvGeomInLoop(pLoop, iMode);
        if (iRc == 0) {
            // If closing succeeded but the seams could not be laid, another pass is tried, as it
            // is after -1.
            if (ax_MaintainUVOfSeam(pLoop, 1) == 0)
                return 0;
            ax_Warn(NAME_LOOP, 0, "ax_MaintainUVOfSeam");
        } else if (iRc != -1) {
            return ax_Fail(NAME_LOOP, 25, "ax_CloseUvGeomInLoop");
        }
    }
    // Reached when the passes are used up. The answer is still 0, even if the last closing gave
    // -1.
    if (ax_MaintainUVOfSeam(pLoop, 1) != 0)
        ax_Warn(NAME_LOOP, 0, "ax_MaintainUVOfSeam");
    return 0;
}

} // namespace

int ax_cluvfc2(AX_ELEMENT* pFace, int iMode)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (pFace == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 1, "ax_GetTol");
        AX_ELEMENT* pTSur = nullptr;
        if (ax_GetFaceTSur(pFace, &pTSur) != 0 || pTSur == nullptr)
            return ax_Fail(NAME, 11, "ax_GetFaceTSur");
        if (ax_CreateDgnCrvOnSurface(adTol, pTSur) != 0)
            return ax_Fail(NAME, 12, "ax_CreateDgnCrvOnSurface");
        std::vector<AX_ELEMENT*> vLoop, vUvc;
        if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
            return ax_Fail(NAME, 13, "ax_DoForAll");
        // A failed loop can still pass the check below, provided all its UV curves have geometry.
        for (AX_ELEMENT* pLoop : vLoop)
            if (const int iRc = st_CloseUvGeomInLoop(pLoop, iMode))
                ax_Warn(NAME, iRc, NAME_LOOP);
        for (AX_ELEMENT* pLoop : vLoop) {
            if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
                return ax_Fail(NAME, 13, "ax_DoForAll");
            for (AX_ELEMENT* pUvc : vUvc) {
                // A missing edge object counts like missing geometry, and the first such curve
                // ends the check.
                const auto pz = st_uv::ObjectOf<mox::KxmBrepTEdge>(pUvc);
                if (pz.IsNull() || pz->GetGeometryStatusForVuqInternalUse() == 0) {
                    ax_ErrorPushHere(NAME, -1, "Cannot calculate closed UV geometry");
                    return -1;
                }
            }
        }
        return 0;
    });
}

int ax_cluvfc(AX_ELEMENT* pFace)
{
    return ax_cluvfc2(pFace, 0);
}
