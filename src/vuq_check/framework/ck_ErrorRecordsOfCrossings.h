// The error records of crossings: an edge curve that crosses itself (132)
// here; the crossings of loops (111, 112) are records of several elements.
// The record is an attribute of the check's type in the edge's body,
// related to the edge, with one text "%25.16E%25.16E" per crossing: the two
// parameters of the one curve. A count of 0 or below stores no texts.
#ifndef CK_ERROR_RECORDS_OF_CROSSINGS_H
#define CK_ERROR_RECORDS_OF_CROSSINGS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_check/framework/records/ck_ErrorRecordsOfSeveralElements.h"

// 0; 1 the edge's body; 2 creation; 3 attaching; 11 the text array, 12 a
// text, 13 appending.
int ck_SetErrorCurveSelfInt(AX_ELEMENT* pzEdge, int n, const double* adPair, AX_ELEMENT** ppzAttr);

// ppzEdge required; *pn the count (0 without texts); *ppdPair 2n
// parameters. 0; 1 null edge output; 11, 12 the type; 21, 22 not exactly
// one related element; 23, 24 it is no edge; 31 data length; 32 the array
// or a text.
int ck_GetErrorInfoCurveSelfInt(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, double** ppdPair);

#endif
