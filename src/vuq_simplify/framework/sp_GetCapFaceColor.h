// The cap-face colour: the fill-face colour of the hole removal's
// settings, which the face removal gives its cap faces. Red, green, blue.
// 0; -1 for a null output.
#ifndef SP_GET_CAP_FACE_COLOR_H
#define SP_GET_CAP_FACE_COLOR_H

int sp_GetCapFaceColor(double adColor[3]);

#endif
