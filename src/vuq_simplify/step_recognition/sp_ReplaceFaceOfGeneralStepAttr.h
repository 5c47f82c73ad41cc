// Changes of general steps and grooves. A list replacement makes the list
// of one key its old entries followed by the new faces, with every face of
// the old set taken out wherever it stands; the order of the rest is kept.
// Results: 0; 99 after logging the failure.
#ifndef SP_REPLACE_FACE_OF_GENERAL_STEP_ATTR_H
#define SP_REPLACE_FACE_OF_GENERAL_STEP_ATTR_H

#include "hdr/ax_ElementRecord.h"

// The list (walls, then convex side, then concave side) that holds the
// first old face, also when it holds it only among its expanded faces,
// gets the replacement. 0 and nothing changed for a count of 0 or less; -1
// when no list holds the first old face.
int sp_ReplaceFaceOfGeneralStepAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                    AX_ELEMENT** apzNew);
// The replacement on the concave side's plain list.
int sp_ReplaceConcaveSideFaceOfGeneralStepAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                               AX_ELEMENT** apzNew);

// Appends to the expanded list of one side (bConcave 1 the concave side).
int sp_AppendGeneralStepSideFaces(AX_ELEMENT* pzAttr, int bConcave, int nFace, AX_ELEMENT* const* apzFace);
// Appends to the walls.
int sp_AppendGeneralStepSideFaces(AX_ELEMENT* pzAttr, int nFace, AX_ELEMENT* const* apzFace);

// The replacement on the groove's walls; a new count of 0 only takes the
// old faces out.
int sp_ReplaceWallFaceOfGrooveAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                   AX_ELEMENT** apzNew);
// The replacement on the groove's bottoms.
int sp_ReplaceBottomFaceOfGrooveAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                     AX_ELEMENT** apzNew);

// The mark that a general step could not be removed; a step never marked
// reads false. ("pbIsStepUnable2Remove" when the output is missing.)
int sp_MarkGeneralStepUnable2Remove(AX_ELEMENT* pzAttr);
int sp_IsGeneralStepUnable2Remove(AX_ELEMENT* pzAttr, int* pbIsStepUnable2Remove);

#endif
