// Removal of a body's polygon mesh: the polygon volumes of its B-rep comp rep.
#ifndef AX_REMOVE_BODY_MESH_N_H
#define AX_REMOVE_BODY_MESH_N_H

struct _AX_BODY;

// Deletes the body's mesh when it has one; a comp rep that is not a B-rep
// holds none. 1 (comment "ax_GetBodyMeshN") when the mesh cannot be read: a
// null body, a failing comp-rep look-up or no comp rep; 99 on an exception.
int ax_RemoveBodyMeshN(_AX_BODY* pzBody);

#endif
