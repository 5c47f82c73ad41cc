// The check error records that carry no value texts, and the identification
// texts of a UV curve's edge and face for the check log.
//
// Each record is an attribute of the check's type in the body of the
// failing element, id one above the body's largest, related to that element
// alone unless stated. Setters: ppzAttr may be null and is cleared first;
// 0, 1 the element's body (a null element included), 2 creation, 3
// relating; every call makes one more record. Getters: the element output
// is required; 0, 1 null output ("NULL pointer"), 11 type unreadable, 12
// another check ("Illegal attribute type!", outputs untouched), 21 related
// elements unreadable, 22 not exactly one ("Illegal related element!"), 23
// its type unreadable, 24 another kind. Counts handed out beyond the element
// are computed from the element's present geometry, only when asked for.
#ifndef CK_ERROR_RECORDS_WITHOUT_VALUES_H
#define CK_ERROR_RECORDS_WITHOUT_VALUES_H

#include "hdr/ax_ElementRecord.h"

// 101 small face, 155 closed face, 157 face of several regions, 185
// analytic face, 191 small face by UV-3D curves, 208 face narrow
// everywhere, 219 face small in UV: related to the face.
int ck_SetErrorFaceSmall(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoFaceSmall(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);
int ck_SetErrorFaceClosed(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoFaceClosed(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);
int ck_SetErrorFaceMultiRegion(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoFaceMultiRegion(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);
int ck_SetErrorFaceAnalytic(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoFaceAnalytic(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);
int ck_SetErrorFaceSmallWithUv3d(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoFaceSmallWithUv3d(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);
int ck_SetErrorFaceNarrowEverywhere(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoFaceNarrowEverywhere(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);
int ck_SetErrorFaceSmallInUv(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoFaceSmallInUv(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);

// 102 free edge, 154 closed edge, 184 analytic edge: related to the edge.
int ck_SetErrorEdgeFree(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgeFree(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge);
int ck_SetErrorEdgeClosed(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgeClosed(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge);
int ck_SetErrorEdgeAnalytic(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgeAnalytic(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge);

// 103 edge of too many faces. pnUvc (may be null): the edge's number of UV
// curves now; 31 when it cannot be read.
int ck_SetErrorEdgeManyFaces(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgeManyFaces(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pnUvc);

// 104 edge whose UV curve does not meet the next one: related to the UV
// curve. Setter: 2 body, 3 creation, 4 relating. Getter, every output
// optional: the UV curve's loop, its edge and the edge of the loop's next
// non-degenerate UV curve. 11, 12 type; 21 the record does not relate
// exactly one UV curve; 22 its loop; 23 its degeneracy unreadable; 24
// "degenerate edge"; 25 the next UV curve; 31 its edge, 32 the next one's.
int ck_SetErrorEdgeBadDir(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgeBadDir(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop, AX_ELEMENT** ppzEdge,
                              AX_ELEMENT** ppzNextEdge);

// 120 curve of too many segments. The getter reads the model's calculation
// tolerances first (2); pnSeg (may be null): the distinct knots of the
// edge's curve, under the second tolerance, minus one (31 curve, 32 knots).
int ck_SetErrorCurveMaxNumSeg(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveMaxNumSeg(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pnSeg);

// 121 surface of too many patches: related to the trimmed surface. The
// getter reads the tolerances first (2); the patches in U, in V and their
// product (each may be null; none asked: nothing read) from the surface's
// distinct knots (31 surface, 32 U knots, 33 V knots).
int ck_SetErrorSurfaceMaxNumPatch(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceMaxNumPatch(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pnUPatch, int* pnVPatch,
                                      int* pnPatch);

// 133 curve of too high an order; 186 straight curve of a high degree; 213
// conic of a high degree. The getters hand out the order of the edge's
// curve (133) or its degree, order - 1 (186, 213), when asked for (31
// curve, 32 order). 213 answers a null attribute with 1 ("null pointer").
int ck_SetErrorCurveMaxOrder(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveMaxOrder(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* piOrder);
int ck_SetErrorCurveLinearHighDegree(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveLinearHighDegree(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* piDegree);
int ck_SetErrorCurveHighDegreeConic(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveHighDegreeConic(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* piDegree);

// 156 loop running against its surface: the loop's body, related to the
// loop's face and then to every edge of the loop in the loop's order.
// Setter: 1 body, 2 the loop's face or creation, 3 its edges (none
// included) or relating the face, 4 relating an edge. Getter: the loop of
// that face that uses the first related edge for which there is one; 22
// fewer than two related elements; 23, 24 the first is no face; 31 a later
// one's type unreadable; 40 "Invalid relation" when no edge gives a loop.
int ck_SetErrorLoopDirection(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoLoopDirection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop);

// 158 body of several volumes: owned by the body, related to nothing.
// Setter: 1 creation (a null body included). Getter: the owning body; 22
// the record relates an element; 23 the owner unreadable; 24 "Illegal
// owner!" when it is no body.
int ck_SetErrorBodyMultiVolume(AX_ELEMENT* pzBody, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoBodyMultiVolume(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzBody);

// 159 volume with a void, 214 entirely narrow volume: related to the
// volume. Both functions of 214 clear their out-parameter first.
int ck_SetErrorVolumeVoid(AX_ELEMENT* pzVolume, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoVolumeVoid(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVolume);
int ck_SetErrorVolumeEntirelyNarrow(AX_ELEMENT* pzVolume, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoVolumeEntirelyNarrow(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVolume);

// 189 UV-3D curve of too many segments: related to the UV curve. Setter: 1
// null UV curve ("Null pointer"), 2 body, 3 creation, 4 relating. Getter:
// 1 null attribute or output, 2 tolerances; pnSeg (may be null): the
// distinct knots of the UV curve's UV-3D curve (made when missing; 31)
// minus one (32).
int ck_SetErrorUv3dMaxNumSeg(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoUv3dMaxNumSeg(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc, int* pnSeg);

// 203 UV curve whose UV-3D curve crosses itself: related to the UV curve;
// one text "%25.16E%25.16E" per crossing, the pair of reals as the
// detector gives them (adPair[2 i], [2 i + 1]). Every failure is logged and
// answered with 99. The getter's outputs are optional; the count is the
// number of texts, the pairs a new array of twice as many reals.
int ck_SetErrorUv3dSelfInt(AX_ELEMENT* pzUvc, int n, const double* adPair, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoUv3dSelfInt(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc, int* pn, double** ppdPair);

// The identification of the UV curve's edge or face (ax_GetIdentification)
// into a buffer of AX_IDENTIFICATION_SIZE bytes; "" when it has none. 0; 99
// for a null argument, no edge or face, or a failure to read it (logged).
int ck_GetUvcEdgeIdentification(AX_ELEMENT* pzUvc, char* acText);
int ck_GetUvcFaceIdentification(AX_ELEMENT* pzUvc, char* acText);
// The same into nSize bytes: the longest run of whole characters that fits.
// 99 also for nSize < 1.
int st_GetUvcEdgeIdentification(AX_ELEMENT* pzUvc, int nSize, char* acText);
int st_GetUvcFaceIdentification(AX_ELEMENT* pzUvc, int nSize, char* acText);

#endif
