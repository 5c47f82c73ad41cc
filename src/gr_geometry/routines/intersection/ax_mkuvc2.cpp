/*
 * Builds the parameter-plane curve that belongs to a 3D curve on a surface. One attempt sets the
 * tolerances, copies the curve in its direction of use, chooses a boundary index, brings the
 * surface to the range [0, 1] if needed, calls the uv function, and then undoes the range change
 * and the direction. The entry for curves without edge information handles very short curves by
 * projecting one point, and otherwise repeats that attempt with growing tolerance. Local holders
 * own the intermediate curves and surfaces, so early returns release them, while the tolerances
 * are library state that must be set before the call.
 */
#include "gr_geometry/routines/intersection/ax_mkuvc2.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_MapUvCurveFromUnit.h"
#include "gr_geometry/routines/evaluation/gr_SamplePointsOnCurve.h"
#include "gr_geometry/routines/intersection/gr_mcCkBdTl2.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/nwGetRangeOfVector.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/uv/uvCalcCrvLen.h"
#include "nurbs/uv/uvMkPCr2.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_vector.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"

#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_mkuvc2";

// Owns a library curve for the length of a scope. The many early returns below rely on it, and p
// may still be null when it ends.
struct st_Curve {
    NW_CURVE* p = nullptr;
    ~st_Curve() { nwFreNbs(&p); }
};
struct st_Surface {
    NF_SURFACE* p = nullptr;
    ~st_Surface() { nfFreNbf(&p); }
};
// Owns the parameter array that the sampling routine allocates, which is released with ts_free
// rather than delete.
struct st_Params {
    double* p = nullptr;
    ~st_Params() { ts_free(reinterpret_cast<void**>(&p)); }
};

using st_SavedTol = grh::SavedTolerances;

// The model's routine, or the default entry when none is set. A retried
// success comes back negative with a curve.
int st_CallUvFunction(const GrgGeometryRoutines* pzCtx, int32_t iNext, NF_SURFACE* pzSurface,
                      const NW_CURVE* pzCurve, int32_t iIndex, NW_CURVE** ppzUv, double* pdGap, double* pdSecond,
                      int32_t* piExtra, int32_t* piSeam)
{
    UV_CALC_FUNC pf = GrgGeometryRoutines::GetFncUvCalc(pzCtx);
    if (pf == nullptr)
        pf = uvMkPCr2_2;
    return pf(iNext, pzSurface, pzCurve, iIndex, ppzUv, pdGap, pdSecond, piExtra, piSeam);
}

// Also fills in the range, which callers need later to map results back. If the range cannot be
// read it answers true, so the caller goes on with the surface as it is.
bool st_IsUnitRange(const double adTol[3], const NF_SURFACE* pzSurface, double* pdU0, double* pdU1, double* pdV0,
                    double* pdV1)
{
    if (gr_GetSurfParamRange(pzSurface, pdU0, pdU1, pdV0, pdV1) != 0)
        return true; // the uv function reports it
    const double e = adTol[1];
    return std::fabs(*pdU0) <= e && std::fabs(*pdU1 - 1.0) <= e && std::fabs(*pdV0) <= e &&
           std::fabs(*pdV1 - 1.0) <= e;
}


