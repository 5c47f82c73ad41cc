// Trimmed surfaces that are nearly but not exactly planar: the test, and
// the mark (an attribute of type 15 on the trimmed surface) that a repair
// step sets.
#ifndef AX_HANDLE_SURFACE_ALMOST_PLANE_H
#define AX_HANDLE_SURFACE_ALMOST_PLANE_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_SURFACE_ALMOST_PLANE = 15 };

// *pbAlmost 1 when the surface is no plane form, no plane within dTol1 and
// a plane within dTol2 (adTol: the calculation tolerances). 0; 1 null
// argument; 11 the surface; 12 its form; 13, 14 the plane tests.
int ax_CheckSurfaceAlmostPlane(const double adTol[3], double dTol1, double dTol2, AX_ELEMENT* pzTSur, int* pbAlmost);
// A new mark on the trimmed surface. 0; 1 null; 11 body; 12 largest id; 13
// creation; 14 attachment (the mark is deleted again).
int ax_MarkSurfaceAlmostPlane(AX_ELEMENT* pzTSur);
// The trimmed surface of a mark. 0; 1 null; 11 type read; 12 "Illegal
// attribute type!"; 21 the elements; 22 "invalid num of elements"; 23 the
// element type; 24 "invalid element type".
int ax_GetInfoSurfaceAlmostPlane(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur);
// The body's marks; arrays are ax_calloc blocks (null for none). 0; 1
// null; 11 the list; 12 a mark that cannot be resolved; 99 allocation.
int ax_GetAllSurfaceAlmostPlaneAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
// The marked trimmed surfaces of the body.
int ax_GetAllSurfaceAlmostPlaneInBody(AX_ELEMENT* pzBody, int* pnTSur, AX_ELEMENT*** papzTSur);
// The faces of the marked trimmed surfaces, each once; 13 a face list.
int ax_GetAllSurfaceAlmostPlaneFaceInBody(AX_ELEMENT* pzBody, int* pnFace, AX_ELEMENT*** papzFace);

#endif
