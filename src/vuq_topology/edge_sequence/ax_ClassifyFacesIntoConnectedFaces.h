// Splitting a set of faces into groups of connected faces: through shared
// edges (not across barrier edges), through shared vertices, or only across
// edges where the faces meet smoothly. Faces outside the set never join a
// group. Groups come in ascending order of their first face, each in
// ascending element-id order.
//
// Outputs: *pnGroup (required) the number of groups; the sizes (ax_calloc)
// are handed out only when that output is given, the groups (an ax_calloc
// array of ax_calloc face arrays, each freed with ax_free) only when both
// are. Nothing is handed out for no group. 0; 99 on any failure (logged
// under the function's name).
#ifndef AX_CLASSIFY_FACES_INTO_CONNECTED_FACES_H
#define AX_CLASSIFY_FACES_INTO_CONNECTED_FACES_H

#include "hdr/ax_ElementRecord.h"

// iMode 0: connected through shared non-degenerate edges other than the
// barrier edges; otherwise through shared vertices.
int ax_ClassifyFacesIntoConnectedFaces(int iMode, int nFace, AX_ELEMENT** apzFace, int nBarrier,
                                       AX_ELEMENT** apzBarrier, int* pnGroup, int** ppnGroupSize,
                                       AX_ELEMENT**** ppapzGroup);
// Mode 0, no barrier edges.
int ax_ClassifyFacesIntoConnectedFaces(int nFace, AX_ELEMENT** apzFace, int* pnGroup, int** ppnGroupSize,
                                       AX_ELEMENT**** ppapzGroup);
// No barrier edges.
int ax_ClassifyFacesIntoConnectedFaces(int iMode, int nFace, AX_ELEMENT** apzFace, int* pnGroup,
                                       int** ppnGroupSize, AX_ELEMENT**** ppapzGroup);
// Mode 0.
int ax_ClassifyFacesIntoConnectedFaces(int nFace, AX_ELEMENT** apzFace, int nBarrier, AX_ELEMENT** apzBarrier,
                                       int* pnGroup, int** ppnGroupSize, AX_ELEMENT**** ppapzGroup);

// The form the check items and the colour assignment name: iMode as in
// the full form (1 follows each face's connected faces, through shared
// vertices), no barrier edges; the groups are freed with
// ax_FreePointerArray, the sizes with ax_free.
int ax_ClassifyFacesIntoConnectedFaces2(int iMode, int nFace, AX_ELEMENT** apzFace, int* pnGroup,
                                        int** ppnGroupSize, AX_ELEMENT**** ppapzGroup);

// Faces join across an inner, non-degenerate edge with exactly two uv-curves
// on faces of the set whose faces meet smoothly there. adTol the calculation
// tolerances (ax_GetTol); dAngle the smoothness threshold in degrees (model
// tolerance 3 when not positive); bAtMidPoint judges at the middle of the
// edge's curve only, else along samples of the edge.
int ax_ClassifyFacesIntoG1ConnectedFaces(const double adTol[3], double dAngle, int bAtMidPoint, int nFace,
                                         AX_ELEMENT** apzFace, int* pnGroup, int** ppnGroupSize,
                                         AX_ELEMENT**** ppapzGroup);

#endif
