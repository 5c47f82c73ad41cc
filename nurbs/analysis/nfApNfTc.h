// Whether a NURBS surface is a tabulated cylinder (a profile curve swept
// along a straight vector), judged on its control net: in the sweep
// direction every row of control points lies on a segment equal to the
// first row's chord.
#ifndef NA_NF_AP_NF_TC_H
#define NA_NF_AP_NF_TC_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// *pbYes 1 for a tabulated cylinder within dTol; *piDir (optional) its sweep
// direction: 0 the rows along u, 1 along v, -1 not recognised. *ppzTabCyl
// (optional) gets a new NF_TABCYL owned by the caller, null otherwise. A
// surface closed in both directions is not tested. 0; 1 null flag; 2 null
// surface; 3 the closure test failed; 4, 5 the row test of the first or the
// second direction failed; 6 the record could not be made. Entries go under
// "nfApNfTc".
int nfApNfTc(const ZB_TOL* pzTol, double dTol, const NF_SURFACE* pzSrf, int* pbYes, NF_TABCYL** ppzTabCyl, int* piDir);

} // extern "C"

#endif
