/*
 * Refits the base surface of a face, or of the pieces it is broken into, while temporary fitting
 * limits are in force. The public entry saves the process-wide limits, applies the caller's, and
 * hands over to a static worker that optionally breaks the face and then replaces the surface of
 * each piece in turn. The sign of the worker's result carries the outcome: positive is a failure,
 * negative a cancellation, 0 a finished run, whose separate flag tells whether every piece kept
 * its new surface. The limits must be saved before the first one is set, since restoring relies on
 * the values read then.
 */
#include "vuq_topology/face_division/ax_ApproximateSurfaceIntoRect.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/face_division/ax_ReplaceSurfaceWithApxRect.h"
#include "vuq_topology/illegal_face/ax_BreakFace2.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// Open/closed answers that make a direction closed or periodic.
enum : int { DIR_CLOSED = 1, DIR_PERIODIC = 2 };
// The fitting limits assumed when they cannot be read.
constexpr int DEFAULT_ITERATION = 200;
constexpr int DEFAULT_CONTROL_POINTS = 5000;
constexpr int DEFAULT_TIME_LIMIT = 180;

// The three process-wide fitting limits as the call found them, put back on
// every way out.
class FittingLimitsGuard {
public:
    FittingLimitsGuard()
    {
        // A limit that cannot be read is replaced by its default, so the destructor then sets that
        // default, here 200 iterations.
        if (gm_GetMaxIteration4FittingSurface(&m_nIteration) != 0)
            m_nIteration = DEFAULT_ITERATION;
        if (gm_GetMaxNumCntrl4FittingSurface(&m_nCntrl) != 0)
            m_nCntrl = DEFAULT_CONTROL_POINTS;
        if (gm_GetLimitTime4FittingSurface(&m_nTime) != 0)
            m_nTime = DEFAULT_TIME_LIMIT;
    }
    // Not copyable, because a second object would write the saved limits back again at its own
    // end.
    FittingLimitsGuard(const FittingLimitsGuard&) = delete;
    FittingLimitsGuard& operator=(const FittingLimitsGuard&) = delete;
    ~FittingLimitsGuard()
    {
        // The results are dropped, as a destructor has no way to return them.
        gm_SetMaxIteration4FittingSurface(m_nIteration);
        gm_SetMaxNumCntrl4FittingSurface(m_nCntrl);
        gm_SetLimitTime4FittingSurface(m_nTime);
    }

private:
    int m_nIteration = DEFAULT_ITERATION, m_nCntrl = DEFAULT_CONTROL_POINTS, m_nTime = DEFAULT_TIME_LIMIT;
};

// Owns the array of pieces only, not the faces in it, so the pointers copied out of it stay usable
// after it is gone.
struct FaceArray {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    FaceArray() = default;
    FaceArray(const FaceArray&) = delete;
    FaceArray& operator=(const FaceArray&) = delete;
    ~FaceArray()
    {
        void* pv = ap;
        ax_free(&pv);
    }
};

bool st_IsClosed(int iFlag)
{
    return iFlag == DIR_CLOSED || iFlag == DIR_PERIODIC;
}

// *pbAll 1 when every face of the list now lies on its new surface.
int st_ApproximateSurfaceIntoRect(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int bSplit, double dMoveLimit,
                                  int* pbAll)
{
    static const char* const acName = "st_ApproximateSurfaceIntoRect";
    std::vector<AX_ELEMENT*> vFace;
    if (bSplit == 0) {
        vFace.push_back(pzFace);
    } else {
        NF_SURFACE* pzSurface = nullptr;
        // A null surface counts as a failure even when the call itself returns 0.
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV) != 0)
            return ax_Fail(acName, 12, "gm_CheckNbfOpnCls");
        if (st_IsClosed(iU) || st_IsClosed(iV)) {
            double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
            if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
                return ax_Fail(acName, 21, "gm_GetSurfParamRange");
            FaceArray zPieces;
            // The break values are the middles of the surface's whole parameter range, not of the
            // trimmed face. With u closed over 0 .. 4 and v open over 0 .. 10, the arguments are
            // flag 1 at 2 and flag 0 at 5.
            if (ax_BreakFace2(pzFace, st_IsClosed(iU) ? 1 : 0, 0.5 * (u0 + u1), st_IsClosed(iV) ? 1 : 0,
                              0.5 * (v0 + v1), &zPieces.n, &zPieces.ap) != 0)
                return ax_Fail(acName, 22, "ax_BreakFace2");
            for (int i = 0; i < zPieces.n; ++i)
                if (zPieces.ap[i] != nullptr)
                    vFace.push_back(zPieces.ap[i]);
        } else {
            vFace.push_back(pzFace);
        }
    }
    *pbAll = 1;
    for (AX_ELEMENT* pzPiece : vFace) {
        int bReplaced = 0;
        const int iRc = ax_ReplaceSurfaceWithApxRect(adTol, pzPiece, iMode, dMoveLimit, &bReplaced);
        // Failure and cancellation both end the loop at once, leaving later pieces untried.
        if (iRc > 0)
            return ax_Fail(acName, 31, "ax_ReplaceSurfaceWithApxRect");
        if (iRc < 0) {
            ax_ErrorPush(acName, iRc, "ax_ReplaceSurfaceWithApxRect", __FILE__, __LINE__);
            return iRc;
        }
        // A piece without its new surface does not stop the loop. If the first of two is replaced
        // and the second is not, the result is 0 with *pbAll 0, and the first keeps its new
        // surface.
        if (bReplaced == 0)
            *pbAll = 0;
    }
    return 0;
}

