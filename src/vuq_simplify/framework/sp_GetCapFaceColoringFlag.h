// Whether the faces that close a filled hole get the cap-face colour.
// Not built yet beyond its contract: the fill-hole settings hold no such
// switch, so cap faces keep the colour the filling gave them (0).
#ifndef SP_GET_CAP_FACE_COLORING_FLAG_H
#define SP_GET_CAP_FACE_COLORING_FLAG_H

int sp_GetCapFaceColoringFlag();

#endif
