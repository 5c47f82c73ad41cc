// Growth of the bounds of a plane, cylinder, cone or sphere form record
// just enough to contain a curve rebuilt on it.
#ifndef INT_INT_ANAL_EX_SRF_H
#define INT_INT_ANAL_EX_SRF_H

#include "nurbs/zb/zb_types.h"

// adTol: coincidence, underflow, fitting. Heights and plane coordinates are
// tested on the curve's control points (the curve lies in their hull), the
// rotation range on sample points. A limit grows to the value itself when
// the value lies more than the fitting tolerance outside. *ppOut is set to
// null on entry and gets a new record (nfFreGeo) only when a limit grew; the
// input record is never changed. 0 or the code of the failing step.
int int_LimPln(const double adTol[3], NW_CURVE* pzCurve, const NF_PLANE* pzPlane, NF_PLANE** ppzOut);
int int_LimCyl(const double adTol[3], NW_CURVE* pzCurve, const NF_CYLINDER* pzCylinder, NF_CYLINDER** ppzOut);
int int_LimCon(const double adTol[3], NW_CURVE* pzCurve, const NF_CONE* pzCone, NF_CONE** ppzOut);
int int_LimSph(const double adTol[3], NW_CURVE* pzCurve, const NF_SPHERE* pzSphere, NF_SPHERE** ppzOut);

#endif