void st_ShowOutcome(const char* acText)
{
    if (ax_GetDebugLevel() > 2)
        ax_ShowMessageString(AX_MESSAGE_INFO, 3, acText);
}

} // namespace

int ax_ApproximateSurfaceIntoRect(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int nMaxIteration,
                                  int nMaxCntrl, int nTimeLimit, int bSplit, double dMoveLimit, int* pbDone)
{
    static const char* const acName = "ax_ApproximateSurfaceIntoRect";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        // Cleared before the arguments are checked, so that every early return leaves it 0.
        if (pbDone != nullptr)
            *pbDone = 0;
        if (adTol == nullptr || pzFace == nullptr)
            return ax_Fail(acName, AX_RC_INTERNAL, "NULL pointer");
        // Stands ahead of the setters: if the second one fails, the limit already changed by the
        // first is still restored.
        const FittingLimitsGuard zLimits;
        if (nMaxIteration > 0 && gm_SetMaxIteration4FittingSurface(nMaxIteration) != 0)
            return ax_Fail(acName, AX_APXRECT_SET_ITERATION, "gm_SetMaxIteration4FittingSurface");
        if (nMaxCntrl > 0 && gm_SetMaxNumCntrl4FittingSurface(nMaxCntrl) != 0)
            return ax_Fail(acName, AX_APXRECT_SET_CONTROL_POINTS, "gm_SetMaxNumCntrl4FittingSurface");
        if (nTimeLimit > 0 && gm_SetLimitTime4FittingSurface(nTimeLimit) != 0)
            return ax_Fail(acName, AX_APXRECT_SET_TIME_LIMIT, "gm_SetLimitTime4FittingSurface");
        int bAll = 0;
        const int iRc = st_ApproximateSurfaceIntoRect(adTol, pzFace, iMode, bSplit, dMoveLimit, &bAll);
        // The worker's own codes, such as 12 or 22, overlap in number with the public ones, so
        // they are all turned into AX_APXRECT_FAILED.
        if (iRc > 0) {
            st_ShowOutcome("    failed to recalculate the surface");
            return ax_Fail(acName, AX_APXRECT_FAILED, "st_ApproximateSurfaceIntoRect");
        }
        if (iRc < 0) {
            st_ShowOutcome("    cancelled to recalculate the surface");
            // With pbDone the caller can tell a cancellation by *pbDone 0; without it, the
            // negative code is the only sign, so it is passed on.
            if (pbDone != nullptr) {
                ax_ErrorClear(acName, iRc, "st_ApproximateSurfaceIntoRect", __FILE__, __LINE__);
                return 0;
            }
            ax_ErrorPush(acName, iRc, "st_ApproximateSurfaceIntoRect", __FILE__, __LINE__);
            return iRc;
        }
        // A surface put back for straying beyond the move limit is no
        // recalculation: done stays 0.
        if (bAll == 0)
            return 0;
        if (pbDone != nullptr)
            *pbDone = 1;
        st_ShowOutcome("    succeeded to recalculate the surface");
        return 0;
    });
}

// Here 0 does not tell a recalculated face from one whose surface was put back, as both return 0
// and no flag is handed out.
int ax_ApproximateSurfaceIntoRect(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int nMaxIteration,
                                  int nMaxCntrl, int nTimeLimit, int bSplit, double dMoveLimit)
{
    return ax_ApproximateSurfaceIntoRect(adTol, pzFace, iMode, nMaxIteration, nMaxCntrl, nTimeLimit, bSplit,
                                         dMoveLimit, nullptr);
}
