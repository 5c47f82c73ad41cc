// Splitting, trimming and transposition of surfaces. Results are new records
// the caller frees; inputs are never changed. Directions are 0 for u and 1
// for v. Functions return 0 or a positive code after one error-stack entry.
#ifndef NF_SPLIT_H
#define NF_SPLIT_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Cuts at a knot of multiplicity order - 1 that ends at index ik (as
// apInsKnt leaves it). Not checked; the pieces keep all flags at -1.
int apBrkNbf(int iDir, int32_t ik, const NF_SURFACE* pzSurface, NF_SURFACE** ppzFirst, NF_SURFACE** ppzSecond);

// The parts before and after t in direction iDir.
int nfBrkNb2(const ZB_TOL* pzTol, int iDir, double t, const NF_SURFACE* pzSurface, NF_SURFACE** ppzFirst,
             NF_SURFACE** ppzSecond);

// The part between ts and te in direction iDir; *ppzResult must hold null.
int nfTrmNbf(const ZB_TOL* pzTol, int iDir, double ts, double te, const NF_SURFACE* pzSurface,
             NF_SURFACE** ppzResult);

// u and v exchanged; *ppzResult must hold null.
int nfTrpNbf(const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);

} // extern "C"

#endif
