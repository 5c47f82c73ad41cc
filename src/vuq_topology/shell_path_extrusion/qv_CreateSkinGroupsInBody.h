// Skin groups: the faces of a body that have no face use are put back into
// shells and volumes. Faces are grouped by connectivity across edges that
// two or more faces use; each face use takes the direction that agrees with
// its placed neighbour across the shared edge (0 when none can be judged).
// A new volume takes layer, display, pick, colour and name from its faces
// when they all agree.
//
// The body is made current for the call (new elements are numbered in it)
// and the caller's current body comes back on every way out.
#ifndef QV_CREATE_SKIN_GROUPS_IN_BODY_H
#define QV_CREATE_SKIN_GROUPS_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Each connected group of unplaced faces becomes a new volume named
// "Skin_Group<volume id>" with one shell. The walk stops at the first face
// that fails, with its code: 1 its face use; 2 ax_mxvlid2; 3 ax_addvol2; 4
// ax_mxshid2; 5 ax_addshl2; 6 the flood fill; 7 the volume's attributes.
// 99 for a null body or an exception.
int qv_CreateSkinGroupsInBody(AX_ELEMENT* pzBody);

// All unplaced faces go into one new volume named "Skin_Group<body id>",
// one shell per connected group; progress over 0 to 100 when bProgress is
// non-zero. 0; 2 ("st_FaceAddToShell") when a face fails; 7 the volume's
// attributes; 99.
int qv_CreateSkinOneGroupInBody(AX_ELEMENT* pzBody, int bProgress);

// Places the start face (direction 1) and the unplaced faces connected to
// it in the shell of that id of the current body; with nGroup > 0 only the
// faces among apzGroup are placed (the others are crossed). 0; 1 no shell
// of the id ("ax_ckshid"); else the code of the fill
// ("st_AttachRelatedFaceInGroupToShell": 1, 2, 7 the arrays; 3, 5 a face's
// UV curves; 4 an edge's UV curves; 8 ax_addtfc; 9 a face's body); 99.
int qv_AttachRelatedFaceInGroupToShell(AX_ELEMENT* pzFace, int iShellId, int nGroup, AX_ELEMENT* const* apzGroup);
// The same without a group.
int qv_AttachRelatedFaceToShell(AX_ELEMENT* pzFace, int iShellId);

#endif
