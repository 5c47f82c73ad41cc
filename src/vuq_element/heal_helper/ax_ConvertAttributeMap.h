// Renaming attributes of one owner (the model or a body) by the rules of
// the attribute map: every system attribute (a note with one named value)
// or user attribute whose name has a rule is replaced by an attribute of
// the target kind and name, with the same value, attached to the same
// elements. The rules are looked up with ax_ReadAttributeMap2.
#ifndef AX_CONVERT_ATTRIBUTE_MAP_H
#define AX_CONVERT_ATTRIBUTE_MAP_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 listing the notes; 2 at the first note that failed.
int ax_ConvertSystemAttributeInOwner(AX_ELEMENT* pzOwner);
// Failures of single attributes are logged and skipped. 0; 99.
int ax_ConvertUserAttributeInOwner(AX_ELEMENT* pzOwner);
// The current model's system, then user attributes, then the system
// attributes of every loaded body, then their user attributes. 0; 1 to 4
// for the stage that failed.
int ax_ConvertAttributeMap();
// The body's system, then user attributes. 0; 1 or 2.
int ax_ConvertBodyAttributeMap(AX_ELEMENT* pzBody);
// The current model's own system, then user attributes. 0; 1 or 2.
int ax_ConvertModelAttributeMap();
// ax_ConvertBodyAttributeMap for every loaded body: the walk's result.
int ax_ConvertBodyAttributeMapAll();

#endif
