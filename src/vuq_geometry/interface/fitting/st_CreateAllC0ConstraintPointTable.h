// C0 constraint points of surface fitting to constraint curves: the samples
// of every C0 curve with their projections onto the current surface.
#ifndef ST_CREATE_ALL_C0_CONSTRAINT_POINT_TABLE_H
#define ST_CREATE_ALL_C0_CONSTRAINT_POINT_TABLE_H

#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"
#include "vuq_geometry/interface/fitting/gm_InitConstraintCurve.h"

// Turns the curves of the records into a chain in array order
// (st_AlignCurves). 0 (also for none); 1 null input; 10 memory; 12 the
// alignment failed (curves already replaced stay replaced).
int st_AlignDirectionOfC0ConstraintCurves(const double adTol[3], int nCount, GM_CONSTRAINT_CURVE* azCurves);

// One curve's points. pzSlot is the curve's gap table, owned by the fitting
// (gm_FreeGapTable): empty on the first trial, when it takes the samples,
// which later trials re-project. End samples carry the curve-end flag; an
// empty table has largest gap -1. A surface whose range is not [0, 1]^2 is
// measured on a normalised copy: the table's (u, v) lie on its own range,
// the slot's on the normalised one. 0; 1 null input; 10 projection; 21
// memory; 22 curve evaluation; 30 the normalised copy failed.
int st_CreateC0ConstraintPointTableForOneCurve(const double adTol[3], NF_SURFACE* pzSurface,
                                               const GM_CONSTRAINT_CURVE* pzCurve, double dDistTol,
                                               GR_GAP_TABLE* pzSlot, GM_C0_CONSTRAINT_POINT_TABLE* pzOut);

// All curves in order into *pzOut, sampled with a distance tolerance that
// starts at 2 dC0Tol and grows with the largest gap met so far. 0; 1 local
// table; 10 (no curves) output initialisation; 20 null input; 30 memory;
// 40 one curve failed; 50 concatenation; 60 local table re-initialisation;
// 70 the normalised copy failed. Other ranges as for one curve, the surface
// normalised once for all.
int st_CreateAllC0ConstraintPointTable(const double adTol[3], double dC0Tol, NF_SURFACE* pzSurface, int nCount,
                                       const GM_CONSTRAINT_CURVE* azCurves, GR_GAP_TABLE* azSlots,
                                       GM_C0_CONSTRAINT_POINT_TABLE* pzOut);

#endif
