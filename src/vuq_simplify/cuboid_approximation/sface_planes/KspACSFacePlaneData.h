// The axis plane of one S-face: its axis, sign, point and box, taken from
// the dominant class of its samples, from a neighbour for fillet S-faces,
// or from the plane data already on its single face.
#ifndef KSP_AC_SFACE_PLANE_DATA_H
#define KSP_AC_SFACE_PLANE_DATA_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Values of the options' PlanePointLocation: the box centre, or a side of
// the box along the axis.
enum : int { ST_PLANE_POINT_AT_CENTRE = 1, ST_PLANE_POINT_AT_SIDE = 2 };

// Computes and stores the S-face's plane data and original plane data.
// bFilletAware lets a fillet S-face take its plane from a neighbour. 0; 99
// (logged; also null options, "pzOpt").
int st_SetPlaneData4SFace(AX_ELEMENT* pzSFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, bool bFilletAware,
                          bool bUseMesh);

// The plane point of a box (minimum corner, maximum corner): its centre;
// with location 2 the coordinate on the axis is the side the normal points
// to for a normal wall, the opposite side otherwise. 0; 99.
int st_GetPlanePntCod(const double adBox[6], int iPlanePointLocation, bool bIsNormalWall, int iSign, int eAxis,
                      double adPnt[3]);

// A wall S-face, unless it is the rim of a hole or island of a non-wall
// S-face whose other neighbours are walls. False after an exception.
bool st_IsSFaceOfNormalWall(AX_ELEMENT* pzSFace);
// Every ST-edge of the ST-edge's S-loop has a wall neighbour or none.
bool st_InnerLoopWithAllWall(AX_ELEMENT* pzSTEdge);
// The ST-edge's first UV curve lies on a loop other than the first of its
// face.
bool st_IsInnerLoopOfSFace(AX_ELEMENT* pzSTEdge);

// Moves the plane of a fillet S-face onto the neighbour plane with the
// longest shared ST-edge: a plain neighbour of the same direction first,
// then a fillet neighbour of the same direction, then a plain neighbour of
// another direction (which also gives axis and sign). The box is widened by
// the move. 0 when moved, or when a fillet neighbour of another direction
// exists; -1 when nothing could be taken over; 99 (also null axis or sign).
int st_GetPlaneData4FilletSFace(AX_ELEMENT* pzSFace, int* peAxis, int* piSign, double adPnt[3], double adBox[6]);

// Gives the S-face's plane the axis, the sign following its original
// normal; point and box are kept, the original plane data cleared. Nothing
// changes when the axis is already the S-face's. 0; 99.
int st_ModifySFacePlaneNormal(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzSFace, int eAxis);

#endif
