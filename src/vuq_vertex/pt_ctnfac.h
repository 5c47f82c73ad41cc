// The faces around a vertex, found through the uv-curves of its edges.
#ifndef PT_CTNFAC_H
#define PT_CTNFAC_H

#include "hdr/ax_ElementRecord.h"

// A growing list of distinct faces.
struct PT_FACE_LIST {
    int n;
    int nCapacity;
    AX_ELEMENT** apzFace;   // ax_calloc'd
};

// The distinct faces of the uv-curves of the vertex's edges, by ascending
// element index (in the order first met when the model's source and target
// CAD ids are both 104). With bSkip positive, faces whose corner at the
// vertex touches their surface's parameter boundary are left out unless the
// surface is small (ap_UvcMustBeSkipped). *papzFace is a new array for the
// caller (ax_free), null when there are no faces. 0; 1 "no input vertex ?";
// 2 allocation; 3 the first vertex-edge use; 4 ap_AddToFaceTable; 5 the
// ring walk.
int pt_ctnfac2(AX_ELEMENT* pzVertex, int bSkip, int* pnFace, AX_ELEMENT*** papzFace);
// pt_ctnfac2 with bSkip 1.
int pt_ctnfac(AX_ELEMENT* pzVertex, int* pnFace, AX_ELEMENT*** papzFace);

// Adds the faces of the use's edge's uv-curves not yet listed, the list
// growing by doubling. 0; 1 null arguments; 2 the edge; 3 the uv-curve
// ring; 4 the skip test; 5 the face; 6 allocation.
int ap_AddToFaceTable(AX_ELEMENT* pzVxe, int bSkip, PT_FACE_LIST* pzList);

// *pbSkip 1 when the uv-curve's face is to be left out: it has no face, or
// its surface is not small and the uv-curve or its neighbour in the loop at
// the vertex lies on a parameter boundary (boundary flag 1 to 4). 0; 1 null
// output; 2 the face; 11 to 14 surface, tolerances and small-surface test;
// 21 to 26 boundary flag, direction, connection, neighbour, its flag.
int ap_UvcMustBeSkipped(AX_ELEMENT* pzUvc, AX_ELEMENT* pzVxe, int* pbSkip);

#endif