// 1 in *piOut when the curve leaves the surface near its degenerate
// boundary k (boundary-curve numbering) by more than dTol.
int st_IsEdgeWithBndFlagOutOfDegenSurf(const double adTol[3], double dTol, int32_t k, const NW_CURVE* pzCurve,
                                       const NW_CURVE* pzBnd, const NF_SURFACE* pzSurface, int32_t* piOut)
{
    static const char* const LOCAL = "st_IsEdgeWithBndFlagOutOfDegenSurf";
    if (piOut == nullptr) {
        gr_ErrorPush(LOCAL, 1, "null pointer", __FILE__, __LINE__);
        return 1;
    }
    *piOut = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double A = 0, R[3] = {0, 0, 0};
    // A and R describe a cone: R is its axis and A its opening angle, measured from the axis in
    // radians. Boundaries 1 and 2 use parameter direction 0, boundaries 3 and 4 direction 1.
    if (nfGetRangeOfUvVector(&zTol, 0.0, 0, k >= 3 ? 1 : 0, pzSurface, nullptr, &A, R) != 0) {
        gr_ErrorPush(LOCAL, 2, "nfGetRangeOfUvVector", __FILE__, __LINE__);
        return 2;
    }
    // The even boundaries take the opposite axis, so the cone compared below opens the other way
    // along the same parameter direction.
    if (k == 2 || k == 4)
        for (double& d : R)
            d = -d;
    double lo[3], hi[3];
    if (nwBoxNbs2(&zTol, pzBnd, 3, lo, hi) != 0) {
        gr_ErrorPush(LOCAL, 3, "nwBoxNbs2", __FILE__, __LINE__);
        return 3;
    }
    // The boundary is degenerate, so its box is close to a point and the centre serves as the apex
    // of the cone.
    const double Q[3] = {0.5 * (lo[0] + hi[0]), 0.5 * (lo[1] + hi[1]), 0.5 * (lo[2] + hi[2])};
    int32_t nOrd = 0, nCpt = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &nOrd, &nCpt, &nKnot) != 0) {
        gr_ErrorPush(LOCAL, 11, "nwGetInt", __FILE__, __LINE__);
        return 11;
    }
    int iRat = 0;
    if (ac_GetNbcRational(pzCurve, &iRat) != 0) {
        gr_ErrorPush(LOCAL, 12, "ac_GetNbcRational", __FILE__, __LINE__);
        return 12;
    }
    st_Params zT;
    int32_t n = 0;
    // A rational curve is sampled with twice as many requested points as a polynomial one with the
    // same control points.
    if (gr_SamplePointsOnCurve(adTol[1], pzCurve, iRat == 1 ? 2 * nCpt : nCpt, &n, &zT.p) != 0) {
        gr_ErrorPush(LOCAL, 13, "gr_SamplePointsOnCurve", __FILE__, __LINE__);
        return 13;
    }
    for (int32_t i = 0; i < n; ++i) {
        double P[3];
        if (nwCvVect(pzCurve, zT.p[i], 0, P, nullptr) != 0) {
            gr_ErrorPush(LOCAL, 21, "nwCvVect", __FILE__, __LINE__);
            return 21;
        }
        const double W[3] = {P[0] - Q[0], P[1] - Q[1], P[2] - Q[2]};
        double B = 0;
        // No angle can be formed for this sample, for example when it coincides with the apex, so
        // it says nothing about leaving the surface.
        if (hxVecRad(adTol[1], R, W, &B) != 0)
            continue;
        // Inside the cone or on its side, so the sample does not count as outside.
        if (B <= A)
            continue;
        const double dLen = std::sqrt(hxVecDot(W, W));
        // Distance from the sample to the cone. Up to a right angle beyond the side, the nearest
        // point lies on the side: length 2, A = 0.5 and B = 1.0 give 2 * sin(0.5), about 0.96.
        // Farther round, the apex itself is nearest and the full length counts.
        const double dOut = B - A > 0.5 * M_PI ? dLen : dLen * std::sin(B - A);
        if (dTol < dOut) {
            *piOut = 1;
            break;
        }
    }
    return 0;
}

} // namespace

// A result of 0 makes ax_mkuvc2 skip the boundary curve and the degeneracy test altogether. Flags
// 0 and -1 and any unlisted value end there.
int32_t gr_BoundaryIndexOfFlag(int32_t iBndFlag)
{
    switch (iBndFlag) {
    case 1: case 5: case 11: return 3;
    case 2: case 12: return 4;
    case 3: case 6: case 13: return 1;
    case 4: case 14: return 2;
    default: return 0;
    }
}

