// Whether an S-edge joins two S-faces of one axis and sign whose planes
// differ by a small step, which alignment removes.
#ifndef ST_IS_SEDGE_4_SFACES_ALIGNMENT_H
#define ST_IS_SEDGE_4_SFACES_ALIGNMENT_H

#include "hdr/ax_ElementRecord.h"

// dMinStep <= step <= dMaxStep; an S-edge with other than two STEdges never
// qualifies. False after an error (logged).
bool st_IsSEdge4SFacesAlignment(double dMaxStep, double dMinStep, AX_ELEMENT* pzSEdge);

#endif
