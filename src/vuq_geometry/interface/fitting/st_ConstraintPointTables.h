// Copies of constraint-curve arrays and the life cycle of constraint point
// tables and sampling caches inside surface fitting to constraint curves.
#ifndef ST_CONSTRAINT_POINT_TABLES_H
#define ST_CONSTRAINT_POINT_TABLES_H

#include "vuq_geometry/interface/fitting/gm_InitConstraintCurve.h"

// nCount 0: 0 and *ppzOut untouched. Otherwise a new ax_calloc array of deep
// copies (C0: curve and type only; G1, G2: curve, surface, both (u, v) and
// type). 1 null input or output; 10 memory; 11 a curve copy; 12 a surface
// copy failed (everything built is freed, *ppzOut untouched).
int st_CopyC0ConstraintCurves(int nCount, const GM_CONSTRAINT_CURVE* azIn, GM_CONSTRAINT_CURVE** ppzOut);
int st_CopyG1ConstraintCurves(int nCount, const GM_CONSTRAINT_CURVE* azIn, GM_CONSTRAINT_CURVE** ppzOut);
int st_CopyG2ConstraintCurves(int nCount, const GM_CONSTRAINT_CURVE* azIn, GM_CONSTRAINT_CURVE** ppzOut);

// Empty tables and caches: 0; 1 null. The clear forms free the arrays first
// (10, or 20 for the cache, when the initialisation fails).
int st_InitializeC0ConstraintPointTable(GM_C0_CONSTRAINT_POINT_TABLE* pzTable);
int st_ClearC0ConstraintPointTable(GM_C0_CONSTRAINT_POINT_TABLE* pzTable);
int st_InitializeConstraintPointTable(GM_CONSTRAINT_POINT_TABLE* pzTable);
int st_ClearConstraintPointTable(GM_CONSTRAINT_POINT_TABLE* pzTable);
int st_InitializeG1SamplingDataCache(GM_G1_SAMPLING_DATA_CACHE* pzCache);
int st_ClearG1SamplingDataCache(GM_G1_SAMPLING_DATA_CACHE* pzCache);

// The points of the nCount tables in order into pzOut (initialised; its old
// points are not freed); the maxima are the largest of the tables' (from 0,
// strict), with the (u, v) of the table that last raised one. 0; 1 null
// input; 10 memory (pzOut untouched).
int st_ConcatinateC0ConstraintPointTables(int nCount, const GM_C0_CONSTRAINT_POINT_TABLE* azTables,
                                          GM_C0_CONSTRAINT_POINT_TABLE* pzOut);
int st_ConcatinateConstraintPointTablesG1G2(int nCount, const GM_CONSTRAINT_POINT_TABLE* azTables,
                                            GM_CONSTRAINT_POINT_TABLE* pzOut);

#endif
