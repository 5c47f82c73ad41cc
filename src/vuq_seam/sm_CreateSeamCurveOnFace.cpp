/*
 * Collects the seam curves for the closed directions of a face, together with the direction of
 * each curve. Each closed direction is first cut at its start parameter against the face's
 * boundary. One that yields neither a piece nor a crossing becomes a candidate for a full seam,
 * which is kept or dropped by the other direction's end hits, the surface's poles and the lack of
 * an outer loop. Local holders own the pieces until the last step moves them into the returned
 * arrays.
 */
#include "vuq_seam/sm_CreateSeamCurveOnFace.h"

#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_seam/sm_CreateIsoCurveOnFace.h"
#include "vuq_seam/sm_CreateSeamCurveOnSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <vector>

namespace {

// Frees the array on scope exit, but not the elements it points to.
template <class T> struct AxArray {
    T* p = nullptr;
    ~AxArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

// The pieces of one direction, freed unless handed on.
struct Pieces {
    int n = 0;
    NW_CURVE** ap = nullptr;
    ~Pieces() { ac_FreeNbcArray2(n, &ap); }
};

struct DirResult {
    Pieces pieces;
    int bStartHit = 0;
    int bEndHit = 0;
    int bNecessary = 0;
    int bReversed = 0;
};

} // namespace

// *piOuter stays -1 for a loop without uv-curves, which sp_CheckToCreateFullSeam counts as not
// outer.
int sp_CheckLoopIsOuter(AX_ELEMENT* pzLoop, int* piOuter)
{
    static const char* const NAME = "sp_CheckLoopIsOuter";
    *piOuter = -1;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
        return ax_Fail(NAME, 10, "ax_GetLoopFirstUvc");
    if (pzFirst == nullptr)
        return 0;
    double dArea = 0.0;
    if (ax_cllpar(AX_CLLPAR_SIGNED_AREA, pzLoop, &dArea) != 0)
        return ax_Fail(NAME, 110, "ax_cllpar");
    int iType = -1;
    // Below 1e-5 the loop type decides instead of the sign: an area of -4e-6 with AX_LOOP_OUTER
    // gives 1. If the type cannot be read, the sign decides after all, and an area of 0 gives 0.
    if (std::fabs(dArea) < 1e-5 && ax_GetLoopType(pzLoop, &iType) == 0)
        *piOuter = iType == AX_LOOP_OUTER ? 1 : 0;
    else
        *piOuter = dArea > 0.0 ? 1 : 0;
    return 0;
}

// *pbFull becomes 1 when the face has no loop or none of its loops is outer; a single outer loop
// settles it as 0.
int sp_CheckToCreateFullSeam(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int* pbFull)
{
    static const char* const NAME = "sp_CheckToCreateFullSeam";
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        if (adTol == nullptr || pzFace == nullptr || pbFull == nullptr)
            return ax_Fail(NAME, 100, "NULL pointer");
        *pbFull = 0;
        int nLoop = 0;
        AxArray<AX_ELEMENT*> loops;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, &loops.p) != 0)
            return ax_Fail(NAME, 105, "ax_GetFaceAllLoop");
        if (nLoop == 0) {
            *pbFull = 1;
            return 0;
        }
        {
            // The guard lives only in this block, so it ends after ax_stfcpu and before the loop
            // tests, also on the failure return.
            vuq::KevAutoRestoreTolerance guard(true);
            // With dTol 0.01 and adTol[2] 0.008, which is above 0.005, model tolerance 0 is set to
            // 0.01 and tolerance 2 to 0.005 for ax_stfcpu. With adTol[2] 0.004 neither is changed.
            if (dTol > 0.0 && adTol[2] > 0.5 * dTol) {
                ax_SetModelTolerance(ax_GetModel(), 0, dTol);
                ax_SetModelTolerance(ax_GetModel(), 2, 0.5 * dTol);
            }
            if (ax_stfcpu(pzFace) != 0)
                return ax_Fail(NAME, 110, "ax_stfcpu");
        }
        for (int i = 0; i < nLoop; ++i) {
            int iOuter = 0;
            if (sp_CheckLoopIsOuter(loops.p[i], &iOuter) != 0)
                return ax_Fail(NAME, 220, "sp_CheckLoopIsOuter");
            if (iOuter == 1)
                return 0;
        }
        *pbFull = 1;
        return 0;
    });
}

