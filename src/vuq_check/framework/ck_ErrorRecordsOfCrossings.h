// The error records of crossings: a loop that crosses itself (check 111)
// and two loops that cross (112); an edge curve that crosses itself (132)
// is a record of edges (records/ck_ErrorRecordsOfEdges.h).
// Each record is an attribute of the check's type in the body concerned,
// related to the UV curves, with one text "%25.16E%25.16E" per crossing:
// the parameter on the first curve's edge and on the second's. A count of
// 0 or below stores no texts; the getters hand that back as -1.
#ifndef CK_ERROR_RECORDS_OF_CROSSINGS_H
#define CK_ERROR_RECORDS_OF_CROSSINGS_H

#include "hdr/ax_ElementRecord.h"

// The record lives in the body of the first UV curve's edge and relates
// both UV curves, the second only when it differs. 0; 1 a null UV curve
// ("NULL pointer"); 11, 12 the loop of the first or second; 13 the loops
// differ ("no common loop"); 21 the edge; 22 its body; 23 creation; 25, 26
// attaching; 31 the text array, 32 a text, 33 appending.
int ck_SetErrorLoopSelfIntersect(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n, const double* adPair,
                                 AX_ELEMENT** ppzAttr);
// As 111 without the loop test. 0; 1 the edge of the first UV curve; 2 its
// body; 3 creation; 4, 5 attaching; 11 the text array, 12 a text, 13
// appending.
int ck_SetErrorLoopsIntersect(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n, const double* adPair,
                              AX_ELEMENT** ppzAttr);

// apzUvc[2] required: the two UV curves (the first twice when one is
// related); *pn the count or -1; *ppdPair (ax_calloc, the caller's) 2n
// parameters when n > 0, else null. 0; 1 null UV-curve output ("NULL
// pointer"); 11 the type; 12 another check ("Illegal attribute type!"); 21
// the related elements; 22 not one or two ("Illegal related element!");
// 25, 26 (112: 23, 24) a related element that is no UV curve; 31 the data
// length; 32 the array or a text.
int ck_GetErrorInfoLoopSelfIntersect(AX_ELEMENT* pzAttr, AX_ELEMENT* apzUvc[2], int* pn, double** ppdPair);
int ck_GetErrorInfoLoopsIntersect(AX_ELEMENT* pzAttr, AX_ELEMENT* apzUvc[2], int* pn, double** ppdPair);

#endif
