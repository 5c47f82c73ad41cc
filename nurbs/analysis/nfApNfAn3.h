// The one entry of analytic surface recognition: a plane, a surface of
// revolution, a tabulated cylinder, tried in that order, each only when
// asked for.
#ifndef NA_NF_AP_NF_AN3_H
#define NA_NF_AP_NF_AN3_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// *piType the surface form code of the first kind recognised within dTol (1
// plane, 2 to 6 the revolutions, 7 tabulated cylinder) or -1. *ppForm
// (optional) gets its form record, the caller's (a record not asked for is
// freed). *piDir (optional): the rotation direction of a revolution, the
// sweep direction of a tabulated cylinder, else -1; *piNrmDir (optional) the
// normal-direction flag of a revolution, else -1. bUniform goes to the
// revolution test. Outputs are written only on success. 0; 1 null surface;
// 2 null type; 3 the plane test, 4 the tabulated-cylinder test, 5 the
// revolution test failed. Entries go under "nfApNfAn".
int nfApNfAn3(const ZB_TOL* pzTol, double dTol, NF_SURFACE* pzSrf, int bUniform, int bTryPlane, int bTryRevolution,
              int bTryTabCyl, int* piType, void** ppForm, int* piDir, int* piNrmDir);

} // extern "C"

#endif
