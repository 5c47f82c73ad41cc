// Undecided open/closed, pole and rational flags of a surface, decided and
// stored. Every output may be null.
#ifndef GR_CHECK_NBF_FLAG_ALL_H
#define GR_CHECK_NBF_FLAG_ALL_H

#include "nurbs/zb/zb_types.h"

// Open/closed, then poles, then rational. 0; 11, 12, 13 the stage that failed.
int gr_CheckNbfFlagAll(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface);

// When either flag is -1 the library decides both (closing tolerance
// dCloseTol); a periodic flag (2) is stored and reported as closed (1).
// 0; 1, 2 a flag unreadable; 11 the decision failed; 12, 21 a flag not
// read again; 13, 22 a flag not stored.
int gr_CheckNbfOpnCls(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface, int* piU, int* piV);
// As gr_CheckNbfOpnCls, a direction periodic before the call stored and
// reported as 2 again. 0; 1, 2 unreadable; 3 the decision; 21, 22 not restored.
int gr_CheckNbfOpnClsKeepPeriodic(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface, int* piU,
                                  int* piV);

// A pole flag -1 is decided on the control points over the whole range,
// stored unless bNoStore. 0; 11, 21 unreadable; 12, 22 the check; 13, 23 not stored.
int gr_CheckNbfPole2(const double adTol[3], NF_SURFACE* pzSurface, int bNoStore, int* piU, int* piV);
int gr_CheckNbfPole(const double adTol[3], NF_SURFACE* pzSurface, int* piU, int* piV);

// When either rational flag is -1, both are decided: iMode 1 by the
// library, 0 by the weights (underflow tolerance). 0; 11, 12 unreadable;
// 13 the decision; 14, 15 not read again.
int gr_CheckNbfRational2(const double adTol[3], NF_SURFACE* pzSurface, int iMode, int* piU, int* piV);
int gr_CheckNbfRational(const double adTol[3], NF_SURFACE* pzSurface, int* piU, int* piV);

// Rational in u (v) when a weight of a v column (u row) differs from the
// row's first by more than dTol times its size; all weights equal but not
// 1 makes both rational. Stores both flags. 0; 1 counts unreadable; 2, 3
// a weight of the u test, 4, 5 of the v test unreadable.
int st_DecideNbfRationalByWeight(double dTol, NF_SURFACE* pzSurface);

#endif
