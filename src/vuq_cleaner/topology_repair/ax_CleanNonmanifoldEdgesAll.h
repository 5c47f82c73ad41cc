// Non-manifold edges made manifold.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_CLEAN_NONMANIFOLD_EDGES_ALL_H
#define AX_CLEAN_NONMANIFOLD_EDGES_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanNonmanifoldEdgesAll();
int ax_CleanNonmanifoldEdgesInBody(AX_ELEMENT* pzBody);

#endif
