// The check error records of trimmed surfaces that carry values: patch
// lists, (u, v) places, angles, widths and ratios. Each record is an
// attribute of the check's type in the surface's body, id one above the
// body's largest, related to the trimmed surface alone, its values as
// texts in the "C" locale ("%25.16E" reals, "%5ld" integers, "%ld" for 161).
//
// Setters: ppzAttr may be null and is cleared first; counts and lists are
// checked before anything is made and a failure after the creation deletes
// the record again. Codes unless stated: 1 a refused count (both counts 0
// or less where stated, any count below 0: "Illegal count") or a null list
// with entries ("NULL pointer"); 1 the surface's body; 2 creation; 3
// relating; 11 text array; 12 a text; 13 appending.
//
// Getters: the surface output is required, the others optional; arrays come
// from ax_calloc and are the caller's (ax_free), null for a count of 0.
// Codes unless stated: 1 null surface output ("NULL pointer"); 11, 12
// type ("Illegal attribute type!"); 21, 22 not exactly one related element;
// 23, 24 it is no trimmed surface; 31 data length. After a failure in the
// values the array outputs given are null; counts handed out keep theirs.
#ifndef CK_ERROR_RECORDS_OF_SURFACES_H
#define CK_ERROR_RECORDS_OF_SURFACES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// 113 self-intersection: "%5ld" n, then per intersection two texts
// "%25.16E%25.16E", the (u, v) of each place: adValue[4 i .. 4 i + 3].
// Setter: n <= 0: 1 "No crease parameter". Getter: 34 "Inconsistent data
// length" (fewer than 2 texts) or "Inconsistent singular point number"; 32
// the count text; 41 array, 42 a text.
int ck_SetErrorSurfaceSelfIntersect(AX_ELEMENT* pzTSur, int n, const double* adValue, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceSelfIntersect(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, double** ppdValue);

// 115 creases: "%5ld%5ld" nU, nV; per U crease "%25.16E%25.16E" (u,
// angle in degrees); per V crease (v, angle). Setter: nU <= 0 and nV <= 0:
// 1 "No crease parameter". Getter: 34 "Inconsistent data length" or
// "Inconsistent crease number"; 32 the count text; U parameters 41, U angles
// 42, a U text 43, V parameters 46, V angles 47, a V text 48.
int ck_SetErrorSurfaceCrease(AX_ELEMENT* pzTSur, int nU, const double* adUParam, const double* adUAngle, int nV,
                             const double* adVParam, const double* adVAngle, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceCrease(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pnU, double** ppdUParam,
                                 double** ppdUAngle, int* pnV, double** ppdVParam, double** ppdVAngle);

// 116 places where the u and v directions are parallel: "%5ld" n; per
// place "%25.16E%25.16E%25.16E" (u, v, angle in degrees). (u, v) pairs go
// in two reals an entry and come out flat (u, v, u, v, ...). Setter: n <=
// 0: 1 "No crease parameter". Getter: 34 as 113; 32 count text; (u, v)
// array 41, angle array 42, a text 43.
int ck_SetErrorSurfaceUvParallel(AX_ELEMENT* pzTSur, int n, const double (*aadUv)[2], const double* adAngle,
                                 AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceUvParallel(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, double** ppdUv,
                                     double** ppdAngle);

// 119 narrow patches: "%5ld%5ld" nU, nV; per U patch "%5ld%25.16E"
// (index, width), then per V patch. Setter: nU <= 0 and nV <= 0: 1 "No
// crease parameter". Getter: 34 as 115; 32 count text; U indices 41, U
// widths 42, a U text 43, V indices 44, V widths 45, a V text 46.
int ck_SetErrorSurfaceNarrowPatch(AX_ELEMENT* pzTSur, int nU, const int32_t* aiUIndex, const double* adUWidth,
                                  int nV, const int32_t* aiVIndex, const double* adVWidth, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceNarrowPatch(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pnU, int32_t** ppiUIndex,
                                      double** ppdUWidth, int* pnV, int32_t** ppiVIndex, double** ppdVWidth);

// 122 patches of bad aspect: per patch "%5ld%5ld%5ld%25.16E" (U index, V
// index, direction: 0 U, other V, ratio); n = 0 makes a record without
// texts, which the getter refuses. Setter: 5 a text, 6 appending. Getter:
// 32 "Illegal Data Length" (no text); arrays 41 to 44; 51 a text.
int ck_SetErrorSurfaceBadAspectPatch(AX_ELEMENT* pzTSur, int n, const int32_t* aiUIndex, const int32_t* aiVIndex,
                                     const int32_t* aiDirection, const double* adRatio, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceBadAspectPatch(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, int32_t** ppiUIndex,
                                         int32_t** ppiVIndex, int32_t** ppiDirection, double** ppdRatio);

// 123 surface of bad aspect: one text "%5ld%25.16E" (direction: 0 U, other
// V, ratio). Setter: 5 the text (or its array), 6 appending. Getter: none
// asked: nothing read; 32 "Illegal Data Length" (not one text); 33 the text.
int ck_SetErrorSurfaceBadAspect(AX_ELEMENT* pzTSur, int iDirection, double dRatio, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceBadAspect(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piDirection, double* pdRatio);

// 160 relatively narrow patches: "%5ld%5ld" nU, nV; nU texts "%5ld" (U
// patch indices); nV texts "%5ld". Setter: nU <= 0 and nV <= 0: 1 "No
// crease parameter". Getter: 34 as 115; 32 count text; U array 41, a U text
// 42, V array 43, a V text 44.
int ck_SetErrorSurfaceRelativelyNarrowPatch(AX_ELEMENT* pzTSur, int nU, const int32_t* aiU, int nV,
                                            const int32_t* aiV, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceRelativelyNarrowPatch(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pnU, int32_t** ppiU,
                                                int* pnV, int32_t** ppiV);

// 161 unused patches: "%ld" nU; nU texts "%ld"; "%ld" nV; nV texts "%ld".
// Empty lists are stored as two texts of 0. Setter: 11 text array and 12 a
// text ("Cannot allocate memory"). List form getter: 32 "Illegal data" (a
// count that does not fit the texts); 33 the nU text, 36 the nV text; U
// array 34, V array 37 ("Cannot allocate memory"); 35 a list text.
int ck_SetErrorSurfaceUnusedPatch(AX_ELEMENT* pzTSur, int nU, const int32_t* aiU, int nV, const int32_t* aiV,
                                  AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceUnusedPatch2(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pnU, int32_t** ppiU, int* pnV,
                                       int32_t** ppiV);
// Range form: from the two lists and the surface's order k and control
// points m in each direction, the first gap of unused patches: an empty
// list gives k - 1 .. m - 1; a list not starting at 0 gives k - 1 ..
// L[0] - 1; a list not ending at k + m - 2 gives L[n-1] + 1 .. m - 1
// (overriding); else the first i with L[i] != i gives i - 1 .. L[i] - 1,
// and without one the outputs stay. Every output is required (1 "NULL
// pointer"); 1 the list form; 2 the surface's data (its order and points).
int ck_GetErrorInfoSurfaceUnusedPatch(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piUStart, int* piUEnd,
                                      int* piVStart, int* piVEnd);

// 210 reversed normals: "%5ld" n; per place three texts "%25.16E%25.16E"
// holding its six reals in order (adValue[6 i .. 6 i + 5]). Setter: n <=
// 0: 1 "normal vectors of the surface do not reverse"; 2 body, 3 creation,
// 4 relating; 11 text array, 12 count text, 21 to 23 the texts of a place,
// 24 appending. Getter: 32 "Inconsistent data length" (fewer than 2 texts),
// 34 the count does not fit; 33 count text; 41 array; 42 to 44 the texts of
// a place.
int ck_SetErrorSurfaceReversedNormal(AX_ELEMENT* pzTSur, int n, const double* adValue, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceReversedNormal(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, double** ppdValue);

// 211 zero normals: "%5ld" n; per point "%25.16E%25.16E%25.16E" (u, v, the
// value of the test). Setter: null surface, (u, v) or values: 1 "null
// pointer"; n <= 0: 2 "surface does not have uv parallel point"; 3 body, 4
// creation, 5 relating; 11 text array, 12 count text, 13 a point's text, 14
// appending. Getter, codes of its own: 1 null surface output; 2, 3 type; 4,
// 5 related elements; 6, 7 the kind; 11 data length; 12 fewer than 2 texts
// and 14 a count that does not fit ("Inconsistent data length"); 13 count
// text; (u, v) array 21, value array 22, a text 23.
int ck_SetErrorSurfaceZeroNormal(AX_ELEMENT* pzTSur, int n, const double (*aadUv)[2], const double* adValue,
                                 AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceZeroNormal(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, double** ppdUv,
                                     double** ppdValue);

#endif
