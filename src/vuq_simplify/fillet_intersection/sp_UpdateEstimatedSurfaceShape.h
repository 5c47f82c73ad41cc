// Shape of the estimated adjacent surfaces of fillet intersection curves:
// the trimmed form of a curve, the direction of two curves, the rebuild of
// an estimated surface through its curves after they changed.
// adTol is the calculation tolerances. Curves handed out are the caller's
// (nwFreNbs). 0 on success, 99 on a failure (logged under the name).
#ifndef SP_UPDATE_ESTIMATED_SURFACE_SHAPE_H
#define SP_UPDATE_ESTIMATED_SURFACE_SHAPE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

namespace mox {
class KxmAttribute;
}

// The base curve trimmed to its used range; a degenerate curve, or a range
// that cannot be trimmed whose ends coincide within adTol[2], gives the
// zero-length line at its start point.
int st_GetTrimmedIntCrv(const double adTol[3], mox::KxmAttribute* pzIntCrv, NW_CURVE** ppzTrimmed);
// The trimmed simple curves of the curve's fillet face joined in their
// stored order.
int st_GetTrimmedIntCrv4ModifyingAdjSrf(const double adTol[3], mox::KxmAttribute* pzIntCrv, NW_CURVE** ppzJoined);
// Whether two curves run the same way, read from a branch curve that starts
// at a connector shared by both ends' branch curves: 0 decided, -1 no such
// branch, 99 failure.
int st_IsIntCrvPairOfSameDirection(mox::KxmAttribute* const apzIntCrv[2], int* pbIsSameDir);
// Whether two curves run the same way, by their nearest terminal points;
// ends lying apart more than 0.6 times the largest terminal distance are
// decided by the tangents.
int st_CheckDIrectionByTerminalPoint(const double adTol[3], NW_CURVE* const apzCurve[2], int* pbIsSameDir);
// Rebuilds an estimated surface through its one or two curves, extended
// by the largest fillet radius. 0 rebuilt or left as it was (direction
// undecided); -1 not estimated; -2 neither one nor two curves; 99.
int sp_UpdateAdjacentSurfaceShapeByIntCrvGeometry(const double adTol[3], mox::KxmAttribute* pzAdjSrf);
// Rebuilds every estimated surface of the curve that it no longer lies on.
int sp_UpdateEstimatedSurfaceShapeLinked2IntCrv(const double adTol[3], mox::KxmAttribute* pzIntCrv);

#endif
