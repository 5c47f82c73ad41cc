// The curvature (G2) check between the two faces of a manifold edge: the
// faces and their surfaces (the second turned round when both uv-curves run
// the same way) and the start parameters are prepared for the check of the
// geometry layer, whose values and outputs pass through unchanged. The
// short forms: settings (fitting tolerance, angle in degrees x pi / 180),
// mode 0, no fail flag, radius bound -1.0, no curvature pairs, no
// within-radius flag.
#ifndef AX_CHECK_G2_BETWEEN_FACES_H
#define AX_CHECK_G2_BETWEEN_FACES_H

#include "hdr/ax_ElementRecord.h"

// adSettings: distance tolerance and angle tolerance in radians. 0; -1
// "non-manifold"; 11 the uv-curves; 12 a loop; 13 a face; 16 a sense; 21 a
// surface; 22 a copy; 23 the transposition; 24 a start parameter; 31 the
// edge's curve; 32 the check failed.
int ax_CheckG2BetweenFaces3(const double adTol[3], const double adSettings[2], AX_ELEMENT* pzEdge, int iMode,
                            double dRadiusBound, int* pbFail, double* pdMinParam, double* pdMinDiff,
                            double* adMinCurvature, double* pdMaxParam, double* pdMaxDiff, double* adMaxCurvature,
                            int* pbWithinRadius);
int ax_CheckG2BetweenFacesRadius(const double adTol[3], const double adSettings[2], AX_ELEMENT* pzEdge, int iMode,
                                 double dRadiusBound, int* pbFail, double* pdMinParam, double* pdMinDiff,
                                 double* pdMaxParam, double* pdMaxDiff, int* pbWithinRadius);
int ax_CheckG2BetweenFaces2(const double adTol[3], const double adSettings[2], AX_ELEMENT* pzEdge, int iMode,
                            int* pbFail, double* pdMinParam, double* pdMinDiff, double* pdMaxParam, double* pdMaxDiff);
int ax_CheckG2BetweenFaces(const double adTol[3], double dAngleTolDegree, AX_ELEMENT* pzEdge, double* pdMinParam,
                           double* pdMinDiff, double* pdMaxParam, double* pdMaxDiff);

#endif
