// The cap-face colour of the fill-hole settings, three components.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself (-1 for a null output).
#ifndef SP_GET_CAP_FACE_COLOR_H
#define SP_GET_CAP_FACE_COLOR_H

int sp_GetCapFaceColor(double adColor[3]);

#endif
