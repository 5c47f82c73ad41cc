// The gap tables of a chain of boundary curves against the surface being
// fitted: one per curve, and the joined table of the whole chain.
#ifndef ST_PREPARE_ALL_GAP_TABLE_H
#define ST_PREPARE_ALL_GAP_TABLE_H

#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"

// One curve: samples projected onto the surface (seeded by the start (u, v)
// and the curve's cache *ppzCache, which stays the caller's), their curve
// points and gaps; the largest gap is the largest measured gap. The table is
// emptied first and freed again on failure. 0; 1 null cache address; 2
// projection; 3 and 5 memory; 4 curve evaluation.
int st_PrepareOneGapTable(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                          double dGapEstimate, GR_GAP_TABLE** ppzCache, GR_GAP_TABLE* pzTable);

// All curves in chain order, each projection started from the last (u, v) of
// the curve before; the tables joined with st_CollectGapWithoutCheck(dJoint).
// apzCache holds nCount cache pointers. piFlag[i] is 1 when curve i's largest
// gap exceeds dFitTol; piPoints (optional) the points curve i contributed to
// the joined table. A surface whose range is not [0, 1]^2 is measured on a
// normalised copy; the joined (u, v) lie on its own range, the caches' on
// the normalised one. On failure
// *pzJoined is untouched. 0; 1 "Illegal Input"; 2, 4 to 7 memory; 3 one
// table failed; 8 joining failed; 9 the normalised copy failed.
int st_PrepareAllGapTable(const double adTol[3], double dFitTol, double dJoint, int nCount, NW_CURVE** apzCurves,
                          NF_SURFACE* pzSurface, GR_GAP_TABLE** apzCache, GR_GAP_TABLE* pzJoined, int* piPoints,
                          int* piFlag);

// Appends the points of the nCount tables to pzJoined (arrays allocated by
// the caller for the sum of the counts; its count and largest gap are
// reset). A table's first point is dropped when dJoint <= 0, or when the
// table before it (the last one for the first, the chain being closed) is not
// empty and ends closer than dJoint to it. piPoints (optional) gets each
// table's contribution. 0; 1 null table array or joined table.
int st_CollectGapWithoutCheck(double dJoint, int nCount, const GR_GAP_TABLE* azTables, GR_GAP_TABLE* pzJoined,
                              int* piPoints);

#endif
