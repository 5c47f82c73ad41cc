// Faces made isolated: each with loops, edges and vertices of its own.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_MAKE_FACE_ISOLATED_ALL_H
#define AX_MAKE_FACE_ISOLATED_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_MakeFaceIsolatedInBody(AX_ELEMENT* pzBody, int iCollapse);
int ax_MakeFaceIsolatedAll(int iCollapse);

#endif
