// Volumes that exist before healing marked as original (an attribute of
// type 1000009 attached to the volume), so that later steps keep them.
#ifndef AX_MARK_ORG_VOL_ALL_H
#define AX_MARK_ORG_VOL_ALL_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_ORG_VOLUME = 1000009 };

// 1 when the volume has a related original-volume mark and the query
// succeeds, else 0.
int ax_IsOrgVol(AX_ELEMENT* pzVolume);
// A new mark in the volume's body (id one above the body's largest)
// attached to the volume. 0; 11 the body; 12 the attribute cannot be made;
// 13 it cannot be attached (the attribute is deleted again).
int ax_MarkOrgVol(AX_ELEMENT* pzVolume);
// Every volume of the body; a failing volume is logged and passed over.
// The walk's code.
int ax_MarkOrgVolInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model.
int ax_MarkOrgVolAll();

#endif
