// Replacing a general NURBS surface of a trimmed surface by the analytic
// form it describes within tolerance (plane, cylinder, ...), unless a face
// on it is protected or the new form would break the tangent continuity
// marked on the faces' edges.
#ifndef AP_CHECK_SURFACE_TYPE_H
#define AP_CHECK_SURFACE_TYPE_H

#include "hdr/ax_ElementRecord.h"

// tol: the recognition tolerance, negative for the third calculation
// tolerance. mode (0 or 1) and typeMask (0 to 127) go unchanged to
// gm_ApproximateGeneralSurf2Analytic3.
struct AP_SURFACE_TYPE_CHECK {
    double tol = -1.0;
    int mode = 0;
    int typeMask = 127;
};

// Result codes of ap_CheckSurfaceType.
enum : int {
    AP_SRF_TYPE_RC_NULL = 1,
    AP_SRF_TYPE_RC_MODE = 2,
    AP_SRF_TYPE_RC_MASK = 3,
    AP_SRF_TYPE_RC_FORBID = 11,
    AP_SRF_TYPE_RC_TOLERANCES = 12,
    AP_SRF_TYPE_RC_SURFACE = 13,
    AP_SRF_TYPE_RC_NURBS = 14,
    AP_SRF_TYPE_RC_TYPE = 15,
    AP_SRF_TYPE_RC_APPROXIMATE = 21,
    AP_SRF_TYPE_RC_CONTINUITY = 22,
    AP_SRF_TYPE_RC_REPLACE = 23,
    AP_SRF_TYPE_RC_INTERNAL = 99,
    // A protected surface: not an error, nothing logged.
    AP_SRF_TYPE_RC_PROTECTED = -100,
};

// With switch 240 APP_SURFACE_INTO_ANALYTIC on the tolerance is at least
// model tolerance 0 times JQ_RATIO_APP_INTO_ANALYTIC (0.5 unless that holds
// a positive number); with switch 160 KEEP_G1_CONTINUITY on a form that
// breaks the marked continuity is not taken. 0 (also when no form was
// found); a code above, pushed with the failing callee; a failure leaves
// the surface as it was.
int ap_CheckSurfaceType(AX_ELEMENT* pzTSur, const AP_SURFACE_TYPE_CHECK* pzParams);
// With tol -1.
int ap_CheckSurfaceTypeOfTSur(AX_ELEMENT* pzTSur, int iMode, int iTypeMask);

#endif
