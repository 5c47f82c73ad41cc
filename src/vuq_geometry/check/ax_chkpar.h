// Whether two directions are parallel or anti-parallel within an angle.
#ifndef AX_CHKPAR_H
#define AX_CHKPAR_H

// adTol: coincidence, underflow, fitting. *piFlag 1 parallel or
// anti-parallel within dAngleDeg, 0 not, -1 when a vector is shorter than
// the underflow tolerance. 0; 1 null argument.
int ax_chkpar(const double adTol[3], double dAngleDeg, const double adA[3], const double adB[3], int* piFlag);

#endif
