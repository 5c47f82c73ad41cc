/*
 * Decides whether a face should have its surface recalculated, in which mode and for what reason.
 * The bits of the illegal-surface switch choose the tests, which run in a fixed order:
 * self-intersection, nearly degenerate edges, parallel U and V vectors, poles. The first hit fills
 * the results and ends the call, so a face with several defects is reported with the earliest one.
 * The parallel test can be refined by sampling points near the corners of the knot grid. Selected
 * faces are logged at higher debug levels.
 */
#include "vuq_cleaner/repair_steps/st_IsFace4Recalc.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"
#include "vuq_check/items/ck_CheckSurfaceUvParallel.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/heal_helper/ax_FaceHasNearlyDegenEdge.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/gm_IsSmallSurface.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_types.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// These texts end up in the log line; a test of the large-deviation step compares this one
// literally.
const char* const kSelfIntersecting = "self-intersecting surface";
const char* const kNearlyDegenerate = "face with nearly degenerate edge";
const char* const kUvParallel = "parallel U and V vectors";
const char* const kTriangular = "triangular surface";

// Knot arrays of the geometry layer, freed on every way out.
struct KnotArray {
    double* p = nullptr;
    int n = 0;
    // Hand the struct on by reference: the destructor frees p, so a copy would free the same array
    // a second time.
    ~KnotArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

// The inner parameters of the corner patches of one direction.
std::vector<double> InnerCornerSamples(const KnotArray& z)
{
    // The end knots are left out. Two knots give no sample, three give p[1], four give p[1] and
    // p[2], five give p[1] and p[3]. The second condition needs n > 3 because at n = 3 both
    // indices name the same knot.
    std::vector<double> v;
    if (z.n > 2)
        v.push_back(z.p[1]);
    if (z.n > 3)
        v.push_back(z.p[z.n - 2]);
    return v;
}

bool IsParallel(const double adTol[3], const double* adSu, const double* adSv, double dThreshold)
{
    const double dLu = std::sqrt(adSu[0] * adSu[0] + adSu[1] * adSu[1] + adSu[2] * adSu[2]);
    const double dLv = std::sqrt(adSv[0] * adSv[0] + adSv[1] * adSv[1] + adSv[2] * adSv[2]);
    // A derivative shorter than the tolerance has no usable direction and counts as parallel.
    // Leaving here also keeps a vanishing length out of the division below.
    if (dLu < adTol[0] || dLv < adTol[0])
        return true;
    double dCos = (adSu[0] * adSv[0] + adSu[1] * adSv[1] + adSu[2] * adSv[2]) / (dLu * dLv);
    // Rounding can push the quotient slightly past 1 or -1, where acos yields NaN; both
    // comparisons below would then be false and parallel vectors would be missed.
    dCos = dCos > 1.0 ? 1.0 : (dCos < -1.0 ? -1.0 : dCos);
    // The factor is 180 divided by pi, as the threshold is compared in degrees.
    const double dDeg = std::acos(dCos) * 57.29577951308232;
    // Opposite directions count as well: with a threshold of 5, angles of 3 and 177 degrees are
    // parallel and 90 is not.
    return dDeg <= dThreshold || dDeg >= 180.0 - dThreshold;
}

}  // namespace

