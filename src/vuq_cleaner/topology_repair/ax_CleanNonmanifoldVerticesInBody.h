// Non-manifold vertices split, the volumes recreated.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_CLEAN_NONMANIFOLD_VERTICES_IN_BODY_H
#define AX_CLEAN_NONMANIFOLD_VERTICES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanNonmanifoldVerticesInBody(AX_ELEMENT* pzBody, int iOption);

#endif
