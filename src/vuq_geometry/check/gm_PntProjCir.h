// Closest point of a full circle to a point.
#ifndef GM_PNT_PROJ_CIR_H
#define GM_PNT_PROJ_CIR_H

// adTol: coincidence, underflow, fitting. adNormal and adUAxis are unit and
// perpendicular; the angle runs from adUAxis towards adNormal x adUAxis over
// [0, 2 pi). All outputs required. 0; 1 a null input ("NULL Input"); 2 the
// plane projection; 3 the angle; -1 the radius below the fitting tolerance
// or the point on the axis ("Projected to the Origin"; nothing written).
int gm_PntProjCir(const double adTol[3], const double adPoint[3], const double adCentre[3], const double adNormal[3],
                  double dRadius, const double adUAxis[3], double adFoot[3], double* pdDist, double* pdAngle);

#endif
