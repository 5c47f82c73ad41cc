// Deleting a uv-curve: the attributes that depend on it, its place in its
// loop (a loop left empty goes too unless kept, and with it a face left
// without loops unless kept), its 2D geometry and its place on its edge.
#ifndef AX_DELUVC_H
#define AX_DELUVC_H

#include "hdr/ax_ElementRecord.h"

// An emptied loop is deleted with its face unless bKeepLoop. 0; 1 a null
// handle or one of no live uv-curve ("NULL pointer"); the code of the
// failing step; 99.
int ax_deluvc(int bKeepLoop, AX_ELEMENT* pzUvc);
// As ax_deluvc, the emptied loop deleted with the caller's bKeepFace. A
// uv-curve without edge is deleted as well ("No edge corresponds to
// UVCurve" is reported, not taken for success with nothing done).
int ax_deluv2(int bKeepLoop, int bKeepFace, AX_ELEMENT* pzUvc);
// ax_deluv2, then, unless bKeepEdge, the edge when no uv-curve is left on
// it (ax_dlega2 with the two flags). 0; 1 no live uv-curve; 2 ax_deluv2; 3
// reading the edge's uv-curves; 4 ax_dlega2.
int ax_DeleteUvc3(int bKeepLoop, int bKeepFace, int bKeepEdge, AX_ELEMENT* pzUvc);

#endif
