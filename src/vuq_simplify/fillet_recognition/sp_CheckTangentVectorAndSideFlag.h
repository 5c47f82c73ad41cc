// The tangent test of one uv curve: whether it is a side candidate of a
// face for the direction. Its full form comes with the neighbours of a
// fillet face; until then it refuses (AX_RC_NOT_AVAILABLE).
#ifndef SP_CHECK_TANGENT_VECTOR_AND_SIDE_FLAG_H
#define SP_CHECK_TANGENT_VECTOR_AND_SIDE_FLAG_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckTangentVectorAndSideFlag(const double adTol[3], AX_ELEMENT* pzUvc, int iDir, double dRatio, int* pbIsSide);

#endif
