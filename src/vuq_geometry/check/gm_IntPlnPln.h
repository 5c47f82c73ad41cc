// The line common to two planes.
#ifndef GM_INT_PLN_PLN_H
#define GM_INT_PLN_PLN_H

// Each plane through a point with a normal (any length above the
// coincidence tolerance). adPoint (optional) gets the foot of the
// perpendicular from adPoint1 to the line within plane 1; adDir (optional)
// the unit normal1 x normal2. 0; -1 a normal shorter than the coincidence
// tolerance or parallel planes; 11 a null input ("Invalid input").
int gm_IntPlnPln(const double adTol[3], const double adPoint1[3], const double adNormal1[3],
                 const double adPoint2[3], const double adNormal2[3], double adPoint[3], double adDir[3]);

#endif
