// Plain constructors of the curve and surface form records: every value is
// stored as given (no normalisation). The new record is handed out through
// the last argument and owned by the caller; 0, 1 for a null output, 2 when
// out of memory, 3 when a profile cannot be copied (it is copied, never taken
// over), each failure with one error-stack entry and nothing left allocated.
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

int nfSetPln(const double adOrigin[3], const double adUVec[3], const double adVVec[3], const double adNVec[3],
             double dUBgn, double dUEnd, double dVBgn, double dVEnd, NF_PLANE** ppzPlane);
int nfSetCyl(const double adOrigin[3], const double adUVec[3], const double adVVec[3], const double adNVec[3],
             double dRad, double dBgnAng, double dEndAng, double dBotHeight, double dTopHeight,
             NF_CYLINDER** ppzCylinder);
int nfSetCon(const double adOrigin[3], const double adUVec[3], const double adVVec[3], const double adNVec[3],
             double dApxAng, double dBgnAng, double dEndAng, double dBotHeight, double dTopHeight, NF_CONE** ppzCone);
int nfSetSph(const double adOrigin[3], const double adUVec[3], const double adVVec[3], const double adNVec[3],
             double dRad, double dBgnAng, double dEndAng, double dBotAng, double dTopAng, NF_SPHERE** ppzSphere);
int nfSetTor(const double adOrigin[3], const double adUVec[3], const double adVVec[3], const double adNVec[3],
             double dMajRad, double dMinRad, double dBgnAng, double dEndAng, double dBotAng, double dTopAng,
             NF_TORUS** ppzTorus);
int nfSetRev(const double adOrigin[3], const double adUVec[3], const double adVVec[3], const double adNVec[3],
             const NW_CURVE* pzProfile, double dBgnAng, double dEndAng, double dBotPrm, double dTopPrm,
             NF_REVOLUTION** ppzRevolution);
int nfSetTab(const double adSwpVec[3], const NW_CURVE* pzProfile, double dBotPrm, double dTopPrm, double dBgnHeight,
             double dEndHeight, NF_TABCYL** ppzTabCyl);

} // extern "C"

#endif
