// Repairing acute face connections at the given edges.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, the model unchanged.
#ifndef AX_REPAIR_ACUTE_CONNECTION_OF_FACES_AROUND_EDGES_H
#define AX_REPAIR_ACUTE_CONNECTION_OF_FACES_AROUND_EDGES_H

#include "hdr/ax_ElementRecord.h"

int ax_RepairAcuteConnectionOfFacesAroundEdges(int nEdge, AX_ELEMENT** apzEdge);

#endif
