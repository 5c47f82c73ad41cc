/*
 * Answers three questions about a point near the edge of a surface: whether it lies beyond a
 * boundary, whether it lies on the surface, and whether it sits on the boundary opposite its foot.
 * The first compares the offset from the foot with the outward vector, the second projects the
 * point, and the third concerns surfaces narrower than the tolerance. Boundaries 1 and 2 are
 * v-start and v-end here, unlike in st_CheckPoleFlag, where they go with the u poles. Answers come
 * in an out flag; the return value is an error code.
 */
#include "gr_geometry/routines/intersection/gr_CheckPntOutOfBnd.h"

#include "gr_geometry/routines/intersection/gr_BoundaryPointTests.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_GetOutGoingVector.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_GetSurfaceDegenPoints2.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/intersection/gr_CheckNbfOpnClsForDiv.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"

#include <cmath>

int gr_CheckPntOutOfBnd(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                        double dTol, const double adPoint[3], const double adFoot[3], double dFootParam,
                        int32_t fBnd, NF_SURFACE* pzSurface, int32_t* piOut, double* pdSigned)
{
    static const char* const NAME = "gr_CheckPntOutOfBnd";
    if (piOut == nullptr || adTol == nullptr || adPoint == nullptr || adFoot == nullptr) {
        gr_ErrorPush(NAME, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    *piOut = 0;
    int iPerU = -1, iPerV = -1;
    if (gr_CheckNbfOpnClsKeepPeriodic(adTol, adTol[2], pzSurface, &iPerU, &iPerV) != 0) {
        gr_ErrorPush(NAME, 3, "gr_CheckNbfOpnClsKeepPeriodic", __FILE__, __LINE__);
        return 3;
    }
    int iResult = 0;
    int32_t iDivU = -1, iDivV = -1;
    // A failure sets the return code to 4, yet the test goes on with the codes it has; one left at
    // -1 counts as not closed.
    if (int iRc = gr_CheckNbfOpnClsForDiv_opt(pzCtx, adTol, dTol0, dTol3, pzSurface, 0, &iDivU, &iDivV)) {
        gr_ErrorPush(NAME, iRc, "gr_CheckNbfOpnClsForDiv", __FILE__, __LINE__);
        iResult = 4;
    }
    // Crossing boundary 1 or 2 means leaving the v range, so the v code decides. In a closed or
    // periodic direction the boundary is just a seam with more surface behind it.
    const int iOwn = fBnd <= 2 ? iDivV : iDivU;
    if (iOwn == 1 || iOwn == 2)
        return iResult;
    double n[3], t[3];
    const int iRc = gr_GetOutGoingVector(adTol, pzSurface, fBnd, dFootParam, n, t);
    // A negative code is not treated as an error, and *piOut stays 0. Here and at a closed
    // boundary *pdSigned is not written, so a caller who reads it must preset it.
    if (iRc < 0)
        return iResult;
    if (iRc > 0) {
        gr_ErrorPush(NAME, 11, "gr_GetOutGoingVector", __FILE__, __LINE__);
        return 11;
    }
    const double D[3] = {adPoint[0] - adFoot[0], adPoint[1] - adFoot[1], adPoint[2] - adFoot[2]};
    const double dn = hxVecDot(D, n), dt = hxVecDot(D, t);
    // A point on the inner side still counts when its offset in the n, t plane is below dTol: dn
    // -0.002 and dt 0.001 give about 0.0022, which passes for a dTol of 0.01.
    if (dn > 0.0 || std::hypot(dn, dt) < dTol)
        *piOut = 1;
    if (pdSigned != nullptr)
        *pdSigned = dn;
    return iResult;
}

// A start value on the boundary; the routines served have the range [0, 1].
int st_IsPointOnSurface(const double adTol[3], double dTol, const double adPoint[3], NF_SURFACE* pzSurface,
                        int32_t fBnd, double dParam, int32_t* piOn)
{
    static const char* const NAME = "st_IsPointOnSurface";
    if (fBnd < 1 || fBnd > 4) {
        gr_ErrorPush(NAME, 0, "Invlid fBnd", __FILE__, __LINE__);
        return 1;
    }
    if (piOn == nullptr || adTol == nullptr || adPoint == nullptr) {
        gr_ErrorPush(NAME, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    *piOn = 0;
    double u = fBnd <= 2 ? dParam : (fBnd == 3 ? 0.0 : 1.0);
    double v = fBnd <= 2 ? (fBnd == 1 ? 0.0 : 1.0) : dParam;
    double foot[3], uf = 0, vf = 0, d = 0;
    int iBnd = 0;
    // A failed projection and a distant foot are handled alike: neither is final, since the iso
    // curve below can supply a better start.
    if (nfSfPrp1(pzSurface, adPoint, u, v, foot, &uf, &vf, &d, &iBnd) == 0 && d < dTol) {
        *piOn = 1;
        return 0;
    }
    erClear();
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzIso = nullptr;
    // v fixed along u for fBnd 1, 2; u fixed along v for 3, 4.
    if (nfNbsUvv(&zTol, fBnd <= 2 ? 2 : 1, u, v, pzSurface, &pzIso) != 0 || pzIso == nullptr) {
        gr_ErrorPush(NAME, 3, "nfNbsUvv", __FILE__, __LINE__);
        return 3;
    }
    const double adPair[2] = {adTol[0], adTol[1]};
    double cf[3], t = 0, dc = 0;
    int iEnd = 0;
    if (nwCvPrp0WithTol(adPair, dTol, pzIso, adPoint, cf, &t, &dc, &iEnd) != 0) {
        nwFreNbs(&pzIso);
        gr_ErrorPush(NAME, 4, "nwCvPrp0WithTol", __FILE__, __LINE__);
        return 4;
    }
    // The iso curve belongs to this function, so it is freed here and on the error return above.
    nwFreNbs(&pzIso);
    if (dc < dTol) {
        *piOn = 1;
        return 0;
    }
    // Only the running parameter is replaced; the fixed one keeps its boundary value.
    if (fBnd <= 2)
        u = t;
    else
        v = t;
    // A second miss is an answer, not an error: the stack is cleared and 0 returned with *piOn at
    // 0.
    if (nfSfPrp1(pzSurface, adPoint, u, v, foot, &uf, &vf, &d, &iBnd) == 0 && d < dTol)
        *piOn = 1;
    else
        erClear();
    return 0;
}

int st_CheckPointOnOppositeBoundary(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0,
                                    double dTol3, double dTol, const double adPoint[3], NF_SURFACE* pzSurface,
                                    int32_t iPoleMode, int32_t fBnd, const double adFoot[3], double dFootParam,
                                    double dDist, int32_t* piOn)
{
    static const char* const NAME = "st_CheckPointOnOppositeBoundary";
    if (piOn == nullptr || adTol == nullptr || adPoint == nullptr || adFoot == nullptr) {
        gr_ErrorPush(NAME, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    *piOn = 0;
    if (dDist < adTol[0])
        return 0;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gr_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0) {
        gr_ErrorPush(NAME, 11, "gr_GetSurfParamRange", __FILE__, __LINE__);
        return 11;
    }
    const double s = dFootParam;
    double aM[2], aO[2];
    switch (fBnd) {
    // aM lies halfway across the surface and aO on the far boundary, both at the foot's own
    // parameter. For fBnd 1, s 0.3 and v from 0 to 1 they are (0.3, 0.5) and (0.3, 1).
    case 1: aM[0] = s; aM[1] = 0.5 * (v0 + v1); aO[0] = s; aO[1] = v1; break;
    case 2: aM[0] = s; aM[1] = 0.5 * (v0 + v1); aO[0] = s; aO[1] = v0; break;
    case 3: aM[0] = 0.5 * (u0 + u1); aM[1] = s; aO[0] = u1; aO[1] = s; break;
    case 4: aM[0] = 0.5 * (u0 + u1); aM[1] = s; aO[0] = u0; aO[1] = s; break;
    default:
        gr_ErrorPush(NAME, 1, "Illegal value for fBnd", __FILE__, __LINE__);
        return 1;
    }
    double M[3], O[3];
    if (gr_sfvect(0, aM[0], aM[1], pzSurface, M, nullptr, nullptr) != 0) {
        gr_ErrorPush(NAME, 11, "gr_sfvect", __FILE__, __LINE__);
        return 11;
    }
    if (gr_sfvect(0, aO[0], aO[1], pzSurface, O, nullptr, nullptr) != 0) {
        gr_ErrorPush(NAME, 12, "gr_sfvect", __FILE__, __LINE__);
        return 12;
    }
    // Only a surface no wider than dTol goes on. The way over the middle point is measured because
    // foot and O can coincide on a closed surface, which would look like zero width: on a tube of
    // radius 1 both legs are 2, and the test returns.
    if (gm_CalcPointDistance(M, O) + gm_CalcPointDistance(adFoot, M) > dTol)
        return 0;
    int iUPole = 0, iVPole = 0;
    if (gr_CheckNbfPole2(adTol, pzSurface, iPoleMode, &iUPole, &iVPole) != 0) {
        gr_ErrorPush(NAME, 21, "gr_CheckNbfPole2", __FILE__, __LINE__);
        return 21;
    }
    int32_t n = 0, aiFlag[4];
    double aadPole[4][3];
    if (gr_GetSurfaceDegenPoints2(pzCtx, adTol, dTol0, dTol3, pzSurface, iUPole, iVPole, iPoleMode, &n, aiFlag,
                                  aadPole) != 0) {
        gr_ErrorPush(NAME, 22, "gr_GetSurfaceDegenPoints2", __FILE__, __LINE__);
        return 22;
    }
    // Boundaries that meet at a pole are close together there anyway, so a point near one is not
    // reported.
    for (int i = 0; i < n; ++i)
        if (gm_CalcPointDistance(adPoint, aadPole[i]) <= dTol)
            return 0;
    // The point must be much closer to the far boundary than dDist: for dDist 0.004, within 0.001
    // of O.
    if (dDist >= adTol[1] && gm_CalcPointDistance(adPoint, O) <= 0.25 * dDist)
        *piOn = 1;
    return 0;
}
