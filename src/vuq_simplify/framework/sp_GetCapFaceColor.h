// The cap-face colour, three components: the fill-face colour of hole
// removal under the name the face removal uses (sp_HoleRemovalSettings.h).
// 0; -1 for a null output.
#ifndef SP_GET_CAP_FACE_COLOR_H
#define SP_GET_CAP_FACE_COLOR_H

int sp_GetCapFaceColor(double adColor[3]);

#endif
