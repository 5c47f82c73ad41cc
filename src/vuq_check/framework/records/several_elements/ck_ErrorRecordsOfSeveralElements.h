// The check error records that relate several elements: gaps between an
// edge and a face, between the two UV curves of an edge, at a vertex and
// along a loop; crossings of UV curves in a loop or between loops; two edges
// that meet at a point; groups of vertices that lie too close together.
//
// Each record is an attribute of the check's type, id one above the largest
// of its body, related to its elements in a fixed order (an element given
// twice is related once), its values as texts in the "C" locale ("%25.16E"
// reals). Pairs go into the setters as two reals an entry and come out of
// the getters flat; points are three reals.
//
// Setters: ppzAttr may be null and is cleared first. Inputs are checked and
// every text made before the attribute is created, and a failure after the
// creation deletes it again, so a failed setter leaves no record. Codes are
// given per record; a count or list that cannot be written is refused with
// the record's first code ("Illegal count", "NULL pointer").
//
// Getters: outputs are optional unless stated. Elements are handed out
// first; the value texts are read only when a value output is given.
// Arrays come from ax_calloc and are the caller's (ax_free); after a failure
// in the values the array outputs given are null. Common codes: 11 the type
// cannot be read, 12 another check ("Illegal attribute type!", outputs
// untouched), 21 the related elements cannot be read, 22 their number does
// not fit ("Illegal related element!"), then the kinds of the elements, 31
// and up the values.
#ifndef CK_ERROR_RECORDS_OF_SEVERAL_ELEMENTS_H
#define CK_ERROR_RECORDS_OF_SEVERAL_ELEMENTS_H

#include "hdr/ax_ElementRecord.h"

// ---------------------------------------------------------------------- gaps

// 105 gap between an edge and a face: in the UV curve's body, related to the
// UV curve's face, then its edge; "%25.16E%25.16E%25.16E" (t, the edge
// curve's parameter of the largest gap, and (u, v), the surface parameters
// of the nearest surface point there), "%25.16E" (the gap). Setter: 1 the face, 2 the edge, 3 the body, 4
// creation, 5 relating the face, 6 the edge, 7 the point's text, 8 the gap's,
// 9 appending. Getter: 23/24 the face, 25/26 the edge; 41 the data length,
// 42 not two texts ("Invalid data length"); 51 the point's text, 52 the gap's.
int ck_SetErrorEdgeSurfaceGap(AX_ELEMENT* pzUvc, double t, double u, double v, double dGap, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgeSurfaceGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzFace, double* pdT,
                                  double* pdU, double* pdV, double* pdGap);

// 106 gap between the two UV curves of one edge: in their common body,
// related to the edge, the face of the first UV curve, the face of the
// second; "%25.16E" (the parameter of the edge's curve where the gap is
// largest), "%25.16E%25.16E" twice (the measurement's pair of each UV
// curve, aadPair[0] and aadPair[1]), "%25.16E" (the gap). Setter: 1 the
// common body; 11 a UV curve's edge, 12 its face; 13 the edges differ
// ("Invalid input element"); 2 creation; 21 relating the edge, 22 a face; 31
// the parameter's text (or the text array), 32 a pair's, 33 the gap's; 34
// appending. Getter: 23/24 the edge and the faces (a seam edge's record
// relates its one face, handed out twice); 41 the data length, 42 not four
// texts ("Invalid data length"); 51 the parameter, 52 a pair, 53 the gap.
// The pairs come out crosswise: adFirst the first number of each pair,
// adSecond the second.
int ck_SetErrorUvCurveGap(AX_ELEMENT* const apzUvc[2], double dParam, const double aadPair[2][2], double dGap,
                          AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoUvCurveGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT* apzFace[2], double* pdParam,
                              double adFirst[2], double adSecond[2], double* pdGap);

// 190 gap between the UV-3D curves of an edge's two UV curves: as 106 in
// body and elements; "%25.16E%25.16E" (the parameter on each UV curve),
// "%25.16E" (the gap), "%25.16E%25.16E%25.16E" twice (the 3D point at each
// parameter). Setter: 1 a null input ("Null pointer"); 2 the common body;
// 11, 12, 13 as 106; 3 creation; 21, 22 relating; 31 a text; 33 appending.
// Getter: 11 a null attribute ("Null pointer"), 12 the type cannot be read,
// 13 another check; 23/24 the edge, 25/26 a face; 31 the data length, 32 not
// four texts ("Invalid data length"); each text read only when its output is
// given: 41 the parameters, 51 the gap, 52 a point.
int ck_SetErrorUv3dGap(AX_ELEMENT* const apzUvc[2], const double adParam[2], double dGap,
                       const double aadPoint[2][3], AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoUv3dGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT* apzFace[2], double adParam[2],
                           double aadPoint[2][3], double* pdGap);

