// The surface-of-revolution form record: made from all its fields (the
// direction vectors normalised) and read back whole.
#ifndef NA_REVOLUTION_FORM_H
#define NA_REVOLUTION_FORM_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// The profile is copied, never taken over. 0; 1 null output ("NULL pointer
// for output arg") or a vector that cannot be normalised ("hxVecUnt"); 2
// "Cannot allocate memory"; the copy's code ("nwCpyNbs"). The output is
// set only on success.
int ac_CreateRevolution(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                        double dBgnAng, double dEndAng, double dBotPrm, double dTopPrm, const NW_CURVE* pzProfile,
                        NF_REVOLUTION** ppzForm);
// Every output may be null; the profile is a new copy (the caller's). 1
// null record; 10 * the copy's code + 2 when the profile cannot be copied
// (later outputs unwritten).
int ac_GetRevolutionAll(const NF_REVOLUTION* pzForm, double adOrigin[3], double adU[3], double adV[3],
                        double adN[3], NW_CURVE** ppzProfile, double* pdBgnAng, double* pdEndAng, double* pdBotPrm,
                        double* pdTopPrm);

}

#endif
