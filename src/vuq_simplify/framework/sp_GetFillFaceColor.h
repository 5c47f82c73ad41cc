// The fill-face colour of hole removal: red, green and blue (0, 0, 0 at
// start), given to new gap-closing faces while sp_GetFillFaceColorFlag is
// set. Process-wide, single-threaded like the other settings.
#ifndef SP_GET_FILL_FACE_COLOR_H
#define SP_GET_FILL_FACE_COLOR_H

// 0; -1 for a null output.
int sp_GetFillFaceColor(double adColor[3]);
// 0; -1 for a null input (the colour stays).
int sp_SetFillFaceColor(const double adColor[3]);

#endif