int sm_CreateSeamCurveOnFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int iMode, int iDirState,
                             int* pn, NW_CURVE*** pppzCurve, int** ppiDir)
{
    static const char* const NAME = "sm_CreateSeamCurveOnFace";
    if (adTol == nullptr || pzFace == nullptr || pn == nullptr || pppzCurve == nullptr || ppiDir == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    *pn = 0;
    *pppzCurve = nullptr;
    *ppiDir = nullptr;
    int aiClosed[2] = {0, 0};
    if (ax_GetFaceCloseFlag(pzFace, &aiClosed[0], &aiClosed[1]) != 0)
        return ax_Fail(NAME, 110, "ax_GetFaceCloseFlag");
    const bool abClosed[2] = {sm_IsClosedFlag(aiClosed[0]), sm_IsClosedFlag(aiClosed[1])};
    DirResult r[2];
    bool abFull[2] = {false, false};
    double adStart[2] = {0.0, 0.0};
    bool bNoSeamNow = false;
    for (int d = 0; d < 2; ++d) {
        // iDirState 0 skips direction 1, 1 skips direction 0, and -1 lets both through.
        if (!abClosed[d] || iDirState == 1 - d)
            continue;
        if (ax_GetFaceNbfStartParam(pzFace, d, &adStart[d]) != 0)
            return ax_Fail(NAME, d == 0 ? 210 : 310, "ax_GetFaceNbfStartParam");
        if (sm_CreateIsoCurveOnFace(adTol, pzFace, iMode, d, adStart[d], &r[d].pieces.n, &r[d].pieces.ap,
                                    &r[d].bStartHit, &r[d].bEndHit, &r[d].bNecessary, &r[d].bReversed) != 0)
            return ax_Fail(NAME, d == 0 ? 220 : 320, "sm_CreateIsoCurveOnFace");
        if (r[d].pieces.n == 0 && r[d].bNecessary == 0)
            abFull[d] = true;
        else if (r[d].pieces.n == 0) {
            // The boundary is crossed but no piece remains, so the whole call gives up: a later
            // direction is not tried, and pieces of an earlier one are dropped.
            bNoSeamNow = true;
            break;
        }
    }
    if (!bNoSeamNow && (abFull[0] || abFull[1])) {
        // Compares the raw flags with 1, not through sm_IsClosedFlag; a call for a single
        // direction then gets no full seam.
        if (aiClosed[0] == 1 && aiClosed[1] == 1 && iDirState != -1) {
            bNoSeamNow = true;
        } else if (r[0].pieces.n >= 1 && abFull[1]) {
            // Beside pieces of direction 0, the full seam of direction 1 is kept only if those
            // pieces report a hit at both ends. The next branch is the mirror case.
            abFull[1] = r[0].bStartHit != 0 && r[0].bEndHit != 0;
        } else if (abFull[0] && r[1].pieces.n >= 1) {
            abFull[0] = r[1].bStartHit != 0 && r[1].bEndHit != 0;
        } else {
            bool bAsk = true;
            // With only one closed direction the loop test runs only if a pole code is 3;
            // otherwise bFull stays 0 and the candidate is dropped.
            if (!(abClosed[0] && abClosed[1])) {
                NF_SURFACE* pzSurface = nullptr;
                if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                    return ax_Fail(NAME, 350, "ax_GetFaceSurfGeometryPtr");
                int iPoleU = -1, iPoleV = -1;
                if (gm_CheckNbfPole(adTol, pzSurface, &iPoleU, &iPoleV) != 0)
                    return ax_Fail(NAME, 351, "gm_CheckNbfPole");
                bAsk = iPoleU == 3 || iPoleV == 3;
            }
            int bFull = 0;
            if (bAsk && sp_CheckToCreateFullSeam(adTol, dTol, pzFace, &bFull) != 0)
                return ax_Fail(NAME, 400, "sp_CheckToCreateFullSeam");
            if (bFull == 0)
                abFull[0] = abFull[1] = false;
        }
        for (int d = 0; d < 2 && !bNoSeamNow; ++d) {
            if (!abFull[d])
                continue;
            Pieces full;
            // Uses the same start parameter as the cut above, so the full seam lies where the
            // boundary was tested.
            if (sp_CreateFullSeam(adTol, pzFace, d, adStart[d], &full.n, &full.ap) != 0)
                return ax_Fail(NAME, 420, "sp_CreateFullSeam");
            std::swap(r[d].pieces.n, full.n);
            std::swap(r[d].pieces.ap, full.ap);
        }
    }
    // The outputs are still null here, and the holders free any pieces already made.
    if (bNoSeamNow)
        return (r[0].bReversed != 0 || r[1].bReversed != 0) ? SM_NO_SEAM_REVERSED : SM_NO_SEAM_NOW;

    const int n = r[0].pieces.n + r[1].pieces.n;
    if (n == 0)
        return 0;
    NW_CURVE** apz = nullptr;
    int* ai = nullptr;
    if (ax_calloc(n, sizeof(NW_CURVE*), reinterpret_cast<void**>(&apz)) != 0 || apz == nullptr)
        return ax_Fail(NAME, 410, "ax_calloc");
    // Both arrays are allocated before any curve is moved, so on failure the curves still belong
    // to the holders.
    if (ax_calloc(n, sizeof(int), reinterpret_cast<void**>(&ai)) != 0 || ai == nullptr) {
        ax_free(reinterpret_cast<void**>(&apz));
        return ax_Fail(NAME, 410, "ax_calloc");
    }
    int k = 0;
    for (int d = 0; d < 2; ++d) {
        for (int i = 0; i < r[d].pieces.n; ++i) {
            apz[k] = r[d].pieces.ap[i];
            // Clearing the entry passes the curve to the caller; otherwise the holder would free a
            // returned curve. Two pieces in direction 0 and one in direction 1 give the directions
            // 0, 0, 1.
            r[d].pieces.ap[i] = nullptr;
            ai[k++] = d;
        }
    }
    *pn = n;
    *pppzCurve = apz;
    *ppiDir = ai;
    return 0;
}
