// The model's original coincidence tolerance (the source system's) kept
// inside the configured bounds.
#ifndef AX_UPDATE_ORG_TOL_BY_TOL_UPPER_LOWER_BND_H
#define AX_UPDATE_ORG_TOL_BY_TOL_UPPER_LOWER_BND_H

// A tolerance not above the zero tolerance means none and stays; else one
// below a positive lower bound becomes it, or one above a positive upper
// bound becomes that. 0; 11 the original tolerance, 12 the zero tolerance
// cannot be read; 13 it cannot be written.
int ax_UpdateOrgTolByTolUpperLowerBnd(double dLower, double dUpper);

#endif
