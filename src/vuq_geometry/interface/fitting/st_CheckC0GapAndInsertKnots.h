// Knot insertion of surface fitting to constraint curves: where the C0
// gaps, the G1 normal angles or the G2 curvature gaps of a trial are out of
// tolerance, one knot goes into the middle of each knot span that holds
// such a place and is wide enough.
#ifndef ST_CHECK_C0_GAP_AND_INSERT_KNOTS_H
#define ST_CHECK_C0_GAP_AND_INSERT_KNOTS_H

#include "vuq_geometry/interface/fitting/gm_InitConstraintCurve.h"

#include <cstdint>

// The code that stops the fitting: a direction asked for knots and none
// could go in.
enum { GM_NO_KNOT_INSERTED = -400 };

// *ppzNew (the caller's, nfFreNbf) a copy of the surface with the knots in
// and the closed and pole flags of the surface. C0 over the fitting
// tolerance, G1 over half of dG1Tol (degrees), G2 over 0.01; bAdjust moves
// the G1/G2 parameters into the support of the control points that moved
// most. 0; -400 (nothing out); 1 null input; 10/11 closed, 12/13 pole flag
// unreadable; 14 copy; 20 parameters; 30/31 u/v insertion; 35 to 38
// restoring the flags.
int st_CheckC0GapAndInsertKnots(const double adTol[3], const NF_SURFACE* pzSurface,
                                const GM_C0_CONSTRAINT_POINT_TABLE* pzTable, NF_SURFACE** ppzNew);
int st_CheckG1GapAndInsertKnots(const double adTol[3], double dG1Tol, const NF_SURFACE* pzSurface,
                                const GM_CONSTRAINT_POINT_TABLE* pzTable, int bAdjust, NF_SURFACE** ppzNew);
int st_CheckG2GapAndInsertKnots(const double adTol[3], const NF_SURFACE* pzSurface,
                                const GM_CONSTRAINT_POINT_TABLE* pzTable, int bAdjust, NF_SURFACE** ppzNew);

// The u and v insertion parameters (new ax_calloc arrays, counts may be 0).
// C0: the runs of the gap table rule. 0; 1 null input; 10/11 memory; 20
// st_CreateInsertParam.
int st_CreateInsertParametersForC0Gap(const double adTol[3], double dThreshold, const NF_SURFACE* pzSurface,
                                      const GM_C0_CONSTRAINT_POINT_TABLE* pzTable, int32_t* pnU, double** ppdU,
                                      int32_t* pnV, double** ppdV);
// G1/G2: runs of measure 1 over the threshold that never cross a curve end;
// a run whose u-side (v-side) measures dominate inserts in u (v) only. 0; 1
// "NULL Input"; 10 to 14 memory; 20/21 control-point counts; 40 adjusting;
// 50/51 memory of the lists.
int st_CreateInsertParametersForG1Gap(const double adTol[3], double dThreshold, const NF_SURFACE* pzSurface,
                                      const GM_CONSTRAINT_POINT_TABLE* pzTable, int bAdjust, int32_t* pnU,
                                      double** ppdU, int32_t* pnV, double** ppdV);
int st_CreateInsertParametersForG2Gap(const double adTol[3], double dThreshold, const NF_SURFACE* pzSurface,
                                      const GM_CONSTRAINT_POINT_TABLE* pzTable, int bAdjust, int32_t* pnU,
                                      double** ppdU, int32_t* pnV, double** ppdV);
// For each (u, v): the middle of the support of the two neighbouring
// control points of the first row that lie farthest apart, in direction
// iDir (0 u, 1 v); values within the underflow tolerance of one already out
// are dropped. 0; 1 "NULL Input"; 10/35 memory; 20/21 order; 30 nfGetIs;
// 31 control points; 33 knots.
int st_AdjustInsertParametersForG1Gap(const double adTol[3], const NF_SURFACE* pzSurface, int iDir, int32_t n,
                                      const double* pdUv, int32_t* pnOut, double** ppdOut);

#endif
