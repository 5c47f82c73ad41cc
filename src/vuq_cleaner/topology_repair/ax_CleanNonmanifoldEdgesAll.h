// Non-manifold edges made manifold.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CLEAN_NONMANIFOLD_EDGES_ALL_H
#define AX_CLEAN_NONMANIFOLD_EDGES_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanNonmanifoldEdgesInBody(AX_ELEMENT* pzBody);

#endif
