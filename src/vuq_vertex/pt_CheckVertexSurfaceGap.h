// Vertex-surface gaps of a candidate vertex position against those stored
// for the vertex's current point, over every face corner at the vertex.
#ifndef PT_CHECK_VERTEX_SURFACE_GAP_H
#define PT_CHECK_VERTEX_SURFACE_GAP_H

#include "hdr/ax_ElementRecord.h"

// For every face corner at the vertex (each once, through the loop's
// uv-curve that starts at the vertex): the stored gap of (vertex, face),
// computed and stored first when there is none, and the distance of
// adCandidate from the face's surface; with bExtend non-zero that distance
// is taken after extending the surface across the boundary its foot is held
// at, when that is closer. Outputs: sum and maximum of the stored gaps, sum
// and maximum of the candidate's distances; all four are written only on 0.
// 0; 1 null arguments; 11 the walk over the vertex-edge uses.
int pt_CheckVertexSurfaceGap(AX_ELEMENT* pzVertex, const double adCandidate[3], int bExtend, double* pdStoredSum,
                             double* pdStoredMax, double* pdCandidateSum, double* pdCandidateMax);

#endif
