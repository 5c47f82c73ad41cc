/*
 * Walks a run of uv-curves of one loop and answers whether their curves lie on a given surface
 * and, on a closed one, whether their parameters stay free of seam jumps. The entry point settles
 * tolerances and closed directions, collects the run and hands it curve by curve to the per-curve
 * step. A Walk carries the last (u, v) from one curve to the next, so their order matters. The
 * answer is preset to "not on surface" and changed only after the whole run has passed.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_CheckUvcRangeIsOnNbf.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "ts_utility/ts_runtime.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"

#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_CheckUvcRangeIsOnNbf2";
const char* const ONE = "st_CheckUvcIsOnSrf";

// State shared by the steps of one run. Place [2] of adTol holds the check tolerance, not the
// caller's third value. adLarge, adFirstUv and pzRelatedFace get values only when a direction is
// closed.
struct Walk {
    double adTol[3];
    bool bStarted = false;
    bool bRelated = false;
    double adLastUv[2] = {0, 0};
    double adFirstUv[2] = {0, 0};
    NF_SURFACE* pzSurface = nullptr;
    int aiClosed[2] = {0, 0};
    double adLarge[2] = {0, 0};
    AX_ELEMENT* pzRelatedFace = nullptr;
};

bool st_IsClosed(int i) { return i == 1 || i == 2; }

// Sets the step that counts as a jump in each direction: a u range of 0 to 4 gives adLarge[0] = 3.
int st_GetLargeParamDiff(NF_SURFACE* pzSurface, double adLarge[2])
{
    if (pzSurface == nullptr)
        return ax_Fail("st_GetLargeParamDiff", 1, "null pointer");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail("st_GetLargeParamDiff", 1, "gm_GetSurfParamRange");
    adLarge[0] = 0.75 * (u1 - u0);
    adLarge[1] = 0.75 * (v1 - v0);
    return 0;
}

// Open directions are not tested, so a long step there is allowed. With a closed u range of 4 the
// limit is 3: a step from 3.9 to 0.1 is 3.8 and jumps, one of exactly 3 does not.
bool st_Jumps(const Walk& w, const double* a, const double* b)
{
    for (int k = 0; k < 2; ++k)
        if (st_IsClosed(w.aiClosed[k]) && std::fabs(a[k] - b[k]) > w.adLarge[k])
            return true;
    return false;
}

// 0 go on, -1 not on the surface, a positive code on failure.
int st_CheckUvcIsOnSrf(AX_ELEMENT* pzUvc, Walk& w)
{
    return KTP_STEP_GUARD(ONE, [&] {
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            KTP_RAISE(1, "ax_CheckUvcDegen");
        // A degenerate uv-curve passes untested and leaves the walk's state alone, so the next
        // curve continues from the one before it.
        if (bDegen)
            return 0;
        int iDir = 0;
        if (ax_getdir(pzUvc, &iDir) != 0)
            KTP_RAISE(2, "ax_getdir");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
            KTP_RAISE(11, "ax_GetUvc3DCurveGeometryPtr");
        // The curve must run the same way as the uv-curve, because its points are compared in
        // order with the end of the previous one. The holder has to outlive pzCurve, which only
        // borrows the reversed copy.
        grh::CurveHolder zReversed;
        if (iDir == -1) {
            if (nwRevNbs(pzCurve, &zReversed.p) != 0 || zReversed.p == nullptr)
                KTP_RAISE(12, "nwRevNbs");
            pzCurve = zReversed.p;
        }
        int bOn = 0;
        int32_t nPoint = 0;
        double *pdParam = nullptr, *pdPoint = nullptr, *pdUv = nullptr, adEnd[2] = {0, 0};
        const int iRc = gm_CheckCurveOnSurf3(w.adTol, w.adTol[2], pzCurve, w.pzSurface, nullptr,
                                             w.bStarted ? w.adLastUv : nullptr, &bOn, nullptr, adEnd, &nPoint,
                                             &pdParam, &pdPoint, &pdUv);
        // The points are copied out so that all three arrays can be freed in one place, before a
        // failure or a negative answer leaves the step.
        std::vector<double> vUv;
        if (pdUv != nullptr && nPoint > 0)
            vUv.assign(pdUv, pdUv + 2 * nPoint);
        for (double** pp : {&pdParam, &pdPoint, &pdUv})
            if (*pp != nullptr)
                ts_free(reinterpret_cast<void**>(pp));
        if (iRc != 0)
            KTP_RAISE(12, "gm_CheckCurveOnSurf3");
        if (!bOn)
            return -1;
        if (st_IsClosed(w.aiClosed[0]) || st_IsClosed(w.aiClosed[1])) {
            for (size_t i = 0; i < vUv.size() / 2; ++i) {
                const double* p = &vUv[2 * i];
                if (!w.bStarted && i == 0) {
                    w.adFirstUv[0] = p[0], w.adFirstUv[1] = p[1];
                    w.adLastUv[0] = p[0], w.adLastUv[1] = p[1];
                }
                if (st_Jumps(w, w.adLastUv, p))
                    return -1;
                w.adLastUv[0] = p[0], w.adLastUv[1] = p[1];
            }
        }
        w.bStarted = true;
        w.adLastUv[0] = adEnd[0], w.adLastUv[1] = adEnd[1];
        // The lookup stops after the first match. A negative result is no failure, so its error
        // record is cleared and the walk goes on.
        if (w.pzRelatedFace != nullptr && !w.bRelated) {
            AX_ELEMENT *pzFace = nullptr, *pzPartner = nullptr;
            const int iRel = ax_GetRelatedFaceFromWorkUvc(pzUvc, &pzFace, &pzPartner);
            if (iRel < 0)
                erClear();
            else if (iRel > 0)
                KTP_RAISE(21, "ax_GetUvcFace");
            else if (pzFace == w.pzRelatedFace)
                w.bRelated = true;
        }
        return 0;
    });
}

} // namespace

int ax_CheckUvcRangeIsOnNbf2(const double adTole[3], double dTol, double dCheckTol, AX_ELEMENT* pzA,
                             AX_ELEMENT* pzB, NF_SURFACE* pzSurface, int* piResult)
{
    return KTP_STEP_GUARD(NAME, [&] {
        if (piResult == nullptr)
            KTP_RAISE(1, "NULL pointer");
        *piResult = AX_RANGE_NOT_ON_SURFACE;
        if (dCheckTol < adTole[1]) {
            if (ax_GetTolByIndex(11, &dCheckTol) != 0)
                KTP_RAISE(11, "ax_GetTolByIndex");
            if (dCheckTol < adTole[1])
                dCheckTol = dTol;
        }
        Walk w;
        w.adTol[0] = adTole[0], w.adTol[1] = adTole[1], w.adTol[2] = dCheckTol;
        w.pzSurface = pzSurface;
        if (gm_CheckNbfOpnCls(adTole, dTol, pzSurface, &w.aiClosed[0], &w.aiClosed[1]) != 0)
            KTP_RAISE(1, "gm_CheckNbfOpnCls");
        const bool bClosed = st_IsClosed(w.aiClosed[0]) || st_IsClosed(w.aiClosed[1]);
        if (bClosed) {
            AX_ELEMENT* pzPartner = nullptr;
            const int iRel = ax_GetRelatedFaceFromWorkUvc(pzA, &w.pzRelatedFace, &pzPartner);
            if (iRel < 0) {
                erClear();
                w.pzRelatedFace = nullptr;
            } else if (iRel > 0) {
                KTP_RAISE(2, "ax_GetUvcFace");
            }
            if (st_GetLargeParamDiff(pzSurface, w.adLarge) != 0)
                KTP_RAISE(21, "st_GetLargeParamDiff");
        }
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetUvcNextInLoop(pzB, &pzStart) != 0 || pzStart == nullptr)
            KTP_RAISE(11, "ax_GetUvcNextInLoop");
        if (ax_GetUvcPrevInLoop(pzA, &pzEnd) != 0 || pzEnd == nullptr)
            KTP_RAISE(12, "ax_GetUvcPrevInLoop");
        // When pzB comes directly before pzA the run is a full circle, so its end must also meet
        // its beginning.
        const bool bWholeLoop = pzStart == pzA;
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        if (ax_GetAllUvcBetween2Uvc(pzStart, pzEnd, &n, &ap) != 0)
            KTP_RAISE(13, "ax_GetAllUvcBetween2Uvc");
        std::vector<AX_ELEMENT*> vRun(ap, ap + (ap != nullptr ? n : 0));
        void* pv = ap;
        ax_free(&pv);
        for (AX_ELEMENT* pzUvc : vRun) {
            // A result of -1 ends the walk with the preset answer and return code 0, since "not on
            // the surface" is an answer and not an error.
            const int iRc = st_CheckUvcIsOnSrf(pzUvc, w);
            if (iRc < 0)
                return 0;
            if (iRc > 0)
                KTP_RAISE(13, ONE);
        }
        // The per-curve step does not see the gap from the last end back to the first point. A
        // circle whose u runs from 0 to 4 on a closed range of 4 ends 4 away from its start, above
        // the limit of 3, and is refused.
        if (bWholeLoop && bClosed && st_Jumps(w, w.adFirstUv, w.adLastUv))
            return 0;
        *piResult = w.bRelated ? AX_RANGE_ON_SURFACE_RELATED : AX_RANGE_ON_SURFACE;
        return 0;
    });
}

int ax_CheckUvcRangeIsOnNbf(const double adTole[3], double dTol, AX_ELEMENT* pzA, AX_ELEMENT* pzB,
                            NF_SURFACE* pzSurface, int* piResult)
{
    return ax_CheckUvcRangeIsOnNbf2(adTole, dTol, -1, pzA, pzB, pzSurface, piResult);
}
