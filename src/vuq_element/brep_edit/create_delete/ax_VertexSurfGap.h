// Vertex-surface gap marks: how far a vertex lies from the surface of one
// face around it, and where on the surface its nearest point is. A mark is
// an attribute of type 1000003 in the vertex's body with one binary record
// (gap, u, v as doubles, then zeros to 87 bytes), used first by the vertex
// and then by the face.
#ifndef AX_VERTEX_SURF_GAP_H
#define AX_VERTEX_SURF_GAP_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_VERTEX_SURF_GAP = 1000003 };

// adUv (u, v). ppzAttr may be null. 0; 1 no body for the vertex; 2 the
// attribute not created; 3 the record not written; 4 not attached to the
// vertex; 5 not attached to the face. A half-made mark is deleted again.
int ax_MarkVtxSurfGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double dGap, const double adUv[2],
                      AX_ELEMENT** ppzAttr);
// *pbFound 1 and the stored values when the pair has a mark, else 0; pdGap
// and adUv may be null. 0; 1 null found flag; 11 the vertex's uses could not
// be searched.
int ax_GetVertexSurfGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, int* pbFound, double* pdGap, double adUv[2]);
// Computes the gap and marks it: the distance of the vertex point from its
// foot on the face's surface, found by a local projection that starts from
// the face's uv-curves at the vertex (or, when they tell nothing, from a
// search over the whole surface); a gap above model tolerance 0 is then
// tried again from the ends of marches along the face's edges at the vertex
// (across seams and poles). Outputs may be null. 0; 1 reading an existing
// mark failed; 2 "Gap data already exist!!"; 11 model tolerances; 12 the
// thread's tolerances; 13 vertex point; 14 face surface; 21 model tolerance
// 0; 22 the search over the surface failed; 23 the marches failed; 31 the
// mark could not be stored.
int ax_SetVertexSurfGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double* pdGap, double adUv[2]);
// The stored gap, or a computed and marked one. 5 reading failed; 6
// computing failed.
int ax_GetVertexSurfGap2(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double* pdGap, double adUv[2]);

#endif
