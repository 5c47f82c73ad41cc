// The current model's tolerances of the gap and projected-point adapters.
#ifndef ST_GET_TOL_H
#define ST_GET_TOL_H

// Model tolerance 0, 3 and 11 and UV tolerance 0, each read only when its
// slot is given. 0; else the failing accessor's code, logged "st_GetTol"
// with the accessor's name.
int st_GetTol(double* pdTol0, double* pdTol3, double* pdTol11, double* pdUvTol);

#endif
