// Whether a face is circular about an axis: its iso curves in one parameter
// direction are circles whose centres lie on one line.
#ifndef SP_IS_CIRCULAR_FACE_H
#define SP_IS_CIRCULAR_FACE_H

#include "hdr/ax_ElementRecord.h"

// An exception reached the function.
inline constexpr int SP_HOLE_RC_INTERNAL = 99;

// Orientation a circular face must have.
enum : int {
    SP_CIRCULAR_HOLE_LIKE = 0, // curves round its axis with the material outside, as a hole wall
    SP_CIRCULAR_BOSS_LIKE = 1, // the material inside, as a boss
    SP_CIRCULAR_ANY = -1,      // any other value: no requirement
};

// dTol (A): the largest distance of a sampled centre from the axis;
// dMaxDiameter (B): the largest diameter allowed (plus model tolerance 0).
// Tries direction 0, then 1; *piSide the direction found. adDiameter
// {smallest, largest} of the sampled circles, adTerminal the first and last
// centre (T0, T1). Codes 11 and 12 (the two tries).
int sp_IsCircularFace(AX_ELEMENT* pzFace, double dTol, double dMaxDiameter, int iOrientation, int* pbCircular,
                      int* piSide, double adDiameter[2], double adTerminal[6]);
// The same test as above for callers that want only the axis: a negative
// option asks no orientation, 0 hole-like, 1 boss-like.
int sp_IsCircularFace(AX_ELEMENT* pzFace, double dTol, double dMaxDiameter, double dOption, int* pbCircular,
                      double adAxis[6]);
// The test in one direction with the hole-like orientation required.
int sp_IsCircularHoleFace(AX_ELEMENT* pzFace, int iSide, double dTol, double dMaxDiameter, int* pbCircular,
                          double adDiameter[2], double adTerminal[6]);
// The test itself. Codes: 1 null output or calculation tolerances, 2 and 3
// model tolerances 3 and 0, 21 the iso check.
int st_IsCircularFaceWithDirection(AX_ELEMENT* pzFace, int iSide, double dTol, double dMaxDiameter, int iOrientation,
                                   int* pbCircular, double adDiameter[2], double adTerminal[6]);
// The larger distance of the two points from the infinite line through
// adLine[0..2] towards adLine[3..5]. 1 null output; 11 when the line's
// direction is shorter than the length tolerance (at least 1e-15).
int st_CheckDistBetweenTwoLines(double dLengthTol, const double adLine[6], const double adPoint[6],
                                double* pdDistance);

#endif
