// Rough search of the foot of a 3D point on a surface: a start value for the
// iterative projection. Knot-span cells whose axis box or control-point hull
// stay away from the point are skipped; the others are sampled on a grid,
// shrunk around their best sample and sampled again more finely. The plain
// form: the surface may gain its polynomial form.
#ifndef UV_SRCH_INI_PNT_H
#define UV_SRCH_INI_PNT_H

#include <cstdint>

#include "nurbs/uv/uv_SurfPatch.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// The point and its search box.
typedef struct UV_BOX_POINT {
    double pnt[3];
    double boxmin[3];
    double boxmax[3];
} UV_BOX_POINT;

// adPair = (pnttol, undflw); dTol the search tolerance. *pnCount: -1 on
// entry, then 0 (nothing near), 1 (nearest only) or 2 (and a second
// candidate within 4 times its distance). Each output is written only when
// given; the second ones only when the count is 2. With nothing found:
// nfStatPt fills the first outputs (iNoFallback 0) or the result is -1,
// nothing pushed. Pushes under "uvSrchIniPnt".
int uvSrchIniPnt2(const double adPair[2], double dTol, const double adPnt[3], NF_SURFACE* pzSrf,
                  int32_t iNoFallback, int32_t* pnCount, double adXyz[3], double* pdU, double* pdV, double* pdDist,
                  double adXyz2[3], double* pdU2, double* pdV2, double* pdDist2);
// The thread's tolerance pair, search tolerance 50 pnttol, with fallback;
// adXyz is required.
int uvSrchIniPnt(NF_SURFACE* pzSrf, const double adPnt[3], double adXyz[3], double* pdU, double* pdV,
                 double* pdDist);

// The box: the point +- dHalf in each coordinate.
void st_SetBoxPoint(const double adPnt[3], double dHalf, UV_BOX_POINT* pzBox);

// Both sampling passes; fills state, best and second of pzWhole.
int st_FindPointOnSurfaceRough(const double adPair[2], double dTol, int32_t iDivide, UV_BOX_POINT* pzBox,
                               UV_WHOLE_SURF* pzWhole);
// *piHit 1 when the box of the surface over the rectangle meets the point's box.
int st_CheckBoxInf(const double adPair[2], const NF_SURFACE* pzSrf, double u0, double u1, double v0, double v1,
                   const UV_BOX_POINT* pzBox, int* piHit);
// *piHit 1 when the point lies in the oriented box (widened by dTol) of the
// control points acting on the rectangle.
int st_CheckFlattenedBoxInf(const double adPair[2], double dTol, const NF_SURFACE* pzSrf, double u0, double u1,
                            double v0, double v1, const UV_BOX_POINT* pzBox, int* piHit);
// Samples one patch into the shared buffer (*pnSize doubles, -1 before the
// first allocation; the caller frees it with free()).
int st_CheckSamplePoint(const double adPair[2], const UV_BOX_POINT* pzBox, UV_WHOLE_SURF* pzWhole, int64_t* pnSize,
                        double** padBuffer, UV_SURF_PATCH* pzPatch);
int st_UpdateMinimumPoints(const double adPair[2], UV_WHOLE_SURF* pzWhole);

} // extern "C"

#endif
