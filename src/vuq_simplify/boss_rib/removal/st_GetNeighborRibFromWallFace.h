// The ribs whose side walls or side-wall fringes touch a face: for each
// face sharing an edge with it, the ribs related to that face that are in
// neither set A nor set B and list it among "$RibSideWallFace0",
// "$RibSideWallFringeFace0", "$RibSideWallFace1" or
// "$RibSideWallFringeFace1" are added to *psetRib. 0; 99 (logged).
#ifndef ST_GET_NEIGHBOR_RIB_FROM_WALL_FACE_H
#define ST_GET_NEIGHBOR_RIB_FROM_WALL_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

int st_GetNeighborRibFromWallFace(const st_ElementIdSet& setRibA, const st_ElementIdSet& setRibB, AX_ELEMENT* pzFace,
                                  st_ElementIdSet* psetRib);

#endif
