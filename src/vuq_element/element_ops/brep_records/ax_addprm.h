// The primitive element that every primitive creator starts from: a record
// of type 12 in the current body's primitive list (15) with its index,
// colour, primitive type, placement and two dummies.
#ifndef AX_ADDPRM_H
#define AX_ADDPRM_H

#include "hdr/ax_ElementRecord.h"

// A new primitive in the current body. The index is stored as given when
// positive, else 0. The matrix (16 values row by row, null for all zeros)
// is copied; its translation (entries 3, 7 and 11) is multiplied by the
// model unit when the unit differs from 1 by more than model tolerance 1.
// When a primitive of that (positive) index exists already (in the current
// body, in the model under switch 116 CHECK_ALL_INDEX) nothing is made, the
// result is 0 and *ppzPrimitive keeps its value.
// 0; 1 no current body ("No current body!!") or null output; 2 unit,
// tolerance or allocation; 3 own type; 4, 5 index; 6 colour; 7 type; 8
// matrix; 9, 10 dummies; 15 appending to the list (the record is freed on
// every failure).
int ax_addprm(int iIndex, int iColor, int iType, const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);

#endif
