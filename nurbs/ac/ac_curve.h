// Validating reads and writes of a NURBS curve and its analytic form, with
// the conventions of the surface accessors (ac_surface.h). A 2D curve reads
// as z = 0, a 2D non-rational one with weight 1.
#ifndef AC_CURVE_H
#define AC_CURVE_H

#include "nurbs/zb/zb_types.h"

extern "C" {

int ac_GetNbcType(const NW_CURVE* pzCrv, int* piType);
int ac_GetNbcOpnCls(const NW_CURVE* pzCrv, int* piFlag);
int ac_GetNbcPlnflg(const NW_CURVE* pzCrv, int* piFlag);
int ac_GetNbcDimension(const NW_CURVE* pzCrv, int* piDim);
int ac_GetNbcRational(const NW_CURVE* pzCrv, int* piFlag);
int ac_GetNbcOrder(const NW_CURVE* pzCrv, int* piOrder);
int ac_GetNbcNumCpt(const NW_CURVE* pzCrv, int* pnCpt);
int ac_GetNbcStartParam(const NW_CURVE* pzCrv, double* pdParam);
int ac_GetNbcEndParam(const NW_CURVE* pzCrv, double* pdParam);
int ac_CheckNbcAnalytic(const NW_CURVE* pzCrv, int* piHas);
int ac_GetNbcParamRange(const NW_CURVE* pzCrv, double* pdStart, double* pdEnd);

int ac_GetNbcKnot(const NW_CURVE* pzCrv, int iIndex, double* pdKnot);
int ac_GetNbcCptHom(const NW_CURVE* pzCrv, int iIndex, double adOut[4]);
int ac_GetNbcCptOrd(double dWTol, const NW_CURVE* pzCrv, int iIndex, double adOut[3]);
int ac_GetNbcWeight(const NW_CURVE* pzCrv, int iIndex, double* pdWeight);

int ac_SetNbcOpnCls(NW_CURVE* pzCrv, int iValue);
int ac_SetNbcPlnflg(NW_CURVE* pzCrv, int iValue);
// Drops an attached form that no longer fits the new type.
int ac_SetNbcType(NW_CURVE* pzCrv, int iType);

// Any attached form, without notification; -1 (nothing pushed) when none.
int ac_GetNbcAnalytic(const NW_CURVE* pzCrv, void** ppForm);
int ac_GetCvGeomType(const void* pForm, int* piType);
// Frees the attached form and attaches the given one (may be null) silently.
int ac_UpdateNbcAnalytic(NW_CURVE* pzCrv, void* pForm);

// Typed form access: 3 "NULL pointer" when no form is attached, 4 when the
// attached record is of another kind. The plain getters hand out a writable
// record and so mark the curve changed.
int ac_GetNbcLine(NW_CURVE* pzCrv, void** ppForm);
int ac_GetNbcConstLine(const NW_CURVE* pzCrv, void** ppForm);
int ac_GetNbcCircle(NW_CURVE* pzCrv, void** ppForm);
int ac_GetNbcConstCircle(const NW_CURVE* pzCrv, void** ppForm);
int ac_GetNbcEllipse(NW_CURVE* pzCrv, void** ppForm);
int ac_GetNbcConstEllipse(const NW_CURVE* pzCrv, void** ppForm);
int ac_GetNbcParabora(NW_CURVE* pzCrv, void** ppForm);
int ac_GetNbcConstParabora(const NW_CURVE* pzCrv, void** ppForm);
int ac_GetNbcHyperbola(NW_CURVE* pzCrv, void** ppForm);
int ac_GetNbcConstHyperbola(const NW_CURVE* pzCrv, void** ppForm);

// Attach a form (notifying the change) and give it the curve's owner.
int ac_SetNbcLine(NW_CURVE* pzCrv, void* pForm);
int ac_SetNbcCircle(NW_CURVE* pzCrv, void* pForm);
int ac_SetNbcEllipse(NW_CURVE* pzCrv, void* pForm);
int ac_SetNbcParabora(NW_CURVE* pzCrv, void* pForm);
int ac_SetNbcHyperbola(NW_CURVE* pzCrv, void* pForm);

// Parameters of a form record, each stored under the form's change rule.
int ac_SetNbcLineParam(NW_LINE* pzForm, const double adOrigin[3], const double adDirVec[3], double dTBgn,
                       double dTEnd);
int ac_SetNbcCircleParam(NW_CIRCLE* pzForm, const double adOrigin[3], const double adUVec[3],
                         const double adVVec[3], double dRad, double dBgnAng, double dEndAng);
int ac_SetNbcEllipseParam(NW_ELLIPSE* pzForm, const double adOrigin[3], const double adUVec[3],
                          const double adVVec[3], double dURad, double dVRad, double dBgnAng, double dEndAng);
int ac_SetNbcParaboraParam(NW_PARABOLA* pzForm, const double adOrigin[3], const double adUVec[3],
                           const double adVVec[3], double dAlpha, double dTBgn, double dTEnd);
int ac_SetNbcHyperbolaParam(NW_HYPERBOLA* pzForm, const double adOrigin[3], const double adUVec[3],
                            const double adVVec[3], double dAlpha, double dBeta, double dBgnAng, double dEndAng);

// Form readers: every output may be null. The ac_ entries forward to them.
int nwGetLin(const NW_LINE* pzForm, double adOrigin[3], double adDirVec[3], double* pdTBgn, double* pdTEnd);
int nwGetCir(const NW_CIRCLE* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3], double* pdRad,
             double* pdBgnAng, double* pdEndAng);
int nwGetEll(const NW_ELLIPSE* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3], double* pdURad,
             double* pdVRad, double* pdBgnAng, double* pdEndAng);
int nwGetPar(const NW_PARABOLA* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3], double* pdAlpha,
             double* pdTBgn, double* pdTEnd);
int nwGetHyp(const NW_HYPERBOLA* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3], double* pdAlpha,
             double* pdBeta, double* pdBgnAng, double* pdEndAng);
int ac_GetLineParam(const NW_LINE* pzForm, double adOrigin[3], double adDirVec[3], double* pdTBgn, double* pdTEnd);
int ac_GetCircleParam(const NW_CIRCLE* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3],
                      double* pdRad, double* pdBgnAng, double* pdEndAng);
int ac_GetEllipseParam(const NW_ELLIPSE* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3],
                       double* pdURad, double* pdVRad, double* pdBgnAng, double* pdEndAng);
int ac_GetParaboraParam(const NW_PARABOLA* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3],
                        double* pdAlpha, double* pdTBgn, double* pdTEnd);
int ac_GetHyperbolaParam(const NW_HYPERBOLA* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3],
                         double* pdAlpha, double* pdBeta, double* pdBgnAng, double* pdEndAng);

} // extern "C"

#endif
