// Which end of an analytic form's ranges a boundary of its NURBS surface
// lies on, and the capped widening of an angular range.
#ifndef GR_JUDGE_EXTEND_POSITION_H
#define GR_JUDGE_EXTEND_POSITION_H

// Positions: 1 start of the angular range, 2 its end, 3 and 4 the two ends
// of the second range (heights, polar or tube angles) as each form defines.
enum : int {
    GR_EXT_POS_ANGLE_START = 1,
    GR_EXT_POS_ANGLE_END = 2,
    GR_EXT_POS_SECOND_3 = 3,
    GR_EXT_POS_SECOND_4 = 4,
};

// iFormType 2 cylinder, 3 cone (positions 3 and 4 exchanged), 4 sphere, 5
// torus, 6 revolution; iRot 0 when the angle runs along u, 1 along v; iNd
// the normal-direction flag. 0; 1 null output; 20 "Invalid boundary flag".
int gr_JudgeExtendPosition(int iFormType, int iBnd, int iRot, int iNd, int* piPosition);

struct NF_SURFACE;

// The flags a boundary's position is judged by: the surface's rotation
// parameter and normal direction. 0; else iCode (rotation) or iCode + 1
// (normal direction), logged under acName.
int gr_GetExtendFlags(const char* acName, const NF_SURFACE* pzSurface, int iCode, int* piRot, int* piNd);

// Widens [*pdBgn, *pdEnd] by dDelta at the start (position 1) or the end
// (2), never beyond a full turn: the moved end stops 2 pi from the other.
void gr_WidenAngleRange(int iPosition, double dDelta, double* pdBgn, double* pdEnd);

#endif
