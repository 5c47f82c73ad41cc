// Copies of the defining data of a curve or surface only: no polynomial
// form, boxes, boundary curves, analytic form or de Boor area. The next
// evaluation of the copy rebuilds what it needs.
#ifndef NA_RECORD_COPY_H
#define NA_RECORD_COPY_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// *ppzCopy is null first; on success a new record the caller frees with
// nwFreNbs / nfFreNbf. Failures push one entry under the routine's name.
int nwCpyNURBS(const NW_CURVE* pzCurve, NW_CURVE** ppzCopy);
int nfCpyNURBS(const NF_SURFACE* pzSurface, NF_SURFACE** ppzCopy);

} // extern "C"

#endif
