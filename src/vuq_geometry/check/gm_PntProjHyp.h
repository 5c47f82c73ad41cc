// Closest point of a hyperbola branch to a point.
#ifndef GM_PNT_PROJ_HYP_H
#define GM_PNT_PROJ_HYP_H

// The branch origin + a sec(t) u + b tan(t) v; adTol: coincidence,
// underflow, fitting. Far out, where the branch lies within the fitting
// tolerance of its asymptotes, the foot is taken on the asymptote. The angle
// is atan(((foot - origin) . v) / b). All outputs required. 0; 1 the
// hyperbola record or a null argument; 2 its NURBS curve; 3 the projection;
// 4 the projection onto an asymptote; 5 a or b below the underflow
// tolerance ("Too small radius").
int gm_PntProjHyp(const double adTol[3], const double adPoint[3], const double adOrigin[3], const double adUAxis[3],
                  const double adVAxis[3], double dAlpha, double dBeta, double adFoot[3], double* pdDist,
                  double* pdAngle);

#endif
