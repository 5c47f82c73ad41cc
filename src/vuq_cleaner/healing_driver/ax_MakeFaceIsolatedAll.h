// Faces made isolated, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_MAKE_FACE_ISOLATED_ALL_H
#define AX_MAKE_FACE_ISOLATED_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_MakeFaceIsolatedInBody(AX_ELEMENT* pzBody, int bOwnShell, int bUv3d);
int ax_MakeFaceIsolatedAll(int bOwnShell, int bUv3d);

#endif
