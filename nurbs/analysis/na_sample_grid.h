// Surface samples on grids of u and v values through the polynomial form,
// patch by patch, with a fallback to the general evaluator; and the two
// evaluators of one power-basis patch. Grids hold homogeneous (x, y, z, w)
// quadruples, u index outer, v index inner; w is 1 where nothing is rational.
// adPair = (pnttol, undflw). Values are expected in increasing order.
#ifndef NA_SAMPLE_GRID_H
#define NA_SAMPLE_GRID_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// adWork holds nWork doubles, enough for the largest block of samples that
// falls into one patch (4 per sample). -1 (pushed) without a polynomial form
// when iFallback is 0.
int nfGenerateSamplePointInSurf(const double adPair[2], int iFallback, const NF_SURFACE* pzSrf, int32_t nu,
                                const double* adU, int32_t nv, const double* adV, double* adWork, int64_t nWork,
                                double* adOut);
// udiv + 1 equally spaced u values from u0 to u1 in patch column iu, likewise v.
int nfGenerateSamplePointInPatch(const double adPair[2], const NF_SURFACE* pzSrf, int iFallback, int32_t iu,
                                 double u0, double u1, int32_t udiv, int32_t iv, double v0, double v1,
                                 int32_t vdiv, double* adOut);
int nfGenerateSamplePointInPatch2(const double adPair[2], const NF_SURFACE* pzSrf, int iFallback, int32_t iu,
                                  int32_t nu, const double* adU, int32_t iv, int32_t nv, const double* adV,
                                  double* adOut);
int st_GenerateSamplePointInPatchWithoutPolynomial(const double adPair[2], const NF_SURFACE* pzSrf, int32_t nu,
                                                   const double* adU, int32_t nv, const double* adV,
                                                   double* adOut);
// iDir 0: the patch column of a u value, 1: the patch row of a v value. The
// first patch whose range, widened by undflw, holds the value: a border
// value belongs to the lower patch.
int nfGetPatchIndexFromParam(const double adPair[2], int iDir, const NF_POLYSURFACE* pzPol, double dParam,
                             int32_t* piIndex);
// Local values in [0, 1]; np1 = udeg + 1, nq1 = vdeg + 1.
int st_EvaluatePatchOnGrid(const NF_POLYPATCH* pzPatch, int iRational, int32_t np1, int32_t nq1, int32_t nu,
                           const double* adUU, int32_t nv, const double* adVV, double* adOut);
// Q and its derivatives at (uu, vv), scaled by su, suu, sv, suv, svv (the
// caller passes 1/du, 1/du^2, 1/dv, 1/(du dv), 1/dv^2 to get derivatives in
// the global parameters). Non-rational: w of Q 1, of each derivative 0.
int nfEvalPolyPatch(const NF_POLYPATCH* pzPatch, int iRational, int32_t np1, int32_t nq1, double uu, double vv,
                    double su, double suu, double sv, double suv, double svv, double adQ[4], double adQu[4],
                    double adQv[4], double adQuu[4], double adQvv[4], double adQuv[4]);

} // extern "C"

#endif
