// Division of one face at a T-vertex of its boundary, along the surface's
// iso-parameter line through the vertex.
#ifndef ST_DIVIDE_SFACE_AT_VERTEX_2_AVOIDE_STEP_H
#define ST_DIVIDE_SFACE_AT_VERTEX_2_AVOIDE_STEP_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>

struct SP_APPROXIMATE_CUBOID_OPTION;

// At a vertex of three edges, two of which continue each other, cuts the
// face lying along both (when it is a target face: its id or stored
// identification is in the set) across them. 0 handled (cut, or left by the
// face's marks or the thinning), -1 the vertex or its face does not
// qualify, 99 a failed query (logged). A cut adds the vertex's id to the
// divided-vertex set.
int st_DivideSFaceAtVertex2AvoideStep(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzVertex,
                                      const std::set<int32_t>* psTargetFace, std::set<int32_t>* psDividedVertex);

// The direction of the cut through the vertex at adUv on the face, given
// one of the two continuing edges: 0 a line of constant u (the edge runs
// more along u), else 1. 0; 99 (logged; "peDivPar" for a null output).
int st_DecideParameter2Divide(AX_ELEMENT* pzFace, const double adUv[2], AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge,
                              int* peDivPar);

#endif
