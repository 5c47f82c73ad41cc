// Handedness of a transformation: the sign of its rotation part's determinant.
#ifndef AX_GET_SYSTEM_HANDEDNESS_TYPE_H
#define AX_GET_SYSTEM_HANDEDNESS_TYPE_H

#define AX_SYSTEM_RIGHT_HANDED 1
#define AX_SYSTEM_LEFT_HANDED (-1) // a mirroring transformation
#define AX_SYSTEM_DEGENERATE 0

// adTransform: three rows of four doubles, the rotation part in the first
// three columns. 0, or 1 null argument, 2 the determinant could not be
// taken, 3 no valid type came back.
int ax_GetSystemHandednessType(const double adTransform[12], int* piType);

#endif