// On a 0 return *pbRecalc is valid, but *piMode is written only when a test selects the face, so
// callers must look at *pbRecalc first.
int st_IsFace4Recalc(AX_ELEMENT* pzFace, int* pbRecalc, int* piMode, int* pbSmall, int* piReason)
{
    static const char* const acName = "st_IsFace4Recalc";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pbRecalc == nullptr || piMode == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int bSmallLocal = 0;
        // This is input as well as output. A non-zero value from the caller skips the size test
        // further down, and a surface found small sets it to 1. Without a caller's variable it
        // starts at 0.
        int& bSmall = pbSmall != nullptr ? *pbSmall : bSmallLocal;
        *pbRecalc = 0;
        if (piReason != nullptr)
            *piReason = AX_RECALC_REASON_NONE;
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur))
            return st_StepFail(acName, 11, iRc, "ax_GetFaceTSur");
        const int iBits = st_RepairSwitch(AX_SW_RECALC_ILLEGAL_SURFACE);

        // Shared end of the tests. Its 0 is returned straight on by the caller, and a log line
        // that fails is cleared, so that logging cannot alter the decision.
        auto select = [&](int iMode, int iReason, const char* acText) {
            *pbRecalc = 1;
            *piMode = iMode;
            if (piReason != nullptr)
                *piReason = iReason;
            if (ax_GetDebugLevel() > 2)
                if (const int iRc = st_WriteLogStartingRecalc(pzFace, pzTSur, acText))
                    ax_ErrorClear(acName, iRc, "st_WriteLogStartingRecalc", __FILE__, __LINE__);
            return 0;
        };

        if (iBits & AX_RECALC_SELF_INTERSECTING) {
            int bSelfInt = 0;
            if (const int iRc =
                    ck_GetElementError(pzTSur, AX_CHECK_SURFACE_SELF_INTERSECT, &bSelfInt, nullptr, nullptr))
                return st_StepFail(acName, 11, iRc, "ck_GetElementError");
            // The element's error entry is asked first, and the check itself runs only when that
            // reports nothing.
            if (!bSelfInt) {
                double dThreshold = 0.0;
                if (const int iRc = ck_GetThresholdDouble(AX_CHECK_SURFACE_SELF_INTERSECT, &dThreshold))
                    return st_StepFail(acName, 12, iRc, "ck_GetThresholdDouble");
                unsigned int uSelfInt = 0;
                if (const int iRc = ck_CheckSurfaceSelfIntersect2(pzTSur, dThreshold, 1, &uSelfInt))
                    return st_StepFail(acName, 13, iRc, "ck_CheckSurfaceSelfIntersect2");
                bSelfInt = uSelfInt != 0 ? 1 : 0;
            }
            if (bSelfInt)
                return select(1, AX_RECALC_REASON_SELF_INTERSECTING, kSelfIntersecting);
            // This test depends on two switches: it is reached only under the self-intersection
            // bit and needs its own switch too.
            if (st_RepairSwitch(AX_SW_EXTEND_SURF_DEGEN) != 0) {
                int bHas = 0;
                if (const int iRc = ax_FaceHasNearlyDegenEdge(pzFace, &bHas)) {
                    // Unlike the other queries, a failure here is cleared and taken as no such
                    // edge, so the remaining tests still get their turn.
                    ax_ErrorClear(acName, iRc, "ax_FaceHasNearlyDegenEdge", __FILE__, __LINE__);
                    bHas = 0;
                }
                if (bHas)
                    return select(1, AX_RECALC_REASON_NEARLY_DEGENERATE_EDGE, kNearlyDegenerate);
            }
        }

        // Either bit asks for the test, but the small-patch bit adds conditions that can take the
        // request back, even when the plain parallel bit is set too.
        bool bParallelTest = (iBits & (AX_RECALC_UV_PARALLEL | AX_RECALC_SMALL_PATCH_PARALLEL)) != 0;
        if (iBits & AX_RECALC_SMALL_PATCH_PARALLEL) {
            double adTol[3];
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetTol(adTol) != 0)
                return st_StepFail(acName, 11, 0, "ax_GetTol");
            if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface))
                return st_StepFail(acName, 11, iRc, "ax_GetFaceSurfGeometryPtr");
            int iU = 0, iV = 0;
            if (const int iRc = gm_CheckNbfOpnClsForDiv(adTol, pzSurface, &iU, &iV))
                return st_StepFail(acName, 12, iRc, "gm_CheckNbfOpnClsForDiv");
            // A result of 1 or 2 in one direction is enough to rule the test out, whatever the
            // size of the surface.
            if (iU == 1 || iU == 2 || iV == 1 || iV == 2) {
                bParallelTest = false;
            } else if (bSmall == 0) {
                int bSmallU = 0, bSmallV = 0;
                // Being small in one direction is sufficient. A surface small in neither is not
                // tested for parallel vectors.
                if (const int iRc = gm_IsSmallSurface(adTol, 0.3, pzSurface, &bSmallU, &bSmallV))
                    return st_StepFail(acName, 13, iRc, "gm_IsSmallSurface");
                if (bSmallU || bSmallV)
                    bSmall = 1;
                else
                    bParallelTest = false;
            }
        }

        if (bParallelTest) {
            double dThreshold = 0.0;
            if (const int iRc = ck_GetThresholdDouble(AX_CHECK_SURFACE_UV_PARALLEL, &dThreshold))
                return st_StepFail(acName, 21, iRc, "ck_GetThresholdDouble");
            // The model's own tolerance wins only when it can be read and is positive: 2.0
            // replaces the check's threshold, 0.0 leaves it in force.
            double dModel = -1.0;
            if (ax_GetTol4ExtendUvParallelSurf(ax_GetModel(), &dModel) == 0 && dModel > 0.0)
                dThreshold = dModel;
            int bParallel = 0;
            if (const int iRc = ck_CheckSurfaceUvParallel(pzTSur, dThreshold, &bParallel))
                return st_StepFail(acName, 22, iRc, "ck_CheckSurfaceUvParallel");
            // The corner samples are a second look, taken when the whole-surface check found
            // nothing and the small-patch bit is set.
            if (!bParallel && (iBits & AX_RECALC_SMALL_PATCH_PARALLEL))
                if (const int iRc = st_CheckPatchUvParallel(pzTSur, dThreshold, &bParallel))
                    return st_StepFail(acName, 23, iRc, "st_CheckPatchUvParallel");
            // With both parallel bits set the small-patch bit decides, so the mode is 4 and not 3.
            if (bParallel)
                return select((iBits & AX_RECALC_SMALL_PATCH_PARALLEL) ? 4 : 3, AX_RECALC_REASON_UV_PARALLEL,
                              kUvParallel);
        }

        if (iBits & (AX_RECALC_POLE_GENERAL | AX_RECALC_POLE_ANALYTIC)) {
            NF_SURFACE* pzSurface = nullptr;
            if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface))
                return st_StepFail(acName, 31, iRc, "ax_GetTSurGeometryPtr");
            double adTol[3];
            if (const int iRc = ax_GetTol(adTol))
                return st_StepFail(acName, 32, iRc, "ax_GetTol");
            int iType = NF_TYPE_GENERAL;
            if (const int iRc = ac_GetNbfType(pzSurface, &iType))
                return st_StepFail(acName, 33, iRc, "ac_GetNbfType");
            const bool bGeneral = iType == NF_TYPE_GENERAL;
            // Each pole bit covers its own kind of surface. A plane with only
            // AX_RECALC_POLE_GENERAL set is not examined and ends unselected.
            if ((bGeneral && (iBits & AX_RECALC_POLE_GENERAL)) || (!bGeneral && (iBits & AX_RECALC_POLE_ANALYTIC))) {
                // A selection only reads: the decided flags are not stored.
                int iUPole = 0, iVPole = 0;
                if (const int iRc = gm_CheckNbfPole2(adTol, pzSurface, 1, &iUPole, &iVPole))
                    return st_StepFail(acName, 33, iRc, "gm_CheckNbfPole2");
                if (iUPole == 0 && iVPole == 0)
                    return 0;
                // Poles in both directions give mode 0, a pole in just one of them gives mode 3.
                return select(iUPole != 0 && iVPole != 0 ? 0 : 3, AX_RECALC_REASON_TRIANGULAR, kTriangular);
            }
        }
        return 0;
    });
}

