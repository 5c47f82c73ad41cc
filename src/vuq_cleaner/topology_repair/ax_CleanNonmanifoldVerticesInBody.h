// Non-manifold vertices split, the volumes recreated.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_CLEAN_NONMANIFOLD_VERTICES_IN_BODY_H
#define AX_CLEAN_NONMANIFOLD_VERTICES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanNonmanifoldVerticesAll(int iOption);
int ax_CleanNonmanifoldVerticesInBody(AX_ELEMENT* pzBody, int iOption);

#endif
