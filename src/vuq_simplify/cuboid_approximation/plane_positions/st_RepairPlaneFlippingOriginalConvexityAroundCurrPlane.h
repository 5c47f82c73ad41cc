// Repair of flipped planes around a plane: the small S-faces two steps away
// (beyond a neighbouring S-face, across an S-edge of the other convexity)
// are put back on the side of the plane that keeps the original convexity.
#ifndef ST_REPAIR_PLANE_FLIPPING_ORIGINAL_CONVEXITY_AROUND_CURR_PLANE_H
#define ST_REPAIR_PLANE_FLIPPING_ORIGINAL_CONVEXITY_AROUND_CURR_PLANE_H

#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

// Visits the neighbours of the item's S-face across its convex and concave
// S-edges. setHandled (one per axis list) gains the item's S-face and every
// S-face moved, so that each is moved at most once. Items of the S-edge
// kind, handled S-faces and S-faces of small features are passed over.
// 0; 99 (logged) when a query fails.
int st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane(vuq::ST_PLANE_VALIDATION_DATA* pzItem,
                                                           ST_ELEMENT_ID_SET& setHandled,
                                                           const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// pzNeighbor lies next to the item's S-face across an S-edge of convexity
// eConvexity (1 convex, 2 concave). Each small S-face beyond it across an
// S-edge of the other convexity, of the item's axis and side, whose plane
// stands at or beyond the item's plane is moved to one size unit beyond it
// on the correct side (its stored S-face plane data). setConnected: the
// S-faces connected to the item's S-face. 0; 99 (logged).
int st_RepairFlippedPlanePosAroundPlane(vuq::ST_PLANE_VALIDATION_DATA* pzItem, int eConvexity, AX_ELEMENT* pzNeighbor,
                                        const ST_ELEMENT_ID_SET& setConnected, ST_ELEMENT_ID_SET& setHandled,
                                        const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