// Tests the directions of the surface derivatives at up to four inner knot crossings, two per
// direction. Failures are thrown and leave through the guard as AX_RC_INTERNAL, which
// st_IsFace4Recalc reports as 23.
int st_CheckPatchUvParallel(AX_ELEMENT* pzTSur, double dThreshold, int* pbParallel)
{
    static const char* const acName = "st_CheckPatchUvParallel";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pbParallel == nullptr)
            throw std::invalid_argument("pbIsParallelUv != 0");
        *pbParallel = 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            throw std::runtime_error("ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            throw std::runtime_error("ax_GetTSurGeometryPtr");
        // Both arrays are declared before the first read, so the U knots are freed even when
        // reading the V knots throws.
        KnotArray zU, zV;
        if (gm_GetNbfKnots(adTol[1], pzSurface, 0, &zU.n, &zU.p) != 0 ||
            gm_GetNbfKnots(adTol[1], pzSurface, 1, &zV.n, &zV.p) != 0)
            throw std::runtime_error("gm_GetNbfKnots");
        // If one direction has only its two end knots, its sample list is empty, no point is
        // evaluated and the answer stays 0.
        for (double u : InnerCornerSamples(zU))
            for (double v : InnerCornerSamples(zV)) {
                double adP[3], adSu[3], adSv[3];
                if (ax_sfvect(adTol, 1, u, v, pzSurface, adP, adSu, adSv) != 0)
                    throw std::runtime_error("ax_sfvect");
                if (IsParallel(adTol, adSu, adSv, dThreshold)) {
                    *pbParallel = 1;
                    // One parallel point settles the answer, so the remaining crossings are not
                    // evaluated.
                    return 0;
                }
            }
        return 0;
    });
}

int st_WriteLogStartingRecalc(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, const char* acReason)
{
    static const char* const acName = "st_WriteLogStartingRecalc";
    int32_t iFace = 0, iTSur = 0;
    if (const int iRc = ax_getidx(pzFace, &iFace))
        return st_StepFail(acName, 11, iRc, "ax_getidx");
    if (const int iRc = ax_getidx(pzTSur, &iTSur))
        return st_StepFail(acName, 12, iRc, "ax_getidx");
    char acLine[512];
    // snprintf cuts an overlong reason to fit the buffer, and a null reason leaves the brackets
    // empty. Tests search for this wording, for example face[3], tsur[3], so the format and its
    // leading blanks have to stay in step with them.
    std::snprintf(acLine, sizeof acLine, "    Recalculate face[%" PRId32 "], tsur[%" PRId32 "] because of (%s)", iFace,
                  iTSur, acReason != nullptr ? acReason : "");
    ax_ShowMessageString(1, 3, acLine);
    return 0;
}
