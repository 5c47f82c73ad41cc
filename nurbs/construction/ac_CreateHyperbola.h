// Constructors of the hyperbola and parabola form records.
#ifndef AC_CREATE_HYPERBOLA_H
#define AC_CREATE_HYPERBOLA_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// A new record (freed with nwFreGeo) holding the origin, the two directions
// made unit and the numbers as given (nothing else is checked). 0; 1 "NULL
// pointer for output arg" or a null input; 3 "Cannot allocate memory"; 1
// "hxVecUnt" a direction too short to normalise. *pp is written only on
// success.
int ac_CreateHyperbola(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dAlpha,
                       double dBeta, double dBgnAng, double dEndAng, NW_HYPERBOLA** ppzHyperbola);
int ac_CreateParabola(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dAlpha,
                      double dTBgn, double dTEnd, NW_PARABOLA** ppzParabola);

} // extern "C"

#endif
