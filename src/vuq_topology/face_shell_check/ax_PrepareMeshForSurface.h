// Making sure that a trimmed surface carries a mesh of the requested
// tolerance pair: made on a face bounded by the surface's full parameter
// range, then moved from the face to the trimmed surface.
#ifndef AX_PREPARE_MESH_FOR_SURFACE_H
#define AX_PREPARE_MESH_FOR_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// A present mesh at least as fine as asked (both of its values not above
// adMeshTol's) is kept (*pbMade 0). *ppzFace in/out: the face to mesh;
// when it is null a full-boundary face is made and handed out, the
// caller's to delete. The body of the trimmed surface is current during
// the call, the caller's afterwards. pbMade may be null. 0; 1 null
// arguments; 11 the body; 12 the trimmed surface's mesh or its pair; 21
// tolerances; 22 the full-boundary face; 31 the face's mesh; 41 reading
// it; 42 "there is no mesh data"; 43 moving it.
int ax_PrepareMeshForSurface2(const double adMeshTol[2], AX_ELEMENT* pzTSur, AX_ELEMENT** ppzFace, int* pbMade);
// With a face of its own, deleted (the trimmed surface kept) afterwards.
int ax_PrepareMeshForSurface(const double adMeshTol[2], AX_ELEMENT* pzTSur, int* pbMade);

#endif
