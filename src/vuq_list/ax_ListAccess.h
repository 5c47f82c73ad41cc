// The list functions of the function interface: read and change the element
// lists through the list interface of the list type. They never raise: an
// exception of the list interface, a missing interface and a list type
// outside 0 .. 41 answer 99.
#ifndef AX_LIST_ACCESS_H
#define AX_LIST_ACCESS_H

#include "vuq_list/KliListInterface.h"

// ---- Reading ----
// Ring order from the first element in a block from ax_calloc (null for an
// empty list) that the caller frees with ax_free; ppElement may be null for
// the count alone. 2 for a null parent (count 0).
int ax_GetAllElement(AX_ELEMENT* pParent, int iListType, int* pnElement, AX_ELEMENT*** pppElement);
int ax_GetAllEdgeInBody(AX_ELEMENT* pBody, int* pnElement, AX_ELEMENT*** pppElement);
int ax_GetAllFaceInBody(AX_ELEMENT* pBody, int* pnElement, AX_ELEMENT*** pppElement);
int ax_GetAllLoopInFace(AX_ELEMENT* pFace, int* pnElement, AX_ELEMENT*** pppElement);
int ax_GetAllTSurInBody(AX_ELEMENT* pBody, int* pnElement, AX_ELEMENT*** pppElement);
int ax_GetAllUvcInEdge(AX_ELEMENT* pEdge, int* pnElement, AX_ELEMENT*** pppElement);
int ax_GetAllUvcInLoop(AX_ELEMENT* pLoop, int* pnElement, AX_ELEMENT*** pppElement);
int ax_GetAllVertexInBody(AX_ELEMENT* pBody, int* pnElement, AX_ELEMENT*** pppElement);

// 1 for a null argument; *ppOut null for an empty list or an element in no
// list of the type.
int ax_GetFirstElement(AX_ELEMENT* pParent, int iListType, AX_ELEMENT** ppOut);
int ax_GetNextElement(AX_ELEMENT* pElement, int iListType, AX_ELEMENT** ppOut);
int ax_GetPrevElement(AX_ELEMENT* pElement, int iListType, AX_ELEMENT** ppOut);
int ax_GetParentElement(AX_ELEMENT* pElement, int iListType, AX_ELEMENT** ppOut);
// 0 with the element; 2 (not logged, *ppOut unchanged) when none has the id.
int ax_FindElementById(AX_ELEMENT* pParent, int iListType, int iId, AX_ELEMENT** ppOut);
// The id under which table walks remember an element: a vertex-edge use's
// is its edge's; 1 for an attribute use (nothing stored) or a null element.
int ax_storeidx(AX_ELEMENT* pElement, int* piId);

// ---- Changing ----
// Insertion unlocks what removal locked (see ax_LockElementForListInterface).
int ax_PushBack(AX_ELEMENT* pElement, AX_ELEMENT* pParent, int iListType);
int ax_PushFront(AX_ELEMENT* pElement, AX_ELEMENT* pParent, int iListType);
int ax_InsertAfter(AX_ELEMENT* pElement, AX_ELEMENT* pReference, int iListType);
int ax_InsertBefore(AX_ELEMENT* pElement, AX_ELEMENT* pReference, int iListType);
// *pfListIsEmpty becomes 1 when the element was the only one. An element in
// no list is left alone (0). 99 for a null flag.
int ax_RemoveFromList(AX_ELEMENT* pElement, int iListType, int* pfListIsEmpty);
// Nothing is locked.
int ax_Swap(AX_ELEMENT* pElement0, AX_ELEMENT* pElement1, int iListType);
// 1 for null arguments or an element of another parent.
int ax_SetFirstElement(AX_ELEMENT* pParent, int iListType, AX_ELEMENT* pElement);

// Keep an element (or the parent that only its children hold) alive while it
// is out of every list: lists 0, 1, 2 and 5 pin the parent of a last child,
// lists 3, 4, 6, 7, 29, 30, 36 and 41 the element, lists 8, 9, 10, 12 and
// 14 the element when a comp rep scope holds it; others nothing. 99 when the
// lock fails; 0.
int ax_LockElementForListInterface(AX_ELEMENT* pElement, AX_ELEMENT* pParent, int iListType);
int ax_UnlockElementForListInterface(AX_ELEMENT* pElement, AX_ELEMENT* pParent, int iListType);

#endif