// 107 gap at an edge's end: in the vertex's body, related to the vertex and
// the edges of the two vertex-edge uses (the second omitted when it is the
// first); "%25.16E" (the gap). Setter: 10 the uses are one ("invalid
// input"); 11 the first use's vertex, 12 not pzVertex ("invalid input"); 13,
// 14 the same of the second use; 15, 16 the edge of each use; 21 the body, 22
// creation, 23 relating the vertex, 24 the first edge, 25 the second; 31 the
// text, 32 appending. Getter: the vertex and one or two edges (ppzEdge2 then
// gets the first); 23/24 the vertex, 25/26 an edge; 31 the data length, 32
// not one text ("Illegal attribute data"), 33 the text.
int ck_SetErrorEdgeTerminalGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzVxe1, AX_ELEMENT* pzVxe2, double dGap,
                               AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgeTerminalGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzEdge1,
                                   AX_ELEMENT** ppzEdge2, double* pdGap);

// 108 gap between an edge and its vertex: in the vertex's body, related to
// the vertex, then the edge; "%25.16E" (the gap). Setter: 1 the body, 3
// creation, 4 relating the vertex, 5 the edge, 5 the text, 6 appending. The
// form of a vertex-edge use: 2 its edge, 3 its vertex, 11 the setter.
// Getter: 23/24 the vertex, 25/26 the edge; 31, 32 ("Illegal attribute
// data"), 33 as 107.
int ck_SetErrorEdgeVertexGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge, double dGap, AX_ELEMENT** ppzAttr);
int st_SetErrorEdgeVertexGap2(AX_ELEMENT* pzVxe, double dGap, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgeVertexGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzEdge, double* pdGap);

// 109 gap between two edges of a loop, 192 the same measured on UV-3D
// curves: in the first vertex's body, related to the loop's face, the first
// vertex, the first edge, the second vertex, the second edge (each of the
// second place omitted when it is the first); "%25.16E" (the gap).
// apzVertex[0] ends apzEdge[0] along the loop, apzVertex[1] starts
// apzEdge[1]. Setter: 3 a null vertex or edge ("NULL pointer"); 1 the
// body; 9 the loop's face; 2 creation; 10 relating the face, 11 a vertex, 13
// an edge; 21 the text, 22 appending. 192 logs a null loop as 1 ("Null
// pointer") and goes on to fail at the face. The forms of two vertex-edge
// uses take each use's edge (11) and vertex (12) and call the setter (21);
// uses of no common body: 109 1 (a failed look-up) or 2, 192 2 or 3 ("no
// common body"); 192's logs a null loop or use as 1 ("Null pointer") and
// goes on. Getter (192: 1 a null attribute, "Null pointer"): three, four or
// five related elements (22); 23/24 the face (23 also the fourth's type),
// 25/26 a vertex, 27/28 an edge; 29 no loop of the face holds the first
// edge; 31, 32 ("Illegal attribute data"), 33 as 107. Of four, a fourth
// vertex is the second vertex (the second edge the first), a fourth edge the
// second edge (the second vertex the first).
int ck_SetErrorLoopGap(AX_ELEMENT* pzLoop, AX_ELEMENT* const apzVertex[2], AX_ELEMENT* const apzEdge[2], double dGap,
                       AX_ELEMENT** ppzAttr);
int st_SetErrorLoopGap2(AX_ELEMENT* pzLoop, AX_ELEMENT* pzVxe1, AX_ELEMENT* pzVxe2, double dGap,
                        AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoLoopGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop, AX_ELEMENT* apzVertex[2], AX_ELEMENT* apzEdge[2],
                           double* pdGap);
int ck_SetErrorLoopGapWithUv3d(AX_ELEMENT* pzLoop, AX_ELEMENT* const apzVertex[2], AX_ELEMENT* const apzEdge[2],
                               double dGap, AX_ELEMENT** ppzAttr);
int ck_SetErrorLoopGapWithUv3d2(AX_ELEMENT* pzLoop, AX_ELEMENT* pzVxe1, AX_ELEMENT* pzVxe2, double dGap,
                                AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoLoopGapWithUv3d(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop, AX_ELEMENT* apzVertex[2],
                                   AX_ELEMENT* apzEdge[2], double* pdGap);

// 110 gap between a vertex and a face's surface: in the vertex's body,
// related to the vertex, then the face; "%25.16E%25.16E%25.16E" (u, v of
// the vertex's projection, the gap). Setter: 1 the body, 2 creation, 11
// relating the vertex, 12 the face, 21 the text, 22 appending. Getter: 23/24
// the vertex, 25/26 the face; 31, 32 ("Illegal attribute data"), 33 as 107.
int ck_SetErrorVertexSurfaceGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double dU, double dV, double dGap,
                                AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoVertexSurfaceGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzFace, double* pdU,
                                    double* pdV, double* pdGap);

// ----------------------------------------------------------------- crossings

