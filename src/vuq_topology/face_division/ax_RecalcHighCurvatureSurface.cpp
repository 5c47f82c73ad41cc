/*
 * Repairs a trimmed surface that bends more sharply than the model's smallest radius allows, going
 * one stage further only while the curvature stays too large. The whole surface is approximated
 * first, then each of its faces is trimmed, and finally the base surface of a face is
 * recalculated. The options cut this path short or spare faces that meet a neighbour tangentially.
 * Measurements between the stages compare the largest curvature with the reciprocal of the radius.
 */
#include "vuq_topology/face_division/ax_RecalcHighCurvatureSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/surface_approximation/ax_ApproximateSurface.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_CalcNbfMaxCurvature.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_division/ax_IsFaceWithG1Conntinuity.h"
#include "vuq_topology/face_division/ax_RecalcBaseSurfaceOfFaceInBatchMode.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {

constexpr int AX_RC_INTERNAL = 99;
constexpr int AX_RC_FORBID_CHANGE = -100;
// Recalculation modes of the base surface.
constexpr int RECALC_MODE = 3;
constexpr int RECALC_RETRY_MODE = 0;
// The approximation's repair mode.
constexpr int APPROXIMATE_REPAIR = 0;
// The fitting tolerance of the approximation is at least this share of
// the smallest radius allowed.
constexpr double FIT_SHARE_OF_RADIUS = 0.1;

void st_Trace(const char* acText)
{
    if (ax_GetDebugLevel() > 2)
        ax_ShowMessageString(AX_MESSAGE_STATUS, 2, acText);
}

// Owns the face array filled by ax_GetTSurAllFace and frees it on each return path. Copying is
// deleted because two owners would free the same block.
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

} // namespace

