// Closest point of a parabola to a point.
#ifndef GM_PNT_PROJ_PAR_H
#define GM_PNT_PROJ_PAR_H

// The parabola origin + t u + a t^2 v (u along the vertex tangent, v towards
// the focus); adTol: coincidence, underflow, fitting. The parameter out is
// the foot's t. All outputs required. 0; 1 a null input ("NULL Input"); 2
// the root finding failed.
int gm_PntProjPar(const double adTol[3], const double adPoint[3], const double adOrigin[3], const double adUAxis[3],
                  const double adVAxis[3], double dAlpha, double adFoot[3], double* pdDist, double* pdParam);

#endif
