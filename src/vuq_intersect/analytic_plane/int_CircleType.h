// Angular interval and sense of a circular or elliptic arc from the angles
// of a reference curve's start, middle and end points.
#ifndef INT_CIRCLE_TYPE_H
#define INT_CIRCLE_TYPE_H

// *piKind: -1 the reference runs with increasing angle, 1 with decreasing
// angle (build reversed), 0 unsuitable (the middle coincides with an end
// while the ends differ), 2 all three points coincide. A closed reference
// (ends coincide, middle elsewhere) gives a full turn from the start angle,
// its sense from the middle tangent; a zero turning sense leaves *piKind as
// it came in. 0; 1 the sense could not be decided or a null argument.
int int_CircleType(double dFitting, double dStart, double dMid, double dEnd, double dRadius,
                   const double adCentre[3], const double adNormal[3], const double adMidPoint[3],
                   const double adMidTangent[3], double* pdArcStart, double* pdArcEnd, int* piKind);

#endif
