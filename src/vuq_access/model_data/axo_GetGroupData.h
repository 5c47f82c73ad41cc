// The legacy group: the instances that place it, and its name and members.
#ifndef AXO_GET_GROUP_DATA_H
#define AXO_GET_GROUP_DATA_H

#include "hdr/ax_ElementRecord.h"

// 1 use list, 2 memory, 3 attribute of a use, 4 type.
int axo_GetGroupAllInstances(AX_ELEMENT* pzGroup, int* pnInstance, AX_ELEMENT*** pppzInstance);
// The name (acName may be null; 1 when it fails) and the members with
// their element types, one byte each, both blocks from ax_calloc (null
// without members). Members are vertices, edges, trimmed surfaces, faces,
// volumes and attributes; another kind ends the walk ("Invalid element type
// for group member", 5). 2 use list, 3/4 memory.
int axo_gtgrdt(AX_ELEMENT* pzGroup, char* acName, int* pnMember, unsigned char** ppcType, AX_ELEMENT*** pppzMember);

#endif
