// Curvatures of a NURBS surface at a point (nfCurvat2), or on the
// polynomial form of one patch (nfPatchCurvat), whose codes these return.
#ifndef GM_CALC_NBF_CURVATURE_H
#define GM_CALC_NBF_CURVATURE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Direction modes of the normal curvature.
enum : int {
    GM_CURV_NO_DIRECTION = 0,
    GM_CURV_PARAMETER_DIRECTION = 1,  // (du, dv) in the first two values
    GM_CURV_TANGENT_DIRECTION = 2,    // a 3D tangent
    GM_CURV_CROSS_DIRECTION = 3,      // direction x normal
};

// Outputs (each optional): unit normal, smaller and larger principal
// curvature, mean, Gaussian, and the normal curvature along the direction.
// 0; -1 at a degenerate point (not logged); a positive code is logged.
int gm_CalcNbfCurvature(const double adTol[3], const NF_SURFACE* pzSurface, const double adUv[2], int iDirMode,
                        const double adDir[3], double adNormal[3], double* pdK1, double* pdK2, double* pdMean,
                        double* pdGauss, double* pdNormal);
// The same on patch aiPatch (u, v indices) at its local (u, v).
int gm_CalcNbfCurvaturePatch(const double adTol[3], NF_SURFACE* pzSurface, const int32_t aiPatch[2],
                             const double adUv[2], int iDirMode, const double adDir[3], double adNormal[3],
                             double* pdK1, double* pdK2, double* pdMean, double* pdGauss, double* pdNormal);

#endif
