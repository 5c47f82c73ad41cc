// Isolated body groups removed: groups (attributes of type 3) that no
// attribute use protects. With switch 106 REMOVE_ISO_GROUP at 2 only a use
// of an assembly or instance attribute (types 4 and 5) protects a group;
// with any other value any attribute use does.
#ifndef AX_REMOVE_ISO_GROUP_H
#define AX_REMOVE_ISO_GROUP_H

#include "hdr/ax_ElementRecord.h"

#include <functional>

// Every body group of the model. 0; 1 the groups; 2 the protection test; 3
// a deletion that failed (logged; the other groups are still visited).
// Groups deleted before a failure stay deleted.
int ax_RemoveIsoGroup();
// *pbRemove 0 when the group is protected, else 1. 0; 1 null output; 2 the
// group's uses; 3 the attribute of a use; 4 its type.
int st_CheckRemoval(AX_ELEMENT* pzGroup, int* pbRemove);

// The groups a collector hands out, each deleted unless protected, under
// the entry's name; the codes of ax_RemoveIsoGroup (1 with the collector's
// name).
int st_RemoveIsoGroups(const char* acEntry, const char* acCollector,
                       const std::function<int(int*, AX_ELEMENT***)>& fnCollect);

#endif
