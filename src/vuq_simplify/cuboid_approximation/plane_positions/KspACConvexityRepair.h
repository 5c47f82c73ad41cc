// Two repairs of the placed planes: every plane mends the places where it
// flips the convexity of the original body, and a pair of points projected
// onto two neighbouring S-faces, one of them outside its face, is moved to
// the nearest boundary point of that face.
#ifndef KSP_AC_CONVEXITY_REPAIR_H
#define KSP_AC_CONVEXITY_REPAIR_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// 0; 99 (logged). Failures of single items are logged and passed over.
int st_AdjustConvexityOfCuboidEdgeAllInBody(AX_ELEMENT* pzBody, AX_ELEMENT* pzApxBody,
                                            const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Point i, its (u, v) and its face belong to S-face i. When exactly one
// point lies outside its face, all three pairs are replaced by the
// projections onto both S-faces of the boundary point of that face nearest
// to the other point, provided neither projection falls outside. 0; 99
// (logged), the pairs unchanged.
int st_AdjustProjectedPointOutSideOfFace(AX_ELEMENT* pzSFace0, AX_ELEMENT* pzSFace1, double aadPoint[2][3],
                                         double aadUv[2][2], AX_ELEMENT* apzFace[2]);

#endif
