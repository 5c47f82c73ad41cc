// Refinement of a face's triangle mesh in place by longest-edge bisection,
// until no triangle edge is longer than a given length. New points lie on
// the chords of the split edges, with their parameters projected onto the
// face's surface and the surface normal (turned for a face used against
// it; on a plane every new point takes the normal of point 0). The mesh
// record stays the same object, so the face keeps its mesh pointer.
#ifndef AX_SUBDIVIDE_MESH_H
#define AX_SUBDIVIDE_MESH_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

struct AX_MESH;

// One split, in the order the splits happen: the triangle's points from the
// one opposite the split edge, in the triangle's cyclic order, then the
// point put on that edge.
struct AX_MESH_ADDED_VERTEX {
    int32_t aiTriangle[3];
    int32_t iAdded;
};

// dMaxLength must be above 0. The split records are collected only when
// pnAdded or papzAdded is given; the array (ax_free) only when there are
// records. 0; 99 when anything failed (the mesh then is as it was).
int ax_SubdivideMesh(AX_MESH* pzMesh, AX_ELEMENT* pzFace, double dMaxLength, int* pnAdded,
                     AX_MESH_ADDED_VERTEX** papzAdded);
// The face's own mesh: -1 when it has none or it cannot be read; else as
// ax_SubdivideMesh.
int ax_SubdivideFaceMesh2(AX_ELEMENT* pzFace, double dMaxLength, int* pnAdded, AX_MESH_ADDED_VERTEX** papzAdded);
int ax_SubdivideFaceMesh(AX_ELEMENT* pzFace, double dMaxLength);

#endif
