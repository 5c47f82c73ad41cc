// Surface point with first and second partial derivatives, the polynomial
// patch evaluation under the thread's tolerances, the plain point evaluation
// and the curvature at a parameter pair. Failures push one entry.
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

// All six outputs are zeroed first; each may be null. Derivatives beyond the
// degree of a direction are zero. The surface is not written.
int nfSfDiff(const NF_SURFACE* pzSrf, double u, double v, double adS[3], double adSu[3], double adSv[3],
             double adSuu[3], double adSvv[3], double adSuv[3]);
int nfSfDiffData(const NF_SURFACE* pzSrf, double u, double v, NF_DIFF_DATA* pzData);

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

} // extern "C"

#endif