// 111 loop crossing itself, 112 two loops crossing, 218 partly small face:
// in the body of the first UV curve's edge, related to the first UV curve
// and the second (omitted when the same); per crossing "%25.16E%25.16E" (the
// parameter on each UV curve, adPair[2 i], adPair[2 i + 1]). A count of 0 or
// less stores no texts: the checks pass -1 for crossings found but not
// listed. Setters: 111 1 a null UV curve ("NULL pointer"), 11, 12 the loop
// of either UV curve, 13 the loops differ ("no common loop"), 21 the edge,
// 22 its body, 23 creation, 25, 26 relating, 31 the text array, 32 a text,
// 33 appending; 112 1 the edge, 2 its body, 3 creation, 4, 5 relating, 11,
// 12, 13 the texts; 218 as 111 without the loops. Getters: apzUvc required
// (1, "NULL pointer"), the first UV curve and the last (the first twice when
// one is related); *pn the number of pairs, -1 for none; 25/26 (112: 23/24)
// a related element that is no UV curve; 31 the data length; 32 the array
// or a text.
int ck_SetErrorLoopSelfIntersect(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n, const double* adPair,
                                 AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoLoopSelfIntersect(AX_ELEMENT* pzAttr, AX_ELEMENT* apzUvc[2], int* pn, double** ppdPair);
int ck_SetErrorLoopsIntersect(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n, const double* adPair,
                              AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoLoopsIntersect(AX_ELEMENT* pzAttr, AX_ELEMENT* apzUvc[2], int* pn, double** ppdPair);
int ck_SetErrorFacePartlySmall(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n, const double* adPair,
                               AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoFacePartlySmall(AX_ELEMENT* pzAttr, AX_ELEMENT* apzUvc[2], int* pn, double** ppdPair);

// 193 loop crossing itself, with the 3D points of the first crossing: as
// 111, then (n > 0) two texts "%25.16E%25.16E%25.16E", the point of the
// first UV curve's curve at adPair[0] and of the second's at adPair[1]. The
// curve of a UV curve by iCurveKind: 1 its UV-3D curve; 2 the UV-3D curve
// when it carries "$GeometryOrigin" 1 or 2, else the edge's curve; any other
// the edge's curve. Exception style: every failure is logged under the
// function's name and gives 99. Getter: pzError and apzUvc required; n is
// the data length less 2 (-1 for none); with ppdPair given and n > 0 the
// pairs and, when aadPoint is given, the points.
int ck_SetErrorLoopSelfIntersectWithUv3d(int iCurveKind, AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1, int n,
                                         const double* adPair, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoLoopSelfIntersectWithUv3d(AX_ELEMENT* pzError, AX_ELEMENT* apzUvc[2], int* pn, double** ppdPair,
                                             double aadPoint[2][3]);

// 220 two loops crossing, with two 3D points of the caller: as 112, then (n
// > 0) aadPoint[0] and aadPoint[1] as "%25.16E%25.16E%25.16E". Setter: 1 a
// null points array with n > 0, the edge; 2, 3, 4, 5 as 112 (5 also a null
// second UV curve); 11 the array of n + 2 texts, 12 a text, 13 appending. Getter as 112, n the data length
// less 2 (-1 for none); the pairs and the points each read when asked for
// and n > 0 (32 the array or a text).
int ck_SetErrorLoopsIntersectWithUv3d(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n, const double* adPair,
                                      const double aadPoint[2][3], AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoLoopsIntersectWithUv3d(AX_ELEMENT* pzAttr, AX_ELEMENT* apzUvc[2], int* pn, double** ppdPair,
                                          double aadPoint[2][3]);

// 127 two edges with a common point: in their common body, related to both
// edges; per point "%25.16E%25.16E" (the parameter on each edge). Setter: 1
// the same edge twice ("two edges are the same."), 2 no common body, 3
// creation, 5 relating, 11 the text array, 12 a text, 13 appending. Getter:
// exactly two edges (22), 23 the same one twice, 25/26 an edge; *pn the
// number of points; 31 the data length, 32 an array, 33 a text.
int ck_SetErrorEdgesCoincidentPoint(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, int n, const double* adPair,
                                    AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgesCoincidentPoint(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge1, AX_ELEMENT** ppzEdge2, int* pn,
                                        double** ppdFirst, double** ppdSecond);

// ------------------------------------------------------------- vertex groups

// 126 vertices concentrated: one record relates every vertex of a group of
// vertices too close together, and a vertex belongs to one record at most.
// The setter joins the groups of the two vertices into one new record in
// their common body, the first vertex's group first, and deletes the old
// records only once the new one holds their vertices: a failure before
// keeps both. Two vertices of one record leave it unchanged (0, *ppzAttr
// that record). 1 the common body, 2 none ("No Common Body"); 11 a vertex's
// records, 12 more than one ("Attribute is duplicated"); 13 a record's
// vertices; 3 creation, 4 relating; 14 an old record not deleted (the new
// record holds the whole group). Getter: pn required (1, "NULL pointer");
// *pn the number of related elements and *papzVertex (ax_calloc, the
// caller's) the list itself; kinds are not checked.
int ck_SetErrorVerticesConcentrated(AX_ELEMENT* pzVertex1, AX_ELEMENT* pzVertex2, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoVerticesConcentrated(AX_ELEMENT* pzAttr, int* pn, AX_ELEMENT*** papzVertex);

#endif
