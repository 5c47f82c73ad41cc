// The fill-face colour switch of hole removal: while it is set, the faces
// a removal creates to close a gap (cap faces of the fill methods 2 and 3,
// the bridge and fill faces of a wire-cut removal) get the fill-face colour
// (sp_GetFillFaceColor.h) as an RGB material colour. 0 at start; every
// value is stored. Process-wide, single-threaded like the other settings.
#ifndef SP_GET_FILL_FACE_COLOR_FLAG_H
#define SP_GET_FILL_FACE_COLOR_FLAG_H

int sp_GetFillFaceColorFlag();
// 0.
int sp_SetFillFaceColorFlag(int iFlag);

#endif
