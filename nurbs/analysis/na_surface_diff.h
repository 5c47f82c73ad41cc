// Surface point with first and second partial derivatives (through the
// polynomial form when cached, else by basis functions), the surface vectors
// with parameter repair, the plain point evaluation and the curvature at a
// parameter pair. Failures push one entry.
#ifndef NA_SURFACE_DIFF_H
#define NA_SURFACE_DIFF_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// What nfSfDiff gives, in its order; start data and result of projections.
typedef struct NF_DIFF_DATA {
    double S[3];
    double Su[3];
    double Sv[3];
    double Suu[3];
    double Svv[3];
    double Suv[3];
} NF_DIFF_DATA;

// All six outputs are zeroed first; each may be null. Through the cached
// polynomial form when the surface has one, else by basis functions.
// Derivatives beyond the degree of a direction are zero. The surface is not
// written.
int nfSfDiff(const NF_SURFACE* pzSrf, double u, double v, double adS[3], double adSu[3], double adSv[3],
             double adSuu[3], double adSvv[3], double adSuv[3]);
int nfSfDiffData(const NF_SURFACE* pzSrf, double u, double v, NF_DIFF_DATA* pzData);
// At local (uu, vv) of patch (iu, iv) of the polynomial form, or of knot span
// (iu, iv) without one.
int nfSfDiffPatch(const NF_SURFACE* pzSrf, int32_t iu, int32_t iv, double uu, double vv, double adS[3],
                  double adSu[3], double adSv[3], double adSuu[3], double adSvv[3], double adSuv[3]);

// Homogeneous Q, Qu, Qv, Quu, Qvv, Quv (24 numbers) to S, Su, Sv, Suu, Svv,
// Suv (18); rational when either flag is nonzero. 1 for a weight below undflw.
int st_ConvertQToP(int32_t uord, int32_t vord, int32_t uratflg, int32_t vratflg, const double adQ[24],
                   double adP[18]);
// Homogeneous derivatives from the polynomial form: the patch holding (u, v)
// (a value on a patch border takes the later patch), its local parameters,
// and one patch.
int nfPLdiff(const NF_SURFACE* pzSrf, double u, double v, double adQ[24]);
int nfGetIsPol(const NF_SURFACE* pzSrf, double u, double v, int32_t* piU, int32_t* piV, double* pdUU, double* pdVV);
int nfPLdiffPatch(const NF_SURFACE* pzSrf, int32_t iu, int32_t iv, double uu, double vv, double adQ[24]);

// Point and first derivatives, reqflg 0 point, 1 with Su, 2 with Sv, 3 both;
// every output may be null. adPair = (pnttol, undflw). gn_sfvect2 builds the
// polynomial form when missing; gnc_sfvect never changes the surface. A
// parameter just outside the range is snapped (by at most dSnapTol with
// iSnap set, else clamped) when the polynomial evaluation refuses it.
int gn_sfvect(const double adPair[2], int reqflg, double u, double v, NF_SURFACE* pzSrf, double adP[3],
              double adSu[3], double adSv[3]);
int gn_sfvect2(const double adPair[2], int reqflg, int iSnap, double dSnapTol, double u, double v, NF_SURFACE* pzSrf,
               double adP[3], double adSu[3], double adSv[3]);
int gnc_sfvect(const double adPair[2], int reqflg, int iSnap, double dSnapTol, double u, double v,
               const NF_SURFACE* pzSrf, double adP[3], double adSu[3], double adSv[3]);
int st_PolynomialSfVect(const double adPair[2], int iSnap, double dSnapTol, const NF_SURFACE* pzSrf, double u,
                        double v, int reqflg, double adP[3], double adSu[3], double adSv[3]);
// *piSnapped 1 when u or v moved.
int st_SnapSfParam(const double adPair[2], const NF_SURFACE* pzSrf, int iSnap, double dSnapTol, double* pdU,
                   double* pdV, int* piSnapped);

// nfGtPtVP under the calling thread's (pnttol, undflw); all outputs required.
int nfSfPVc2(const NF_POLYSURFACE* pzPol, double u, double v, int reqflg, double adPnt[3], double adDu[3],
             double adDv[3], double adDuv[3]);

// The point of the surface at (u, v); adPair = (pnttol, undflw).
int nfEvalSurfacePoint(const double adPair[2], const NF_SURFACE* pzSrf, double u, double v, double adPnt[3]);

// Unit normal n = Su x Sv / |Su x Sv|, principal curvatures k1 <= k2 (signed
// against n), mean and Gaussian curvature, principal directions, and with a
// direction type (0 none, 1 (du, dv), 2 3D tangent, 3 tangent x normal) the
// normal curvature. Every output may be null. 0; -1 (nothing pushed) at a
// point whose tangents are shorter than undflw; or a failure code.
int st_CalcNbfCurvatureFromDerivatives(const double adPair[2], const double adSu[3], const double adSv[3],
                                       const double adSuu[3], const double adSvv[3], const double adSuv[3],
                                       int iDirType, const double adDir[3], double adNormal[3], double adDir1[3],
                                       double adDir2[3], double* pdK1, double* pdK2, double* pdH, double* pdK,
                                       double* pdKn);
int nfCurvat3(const double adPair[2], const NF_SURFACE* pzSrf, const double adUV[2], int iDirType,
              const double adDir[3], double adNormal[3], double adDir1[3], double adDir2[3], double* pdK1,
              double* pdK2, double* pdH, double* pdK, double* pdKn);

// nfCurvat3 without the principal directions.
int nfCurvat2(const double adPair[2], const NF_SURFACE* pzSrf, const double adUV[2], int iDirType,
              const double adDir[3], double adNormal[3], double* pdK1, double* pdK2, double* pdH, double* pdK,
              double* pdKn);
// The same at local parameters adLocal of patch aiPatch (of the polynomial
// form, which is built when missing; without one, of the knot spans).
int nfPatchCurvat(const double adPair[2], NF_SURFACE* pzSrf, const int32_t aiPatch[2], const double adLocal[2],
                  int iDirType, const double adDir[3], double adNormal[3], double* pdK1, double* pdK2, double* pdH,
                  double* pdK, double* pdKn);
// The larger and the smaller principal curvature under the thread's
// tolerances; both zeroed first. 3 at a singular point.
int nfCurvat(const NF_SURFACE* pzSrf, double u, double v, double* pdLarger, double* pdSmaller);

} // extern "C"

#endif
