// Closest point of a full ellipse to a point.
#ifndef GM_PNT_PROJ_ELL_H
#define GM_PNT_PROJ_ELL_H

// adTol: coincidence, underflow, fitting. adUAxis, adVAxis unit and
// perpendicular, dURadius and dVRadius along them. The angle is the
// ellipse's parameter (eccentric) angle in [0, 2 pi): the foot is
// centre + a cos t u + b sin t v. All outputs required. 0; 1 the ellipse
// record or a null argument; 2 its NURBS curve; 3 the projection; 4 the
// polar angle; 5 its conversion.
int gm_PntProjEll(const double adTol[3], const double adPoint[3], const double adCentre[3], const double adUAxis[3],
                  const double adVAxis[3], double dURadius, double dVRadius, double adFoot[3], double* pdDist,
                  double* pdAngle);
// The same, searching first from the curve parameter dStart and globally
// only when that foot lies further than the fitting tolerance.
int gm_PntProjEll(const double adTol[3], const double adPoint[3], const double adCentre[3], const double adUAxis[3],
                  const double adVAxis[3], double dURadius, double dVRadius, double dStart, double adFoot[3],
                  double* pdDist, double* pdAngle);

#endif
