// The version-1 assembly structure written as attributes of the current
// model: groups (type 3) attached to their members, assemblies (4)
// attached to their instances and bodies, instances (5) attached to what
// they place.
#ifndef AXO_CREATE_ASSEMBLY_H
#define AXO_CREATE_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

// A negative id takes the largest attribute id plus one. Without a name
// "Assembly<id>" is used: the new id for groups, the id as given for
// assemblies and instances. A creation that fails after the attribute was
// made deletes it again (*ppzAttr null).
// 0; 1 id, 2 creation, 3 name, 4 name property, 5 attaching.
int axo_CreateGroup(int iId, int nMember, AX_ELEMENT** apzMember, const char* acName, AX_ELEMENT** ppzAttr);
// 0; 1 id or creation, 2 name, 3 name property, 4 attaching.
int axo_CreateAssembly(int iId, int nMember, AX_ELEMENT** apzMember, const char* acName, AX_ELEMENT** ppzAttr);
// adTransform: the 3 x 3 rotation in row order, then the translation (in
// the model's unit; stored multiplied by it). pzContent may be null.
// 0; 1 id or creation, 2 name, 3 model unit, 4 properties, 5 attaching.
int axo_CreateAssemblyInstance(int iId, AX_ELEMENT* pzContent, const char* acName, const double adTransform[12],
                               AX_ELEMENT** ppzAttr);
// 0; 1 when the attachment does not answer 0.
int axo_AttachAssemblyInstance(AX_ELEMENT* pzAssembly, AX_ELEMENT* pzInstance);
int axo_AttachElementToGroup(AX_ELEMENT* pzGroup, AX_ELEMENT* pzElement);
// 0; -1 "the element does not belong to the group"; 1 listing, 2 reading a
// use, 3 deleting it.
int axo_DetouchElementFromGroup(AX_ELEMENT* pzGroup, AX_ELEMENT* pzElement);
// The version-1 assemblies no instance places, in the model's order; null
// for none. 1 null count ("NULL pointer"), 2 listing, 3 allocation, 4 type,
// 5 top test.
int axo_CollectTopAssembly(int* pnAssembly, AX_ELEMENT*** pppzAssembly);

// Body groups (type 3): of the model, of one body, of the model itself.
int ax_GetAllBodyGroup(int* pnGroup, AX_ELEMENT*** pppzGroup);
int ax_GetAllBodyGroupInBody(AX_ELEMENT* pzBody, int* pnGroup, AX_ELEMENT*** pppzGroup);
int ax_GetAllBodyGroupInModel(int* pnGroup, AX_ELEMENT*** pppzGroup);

#endif
