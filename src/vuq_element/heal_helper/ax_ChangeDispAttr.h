// One display value of the geometry under topology: the curves of edges,
// the surfaces of trimmed surfaces, the points of vertices and faces, for
// one element or for all of a loop, face, shell, volume or body. Index and
// value go unchanged to the geometry setters (0 layer, 1 display, 2 pick,
// 3 line type; higher indices by kind).
#ifndef AX_CHANGE_DISP_ATTR_H
#define AX_CHANGE_DISP_ATTR_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null element ("NULL Input"); 2 the geometry lookup failed; 3 no
// geometry ("Fail to Get Curve", "... Surface", "... Point"); 4 the setter
// refused.
int ax_ChangeCurveAttrInEdge(AX_ELEMENT* pzEdge, int iIndex, int iValue);
int ax_ChangeSurfAttrInTSur(AX_ELEMENT* pzTSur, int iIndex, int iValue);
int ax_ChangePointAttrInVertex(AX_ELEMENT* pzVertex, int iIndex, int iValue);

// Walks that go on past an element that cannot be changed (logged). 0; 1
// null element; 2 (face) or 3 (the others) when the walk itself fails.
int ax_ChangeCurveAttrInFace(AX_ELEMENT* pzFace, int iIndex, int iValue);
int ax_ChangeFaceDispAttrInBody(AX_ELEMENT* pzBody, int iIndex, int iValue);
int ax_ChangeFaceDispAttrInShell(AX_ELEMENT* pzShell, int iIndex, int iValue);
int ax_ChangeFaceDispAttrInVolume(AX_ELEMENT* pzVolume, int iIndex, int iValue);

// Selection: 0 every element; 1 those in topology (edges with uv curves,
// vertices with edge uses, trimmed surfaces with faces); 2 the others (wire
// edges, isolated points, surfaces of no face). Another selection: 2
// ("Invalid flag"), nothing changed.
int ax_ChangeCurveDispAttrInBody(AX_ELEMENT* pzBody, int iIndex, int iValue, int iSelection);
int ax_ChangePointDispAttrInBody(AX_ELEMENT* pzBody, int iIndex, int iValue, int iSelection);
int ax_ChangeSurfDispAttrInBody(AX_ELEMENT* pzBody, int iIndex, int iValue, int iSelection);

#endif
