// Geometric clean-ups of the approximated body: shells no longer wanted,
// control points and vertices pulled onto their axis planes, oblique edges
// between faces of one axis replaced by two axis-parallel edges, edge ends
// set onto both neighbour planes, and vertex coordinates rounded.
//
// Each returns 0, or 99 after an error record under its own name. The
// all-in-body forms log a failing element and go on. Elements are created
// through the version-2 interface, which works on the current body.
#ifndef KSP_AC_GEOMETRIC_CLEAN_UPS_H
#define KSP_AC_GEOMETRIC_CLEAN_UPS_H

#include "hdr/ax_ElementRecord.h"

int st_CleanDirtyShells(AX_ELEMENT* pzBody);

// The face's control points and loop vertices set to dValue on the axis
// wherever they are off by more than the second calculation tolerance.
int st_CleanEdgeAndVertexPosOnFace(AX_ELEMENT* pzFace, int eAxis, double dValue);
int st_CleanEdgeAndVertexPosOnFaceAllInBody(AX_ELEMENT* pzBody);

// *ppzEdge becomes null when the edge was replaced.
int st_CleanEdgeDirection(AX_ELEMENT* pzBody, AX_ELEMENT** ppzEdge);
int st_CleanEdgeDirectionAllInBody(AX_ELEMENT* pzBody);

int st_CleanNbcTermCodAllInBody(AX_ELEMENT* pzBody);

int st_CleanVertexCod(AX_ELEMENT* pzVertex, int nDigit);
// Nothing for nDigit < 1.
int st_CleanVertexCodAllInBody(AX_ELEMENT* pzBody, int nDigit);
int st_CleanVertexCodOfFreeEdge(AX_ELEMENT* pzEdge, int nDigit);

#endif
