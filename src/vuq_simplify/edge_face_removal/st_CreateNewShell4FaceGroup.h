// Detaching a group of faces from the rest of its body into shells of its
// own: the border edges are split so that the group and the outside share
// only vertices, then each connected group moves into a new shell.
#ifndef ST_CREATE_NEW_SHELL4_FACE_GROUP_H
#define ST_CREATE_NEW_SHELL4_FACE_GROUP_H

#include "hdr/ax_ElementRecord.h"

// Every edge with faces inside and outside the group gets a copy on the
// same vertices, which takes over the UV curves of the group's faces. 0 or
// 99.
int st_UnstitchBoundaryOfFaces(int nFace, AX_ELEMENT** apzFace);

// Each connected group of the faces leaves its shells for a new shell of
// the first related shell's volume, whose closedness is then settled;
// groups of faces without a shell stay. 0 or 99.
int st_CreateNewShell4FaceGroup(int nFace, AX_ELEMENT** apzFace);

#endif