int ax_RecalcHighCurvatureSurface2(AX_ELEMENT* pzTSur, unsigned int uiOptions, int bSkipTrimming)
{
    static const char* const acName = "ax_RecalcHighCurvatureSurface2";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        int bForbid = 0;
        if (const int iRc = ax_TSurIsForbidChange(pzTSur, &bForbid)) {
            ax_ErrorPush(acName, iRc, "ax_TSurIsForbidChange", __FILE__, __LINE__);
            return 1;
        }
        // Asked before the radius is looked at, so a protected surface gives -100 even when the
        // radius is illegal too.
        if (bForbid != 0)
            return AX_RC_FORBID_CHANGE;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        FaceArray zFaces;
        if (ax_GetTSurAllFace(pzTSur, &zFaces.n, &zFaces.ap) != 0)
            return ax_Fail(acName, 3, "ax_GetTSurAllFace");
        const double dRadius = ax_GetModelMinCurvatureRadiusSrf(ax_GetModel());
        // Written as a negated comparison so that a NaN radius is refused along with one below the
        // tolerance.
        if (!(dRadius >= adTol[1]))
            return ax_Fail(acName, 4, "illegal radius");
        // A radius limit of 3 gives k of about 0.333; a cylinder of radius 2 has curvature 0.5 and
        // exceeds it.
        const double k = 1.0 / dRadius;

        // The largest curvature of the trimmed surface's surface.
        auto MaxCurvature = [&](int iSurface, int iCurvature, double* pd) {
            // The geometry pointer is fetched on each call, because the approximation runs between
            // the two measurements and an earlier pointer might no longer hold. The two codes
            // passed in tell the measurements apart.
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail(acName, iSurface, "ax_GetTSurGeometryPtr");
            if (gm_CalcNbfMaxCurvature(adTol, pzSurface, 0.0, pd, nullptr, nullptr) != 0)
                return ax_Fail(acName, iCurvature, "gm_CalcNbfMaxCurvature");
            return 0;
        };
        double dMax = 0;
        if (const int iRc = MaxCurvature(11, 12, &dMax))
            return iRc;
        if (dMax <= k)
            return 0;

        // With a radius of 3 the third tolerance becomes at least 0.3, while a larger model value
        // is kept. Only the approximation uses this widened copy; measuring and recalculation go
        // on with adTol.
        const double adApx[3] = {adTol[0], adTol[1], std::max(adTol[2], FIT_SHARE_OF_RADIUS * dRadius)};
        if (ax_ApproximateSurface(adApx, APPROXIMATE_REPAIR, pzTSur) != 0)
            return ax_Fail(acName, 21, "ax_ApproximateSurface");
        const bool bNoRecalc = (uiOptions & AX_HICURV_NO_RECALC) != 0;
        // With trimming and recalculation both left out no stage remains, so the curvature is not
        // measured again.
        if (bSkipTrimming != 0 && bNoRecalc)
            return 0;
        if (const int iRc = MaxCurvature(22, 23, &dMax))
            return iRc;
        if (dMax <= k)
            return 0;

        char acText[128];
        for (int i = 0; i < zFaces.n; ++i) {
            AX_ELEMENT* pzFace = zFaces.ap[i];
            int32_t iId = -1;
            ax_getidx(pzFace, &iId);
            std::snprintf(acText, sizeof acText, "  Repairing high curvature surface of face[%" PRId32 "]", iId);
            st_Trace(acText);
            if (bSkipTrimming == 0) {
                if (ax_trmsrf2(pzFace, 0) != 0)
                    return ax_Fail(acName, 41, "ax_trmsrf2");
                // The measurement below only decides about recalculation, so it is skipped when
                // that is not allowed.
                if (bNoRecalc)
                    continue;
                AX_ELEMENT* pzFaceTSur = nullptr;
                // The trimmed surface is asked of the face instead of reusing pzTSur, so that the
                // one measured is the one the face has after its trimming.
                if (ax_GetFaceTSur(pzFace, &pzFaceTSur) != 0 || pzFaceTSur == nullptr)
                    return ax_Fail(acName, 42, "ax_GetFaceTSur");
                NF_SURFACE* pzSurface = nullptr;
                if (ax_GetTSurGeometryPtr(pzFaceTSur, &pzSurface) != 0 || pzSurface == nullptr)
                    return ax_Fail(acName, 43, "ax_GetTSurGeometryPtr");
                if (gm_CalcNbfMaxCurvature(adTol, pzSurface, 0.0, &dMax, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 44, "gm_CalcNbfMaxCurvature");
                // Only this face is finished; the faces after it are still trimmed and measured.
                if (dMax <= k)
                    continue;
                st_Trace("  Trimming didn't solve the problem");
            }
            if (bSkipTrimming != 0 && bNoRecalc)
                continue;
            // This test comes after the trimming, so a spared face may already have been
            // approximated and trimmed; only the recalculation is withheld.
            if ((uiOptions & AX_HICURV_SPARE_G1_FACE) != 0) {
                int bG1 = 0;
                if (ax_IsFaceWithG1Conntinuity(pzFace, &bG1) != 0)
                    return ax_Fail(acName, 50, "ax_IsFaceWithG1Conntinuity");
                if (bG1 != 0)
                    continue;
            }
            st_Trace("  Start recalculation of surface");
            int iRc = ax_RecalcBaseSurfaceOfFaceInBatchMode(adTol, pzFace, RECALC_MODE);
            // With the retry option the first failure becomes a warning, and the result of the
            // second attempt decides.
            if (iRc != 0 && (uiOptions & AX_HICURV_RETRY_MODE_0) != 0) {
                ax_Warn(acName, iRc, "ax_RecalcBaseSurfaceOfFaceInBatchMode");
                iRc = ax_RecalcBaseSurfaceOfFaceInBatchMode(adTol, pzFace, RECALC_RETRY_MODE);
            }
            // A failure ends the loop, so faces later in the list are not treated.
            if (iRc != 0)
                return ax_Fail(acName, 51, "ax_RecalcBaseSurfaceOfFaceInBatchMode");
            st_Trace("  Ended recalculation of surface");
        }
        return 0;
    });
}

int ax_RecalcHighCurvatureSurface(AX_ELEMENT* pzTSur, unsigned int uiOptions)
{
    return ax_RecalcHighCurvatureSurface2(pzTSur, uiOptions, 0);
}
