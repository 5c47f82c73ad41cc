// Division of S-faces held in depth by several fixed S-edges (sheet
// metal): an S-face held at one depth is moved there and forced to it; one
// held at two depths is split midway between its two constraining walls.
#ifndef ST_DIVIDESFACEBYMULTIPLEFIXEDSEDGEALLINBODY_H
#define ST_DIVIDESFACEBYMULTIPLEFIXEDSEDGEALLINBODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>

struct SP_APPROXIMATE_CUBOID_OPTION;

// The step over every S-face of the body, shortest boundary first; with
// bSecondPass S-faces are only moved, never split. Edges the step makes
// join pzMovableGroup. 0; 99 (logged).
int st_DivideSFaceByMultipleFixedSEdgeAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                bool bSecondPass, AX_ELEMENT* pzMovableGroup);

// One S-face (*ppzSFace). 0 also when nothing is to be done; 99 (logged;
// also "ppzSFace").
int st_DivideSFaceWithMultipleFixedEdge(AX_ELEMENT** ppzSFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                        bool bSecondPass);

// Per axis, the depths at which the S-face's neighbours of other axes
// across fixed sharp S-edges hold it. 0; 99 (logged; also
// "asdNeighborPlanePos").
int st_GetConstrainingNeighborPlaneInfo(AX_ELEMENT* pzSFace, std::set<double> asdNeighborPlanePos[3]);

// Deletes every face of the temporary group with the edges it leaves
// without UV curves. 0; 99 (logged).
int st_RemoveAllDivPlane(AX_ELEMENT* pzGroup);

// Every edge of the body with an id above nMaxEdge joins the group; a
// failed attachment is logged. 0; 99 (logged).
int st_SetNewEdgeAsMovableEdgeAll(_AX_BODY* pzBody, int32_t nMaxEdge, AX_ELEMENT* pzMovableGroup);

#endif
