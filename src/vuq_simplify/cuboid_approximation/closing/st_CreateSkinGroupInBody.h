// Skin groups (shells and volumes) of the approximated body and the
// directions of its faces.
#ifndef ST_CREATESKINGROUPINBODY_H
#define ST_CREATESKINGROUPINBODY_H

#include "hdr/ax_ElementRecord.h"

// Builds the skin groups with switch 22 at 3 and orients every shell; a
// shell's failure is logged and the next follows. All 324 switches are
// back as they were on every way out. 0; 99 for a null body or when the
// groups or the shell list failed (logged).
int st_CreateSkinGroupInBody(_AX_BODY* pzBody);

// A face made for an S-face of the original body keeps its normal
// (direction 1); every other face use starts with direction 0 and gets its
// sense from the shell's consistency check. 0; 99 when the face uses, a
// direction, a face or the check failed (logged).
int st_SetTFaceDirectionInShellByOriginalSFaceInfo(AX_ELEMENT* pzShell);

#endif
