// Cutting faces on a surface of revolution into pieces that each sweep no
// more than a given angle: n = floor(total / (maxAngle + underflow)) iso
// cuts, equally spaced over the parameter range of the chosen direction of
// the first face's surface (p_k = start + (end - start) k / (n + 1)), so the
// range falls into n + 1 equal spans. Every face of the list is broken at
// those cuts (ax_BreakFace2); all faces must lie on one surface.
#ifndef AX_DIVIDE_ROTATIONAL_FACE_H
#define AX_DIVIDE_ROTATIONAL_FACE_H

#include "hdr/ax_ElementRecord.h"

// The smallest angle limit taken (one degree): a smaller one would ask for
// an unbounded number of cuts.
constexpr double AX_ROTATIONAL_MIN_MAX_ANGLE = 3.14159265358979323846 / 180.0;
// The most cuts one division makes.
constexpr int AX_ROTATIONAL_MAX_CUTS = 360;

// iDirection 0 cuts across u (iso-u cuts), any other value across v. The
// outputs (each may be null) are cleared first: *pnOut and *pppzOut the
// resulting faces, pieces gathered in face order (a new array, freed by the
// caller with ax_free); *pbDivided 1 when any face was broken into more
// than one piece. Without a cut (n < 1) the result is a copy of the input
// list and *pbDivided 0.
// 0; 1 nFace < 1 or a null list ("invalid num of faces"), or a maxAngle
// below AX_ROTATIONAL_MIN_MAX_ANGLE, not finite, or a total angle that is
// not finite or asks for more than AX_ROTATIONAL_MAX_CUTS cuts ("invalid
// angle"); 5 ax_GetTol; 11, 13, 14 allocations; 21 the first face has no
// surface; 25 its parameter range; 31 breaking a face across u; 33 across
// v. Faces broken before a failure stay broken.
int ax_DivideRotationalFace2(int nFace, AX_ELEMENT* const* apzFace, double dMaxAngle, int iDirection,
                             double dTotalAngle, int* pnOut, AX_ELEMENT*** pppzOut, int* pbDivided);
// The one-face form.
int ax_DivideRotationalFace(AX_ELEMENT* pzFace, double dMaxAngle, int iDirection, double dTotalAngle, int* pnOut,
                            AX_ELEMENT*** pppzOut, int* pbDivided);

#endif
