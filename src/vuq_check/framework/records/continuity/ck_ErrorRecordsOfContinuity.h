// The check error records of how neighbouring elements meet: tangent and
// curvature continuity of consecutive edges in a loop (146, 147), of the
// two faces at an edge (152, 153) and of two curves at a vertex (162, 163),
// and the segment count of a loop (148); the orientation records 151 and 170
// are in ck_DirectionErrorRecords.h. Each record is an attribute of the
// check's type in the element's body, id one above the body's largest,
// related to the element(s), its values as texts in the "C" locale
// ("%25.16E" reals, "%10ld" the segment count).
//
// Setters: ppzAttr may be null and is cleared first; a failure after the
// creation deletes the record again. Getters: codes unless stated: 1 a
// required output is null ("NULL pointer"); 11, 12 the type ("Illegal
// attribute type!"); 21, 22 the related elements and their number
// ("Illegal related element!"); 23, 24 the first is not of the record's
// kind; 31 the data length. A value is read only when its output is given.
#ifndef CK_ERROR_RECORDS_OF_CONTINUITY_H
#define CK_ERROR_RECORDS_OF_CONTINUITY_H

#include "hdr/ax_ElementRecord.h"

// 146 "Non-Tangent Edges" (the angle in degrees between the consecutive
// edges) and 147 "Non-Smooth Edges" (the G2 gap): related to the UV curve
// at the joint, owned by the body of its edge, one text "%25.16E". Setter:
// 1 the UV curve's edge (a null UV curve included), 2 that edge's body, 3
// creation, 4 relating, 5 the text, 6 appending. Getter: the UV curve
// required; 32 "Illegal attribute data" (not one text) or the text.
int ck_SetErrorEdgesG1Con(AX_ELEMENT* pzUvc, double dAngle, AX_ELEMENT** ppzAttr);
int ck_SetErrorEdgesG2Con(AX_ELEMENT* pzUvc, double dGap, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgesG1Con(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc, double* pdAngle);
int ck_GetErrorInfoEdgesG2Con(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc, double* pdGap);

// 148 "Fragmented Edge": related to the loop, one text "%10ld", the number
// of segments of the loop. Setter: 1 the body, 2 creation, 3 relating, 4
// appending. Getter: the loop required; 32 "Illegal data" (not one text),
// 33 the text.
int ck_SetErrorLoopMaxNumSeg(AX_ELEMENT* pzLoop, int nSegment, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoLoopMaxNumSeg(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop, int* pnSegment);

// 152 "Non-Tangent Faces": related to the edge; "%25.16E%25.16E" (angle in
// degrees between the faces, curve parameter where it occurs), then
// "%25.16E%25.16E%25.16E" for the normal of the first face there
// (adNormal[0 .. 2]) and of the second (adNormal[3 .. 5]). Setter: 1 the
// edge's body cannot be read or "NULL pointer" (no normals), 2 "No Common
// Body" (the edge is in no body), 3 creation, 4 relating, 11 the text
// array, 5 a text, 6 appending. Getter: the edge required; 32 "Illegal
// attribute data" (not three texts) or a text read.
int ck_SetErrorFacesG1Con(AX_ELEMENT* pzEdge, double dAngle, double dParam, const double adNormal[6],
                          AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoFacesG1Con(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdAngle, double* pdParam,
                              double adNormal[6]);

// 153 "Non-Smooth Faces": related to the edge; one text "%25.16E%25.16E"
// holding the curve parameter first and the G2 gap second (the setter and
// the getter take them as gap, parameter). Codes as 152; the getter wants
// exactly one text.
int ck_SetErrorFacesG2Con(AX_ELEMENT* pzEdge, double dGap, double dParam, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoFacesG2Con(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdGap, double* pdParam);

// 162 "Non-Tangent Curves" (the angle in degrees) and 163 "Non-Smooth
// Curves" (the G2 gap) between the edges of two vertex-edge uses a and b at
// the vertex p: related to p, a's edge and b's edge (only when it is
// another edge), one text "%25.16E". Setter: 10 "invalid input" (a and b
// the same use, or a null argument), 11/12 a's vertex cannot be read / is
// not p, 13/14 the same for b, 15/16 the edge of a / b, 21 p's body, 22
// creation, 23/24/25 relating p / a's edge / b's edge, 5 the text, 6
// appending. Getter, every output optional: 22 not two or three related
// elements, 23/24 the first is not a vertex, 25/26 another is not an edge
// (with two, the second-edge output receives the one edge); 31 the data
// length, 32 "Illegal attribute data" (not one text), 33 the text.
int ck_SetErrorCurvesG1Con(AX_ELEMENT* pzVertex, AX_ELEMENT* pzVxeA, AX_ELEMENT* pzVxeB, double dAngle,
                           AX_ELEMENT** ppzAttr);
int ck_SetErrorCurvesG2Con(AX_ELEMENT* pzVertex, AX_ELEMENT* pzVxeA, AX_ELEMENT* pzVxeB, double dGap,
                           AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurvesG1Con(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzFirst,
                               AX_ELEMENT** ppzSecond, double* pdAngle);
int ck_GetErrorInfoCurvesG2Con(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzFirst,
                               AX_ELEMENT** ppzSecond, double* pdGap);

#endif
