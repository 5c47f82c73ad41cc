// Fields of the torus form record, the setter of its rotation angles and the
// lemon test. Results as the other form accessors (ac_GetAnalyticFormData.h),
// except that the records carry the source position.
#ifndef AC_GET_TORUS_DATA_H
#define AC_GET_TORUS_DATA_H

#include "nurbs/zb/zb_types.h"

int ac_GetTorusOrigin(const NF_TORUS* pzTorus, double adOrigin[3]);
int ac_GetTorusVecU(const NF_TORUS* pzTorus, double adVec[3]);
int ac_GetTorusVecV(const NF_TORUS* pzTorus, double adVec[3]);
int ac_GetTorusVecN(const NF_TORUS* pzTorus, double adVec[3]);
int ac_GetTorusMajorRadius(const NF_TORUS* pzTorus, double* pdRadius);
int ac_GetTorusMinorRadius(const NF_TORUS* pzTorus, double* pdRadius);
// bgnang, endang.
int ac_GetTorusRotationAngle(const NF_TORUS* pzTorus, double* pdBgn, double* pdEnd);
// bgnang, endang under the name the other forms' angle readers share
// (the angle range about the axis).
int ac_GetTorusApexAngle(const NF_TORUS* pzTorus, double* pdBgn, double* pdEnd);
// topang, botang.
int ac_GetTorusAngleTopBot(const NF_TORUS* pzTorus, double* pdTop, double* pdBot);
int ac_SetTorusRotationAngle(NF_TORUS* pzTorus, double dBgn, double dEnd);
// Whether the torus is the inner (lemon) part of a self-intersecting torus,
// under the current model's calculation tolerances. *pbIsLemon is 0 on
// every failure after the argument checks; the tolerances' or the test's
// code is passed on.
int ac_TorusIsLemon(const NF_TORUS* pzTorus, int* pbIsLemon);

#endif
