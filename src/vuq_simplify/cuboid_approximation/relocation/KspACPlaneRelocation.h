// Relocation of a plane face of the approximated body along its axis, and
// the sliding of one of two touching parallel planes just past the other
// so that the body no longer intersects itself there.
#ifndef KSP_AC_PLANE_RELOCATION_H
#define KSP_AC_PLANE_RELOCATION_H

#include "hdr/ax_ElementRecord.h"

#include <cstddef>
#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;
namespace vuq {
class ST_PLANE_VALIDATION_DATA;
}

// Tries, on the S-face entries iFirst and iSecond of one axis's entries,
// to move the face of the shorter loop (then the other) a step above or
// below the other plane, within the deviation tolerance, where no side
// edge of either face pierces the other. 0 whether or not a plane moved;
// 99 a failed query, a failed move or an exception.
int st_Try2SlideTouchingPlanePos(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                 std::vector<vuq::ST_PLANE_VALIDATION_DATA*>& vEntry, size_t iFirst, size_t iSecond);

// Moves the planar face to the rounded position on the axis: its surface,
// edges and vertices, and the near ends of the edges at its corners that
// run along the axis. Every new geometry is made before the first is put
// in; a failing replacement restores all made before it. 0 (also when the
// face may not move); 99 a failed query or move, or an exception.
int st_ModifyLocationOfPlane(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzFace,
                             int eAxis, double dNewPosition);

#endif
