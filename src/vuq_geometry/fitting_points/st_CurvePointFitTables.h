// The measured gap tables of the fitting of a surface to curves and points:
// one group per constraint curve, then the curve-tolerance points, then the
// points, combined into one table per round.
#ifndef ST_CURVE_POINT_FIT_TABLES_H
#define ST_CURVE_POINT_FIT_TABLES_H

#include "vuq_geometry/fitting_points/gm_CopyGapTable.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <vector>

namespace KgmCurvePointFit {

// Per group slot (nCurve + 2): entry counts and flags "largest gap above
// the curve tolerance". Slot nCurve is the curve-tolerance group when there
// are curve-tolerance points, else the point group.
struct GroupState {
    std::vector<int> vCount;
    std::vector<int> vFlag;
};

// One curve: samples of the target curve projected onto the current
// surface (from adStartUv when given), targets on the target curve; mode 1
// moves the parameters onto the start surface through the curve on it.
// 0; 1 "NULL pointer"; 2 the projection; 3, 5 memory; 4 a target point; 99.
int st_PrepareOneGapTable(const double adTol[3], NW_CURVE* pzCurveOnSrf, NW_CURVE* pzCurve,
                          const NF_SURFACE* pzNbfInit, NF_SURFACE* pzCurrent, const double* adStartUv,
                          double dGapLevel, GR_GAP_TABLE* pzOut,
                          int iMode);

// Points: each point on the surface projected onto the start surface from
// its stored (u, v); the gap is measured on the current surface there.
// 0; 1 the parameter vector does not hold two values per point; 99.
int st_PreparePointGapTable(const double adTol[3], int32_t nPoint, const double* pdPointOnSrf,
                            const double* pdPoint, const std::vector<double>& vUv, const NF_SURFACE* pzNbfInit,
                            NF_SURFACE* pzCurrent, GR_GAP_TABLE* pzOut);

// Appends the entries of the tables to pzJoined, whose arrays hold room for
// them all, raising its largest gap. 0.
int st_CollectGapWithoutCheck(int nTable, const GR_GAP_TABLE* azTable, GR_GAP_TABLE* pzJoined);

// The combined table of a round (pzOut emptied first; on failure left
// empty). iSortByU orders the point groups. 0; 1 "NULL pointer"; 2, 4 to 7
// memory; 3 a curve table; 8 collecting; 99.
int st_PrepareAllGapTable(const double adTol[3], double dCurveTol, int nCurve, NW_CURVE* const* apzCurveOnSrf,
                          NW_CURVE* const* apzCurve, int32_t nPoint, int iSortByU, const double* pdPointOnSrf,
                          const double* pdPoint, const std::vector<double>& vPointUv, int32_t nCurvePoint,
                          const double* pdCurvePointOnSrf, const double* pdCurvePoint,
                          const std::vector<double>& vCurvePointUv, const NF_SURFACE* pzNbfInit, NF_SURFACE* pzCurrent,
                          GR_GAP_TABLE* pzOut, GroupState* pzGroups, int iMode);

} // namespace KgmCurvePointFit

#endif
