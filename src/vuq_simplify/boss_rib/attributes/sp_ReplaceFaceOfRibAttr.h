// Replacing faces in the lists of rib and boss attributes after the body
// has changed: the new faces go to the end of the list, then every entry
// that is one of the old faces is dropped, the rest keeping their order.
// Called with no new faces it takes the old ones out. 0; 99 after an error
// record under "ax_ReplaceElementPropertyWithKey". Each also records the
// list's new length, against which the readers tell a list whose faces
// were deleted: lists of these attributes are edited through these
// functions only. (The general step's concave side has its own, in step
// recognition.)
#ifndef SP_REPLACE_FACE_OF_RIB_ATTR_H
#define SP_REPLACE_FACE_OF_RIB_ATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_ReplaceSpineFaceOfRibAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                 AX_ELEMENT** apzNew);
int sp_ReplaceSpineFringeFaceOfRibAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                       AX_ELEMENT** apzNew);
// iSide 0 or 1; any other side is -1 with nothing changed.
int sp_ReplaceSideWallFaceOfRibAttr(AX_ELEMENT* pzAttr, int iSide, int nOld, AX_ELEMENT** apzOld, int nNew,
                                    AX_ELEMENT** apzNew);
// The faces the boss attribute is attached to.
int sp_ReplaceFaceOfBossAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew, AX_ELEMENT** apzNew);

#endif
