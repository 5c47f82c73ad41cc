// Rows of a vertex's face table: surfaces, nearest points and gaps of the
// vertex's point, seam flags.
#ifndef PT_STFCEM_H
#define PT_STFCEM_H

#include "vuq_vertex/pt_VertexTables.h"

// Row i from apzFace[i] for every row of the allocated table; a stored
// vertex-surface gap gives (u, v) and gap, else the point is projected.
// The header's old maximum is the largest gap. 0; 1, 2 null vertex or
// table; 3 the vertex point; 4 to 6 trimmed surface, surface element,
// geometry; 9 ax_stptos; 10 gm_SfPrp1; 11 the seam flags; 21 the stored
// gap; 22 nfSfVect.
int pt_stfcem(AX_ELEMENT* pzVertex, AX_ELEMENT* const* apzFace, PT_FACE_TABLE* pzTable);

#endif
