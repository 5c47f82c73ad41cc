// Constructors of the surface form records that make their direction vectors
// unit (against the thread's underflow tolerance), and readers that copy a
// record's fields out. Scalars, origins and profiles are stored as given; a
// profile is copied, never taken over. The new record goes to the last
// argument, owned by the caller, and only on success; every failure pushes
// one entry and frees what was built. Note the argument orders: they differ
// between forms (cone top before bottom, torus bottom before top, ...).
#ifndef NA_CREATE_FORMS_H
#define NA_CREATE_FORMS_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// 0; 1 null output ("NULL pointer for output arg") or the code of a vector
// that cannot be made unit ("hxVecUnt"); 2 (plane and sphere: 3) "Cannot
// allocate memory"; the copy's code ("nwCpyNbs") for a profile.
int ac_CreatePlane(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                   double dUBgn, double dUEnd, double dVBgn, double dVEnd, NF_PLANE** ppzForm);
// iNormalise 0: the vectors are stored as given.
int ac_CreatePlane2(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                    int iNormalise, double dUBgn, double dUEnd, double dVBgn, double dVEnd, NF_PLANE** ppzForm);
int ac_CreateInfinitePlane(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                           NF_INFINITE_PLANE** ppzForm);
int ac_CreateCylinder(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                      double dRad, double dBgnAng, double dEndAng, double dBotHeight, double dTopHeight,
                      NF_CYLINDER** ppzForm);
int ac_CreateCone(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                  double dApxAng, double dBgnAng, double dEndAng, double dTopHeight, double dBotHeight,
                  NF_CONE** ppzForm);
int ac_CreateSphere(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                    double dRad, double dBgnAng, double dEndAng, double dTopAng, double dBotAng, NF_SPHERE** ppzForm);
int ac_CreateSphere2(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                     int iNormalise, double dRad, double dBgnAng, double dEndAng, double dTopAng, double dBotAng,
                     NF_SPHERE** ppzForm);
int ac_CreateTorus(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                   double dMajRad, double dMinRad, double dBgnAng, double dEndAng, double dBotAng, double dTopAng,
                   NF_TORUS** ppzForm);
int ac_CreateRevolution(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                        double dBgnAng, double dEndAng, double dBotPrm, double dTopPrm, const NW_CURVE* pzProfile,
                        NF_REVOLUTION** ppzForm);
int ac_CreateTabCyl(const double adSwpVec[3], double dBgnHeight, double dEndHeight, double dBotPrm, double dTopPrm,
                    const NW_CURVE* pzProfile, NF_TABCYL** ppzForm);
// Helix codes: 1 "NULL input" for a null vector or output; 2 "allocation
// error"; 4, 5, 6 when u, v, n cannot be made unit; 7 "nwCpyNbs".
int ac_CreateHelix(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                   double dBgnAng, double dEndAng, double dBotPrm, double dTopPrm, const NW_CURVE* pzProfile,
                   double dPitch, NF_HELIX** ppzForm);
int ac_CreateHelix2(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                    int iNormalise, double dBgnAng, double dEndAng, double dBotPrm, double dTopPrm,
                    const NW_CURVE* pzProfile, double dPitch, NF_HELIX** ppzForm);

// Readers: every output may be null. 1 for a null record (no entry); the
// form code is not checked. A profile output gets a new copy (the caller's);
// when the copy fails: 10 * its code + 2, later outputs unwritten.
int ac_GetCylinderAll(const NF_CYLINDER* pzForm, double adOrigin[3], double adU[3], double adV[3], double adN[3],
                      double* pdRad, double* pdBgnAng, double* pdEndAng, double* pdBotHeight, double* pdTopHeight);
int ac_GetConeAll(const NF_CONE* pzForm, double adOrigin[3], double adU[3], double adV[3], double adN[3],
                  double* pdApxAng, double* pdBgnAng, double* pdEndAng, double* pdBotHeight, double* pdTopHeight);
int ac_GetSphereAll(const NF_SPHERE* pzForm, double adOrigin[3], double adU[3], double adV[3], double adN[3],
                    double* pdRad, double* pdBgnAng, double* pdEndAng, double* pdBotAng, double* pdTopAng);
int ac_GetTorusAll(const NF_TORUS* pzForm, double adOrigin[3], double adU[3], double adV[3], double adN[3],
                   double* pdMajRad, double* pdMinRad, double* pdBgnAng, double* pdEndAng, double* pdBotAng,
                   double* pdTopAng);
int ac_GetRevolutionAll(const NF_REVOLUTION* pzForm, double adOrigin[3], double adU[3], double adV[3],
                        double adN[3], NW_CURVE** ppzProfile, double* pdBgnAng, double* pdEndAng, double* pdBotPrm,
                        double* pdTopPrm);
int ac_GetTabCylAll(const NF_TABCYL* pzForm, double adSwpVec[3], NW_CURVE** ppzProfile, double* pdBgnHeight,
                    double* pdEndHeight, double* pdBotPrm, double* pdTopPrm);

} // extern "C"

#endif
