// Division of the wall faces of a feature before removal: where the bottom
// or the top boundary loop of the walls is not level along the opening
// direction, the walls are cut by a plane across the direction (at the
// bottom loop's highest and the top loop's lowest level) and only the pieces
// between the planes go. Groups of pieces made of fillet faces alone stay.
#ifndef ST_DIVIDE_LARGE_FACE_4_REMOVAL_H
#define ST_DIVIDE_LARGE_FACE_4_REMOVAL_H

#include "hdr/ax_ElementRecord.h"

#include <list>
#include <set>

enum : int { ST_DIVIDE_SIDE_BOTTOM = 0, ST_DIVIDE_SIDE_TOP = 1 };

// The faces to remove (ax_calloc, the caller's) and their number; with no
// face nothing is written. 0; 99 ("pnFace2Remove && papzFace2Remove").
int st_DivideLargeFace4Removal(int nFace, AX_ELEMENT* const* apzFace, const std::list<AX_ELEMENT*>& lstBridgeFace,
                               const double adDir[3], int* pnFace2Remove, AX_ELEMENT*** papzFace2Remove);

// [lowest, highest] dot product of the edge curve's control points with the
// direction (null: 0). 0; -1 no control point (lowest 1, highest -1); 99.
int st_GetEdgeLocationSpanInOpeningDir(AX_ELEMENT* pzEdge, const double* adDir, double adSpan[2]);

// A rectangular plane face in the current body across the direction at
// dLevel, reaching ten times model tolerance 0 beyond the box. 0; -1 no axis
// could be chosen; 99.
int st_CreateDividingPlane(const double adDir[3], const double adBox[6], double dLevel, AX_ELEMENT** ppzPlane);

// The faces whose ids are in the set, then the faces made after iMaxFaceId
// whose stored id is in the set. 0; 99.
int st_CollectFaces2Divide(_AX_BODY* pzBody, const std::set<int>& setFaceId, int iMaxFaceId, int* pnFaces2Divide,
                           AX_ELEMENT*** papzFaces2Divide);

// Deletes the pieces of the plane face iPlaneId and adds to the set the wall
// pieces on the inner side of the level (iSide 0 above it, 1 below it).
// 0; 99.
int st_PostProcessDividedFaces(_AX_BODY* pzBody, const double* adDir, int iPlaneId, int iSide, double dLevel,
                               std::set<int>* psetFaceId);

// The connected groups of the faces with at least one face that carries no
// S-edge. 0; -1 fewer than 2 faces; -2 fewer than 2 groups; -3 nothing kept
// (the outputs are written only with 0); 99.
int st_ExcludeUnnecessaryFilletFaces(int nFace, AX_ELEMENT* const* apzFace, int* pnFace2Remove,
                                     AX_ELEMENT*** papzFace2Remove);

// Whether the face carries an S-edge; false also when that cannot be read
// (logged).
bool st_IsFace4FilletSEdge(AX_ELEMENT* pzFace);

#endif
