// Cones, cylinders, spheres and tori: the NURBS net is rebuilt from the
// analytic form when it is not of the expected shape (an order other than 3
// in the rotation direction, or narrow patches inside).
#ifndef AX_APPROXIMATE_ANALYTIC_SURFACE_H
#define AX_APPROXIMATE_ANALYTIC_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// adTol: calculation tolerances (fine, parameter, distance). An undecided
// rotation direction is decided and stored on the way. 0 (also when nothing
// needed doing); -100 the trimmed surface is marked forbid-change; 1 the
// analytic form gives no net; otherwise the failing callee's code.
int ax_ApproximateCone(const double adTol[3], AX_ELEMENT* pzTSur);
int ax_ApproximateCylinder(const double adTol[3], AX_ELEMENT* pzTSur);
int ax_ApproximateSphere(const double adTol[3], AX_ELEMENT* pzTSur);
int ax_ApproximateTorus(const double adTol[3], AX_ELEMENT* pzTSur);

#endif
