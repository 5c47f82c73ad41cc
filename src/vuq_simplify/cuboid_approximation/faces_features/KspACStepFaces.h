// Step faces at an S-vertex: two axis-aligned planar faces of the
// approximated body that meet only at an S-vertex, their side edges running
// side by side, are joined by one new planar face, or by two forming an L.
#ifndef KSP_AC_STEP_FACES_H
#define KSP_AC_STEP_FACES_H

#include "hdr/ax_ElementRecord.h"

// 0 done or the S-vertex does not qualify; -1 a new face is degenerate or
// cannot be made valid; 99 (logged). A face already built stays.
int st_AddStepFaceConnectingStepFaceOfSEdge(AX_ELEMENT* pzSVertex, AX_ELEMENT* pzApxBody);

#endif
