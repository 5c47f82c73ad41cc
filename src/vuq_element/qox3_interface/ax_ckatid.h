// Finding an attribute by id in the attribute id index tables of its
// possible owners: the model, its bodies, its assemblies.
#ifndef AX_CKATID_H
#define AX_CKATID_H

#include "hdr/ax_ElementRecord.h"

// The attribute of the id that the owner's (model, body or assembly)
// table knows; an attribute deleted since it was entered is not found.
// 0 found; 4 not found (not logged); 1 null output ("NULL input") or an
// owner that is none of the three kinds ("Invalid Owner").
int ax_CheckAttrIdInOwner(int iId, AX_ELEMENT* pzOwner, AX_ELEMENT** ppzAttr);
// The first owner that knows the id wins: the model itself, then each
// body of the model in model order (loaded or not), then each assembly.
// 0 found; 1 null output ("NULL input"); 2 the bodies cannot be listed; 3
// not found (not logged; *ppzAttr null), or the assemblies cannot be
// listed.
int ax_ckatid(int iId, AX_ELEMENT** ppzAttr);

#endif
