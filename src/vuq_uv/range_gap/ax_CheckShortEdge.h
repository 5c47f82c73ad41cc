// Whether an edge is too short: its 3D curve, and optionally the 3D images
// of its UV curves.
#ifndef AX_CHECK_SHORT_EDGE_H
#define AX_CHECK_SHORT_EDGE_H

#include "hdr/ax_ElementRecord.h"

// iMode as ax_CheckShortCurve3. With bUv a curve that is not short still
// makes the edge short when one UV curve's 3D image is (ax_CheckShortUv3d
// without the vertex test); a UV curve without UV geometry first gets its
// face's UV curves computed. 0; 1 null output ("NULL input"); 2 the curve
// test; 3 a UV curve could not be judged (*pbShort 0); 99.
int ax_CheckShortEdge(double dTol, AX_ELEMENT* pzEdge, int iMode, int bUv, int* pbShort);

#endif
