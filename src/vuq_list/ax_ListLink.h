// The link and list records of the old list implementation: the primitives
// (list 15) and histories (16) of a body, the bodies (31) and assemblies
// (35) of the model keep their rings in the element records themselves.
// Every function returns 0 on success; a null first argument gives 1 and a
// null output 2, pushed on the calling thread's error stack.
#ifndef AX_LIST_LINK_H
#define AX_LIST_LINK_H

#include "hdr/ax_ElementRecord.h"

// The link record of an element, the list record of a parent; both 3 for a
// handle of another element type.
typedef int (*AX_GET_LINK_FUNC)(AX_ELEMENT* pElement, AX_LINK_RECORD** ppLink);
typedef int (*AX_GET_LIST_FUNC)(AX_ELEMENT* pParent, AX_LIST_RECORD** ppList);

int ax_GetBodyModelLinkP(_AX_BODY* pzBody, AX_LINK_RECORD** ppLink);
int ax_GetAssemblyModelLinkP(_AX_ASSEMBLY* pzAssembly, AX_LINK_RECORD** ppLink);
int ax_GetPrimitiveBodyLinkP(_AX_PRIMITIVE* pzPrimitive, AX_LINK_RECORD** ppLink);
int ax_GetHistoryBodyLinkP(_AX_HISTORY* pzHistory, AX_LINK_RECORD** ppLink);
int ax_GetModelBodyListP(_AX_MODEL* pzModel, AX_LIST_RECORD** ppList);
int ax_GetModelAssemblyListP(_AX_MODEL* pzModel, AX_LIST_RECORD** ppList);
int ax_GetBodyPrimitiveList(_AX_BODY* pzBody, AX_LIST_RECORD** ppList);
int ax_GetBodyHistoryList(_AX_BODY* pzBody, AX_LIST_RECORD** ppList);

int ax_GetParentOfLink(const AX_LINK_RECORD* pzLink, AX_ELEMENT** ppElement);
int ax_GetLinkPrev(const AX_LINK_RECORD* pzLink, AX_ELEMENT** ppElement);
int ax_GetNextOfLink(const AX_LINK_RECORD* pzLink, AX_ELEMENT** ppElement);
int ax_SetParentOfLink(AX_LINK_RECORD* pzLink, AX_ELEMENT* pElement);
int ax_SetLinkPrev(AX_LINK_RECORD* pzLink, AX_ELEMENT* pElement);
int ax_SetLinkNext(AX_LINK_RECORD* pzLink, AX_ELEMENT* pElement);
int ax_SetLinkType(AX_LINK_RECORD* pzLink, AX_ELEMENT* pParent, AX_ELEMENT* pPrev, AX_ELEMENT* pNext);

int ax_GetListFirst(const AX_LIST_RECORD* pzList, AX_ELEMENT** ppElement);
int ax_SetListFirst(AX_LIST_RECORD* pzList, AX_ELEMENT* pElement);
int ax_GetListElementNumber(const AX_LIST_RECORD* pzList, int* pnElement);
int ax_IncrementElementNumber(AX_LIST_RECORD* pzList);
int ax_DecrementElementNumber(AX_LIST_RECORD* pzList);
// First element pFirst, number 0: a new list is ax_SetListType(list, null).
int ax_SetListType(AX_LIST_RECORD* pzList, AX_ELEMENT* pFirst);

// The record functions of a list type (entries only for 15, 16, 31, 35):
// 1 null output, 2 (link; 1 for the list) type outside 0 .. 41, 3 no entry.
int ax_GetFncChildLink(int iListType, AX_GET_LINK_FUNC* ppfLink);
int ax_GetFncParentList(int iListType, AX_GET_LIST_FUNC* ppfList);
// The records of an element and of a parent in a list type: 1 null handle,
// 2 null output, else the code of the failing look-up.
int ax_GetLinkCtl(AX_ELEMENT* pElement, int iListType, AX_LINK_RECORD** ppLink);
int ax_GetListCtl(AX_ELEMENT* pParent, int iListType, AX_LIST_RECORD** ppList);
// The next element through the given link function; 1 null output.
int ax_GetNextElementInList(AX_ELEMENT* pElement, AX_GET_LINK_FUNC pfLink, AX_ELEMENT** ppNext);

#endif
