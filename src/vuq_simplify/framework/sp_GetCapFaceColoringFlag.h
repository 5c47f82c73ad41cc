// Whether the faces that close a gap get the cap-face colour: the
// fill-face colour flag of the hole removal's settings (0 at start).
#ifndef SP_GET_CAP_FACE_COLORING_FLAG_H
#define SP_GET_CAP_FACE_COLORING_FLAG_H

int sp_GetCapFaceColoringFlag();

#endif
