// Plain constructors of the curve form records: every value is stored as
// given (no normalisation). The new record is handed out through the last
// argument and owned by the caller; 0, 1 for a null output, 2 when out of
// memory, each failure with one error-stack entry.
#ifndef NA_SET_FORMS_H
#define NA_SET_FORMS_H

#include "nurbs/zb/zb_types.h"

extern "C" {

int nwSetLin(const double adOrigin[3], const double adDirVec[3], double dTBgn, double dTEnd, NW_LINE** ppzLine);
int nwSetCir(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dRad, double dBgnAng,
             double dEndAng, NW_CIRCLE** ppzCircle);
int nwSetEll(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dURad, double dVRad,
             double dBgnAng, double dEndAng, NW_ELLIPSE** ppzEllipse);
int nwSetPar(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dAlpha, double dTBgn,
             double dTEnd, NW_PARABOLA** ppzParabola);
int nwSetHyp(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dAlpha, double dBeta,
             double dBgnAng, double dEndAng, NW_HYPERBOLA** ppzHyperbola);

} // extern "C"

#endif
