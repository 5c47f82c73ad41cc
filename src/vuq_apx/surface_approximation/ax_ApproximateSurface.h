// Surface approximation: a trimmed surface's NURBS net replaced by a
// better-conditioned one within tolerance. Analytic kinds are rebuilt from
// their form; plain nets go through the decision and the net
// approximations. Inputs are never changed: a replacement goes through the
// editing services.
#ifndef AX_APPROXIMATE_SURFACE_H
#define AX_APPROXIMATE_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// adTol: calculation tolerances (fine, parameter, distance). iMode 0
// repair, 1 conversion (always approximate; analytic kinds kept only where
// their form switch asks), other values as 0. bAvoidSelfInt: the
// approximation keeps the net free of self-intersection and never falls
// back to the older method.
// 0 nothing done or approximated; -100 a forbid-change analytic surface;
// otherwise the failing step's code.
int ax_ApproximateSurface3(const double adTol[3], int iMode, int bAvoidSelfInt, AX_ELEMENT* pzTSur);
int ax_ApproximateSurface(const double adTol[3], int iMode, AX_ELEMENT* pzTSur);
// The NURBS path; adRaised: adTol with its distance tolerance raised to at
// least model tolerance 7 (segment removal). 0; -1 nothing to do; -100
// forbid-change; else the failing step's code.
int ax_ApproximateNurbsSrf(const double adTol[3], const double adRaised[3], int iMode, int bAvoidSelfInt,
                           AX_ELEMENT* pzTSur);
// A tabulated cylinder rebuilt from its approximated directrix. 0; -100
// (mode 0) forbid-change; 1 "Cannot judge sweep direction"; else the
// failing step's code.
int ax_ApproximateTabCyl(const double adTol[3], int iMode, int bAvoidSelfInt, AX_ELEMENT* pzTSur);

// What ax_ApproximateCreasedSurface takes: the tolerances, the angle
// tolerance of the crease check (degrees, as model tolerance 3) and the
// largest crease angle that is smoothed.
struct AX_CREASE_APX {
    double adTol[3];
    double dAngleTol;
    double dThreshold;
};
// A surface whose creases are all at most the threshold is smoothed by the
// approximation (mode 0); without creases, or with a larger one, it stays.
// 0; 11 ax_SetModelTolerance; 12 ax_GetTSurGeometryPtr; 13
// ax_CheckSurfaceCrease; 21 ax_ApproximateSurface; 99 an exception.
int ax_ApproximateCreasedSurface(AX_ELEMENT* pzTSur, const AX_CREASE_APX* pzCrease);

#endif
