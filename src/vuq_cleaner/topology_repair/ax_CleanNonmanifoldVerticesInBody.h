// Non-manifold vertices split, the volumes recreated.
#ifndef AX_CLEAN_NONMANIFOLD_VERTICES_IN_BODY_H
#define AX_CLEAN_NONMANIFOLD_VERTICES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0.
int ax_CleanNonmanifoldVerticesAll(int iOption);
// Every vertex of the body whose edges fall into separate fans gets one
// vertex per fan; iOption above 0 then joins the curves meeting smoothly
// at the vertices in that connect mode. When a vertex was split, the
// volumes are recreated (mode 2, shells with a closed one). The body is
// made current for the call. 0; 1 the vertex walk; 2 null body or the body
// cannot be made current; 13 recreating the volumes; 99 an exception.
int ax_CleanNonmanifoldVerticesInBody(AX_ELEMENT* pzBody, int iOption);

#endif
