// Freeing arrays of curve records.
#ifndef AC_FREE_NBC_ARRAY_H
#define AC_FREE_NBC_ARRAY_H

#include "nurbs/zb/zb_types.h"

struct QVector;

// Frees the non-null curves among the first nCurve entries, then the array
// (ax_free, which clears the caller's pointer); a null array gives 0. 1
// without record for a null address.
int ac_FreeNbcArray2(int nCurve, NW_CURVE*** pppzCurve);
// As ac_FreeNbcArray2, but a count of 0 or less does nothing (the array
// stays); 1 "NULL pointer" for a null address.
int ac_FreeNbcArray(int nCurve, NW_CURVE*** pppzCurve);
// Takes the element buffer out of a pointer vector of curves, frees every
// non-null curve and then the buffer; the emptied vector stays with the
// caller. 0 for a null or empty vector; 11 when the buffer cannot be taken
// ("ax_PVectorBuffer"); 21 when a curve cannot be freed ("nwFreNbs"; the
// curves after it and the buffer stay allocated).
int ac_FreeNbcInPVector(QVector* pzVector);

#endif
