// Division of one face by edges that lie in it: the face's boundary edges
// and the dividing edges are walked as a planar graph in the face's
// parameter plane, and the closed walks that bound regions of the face
// become its new loops or new faces.
#ifndef AX_DIVIDE_FACE_BY_FFI_EDGES_H
#define AX_DIVIDE_FACE_BY_FFI_EDGES_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// adTol the calculation tolerances, dTol model tolerance 0. The dividing
// edges meet each other and the boundary only at shared vertices;
// degenerate ones are ignored. *ppzFace becomes null when the face is
// replaced by new faces; *pbDivided (optional) is set once the loops are
// rebuilt; *pvFace (optional) is replaced by the faces covering the face's
// area. Degenerate edges of the face lose the face's UV curves and go when
// no UV curve is left on them. Nothing changes when no loop can be traced
// or a walk fails. 0; 99.
int ax_DivideFaceByEdges(const double adTol[3], double dTol, AX_ELEMENT** ppzFace, int nEdge,
                         AX_ELEMENT* const* apzEdge, bool* pbDivided, std::vector<AX_ELEMENT*>* pvFace);

// Divides the face by its face-face intersection edges. The edges and the
// face's own edges are first cleaned together, pass after pass (at most
// 10) while a pass modifies edges: broken at cusps, coincident vertices
// merged, broken at vertices on them, short ones removed, identical ones
// merged and, with bResolve, crossing intersection edges split. Then the
// intersection edges are fitted to their vertices and the face is divided
// by them (ax_DivideFaceByEdges; *pbDivided, *pvFace and *ppzFace as
// there). No intersection edge: 0, nothing divided. The face's list of
// intersection edges is emptied once the division succeeded; a failed
// division leaves it as it was. 0; 99.
int ax_DivideFaceByFFIEdges(AX_ELEMENT** ppzFace, bool bResolve, bool* pbDivided, std::vector<AX_ELEMENT*>* pvFace);

// Breaks the face's intersection edges at their mutual crossings and merges
// what becomes identical (with two or more of them). 0; 99.
int ax_ResolveIntersectionBetweenFFIEdgeInFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace);

#endif
