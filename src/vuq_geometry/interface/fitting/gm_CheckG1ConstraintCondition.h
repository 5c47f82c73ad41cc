// Where G1/G2 constraint curves meet, their end samples are brought to one
// target per corner; the same clustering, without changing targets, tells
// before a fitting whether the G1/G2 conditions of a face can be met.
#ifndef GM_CHECK_G1_CONSTRAINT_CONDITION_H
#define GM_CHECK_G1_CONSTRAINT_CONDITION_H

#include "vuq_geometry/interface/fitting/gm_InitConstraintCurve.h"

#include <cstdint>

// Room of one corner cluster.
enum { GM_CONSTRAINT_CLUSTER_SIZE = 129 };

typedef struct GM_G1_CONSTRAINT_POINT_CLUSTER {
    int32_t count;
    int32_t members[GM_CONSTRAINT_CLUSTER_SIZE];  // indices in the point table
    double point[3];                              // mean point
    double normal[3];  // running mean of the unit target normals
} GM_G1_CONSTRAINT_POINT_CLUSTER;

typedef struct GM_G2_CONSTRAINT_POINT_CLUSTER {
    int32_t count;
    int32_t members[GM_CONSTRAINT_CLUSTER_SIZE];
    double point[3];
    double target1[3];  // mean Suu
    double target2[3];  // mean Suv
    double target3[3];  // mean Svv
} GM_G2_CONSTRAINT_POINT_CLUSTER;

// Curve-end processing modes.
enum { GM_CURVE_END_APPLY = 0, GM_CURVE_END_DETECT = 1 };

// A member more: its index, and the means moved. 0; 1 null input; 2 the
// cluster is full; 21 (G1) the target normal cannot be made unit.
int st_AddOneG1ConstraintPointToCluster(const double adTol[3], int32_t iIndex, const GM_CONSTRAINT_POINT* pzPoint,
                                        GM_G1_CONSTRAINT_POINT_CLUSTER* pzCluster);
int st_AddOneG2ConstraintPointToCluster(const double adTol[3], int32_t iIndex, const GM_CONSTRAINT_POINT* pzPoint,
                                        GM_G2_CONSTRAINT_POINT_CLUSTER* pzCluster);

// Clusters the curve-end samples of the table by position (closer than the
// point tolerance to a cluster's mean); members whose target parts from the
// cluster's by more than dG1Tol (degrees) or dG2Tol get the disagreement
// flag, all but the first member the duplicate flag. Apply mode also gives
// every member the cluster's target and recomputes the largest measure 1
// over the agreeing points. 0; 1 null input; 10 memory; 20/21 adding to an
// existing/new cluster (also a cluster beyond its room); G1 40/41
// projecting target 1/2.
int st_ProcessG1ConstraintPointAtCurveEnd(const double adTol[3], double dG1Tol, double dG2Tol, int iMode,
                                          GM_CONSTRAINT_POINT_TABLE* pzTable);
int st_ProcessG2ConstraintPointAtCurveEnd(const double adTol[3], double dG1Tol, double dG2Tol, int iMode,
                                          GM_CONSTRAINT_POINT_TABLE* pzTable);

// Sets the closed and pole flags of the surface undecided and decides them
// again with model tolerance 0. 0; 1 null input; the code of
// ax_GetModelTolerance; 20/21 closed, 22/23 pole flag reset; 30
// gm_CheckNbfFlagAll.
int st_CheckSurfaceAllFlags(const double adTol[3], NF_SURFACE* pzSurface);

// The samples of the nCount curves (kind 1 G1, 2 G2) that violate their
// condition against a copy of the surface: farther than dDistTol from the
// neighbour, or disagreeing at a corner (dG1Tol degrees, dG2Tol). No curves:
// 0 with the outputs untouched. *ppzPoints (optional, ax_free) gets the
// violating points whole. 0; 1 "Not for G1 or G2 continuation"; 10 table
// initialisation; 30 "NULL input"; 40/41 memory; 42 surface copy; 43
// st_CheckSurfaceAllFlags; 50 a curve's table; 60 concatenation; 61
// curve-end processing; 70 memory of the result.
int gm_CheckG1ConstraintCondition(int iKind, const double adTol[3], double dDistTol, double dG1Tol, double dG2Tol,
                                  const NF_SURFACE* pzSurface, int nCount, const GM_CONSTRAINT_CURVE* azCurves,
                                  int32_t* pnViolating, GM_CONSTRAINT_POINT** ppzPoints);

#endif
