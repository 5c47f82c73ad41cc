// The check error records of edges and UV curves that carry values:
// lengths of short curves and segments, cusps, gaps between segments,
// self-intersections, the analytic form of a curve, inflections, poles that
// a UV curve passes, the angles of sharp connections and the short UV
// curves of an edge. Each record is an attribute of the check's type in the
// element's body, id one above the body's largest, related to the edge or
// the UV curve, its values as texts in the "C" locale ("%25.16E" reals,
// "%5ld" integers).
//
// Setters: ppzAttr may be null and is cleared first; counts and lists are
// checked before anything is made (1 "Illegal count" for a negative count,
// 1 "NULL pointer" for a missing list with entries) and a failure after the
// creation deletes the record again. Codes unless stated: 1 the element's
// body (a null element included); 2 creation; 3 relating; 11 the text
// array; 12 a text; 13 appending.
//
// Getters: the element output is required, the others optional; arrays come
// from ax_calloc and are the caller's (ax_free), null for a count of 0.
// Codes unless stated: 1 null element output ("NULL pointer"); 11, 12 the
// type ("Illegal attribute type!"); 21, 22 not exactly one related element
// ("Illegal related element!"); 23, 24 it is not of the record's kind; 31
// the data length. With every value output null nothing is read. After a
// failure in the values the array outputs given are null; nothing is left
// allocated.
#ifndef CK_ERROR_RECORDS_OF_EDGES_H
#define CK_ERROR_RECORDS_OF_EDGES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// 100 short curve and 194 short free step edge: one text "%25.16E", the
// length. Setter: 4 the text, 5 appending. Getter, with the length asked
// for: 41 the data length; 42 "invalid number of data" (not one text); 31
// the text cannot be read; 32 "ax_sscanf" (it holds no real).
int ck_SetErrorCurveShort(AX_ELEMENT* pzEdge, double dLength, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveShort(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdLength);
int ck_SetErrorEdgeSmallStep(AX_ELEMENT* pzEdge, double dLength, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgeSmallStep(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdLength);

// 114 cusps: per cusp "%25.16E%25.16E" (curve parameter, angle in
// degrees); n is the data length, 0 making a record without texts. Getter:
// with a list asked for every text is read: 32 the arrays, 33 a text.
int ck_SetErrorCurveCusp(AX_ELEMENT* pzEdge, int n, const double* adParam, const double* adAngle,
                         AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveCusp(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, double** ppdParam,
                             double** ppdAngle);

// 118 short segments: per segment "%5ld%25.16E" (segment index, length).
// Getter: 32 the index array, 33 the length array, 34 a text.
int ck_SetErrorCurveShortSeg(AX_ELEMENT* pzEdge, int n, const int32_t* aiSegment, const double* adLength,
                             AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveShortSeg(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, int32_t** ppiSegment,
                                 double** ppdLength);

// 130 gaps between segments: per gap "%5ld%5ld", the indices of the two
// control points between which the gap lies: aiPair[2 i], aiPair[2 i + 1].
// Getter: 32 the array of 2n integers, 33 a text.
int ck_SetErrorCurveSegG0(AX_ELEMENT* pzEdge, int n, const int32_t* aiPair, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveSegG0(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, int32_t** ppiPair);

// 131 non-smooth segment joints: per joint "%25.16E%25.16E" (curve
// parameter, gap). Getter: reads the record whatever is asked for: 32 "No
// Gap error" (no text) or the parameter array, 33 the gap array, 34 a text.
int ck_SetErrorCurveSegG2(AX_ELEMENT* pzEdge, int n, const double* adParam, const double* adGap,
                          AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveSegG2(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, double** ppdParam,
                              double** ppdGap);

// 132 self-intersections: per crossing "%25.16E%25.16E", the two curve
// parameters that meet: adPair[2 i], adPair[2 i + 1]. Getter: 32 the array
// of 2n reals or a text.
int ck_SetErrorCurveSelfInt(AX_ELEMENT* pzEdge, int n, const double* adPair, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveSelfInt(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, double** ppdPair);

// 134 analytic curve: one text "%5ld", the curve's analytic form code.
// Setter: 5 the text, 6 appending. Getter, with the code asked for: 32
// "Illegal Data Length" (not one text), 33 the text.
int ck_SetErrorCurveAnalytic(AX_ELEMENT* pzEdge, int iForm, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveAnalytic(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* piForm);

// 135 inflections: "%5ld%5ld" (groups g, stride s); per group j the head
// "%5ld%5ld" (segment index, inflections kj) and kj texts "%25.16E", the
// parameters adParam[j s .. j s + kj - 1]; aiHead holds (segment, kj) per
// group. The reals of a group are laid out with the stride s, so a group
// holds at most s of them.
// Setter: 1 "Illegal count" (g or s below 0, or g s beyond any record), 1
// "NULL pointer" (heads or reals missing), 1 "Illegal inflection number" (a
// kj outside 0 .. s), all before anything is made; 11 the text array, 12 the
// first text, 13 a head, 14 a real, 15 appending.
// Getter, every value output optional, the parameters handed out with the
// stride s (places beyond kj are 0): 32 "Illegal Data Length" (no first
// text, or counts below 0 or beyond the texts) or the first text; 33 the
// arrays; 34 a head, or "Illegal inflection number" (kj outside 0 .. s);
// 35 a real; 36 "Inconsistent data length" (texts left over).
int ck_SetErrorCurveInflection(AX_ELEMENT* pzEdge, int nGroup, int nStride, const int32_t* aiHead,
                               const double* adParam, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveInflection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pnGroup, int* pnStride,
                                   int32_t** ppiHead, double** ppdParam);

// 117 UV curve passing a pole: related to the UV curve; per passage
// "%25.16E%5ld" (parameter of the UV curve, pole id: 1 at U = 0, 2 at U =
// 1, 3 at V = 0, 4 at V = 1; handed out as stored). Getter: 32 the
// parameter array, 33 the pole-id array, 34 a text.
int ck_SetErrorEdgePassPole(AX_ELEMENT* pzUvc, int n, const double* adParam, const int32_t* aiPole,
                            AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgePassPole(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc, int* pn, double** ppdParam,
                                int32_t** ppiPole);

// 128 sharp angle between edges: related to the UV curve whose end forms
// the corner, owned by the body of its edge; one text "%25.16E", the angle
// in degrees. Setter: 1 the UV curve's edge (a null UV curve included), 2
// that edge's body, 3 creation, 4 relating, 5 the text, 6 appending.
// Getter: 1 also for a null attribute; with the angle asked for: 32
// "Illegal attribute data" (not one text) or the text.
int ck_SetErrorEdgesAcuteConnection(AX_ELEMENT* pzUvc, double dAngle, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgesAcuteConnection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc, double* pdAngle);

// 129 sharp angle between faces: "%25.16E%25.16E" (angle in degrees, the
// second real of the measurement), then "%25.16E%25.16E%25.16E" for each of
// the two points of the measurement (adPoint[0 .. 2], adPoint[3 .. 5]).
// Setter: 1 the edge's body cannot be read, 2 "No Common Body" (the edge
// is in no body), 1 "NULL pointer" (no points), 3 creation, 4 relating, 11
// the text array, 5 a text, 6 appending. Getter, each output optional: 32
// "Illegal attribute data" (not three texts); 32 the first text (when the
// angle or the second real is asked for) or a point text (when the points
// are asked for). Outputs are written only when all asked for were read.
int ck_SetErrorFacesAcuteConnection(AX_ELEMENT* pzEdge, double dAngle, double dSecond, const double adPoint[6],
                                    AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoFacesAcuteConnection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdAngle,
                                        double* pdSecond, double adPoint[6]);

// 188 short UV curves of an edge: one record per edge, related to each of
// its UV curves found too short in the order of recording, with one text
// "%25.16E" per related UV curve, its length.
// The setter replaces the record that a UV curve of the edge carries (this
// one included) by a new one (a new id) that relates that record's UV
// curves and then this one; the old record is deleted only once the new one is complete,
// so a failure keeps it. A UV curve recorded again keeps its new length
// only. Exception style: 99 for every failure ("pzUvc != 0", "nError < 2"
// when a UV curve carries two records, or the failing step), logged under
// its name.
// Getter: *pn (may be null) the number of UV curves, *ppzUvc (required)
// and *ppdLength (may be null) their arrays. 1 null attribute or UV-curve
// output ("NULL pointer"); 11, 12 the type; 21 the related elements; 22
// none; 23, 24 one is no UV curve; 30 an array; 9 a text cannot be read;
// 31 "ax_sscanf" (it holds no real). After a failure in the values the
// array outputs are null.
int ck_SetErrorUv3dShort(AX_ELEMENT* pzUvc, double dLength, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoUv3dShort(AX_ELEMENT* pzAttr, int* pn, AX_ELEMENT*** ppzUvc, double** ppdLength);

#endif
