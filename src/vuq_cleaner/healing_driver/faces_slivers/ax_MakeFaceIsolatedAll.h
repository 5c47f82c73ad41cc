// Faces made isolated: every face of a body is replaced by a copy with
// loops, edges and vertices of its own, its edges rebuilt on its own
// surface and its vertices moved onto it. With the own-shell flag every new
// face gets a shell of its own in a copy of its old volume; otherwise the
// new faces lie in no shell and the emptied shells and volumes go. With the
// UV3D flag the new edge curves come from the UV curves' UV-3D curves.
#ifndef AX_MAKE_FACE_ISOLATED_ALL_H
#define AX_MAKE_FACE_ISOLATED_ALL_H

#include "hdr/ax_ElementRecord.h"

// A flag counts as set when it is not 0. A face whose copy fails keeps its
// old form (logged). 0; the failing visit's code; 1 a null body.
int ax_MakeFaceIsolatedInBody(AX_ELEMENT* pzBody, int bOwnShell, int bUv3d);
// Every loaded body of the current model.
int ax_MakeFaceIsolatedAll(int bOwnShell, int bUv3d);
// Both flags 0.
int ax_mkfcis();

#endif
