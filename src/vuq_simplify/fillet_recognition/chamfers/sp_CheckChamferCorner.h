// Chamfer corners (attribute type 511): the faces where chamfers meet.
//
// The chamfer parameters (passed-through integer, width limits, angle
// limits, length limits) are handed along unchanged; the corner tests do
// not read them.
#ifndef SP_CHECK_CHAMFER_CORNER_H
#define SP_CHECK_CHAMFER_CORNER_H

#include "hdr/ax_ElementRecord.h"

// Classes of the face across a uv curve of a chamfer face or a face.
enum : int {
    SP_CHAMFER_NB_PLAIN = 0,   // neither chamfer face nor chamfer corner
    SP_CHAMFER_NB_INSIDE = 1,  // a chamfer face, edge neither side nor end
    SP_CHAMFER_NB_END = 2,     // at an end of the chamfer face across
    SP_CHAMFER_NB_SIDE = 3,    // on a side of the chamfer face across
    SP_CHAMFER_NB_CORNER = 4,  // a chamfer corner
    SP_CHAMFER_NB_FREE = 11    // no face across
};

// Every face of the body (only chamfer faces when bChamferFacesOnly), then
// the chamfer-face attributes of the corners go. 0; 11 the face walk; 12
// listing the corners; 13 removing the chamfer-face attribute of a corner.
int sp_CheckChamferCornerInBody(AX_ELEMENT* pzBody, double dAngleTol, int iPass, const double adWidthLimit[2],
                                const double adAngleLimit[3], const double adLengthLimit[3], int bChamferFacesOnly);
// *pbIsCorner 1 when the face is (or becomes) a chamfer corner; with
// bEliminate its chamfer-face attribute goes. 0; 1 null result ("NULL
// pointer"); 2 tolerances; 3 corner query; 11 chamfer-face query; 12, 13
// the chamfer-face and the general-face test; 31 removing the chamfer-face
// attribute; 32 creating the corner.
int sp_CheckChamferCorner(AX_ELEMENT* pzFace, double dAngleTol, int iPass, const double adWidthLimit[2],
                          const double adAngleLimit[3], const double adLengthLimit[3], int bEliminate,
                          int bChamferFacesOnly, int* pbIsCorner);
// The final pass: a chamfer face surrounded by chamfer faces and corners
// that misses an end edge becomes a corner. 0; 11 listing the chamfer
// faces.
int sp_CheckChamferCornerInBodyFinal(AX_ELEMENT* pzBody, double dAngleTol);
// The class of the face across the uv curve (SP_CHAMFER_NB_*), seen from
// the own chamfer-face attribute (may be null); the edge's length when
// pdLength is given. 0; 1 null class pointer; 11 to 15 edge, edge curve,
// length, face, face across; 21 chamfer-face lookup; 22 the side test; 31
// chamfer-corner lookup.
int sp_NeighborIsChamfer(const double adTol[3], AX_ELEMENT* pzOwnChamferFace, AX_ELEMENT* pzUvc, int* piClass,
                         double* pdLength);

#endif
