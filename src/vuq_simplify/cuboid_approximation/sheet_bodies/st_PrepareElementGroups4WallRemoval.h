// The element groups the wall removal needs: the free edges of the wall
// planes (the sheet boundary), the other faces and the wall planes of the
// approximated body.
#ifndef ST_PREPARE_ELEMENT_GROUPS_4_WALL_REMOVAL_H
#define ST_PREPARE_ELEMENT_GROUPS_4_WALL_REMOVAL_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// A group is made only for a non-empty list; its output keeps its value
// otherwise. The original body is not read. 0; 99.
int st_PrepareElementGroups4WallRemoval(_AX_BODY* pzApxBody, _AX_BODY* pzBody,
                                        AX_ELEMENT** ppzSheetBoundaryEdgeGroupOfWall, AX_ELEMENT** ppzOtherFaceGroup,
                                        AX_ELEMENT** ppzWallPlaneGroup);

// Appends the face's edges that have exactly one face. 0; 99.
int st_CollectFreeEdgeOfFace(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvEdge);

#endif
