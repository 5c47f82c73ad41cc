// Fitting of one section piece between two points: acceptance test of a
// piece against the plane and the surface, and the search for a true section
// point near the middle of a piece that fails.
#ifndef IT_TSF_PLN_CHECK_H
#define IT_TSF_PLN_CHECK_H

#include "nurbs/it/itTsfPlnRecords.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Deepest recursion of st_fit_cv.
#define IT_FIT_MAX_DEPTH 1000

// Builds the piece from point 0 to point 1 (create_ps_cv, create_ms_cv),
// tests it (check_inter_cv) and adds it to the patch; a failing piece is split
// at the point of search_split_pnt and both halves fitted (lines not
// allowed). adBox: (u0, v0, u1, v1). 0; 100 depth reached or test error;
// 4 "error in create_ps_cv()"; 5 "error in create_ms_cv()" or "error in
// add_inter_cv()"; 2 "error in nfSfVect()"; 1 a half failed. Pushes under
// "itTsfPln/st_fit_cv".
int st_fit_cv(IT_PATCH* pzPatch, const IT_PLANE_DATA* pzPln, int iLineOk, int iOnBoundary, const double adTol[3],
              double dPcPnt, double dPcUfl, double dDistTol, const double adUv0[3], const double adUv1[3],
              const double adP0[3], const double adP1[3], const double adSu0[3], const double adSv0[3],
              const double adSu1[3], const double adSv1[3], const double adBox[4], int* piDepth, int* piDirCode);

// 1 accepted, 0 not; *piErr is 0 on return in every case.
int check_inter_cv(NF_SURFACE* pzSrf, const IT_PLANE_DATA* pzPln, const NW_CURVE* pzXyzCv, const NW_CURVE* pzUvCv,
                   int iLineFlg, const double adTol[3], int* piErr);

// Looks for a section point near the middle of the piece over the range
// adRange (t0, t1), inside the box (u0, v0, u1, v1). Does nothing when
// *piFound is set. adIso: the u and the v value of the iso line that gave a
// unique crossing, or -1.
void search_split_pnt(NF_SURFACE* pzSrf, const NW_CURVE* pzUvCv, const double adRange[2], const IT_PLANE_DATA* pzPln,
                      const double adTol[3], double dPcPnt, double dPcUfl, const double adBox[4], int* piFound,
                      double adUv[3], double adPnt[3], double adIso[2]);

// Angle at V between A - V and E - V (parameter space), radians.
double st_CalcVertexAngle(const double adA[3], const double adE[3], const double adV[3]);

// Code of a tangent du Su + dv Sv against M = (Su x Sv) x normal: 0 when
// M . T > dThr, 1 when M . T < -dThr, else -1.
int st_CalcDirectionCode(double dThr, const double adNormal[3], const double adSu[3], const double adSv[3],
                         const double adUv[3]);

// Cuts the iso curve (iIsoU 1 at constant u, 0 at constant v) to the surface
// points of the ends of the parameter line piece; 0 or the failing code.
int st_TrimIsoCv(NF_SURFACE* pzSrf, const NW_CURVE* pzUvCv, int iIsoU, const double adTol[3], NW_CURVE** ppzIso);

} // extern "C"

#endif
