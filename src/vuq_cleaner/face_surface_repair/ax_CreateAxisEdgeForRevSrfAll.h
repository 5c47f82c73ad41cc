// Straight edges along the part of the rotation axis that a cylinder, cone,
// sphere or revolution surface spans, coloured like the surface.
#ifndef AX_CREATE_AXIS_EDGE_FOR_REV_SRF_ALL_H
#define AX_CREATE_AXIS_EDGE_FOR_REV_SRF_ALL_H

#include "hdr/ax_ElementRecord.h"

// The axis option word: bit 0 spheres, bit 1 cylinders, bit 2 cones, any
// higher bit revolution surfaces.
int ax_CreateAxisEdgeForRevSrfAll(int iOption);
// The body's trimmed surfaces, error mode 0, new edges in this body. 0; 1 a
// null body or one that cannot be made current; else the walk's code.
int ax_CreateAxisEdgeForRevSrfInBody(AX_ELEMENT* pzBody, int iOption);

// One trimmed surface of the current body. *pbCreated 0 and *ppzEdge null
// first (both may be null); 1 and the new edge (with its two vertices) on
// success. 0 nothing to do or the edge made; -1 the form cannot be
// recognised (no record); 1 tolerances; 11 surface or geometry; 12 type or
// option; 15, 20 form attach, form record; 31, 32, 33, 35 axis segment of
// a sphere, cylinder, cone, revolution; 40 an unsupported type; 41 the
// line; 43, 44 surface colour, default colour; 45 the edge; 46 its
// vertices (the new edge is deleted again).
int ax_CreateAxisEdgeForRevSrf(AX_ELEMENT* pzTSur, int iOption, int* pbCreated, AX_ELEMENT** ppzEdge);

#endif
