// Attributes of the edges and faces a division made: the faces with an id
// above the largest face id read before the division are its pieces.
#ifndef ST_HANDLEATTRIBUTESOFALLNEWENTITIESINBODY_H
#define ST_HANDLEATTRIBUTESOFALLNEWENTITIESINBODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Marks every edge between two new faces as a forced S-edge (a seam inside
// one new face too), and clears the plane data and the approximated-body
// face id of every new face; with bClearForcedPos also the forced position
// of a new constrained face. An edge is new by its faces, not by nMaxEdge.
// 0, or 99 when a list query fails (logged).
int st_HandleAttributesOfAllNewEntitiesInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                              int32_t nMaxEdge, int32_t nMaxFace, bool bClearForcedPos);

#endif