int ax_mkuvc2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol, int32_t iNext, int32_t iDir,
              int32_t iBndFlag, const NW_CURVE* pzCurve, NF_SURFACE* pzSurface, NW_CURVE** ppzUv, double* pdGap,
              int32_t* piExtra, int32_t* piSeam)
{
    if (ppzUv == nullptr || adTol == nullptr) {
        gr_ErrorPush(NAME, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    *ppzUv = nullptr;
    // Must come before nfSetTol, since it keeps the values to be put back on every return path.
    const st_SavedTol zSaved;
    const double adPair[2] = {adTol[0], adTol[1]};
    if (nfSetTol(adPair, dTol) != 0) {
        gr_ErrorPush(NAME, 1, "nfSetTol", __FILE__, __LINE__);
        return 1;
    }
    // The seam tolerance is only touched when the coincidence value is wider than the fitting
    // tolerance of this attempt.
    const double dCoinc = GrgGeometryRoutines::GetTolCoincOrg2(pzCtx);
    if (dCoinc > dTol)
        nfSetSeamTol(dCoinc);
    // Preparation is not required for success: a failure is cleared from the error record and the
    // work goes on.
    if (int iRc = ac_PrepareNbfPolynomial(pzSurface))
        gr_ErrorClear(NAME, iRc, "ac_PrepareNbfPolynomial", __FILE__, __LINE__);

    // Holds the 3D curve in its direction of use; later steps work on this copy, and pzCurve is
    // left alone.
    st_Curve zCopy;
    if (iDir == 1) {
        if (nwCpyNbs(pzCurve, &zCopy.p) != 0) {
            gr_ErrorPush(NAME, 11, "nwCpyNbs", __FILE__, __LINE__);
            return 11;
        }
    } else if (iDir == -1) {
        if (nwRevNbs(pzCurve, &zCopy.p) != 0) {
            gr_ErrorPush(NAME, 12, "nwRevNbs", __FILE__, __LINE__);
            return 12;
        }
    } else {
        gr_ErrorPush(NAME, 13, "direction flag must be determined before", __FILE__, __LINE__);
        return 13;
    }
    if (int iRc = ac_PrepareNbcPolynomial(zCopy.p))
        gr_ErrorClear(NAME, iRc, "ac_PrepareNbcPolynomial", __FILE__, __LINE__);

    int32_t iIndex = gr_BoundaryIndexOfFlag(iBndFlag);
    if (iIndex != 0) {
        NW_CURVE* pzBnd = nullptr;
        int iDegen = 0;
        if (ac_GetNbfBndCrv(pzSurface, iIndex, &pzBnd, &iDegen) != 0 || pzBnd == nullptr) {
            gr_ErrorPush(NAME, 14, "ac_GetNbfBndCrv", __FILE__, __LINE__);
            return 14;
        }
        // On a degenerate boundary the index is kept only if the curve really leaves the surface
        // there. A failed test leaves iOut at 0 and so drops the index as well.
        if (iDegen != 0) {
            int32_t iOut = 0;
            if (int iRc = st_IsEdgeWithBndFlagOutOfDegenSurf(adTol, dTol, iIndex, zCopy.p, pzBnd, pzSurface, &iOut))
                gr_ErrorClear(NAME, iRc, "st_IsEdgeWithBndFlagOutOfDegenSurf", __FILE__, __LINE__);
            if (iOut != 1)
                iIndex = 0;
        }
    }

    // The library's parameter-curve routine takes surfaces of range [0, 1]
    // only: work on a normalised copy and map the result back.
    double u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    st_Surface zNorm;
    NF_SURFACE* pzWork = pzSurface;
    if (!st_IsUnitRange(adTol, pzSurface, &u0, &u1, &v0, &v1)) {
        // gr_NormalizeSurface changes the surface it is given, so the copy has to come first to
        // keep the caller's surface intact.
        if (nfCpyNbf(pzSurface, &zNorm.p) != 0 || gr_NormalizeSurface(adTol, zNorm.p) != 0) {
            gr_ErrorPush(NAME, 21, "gr_NormalizeSurface", __FILE__, __LINE__);
            return 21;
        }
        pzWork = zNorm.p;
    }
    // A next-call reference given on the surface itself holds its own
    // parameters; the routine continues its chain on the normalised copy,
    // so start that chain at the reference carried into unit parameters.
    if (pzWork != pzSurface && iNext == 1 && uvIsRefSurfForNext(pzSurface) == 1 && u1 > u0 && v1 > v0) {
        // With a range of [0, 2] in both directions, a reference at (0.2, 0.4) becomes (0.1, 0.2).
        // The range checks in the condition also rule out a division by zero.
        const UV_REF_FOR_NEXT* pzRef = uvGetRefForNext();
        uvSetChainSurf(pzWork);
        uvSetLastUV((pzRef->u - u0) / (u1 - u0), (pzRef->v - v0) / (v1 - v0));
    }

    st_Curve zUv;
    double dGap = 0, dSecond = 0;
    int32_t iExtra = 0, iSeam = 0;
    int iRc = 0;
    // The uv function may be one set on the model, so an exception from it is turned into a return
    // code here instead of passing through to callers.
    try {
        iRc = st_CallUvFunction(pzCtx, iNext, pzWork, zCopy.p, iIndex, &zUv.p, &dGap, &dSecond, &iExtra, &iSeam);
    } catch (...) {
        gr_ErrorPush(NAME, 99, "unknown exception", __FILE__, __LINE__);
        return 99;
    }
    // Only positive codes are failures. A negative one can come with a usable curve, which is why
    // the curve pointer is examined before the negative case.
    if (iRc > 0) {
        gr_ErrorPush(NAME, 21, "uvMkPCr2", __FILE__, __LINE__);
        return 21;
    }
    if (zUv.p == nullptr) {
        // No curve without a failure code is reported as -1, with the error record emptied.
        erClear();
        return -1;
    }
    if (iRc < 0)
        gr_ErrorClear(NAME, iRc, "retry of uvMkPCr2_2 succeeded", __FILE__, __LINE__);
    // The result is still in unit parameters when a copy was used, so it is stretched back to the
    // surface's own range before being handed out.
    if (pzWork != pzSurface && gr_MapUvCurveFromUnit(u0, u1, v0, v1, &zUv.p) != 0) {
        gr_ErrorPush(NAME, 21, "uvMkPCr2", __FILE__, __LINE__);
        return 21;
    }
    // Computed in the direction of use; handed out along the curve.
    if (iDir == 1) {
        // The caller gets a separate curve, because zUv is released on return. For iDir -1 the
        // second reversal cancels the first, so both directions give a result running along
        // pzCurve.
        if (nwCpyNbs(zUv.p, ppzUv) != 0) {
            gr_ErrorPush(NAME, 31, "nwCpyNbs", __FILE__, __LINE__);
            return 31;
        }
    } else if (nwRevNbs(zUv.p, ppzUv) != 0) {
        gr_ErrorPush(NAME, 32, "nwRevNbs", __FILE__, __LINE__);
        return 32;
    }
    // The optional outputs are written only on success; after an error they keep the caller's
    // values.
    if (pdGap != nullptr)
        *pdGap = dGap;
    if (piExtra != nullptr)
        *piExtra = iExtra;
    if (piSeam != nullptr)
        *piSeam = iSeam;
    return 0;
}

// Each attempt starts by setting the output to null and fills it only on success, so nothing has
// to be freed between attempts.
int gr_CalculateUvcForNbc(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                          NW_CURVE* pzCurve, NF_SURFACE* pzSurface, NW_CURVE** ppzUv)
{
    static const char* const LOCAL = "gr_CalculateUvcForNbc";
    if (ppzUv == nullptr || adTol == nullptr) {
        gr_ErrorPush(LOCAL, 1, "null pointer", __FILE__, __LINE__);
        return 1;
    }
    *ppzUv = nullptr;
    double dLen = 0;
    if (uvCalcCrvLen(pzCurve, &dLen) != 0) {
        gr_ErrorPush(LOCAL, 2, "uvCalcCrvLen", __FILE__, __LINE__);
        return 2;
    }
    // Stays 0 for curves that are not short, so their attempts run without a boundary index.
    int32_t iFlag = 0;
    if (adTol[0] > dLen) {
        if (mcCkBdTl2(pzCtx, adTol, dTol0, dTol3, adTol[2], pzSurface, pzCurve, &iFlag) != 0) {
            gr_ErrorPush(LOCAL, 2, "mcCkBdTl2", __FILE__, __LINE__);
            return 2;
        }
        // A short curve with any other flag lies on a boundary and goes on to the attempts below,
        // carrying that flag.
        if (iFlag == 0 || iFlag == -1) {
            double S[3], E[3];
            if (gr_GetNbcTerminals(adTol, pzCurve, 0, S, E, nullptr, nullptr) != 0) {
                gr_ErrorPush(LOCAL, 3, "gr_GetNbcTerminals", __FILE__, __LINE__);
                return 3;
            }
            // The library projects onto surfaces of range [0, 1] only.
            double u0 = 0, u1 = 1, v0 = 0, v1 = 1;
            st_Surface zNorm;
            NF_SURFACE* pzWork = pzSurface;
            if (!st_IsUnitRange(adTol, pzSurface, &u0, &u1, &v0, &v1)) {
                if (nfCpyNbf(pzSurface, &zNorm.p) != 0 || gr_NormalizeSurface(adTol, zNorm.p) != 0) {
                    gr_ErrorPush(LOCAL, 4, "gr_NormalizeSurface", __FILE__, __LINE__);
                    return 4;
                }
                pzWork = zNorm.p;
            }
            double foot[3], u = 0, v = 0, d = 0;
            int iStatus = 0;
            // The start point stands for the whole curve, whose length is below adTol[0]. Positive
            // codes are errors; negative ones are accepted and their record is cleared.
            const int iRc = nfSfPrp0(pzWork, S, foot, &u, &v, &d, &iStatus);
            if (iRc > 0) {
                gr_ErrorPush(LOCAL, 4, "nfSfPrp0", __FILE__, __LINE__);
                return 4;
            }
            if (iRc < 0)
                erClear();
            if (pzWork != pzSurface) {
                // Back from unit parameters: for the range [0, 2] a foot at u = 0.2 becomes 0 +
                // 0.2 * 2 = 0.4.
                u = u0 + u * (u1 - u0);
                v = v0 + v * (v1 - v0);
            }
            // Two equal control points with knots 0, 0, 1, 1 form a line of zero length over [0,
            // 1], so every parameter yields the same (u, v).
            const double adCpt[8] = {u, v, 0.0, 1.0, u, v, 0.0, 1.0};
            const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
            if (nwStNURB2(2, 2, adCpt, adKnot, 2, 0, ppzUv) != 0) {
                *ppzUv = nullptr;
                gr_ErrorPush(LOCAL, 5, "nwStNURB2", __FILE__, __LINE__);
                return 5;
            }
            return 0;
        }
    }
    // With a fitting value of 1e-4 the attempts use 1e-4, 3e-4, 9e-4 and 2.7e-3. The tightest
    // comes first, so a looser fit is taken only after the stricter ones failed.
    double dTol = adTol[2];
    for (int i = 0; i < 4; ++i, dTol *= 3.0) {
        double dGap = 0;
        int32_t iExtra = 0, iSeam = 0;
        const int iRc = ax_mkuvc2(pzCtx, adTol, dTol, 0, 1, iFlag, pzCurve, pzSurface, ppzUv, &dGap, &iExtra,
                                  &iSeam);
        if (iRc == 0)
            return 0;
        // Any nonzero code, including -1 for no curve, leads to the next attempt. Clearing it here
        // leaves the final failure to be reported by code 11.
        gr_ErrorClear(LOCAL, iRc, "ax_mkuvc2", __FILE__, __LINE__);
    }
    gr_ErrorPush(LOCAL, 11, "fail to create uv curve", __FILE__, __LINE__);
    return 11;
}
