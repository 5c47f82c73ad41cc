// Control points for the fitting of a surface to curves and points where
// runs of consecutive targets stay out of tolerance.
#ifndef ST_CURVE_POINT_FIT_INSERTION_H
#define ST_CURVE_POINT_FIT_INSERTION_H

#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <vector>

namespace KgmCurvePointFit {

// The u and v insertion parameters of the runs of entries above dThreshold
// (runs broken where u or v jumps by more than 0.4). vCount: the group
// counts of the table (slot nCurve is read in mode 1). 0; 5 surface sizes;
// 99.
int st_CreateInsertParam(const double adTol[3], double dThreshold, const NF_SURFACE* pzSurface,
                         const GR_GAP_TABLE* pzTable, int nCurve, const std::vector<int>& vCount,
                         std::vector<double>* pvU, std::vector<double>* pvV, int iMode);

// The insertion body (KgmFitSurfaceToCurveAndPointUtil::InsertControlPoint).
int st_InsertControlPoint(const double adTol[3], int iDir, int32_t nParam, const double* pdParam,
                          NF_SURFACE** ppzSurface);

// *ppzNew a copy of the surface with control points inserted where runs of
// large gaps lie, or null when no parameter came up; *pbNothing 0 exactly
// when some control point went in. 0; 1 "NULL pointer" (also an empty
// table); 2 parameters; 3 copy; 4, 5 u, v insertion; 99.
int st_CheckDistances(const double adTol[3], double dCurveTol, const NF_SURFACE* pzSurface,
                      const GR_GAP_TABLE* pzTable, int nCurve, const std::vector<int>& vCount, NF_SURFACE** ppzNew,
                      int* pbNothing, int iMode);

} // namespace KgmCurvePointFit

#endif
