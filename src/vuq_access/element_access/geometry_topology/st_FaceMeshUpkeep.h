// The meshes that faces and trimmed surfaces keep are made from what they
// are at the time: a face's mesh lies on its surface and faces the way of
// its first use (against the surface normal for direction -1, along it
// otherwise, also for a face without use); a trimmed surface's mesh lies
// on its surface and faces along the normal. The edits that change either
// drop the meshes here, to be made anew when asked for.
#ifndef ST_FACE_MESH_UPKEEP_H
#define ST_FACE_MESH_UPKEEP_H

#include "hdr/ax_ElementRecord.h"

namespace st_mesh {

// The side the face's mesh faces: -1 when its first use has direction -1,
// else 1. 0 and the side in *piSide; 1 when the use cannot be read.
int SideOf(AX_ELEMENT* pzFace, int* piSide);
// After a change of the face's uses: drops the face's mesh when its side is
// no longer iSide (taken by SideOf before the change). 0; 1 the side; 2 the
// removal.
int DropWhenTurned(AX_ELEMENT* pzFace, int iSide);
// After a change of the trimmed surface's geometry: drops its mesh and the
// meshes of all its faces. 0; 1 its mesh; 2 its faces; 3 a face's mesh.
int DropOnSurface(AX_ELEMENT* pzTSur);

} // namespace st_mesh

#endif
