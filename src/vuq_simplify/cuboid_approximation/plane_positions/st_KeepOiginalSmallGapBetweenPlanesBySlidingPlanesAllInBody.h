// Keeping small gaps by placing planes: planes held by small gaps are
// chained across their gaps and the chain is placed again so that every
// plane keeps the sum of the original gaps from the chain's first plane,
// the largest plane of the chain staying where it is.
#ifndef ST_KEEP_OIGINAL_SMALL_GAP_BETWEEN_PLANES_BY_SLIDING_PLANES_ALL_IN_BODY_H
#define ST_KEEP_OIGINAL_SMALL_GAP_BETWEEN_PLANES_BY_SLIDING_PLANES_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// The new positions become forced positions of the S-faces; no topology
// changes. 0, or 99 when the plane lists or a query they need fail.
int st_KeepOiginalSmallGapBetweenPlanesBySlidingPlanesAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                                const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// The point, projected onto the face's surface, lies inside none of the
// face's loops (a point on a loop is out); also true after a failure.
bool st_IsPointOutOfFaceRegion(const double adPnt[3], AX_ELEMENT* pzFace);

#endif
