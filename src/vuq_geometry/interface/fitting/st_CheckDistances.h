// Knot insertion between two trials of a surface fitting: where runs of
// gap-table points lie beyond 0.7 times the fitting tolerance, knots go into
// the knot spans that hold them, if those patches are wide enough.
#ifndef ST_CHECK_DISTANCES_H
#define ST_CHECK_DISTANCES_H

#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"

#include <cstdint>

// *ppzNew (the caller's, nfFreNbf) a refined copy of the surface whenever
// insertion parameters exist (its order may be raised even if no knot went
// in); *pbStop 0 exactly when a knot went in. bKeepMid puts every knot at
// its span's middle. 0; 1 "NULL_Input" (also for an empty table); 2
// insertion parameters; 3 copy; 4 u, 5 v insertion failed (no new surface).
int st_CheckDistances(const double adTol[3], double dFitTol, const NF_SURFACE* pzSurface, const GR_GAP_TABLE* pzTable,
                      int bKeepMid, NF_SURFACE** ppzNew, int* pbStop);

// The u and v insertion parameters of the runs of points whose gap exceeds
// dThreshold (new arrays of count - 1 entries, ax_free; counts may be 0). 0;
// 5 orders and counts; 1 to 4 memory.
int st_CreateInsertParam(const double adTol[3], double dThreshold, const NF_SURFACE* pzSurface,
                         const GR_GAP_TABLE* pzTable, int32_t* pnU, double** ppdU, int32_t* pnV, double** ppdV);

// One knot into every knot span of direction iDir (0 u, 1 v) that holds a
// parameter and is wider than twice the point tolerance; an order below 4
// is raised to 4 first. *ppzSurface is replaced. 0 some knot went in; -1
// none; 1 "NULL Input" or "Illegal_direction"; 2 order; 4 order raising; 5
// knots; 6 memory or span search; 7 patch width; 8 insertion (the knots
// before it stay).
int st_InsertControlPoint(const double adTol[3], double dFitTol, int iDir, int32_t nParam, const double* pdParam,
                          int bKeepMid, NF_SURFACE** ppzSurface);
// The form of the fitting to constraint curves: every knot at its span's
// middle, the parameters taken as they are. Codes as above.
int st_InsertControlPoint(const double adTol[3], int iDir, int32_t nParam, const double* pdParam,
                          NF_SURFACE** ppzSurface);

#endif
