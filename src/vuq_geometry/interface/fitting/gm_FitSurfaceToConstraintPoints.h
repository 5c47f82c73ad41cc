// Surface fitting to constraint points: the control points of a surface
// move so that it meets C0 points (passes through them), G1 points (first
// derivatives) and G2 points (second derivatives) in the weighted
// least-squares sense, kept fair inside a parameter box and close to its
// current shape. Knots and orders stay; the result is non-rational.
#ifndef GM_FIT_SURFACE_TO_CONSTRAINT_POINTS_H
#define GM_FIT_SURFACE_TO_CONSTRAINT_POINTS_H

#include "vuq_geometry/interface/fitting/gm_InitConstraintCurve.h"

enum {
    GM_FIT_POLICY_AUTOMATIC = 0,  // reduced system above 17 control points
    GM_FIT_POLICY_FULL = 1,
    GM_FIT_POLICY_REDUCED = 2,    // influenced control points only, no fairness
};

// adBox: u-min, v-min, u-max, v-max (limits the fairness term). dFair in
// [0, 1] weighs fairness against the deviation from the current shape
// (1 - dFair). At least one table. *ppzOut: a new surface (nfFreNbf); a
// non-empty *ppzOut on entry is logged "Not initialized" and replaced.
// 0; -99 interrupted; 1 "NULL input"; 2, 3 control-point counts; 10 to 17,
// 24 memory; 18, 21 orders; 19, 22 order raise; 20 copy; 23 "Invalid policy
// of equation construction is given."; 25 equations; 32 solve; 40 result.
int gm_FitSurfaceToConstraintPoints(const double adTol[3], const NF_SURFACE* pzSurface,
                                    const GM_C0_CONSTRAINT_POINT_TABLE* pzC0, double dWeightC0,
                                    const GM_CONSTRAINT_POINT_TABLE* pzG1, double dWeightG1,
                                    const GM_CONSTRAINT_POINT_TABLE* pzG2, double dWeightG2, const double adBox[4],
                                    double dFair, int iPolicy, NF_SURFACE** ppzOut);

// The main entry with the tables not named here absent and the automatic
// policy; its code unchanged.
int gm_FitSurfaceToConstraintPoints_C0(const double adTol[3], const NF_SURFACE* pzSurface,
                                       const GM_C0_CONSTRAINT_POINT_TABLE* pzC0, double dWeightC0,
                                       const double adBox[4], double dFair, NF_SURFACE** ppzOut);
int gm_FitSurfaceToConstraintPoints_C0_G1(const double adTol[3], const NF_SURFACE* pzSurface,
                                          const GM_C0_CONSTRAINT_POINT_TABLE* pzC0, double dWeightC0,
                                          const GM_CONSTRAINT_POINT_TABLE* pzG1, double dWeightG1,
                                          const double adBox[4], double dFair, NF_SURFACE** ppzOut);
int gm_FitSurfaceToConstraintPoints_C0_G1_G2(const double adTol[3], const NF_SURFACE* pzSurface,
                                             const GM_C0_CONSTRAINT_POINT_TABLE* pzC0, double dWeightC0,
                                             const GM_CONSTRAINT_POINT_TABLE* pzG1, double dWeightG1,
                                             const GM_CONSTRAINT_POINT_TABLE* pzG2, double dWeightG2,
                                             const double adBox[4], double dFair, NF_SURFACE** ppzOut);

#endif
