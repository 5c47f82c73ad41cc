// Release of a legacy mesh record.
#ifndef AX_FREE_MESH_DATA_H
#define AX_FREE_MESH_DATA_H

// Takes the address of the record pointer (an AX_MESH*). Frees the points,
// normals, UV parameters and triangles, then the record, and clears the
// pointer; a null pointer is nothing to free. Always 0.
int ax_FreeMeshData(void** ppMeshData);

#endif
