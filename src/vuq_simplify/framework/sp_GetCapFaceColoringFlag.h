// Whether the faces that close a filled hole get the cap-face colour: the
// fill-face colour switch of hole removal under the name the face removal
// uses (sp_HoleRemovalSettings.h), one setting for both.
#ifndef SP_GET_CAP_FACE_COLORING_FLAG_H
#define SP_GET_CAP_FACE_COLORING_FLAG_H

int sp_GetCapFaceColoringFlag();

#endif
