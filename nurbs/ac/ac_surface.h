// Validating reads and writes of a NURBS surface and its analytic form.
// 0 success, 1 null surface (or first record), 2 null output, further codes
// per function; every failure but -1 pushes one entry under the function's
// name. Setters follow the change rule, so the object model hears of the
// first change of an attached surface. UV flag: 0 u, 1 v.
#ifndef AC_SURFACE_H
#define AC_SURFACE_H

#include "nurbs/zb/zb_types.h"

extern "C" {

int ac_GetNbfType(const NF_SURFACE* pzSrf, int* piType);
int ac_GetNbfOpnCls(const NF_SURFACE* pzSrf, int iUV, int* piFlag);
int ac_GetNbfPoleFlag(const NF_SURFACE* pzSrf, int iUV, int* piFlag);
int ac_GetNbfPoleFlags(const NF_SURFACE* pzSrf, int* piUFlag, int* piVFlag);
int ac_GetNbfRational(const NF_SURFACE* pzSrf, int iUV, int* piFlag);
int ac_GetNbfOrder(const NF_SURFACE* pzSrf, int iUV, int* piOrder);
int ac_GetNbfNumCpt(const NF_SURFACE* pzSrf, int iUV, int* pnCpt);
int ac_GetNbfStartParam(const NF_SURFACE* pzSrf, int iUV, double* pdParam);
int ac_GetNbfEndParam(const NF_SURFACE* pzSrf, int iUV, double* pdParam);
int ac_GetNbfRotationParam(const NF_SURFACE* pzSrf, int* piValue);
int ac_GetNbfNormalDirection(const NF_SURFACE* pzSrf, int* piValue);
int ac_CheckNbfAnalytic(const NF_SURFACE* pzSrf, int* piHas);

int ac_GetNbfKnot(const NF_SURFACE* pzSrf, int iUV, int iIndex, double* pdKnot);
int ac_GetNbfCntrolPoint(const NF_SURFACE* pzSrf, int iU, int iV, double adOut[4]);
// Cartesian point; wtol is the smallest weight magnitude accepted.
int ac_GetNbfCptOrd(double dWTol, const NF_SURFACE* pzSrf, int iU, int iV, double adOut[3]);
int ac_GetNbfWeight(const NF_SURFACE* pzSrf, int iU, int iV, double* pdWeight);
int ac_SetNbfCntrolPoint(NF_SURFACE* pzSrf, int iU, int iV, const double adIn[4]);

int ac_SetNbfCloseFlag(NF_SURFACE* pzSrf, int iUV, int iValue);
int ac_SetNbfPoleFlag(NF_SURFACE* pzSrf, int iUV, int iValue);
int ac_SetNbfRationalFlag(NF_SURFACE* pzSrf, int iUV, int iValue);
int ac_SetNbfRotationParam(NF_SURFACE* pzSrf, int iValue);
int ac_SetNbfNormalDirection(NF_SURFACE* pzSrf, int iValue);
// Drops an attached form that no longer fits the new type.
int ac_SetNbfType(NF_SURFACE* pzSrf, int iType);

// Any attached form, without notification; -1 (nothing pushed) when none.
int ac_GetNbfAnalytic(const NF_SURFACE* pzSrf, void** ppForm);
int ac_GetSfGeomType(const void* pForm, int* piType);
// Frees the attached form and attaches the given one (may be null) silently.
int ac_UpdateNbfAnalytic(NF_SURFACE* pzSrf, void* pForm);
// Frees the polynomial patches, the form and the boundary curves.
int ac_FreeNbfAdditionals(NF_SURFACE* pzSrf);

// Typed form access. The plain getters hand out a writable record and so mark
// the surface changed; the Const getters only read. 3 when the surface (or the
// attached record) is not of the form asked for; -1 when no form is attached.
int ac_GetNbfPlane(NF_SURFACE* pzSrf, NF_PLANE** ppzForm);
int ac_GetNbfConstPlane(const NF_SURFACE* pzSrf, const NF_PLANE** ppzForm);
int ac_SetNbfPlane(NF_SURFACE* pzSrf, NF_PLANE* pzForm);
int ac_GetNbfCylinder(NF_SURFACE* pzSrf, NF_CYLINDER** ppzForm);
int ac_GetNbfConstCylinder(const NF_SURFACE* pzSrf, const NF_CYLINDER** ppzForm);
int ac_SetNbfCylinder(NF_SURFACE* pzSrf, NF_CYLINDER* pzForm);
int ac_GetNbfCone(NF_SURFACE* pzSrf, NF_CONE** ppzForm);
int ac_GetNbfConstCone(const NF_SURFACE* pzSrf, const NF_CONE** ppzForm);
int ac_SetNbfCone(NF_SURFACE* pzSrf, NF_CONE* pzForm);
int ac_GetNbfSphere(NF_SURFACE* pzSrf, NF_SPHERE** ppzForm);
int ac_GetNbfConstSphere(const NF_SURFACE* pzSrf, const NF_SPHERE** ppzForm);
int ac_SetNbfSphere(NF_SURFACE* pzSrf, NF_SPHERE* pzForm);
int ac_GetNbfTorus(NF_SURFACE* pzSrf, NF_TORUS** ppzForm);
int ac_GetNbfConstTorus(const NF_SURFACE* pzSrf, const NF_TORUS** ppzForm);
int ac_SetNbfTorus(NF_SURFACE* pzSrf, NF_TORUS* pzForm);
int ac_GetNbfRevolution(NF_SURFACE* pzSrf, NF_REVOLUTION** ppzForm);
int ac_GetNbfConstRevolution(const NF_SURFACE* pzSrf, const NF_REVOLUTION** ppzForm);
int ac_SetNbfRevolution(NF_SURFACE* pzSrf, NF_REVOLUTION* pzForm);
int ac_GetNbfTabCyl(NF_SURFACE* pzSrf, NF_TABCYL** ppzForm);
int ac_GetNbfConstTabCyl(const NF_SURFACE* pzSrf, const NF_TABCYL** ppzForm);
int ac_SetNbfTabCyl(NF_SURFACE* pzSrf, NF_TABCYL* pzForm);
int ac_GetNbfInfPlane(NF_SURFACE* pzSrf, NF_INFINITE_PLANE** ppzForm);
int ac_GetNbfConstInfinitePlane(const NF_SURFACE* pzSrf, const NF_INFINITE_PLANE** ppzForm);
// The read-only infinite-plane reader under its own name (the S-brep's
// region checks read planes so, the plane through ac_GetNbfConstPlane).
int ac_GetNbfInfinitePlane(const NF_SURFACE* pzSrf, const NF_INFINITE_PLANE** ppzForm);
int ac_GetNbfHelix(NF_SURFACE* pzSrf, NF_HELIX** ppzForm);
int ac_GetNbfConstHelix(const NF_SURFACE* pzSrf, const NF_HELIX** ppzForm);
int ac_SetNbfHelix(NF_SURFACE* pzSrf, NF_HELIX* pzForm);

// Plane readers: 1 for a null form (nothing pushed); every output may be null.
int ac_GetPlaneAll(const NF_PLANE* pzPlane, double adOrigin[3], double adUVec[3], double adVVec[3],
                   double adNVec[3], double* pdUBgn, double* pdUEnd, double* pdVBgn, double* pdVEnd);
int ac_GetInfinitePlaneAll(const NF_INFINITE_PLANE* pzPlane, double adOrigin[3], double adUVec[3],
                           double adVVec[3], double adNVec[3]);

// Origin, axis and angular span of a rotational surface; -1 for other forms.
int ac_GetRevData(NF_SURFACE* pzSrf, double adOrigin[3], double adAxis[3], double* pdSpan);

// Boundary curve iWhich (1 u0bndcv, 2 u1bndcv, 3 v0bndcv, 4 v1bndcv), built
// first when missing; it stays owned by the surface. *piDegenerate (when
// given) tells whether it has collapsed to a point. A null ppzCurve only
// builds. 11 when the curve cannot be built.
int ac_GetNbfBndCrv(NF_SURFACE* pzSrf, int iWhich, NW_CURVE** ppzCurve, int* piDegenerate);

int gn_GetSurfParamRange(const NF_SURFACE* pzSrf, double* pdU0, double* pdU1, double* pdV0, double* pdV1);
// Corners (u0, v0), (u1, v0), (u0, v1), (u1, v1); adPair: pnttol, undflw.
int gn_GetNbfCorner(const double adPair[2], const NF_SURFACE* pzSrf, double aadCorner[4][3]);

} // extern "C"

#endif
