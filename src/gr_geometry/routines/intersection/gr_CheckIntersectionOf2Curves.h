// Where two NURBS curves meet, their joints handled: points of A and B
// closer than d are an intersection; the joined terminals named by the
// connection flags are not, but crossings and touches beside a joint and
// the end of a stretch running together from it are.
#ifndef GR_CHECK_INTERSECTION_OF_2_CURVES_H
#define GR_CHECK_INTERSECTION_OF_2_CURVES_H

#include "gr_geometry/routines/intersection/gr_CurveIntersectionRecords.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// pzCtx may be null (defaults). adTol: point coincidence, underflow,
// fitting. dModelTol0: the rough search's tolerance; dModelTol3: the
// tangency angle in degrees; d: the intersection distance; r: the terminal
// tolerance, narrowed for short joint spans with bLocalResolution. iCull
// only selects the code a failed coincidence test reports. *pn and
// *ppdPairs (2 x *pn doubles, ts_free by the caller, null for none) are
// both required. 0; 1 "NULL pointer"; 11 rough estimate; 12 candidate
// exclusion; 13 refinement; 14 exclusion of refined pairs; 21, 22 joint
// search at A's start, end; 31 memory.
int gr_CheckIntersectionOf2Curves3(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                   double dModelTol3, double d, double r, NW_CURVE* pzA, NW_CURVE* pzB,
                                   const ConnectionFlags& zFlags, int bLocalResolution, int iCull, int32_t* pn,
                                   double** ppdPairs);
int gr_CheckIntersectionOf2Curves2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                   double dModelTol3, double d, double r, NW_CURVE* pzA, NW_CURVE* pzB,
                                   const ConnectionFlags& zFlags, int bLocalResolution, int32_t* pn,
                                   double** ppdPairs);
int gr_CheckIntersectionOf2Curves(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                  double dModelTol3, double d, NW_CURVE* pzA, NW_CURVE* pzB,
                                  const ConnectionFlags& zFlags, int32_t* pn, double** ppdPairs);

#endif
