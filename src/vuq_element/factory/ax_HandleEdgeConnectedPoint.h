// Connected points of an edge: where two edges were joined into this one,
// so that a later step can put a vertex back there. One attribute of type
// 1000013 per edge, related to it by "$RelElem", holding the points as
// x, y, z triples in "$connected-point".
#ifndef AX_HANDLE_EDGE_CONNECTED_POINT_H
#define AX_HANDLE_EDGE_CONNECTED_POINT_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_EDGE_CONNECTED_POINT = 1000013 };

// Every function: 0; 99 (a null required argument, more than one record on
// an edge "nAttr == 1", a failed step; logged). Arrays handed out are
// ax_calloc blocks (null for none) that the caller frees with ax_free.

// Replaces the edge's points by the nPoint given (0 stores an empty array).
int ax_SetEdgeConnectedPoint(AX_ELEMENT* pzEdge, int nPoint, const double* adPoint);
// In stored order; 0 and null without points.
int ax_GetEdgeConnectedPoint(AX_ELEMENT* pzEdge, int* pnPoint, double** padPoint);
// Deletes the edge's record; nothing to do without one.
int ax_ClearEdgeConnectedPoint(AX_ELEMENT* pzEdge);
// The points that project onto the edge's curve, by curve parameter, with
// their parameters. Without points *pnPoint is 0, *padParam null and
// *padPoint untouched.
int ax_GetEdgeConnectedPointParam(AX_ELEMENT* pzEdge, int* pnPoint, double** padPoint, double** padParam);
// The points of the broken edge up to dBreak (on its curve) go to the
// first part, the others to the second; the broken edge loses its record
// (also when it is one of the parts).
int ax_DivideEdgeConnectedPoint(AX_ELEMENT* pzEdge, double dBreak, AX_ELEMENT* pzFirst, AX_ELEMENT* pzSecond);
// The joined edge gets A's points (reversed for iDirA 1), the junction,
// and B's points (reversed for iDirB 2); A and B lose their records.
int ax_MergeEdgeConnectedPoint(AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB, const double adJunction[3], int iDirA,
                               int iDirB, AX_ELEMENT* pzJoined);

#endif
