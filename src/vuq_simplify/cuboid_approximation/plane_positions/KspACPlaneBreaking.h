// Breaking of a plane's faces along the outlines of the merged boxes of
// its neighbour planes, so that a small gap of the original body is kept.
#ifndef KSP_AC_PLANE_BREAKING_H
#define KSP_AC_PLANE_BREAKING_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspAC2DBoxes.h"

#include <cstdint>
#include <set>
#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Merges the neighbour boxes (in the plane's in-plane coordinates) until
// nothing more merges and, when two or more remain, breaks the plane's
// faces (indices in the body) by them. The second body is not read. 0; 99.
int st_BreakPlaneByNeighborPlane(_AX_BODY* pzBody, _AX_BODY* pzSecondBody, int eAxis,
                                 const std::set<int32_t>& setFaceIndex, const double adPlanePnt[3],
                                 const ST_2D_BOX& zPlaneBox, const std::vector<ST_2D_BOX>& vNeighborBox,
                                 const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Builds walls along every merged box, intersects them with the faces,
// removes every piece of the walls again and marks the pieces of the faces
// for gap keeping. The second body is not read. 0; 99.
int st_BreakPlaneByMergedBox(_AX_BODY* pzBody, _AX_BODY* pzSecondBody, int eAxis, int nFace,
                             AX_ELEMENT* const* apzFace, const double adPlanePnt[3],
                             const std::vector<ST_2D_BOX>& vMergedBox, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
