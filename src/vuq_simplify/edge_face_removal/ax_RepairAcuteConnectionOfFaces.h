// Repair of faces that meet at an acute angle: where one face folds back
// over the other at an edge, the edges of the two faces are first broken
// where they cross, then each edge that is still acute has the overlap cut
// out of both faces (st_FixOneAcuteConnectionOfFaces.h). The body-wide
// entry is in ax_RepairAcuteConnectionOfFacesAllInBody2.h.
#ifndef AX_REPAIR_ACUTE_CONNECTION_OF_FACES_H
#define AX_REPAIR_ACUTE_CONNECTION_OF_FACES_H

#include "vuq_simplify/edge_face_removal/ax_RepairAcuteConnectionOfFacesAllInBody2.h"

#include "hdr/ax_ElementRecord.h"

// The given edges of one body (seams are not checked), and the edges the
// breaking makes between their faces, checked and repaired with model
// tolerance 0 as distance tolerance. Check records that were on the body
// before stay; those the call made go. 0, also for nEdge < 1; 1 a null
// array or entry ("NULL pointer"); 99 a step failed (logged with its name).
// A failed break or rebuild is logged and passed over.
int ax_RepairAcuteConnectionOfFacesAroundEdges(int nEdge, AX_ELEMENT** apzEdge);

// ax_RepairAcuteConnectionOfFacesAllInBody2(body, -1, 1, 1) on every body
// of the current model, in list order; a body that fails is logged and the
// others follow. 0; 1 no current model; 99.
int ax_RepairAcuteConnectionOfFacesAllInModel();

#endif
