// A body's polygon mesh: the polygon volumes of its B-rep comp rep. The
// mesh is given, replaced and removed here.
#ifndef AX_REMOVE_BODY_MESH_N_H
#define AX_REMOVE_BODY_MESH_N_H

struct _AX_BODY;

namespace mox {
class KxmPolygonVolume;
}

// Deletes the body's mesh when it has one; a comp rep that is not a B-rep
// holds none. 1 (comment "ax_GetBodyMeshN") when the mesh cannot be read: a
// null body, a failing comp-rep look-up or no comp rep; 99 on an exception.
int ax_RemoveBodyMeshN(_AX_BODY* pzBody);

// Adds the mesh (a handle of ax_AllocateMeshNData) to the body's comp rep
// and unlocks it, so that the comp rep owns it from then on. 1 "NULL
// pointer" for a null body or mesh; 2 when the comp rep cannot be read; 3
// when the unlock fails (the mesh stays attached); 99 on an exception, also
// for a body without comp rep ("!pzCompRep.IsNull()").
int ax_SetBodyMeshN(_AX_BODY* pzBody, mox::KxmPolygonVolume* pzMesh);

// ax_RemoveBodyMeshN, then ax_SetBodyMeshN: 1 (comment "ax_RemoveBodyMeshN")
// or 2 (comment "ax_SetBodyMeshN") when one fails; 99 on an exception.
int ax_UpdateBodyMeshN(_AX_BODY* pzBody, mox::KxmPolygonVolume* pzMesh);

#endif
