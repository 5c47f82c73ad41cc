// Deletion of every attribute of one type: from all loaded bodies, from the
// whole model, and of the gap attributes that the feature-group completion
// leaves (types 1000003 and 1000004).
#ifndef AX_REMOVE_ATTRIBUTE_ALL_H
#define AX_REMOVE_ATTRIBUTE_ALL_H

#include "hdr/ax_ElementRecord.h"

// ax_RemoveAttributeOwnerAll on every loaded body; the walk's result.
int ax_RemoveAttributeInAllBody(int iAttrType);
// Every attribute of the type of the model, its bodies and its assemblies.
// 0; 1 the attributes could not be listed; 2 a type could not be read; 3 a
// deletion failed (the first failure ends it).
int ax_RemoveModelAttributeAll(int iAttrType);
// 0; 11 type 1000003, 12 type 1000004 could not be removed.
int ax_RemoveGapAttributeInBody(_AX_BODY* pzBody);
// On every loaded body; the walk's result.
int ax_RemoveGapAttributeAll();

#endif
