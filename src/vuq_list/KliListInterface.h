// The list interface: one process-wide object per list type that knows how
// the lists of that type are stored and offers the same operations for all.
// Every list is a ring: the next of the last element is the first.
#ifndef KLI_LIST_INTERFACE_H
#define KLI_LIST_INTERFACE_H

#include <cstdint>

namespace mox {
struct KxmQox2ElementHeadInfo;
}
// An element handle points at a record whose first byte is its type code.
using AX_ELEMENT = mox::KxmQox2ElementHeadInfo;

// Visitor of the for-all walks: 0 goes on, any other code is handled by the
// walk's error mode. The user data is passed through unchanged.
typedef int (*AX_LIST_VISITOR_WITH_DATA)(AX_ELEMENT* pElement, int64_t lUserData);
// Finds an element of a list again by its id: 0 with the element, non-zero
// when the parent's list holds none of that id.
typedef int (*AX_LIST_CHECK_FUNC)(AX_ELEMENT* pParent, int iId, AX_ELEMENT** ppElement);

namespace vuq {

// Element arguments are element handles, parent arguments the handle of the
// list's parent. Failed checks raise KxuRuntimeError with the check's text;
// every operation logs under its qualified name on the way out.
class KliListInterface {
public:
    KliListInterface() = default;
    KliListInterface(const KliListInterface&) = delete;
    KliListInterface& operator=(const KliListInterface&) = delete;
    virtual ~KliListInterface();

    virtual int GetListType() const = 0;
    // Null when the element is in no list of this type.
    virtual AX_ELEMENT* GetParentElement(AX_ELEMENT* pElement) const = 0;
    virtual AX_ELEMENT* GetNextElement(AX_ELEMENT* pElement) const = 0;
    virtual AX_ELEMENT* GetPrevElement(AX_ELEMENT* pElement) const = 0;
    // Null for an empty list.
    virtual AX_ELEMENT* GetFirstElement(AX_ELEMENT* pParent) const = 0;
    virtual int GetElementNumber(AX_ELEMENT* pParent) const = 0;
    virtual void PushFront(AX_ELEMENT* pElement, AX_ELEMENT* pParent) = 0;
    virtual void PushBack(AX_ELEMENT* pElement, AX_ELEMENT* pParent) = 0;
    // The element must be in no list; it is linked just before (after) the
    // reference. Neither changes the list's first element.
    virtual void InsertBefore(AX_ELEMENT* pElement, AX_ELEMENT* pReference) = 0;
    virtual void InsertAfter(AX_ELEMENT* pElement, AX_ELEMENT* pReference) = 0;
    // The element's list now begins at it; the ring order is unchanged.
    virtual void SetFirstElement(AX_ELEMENT* pElement) = 0;
    // True when the removed element was the only one.
    virtual bool RemoveFromList(AX_ELEMENT* pElement) = 0;
    // The two elements, of one parent, exchange their places.
    virtual void Swap(AX_ELEMENT* pElement0, AX_ELEMENT* pElement1);
    // Ring order from the first element, in a block from ax_calloc (null for
    // an empty list) that the caller frees with ax_free. With a null
    // ppElement only the count is given.
    virtual void GetAllElement(AX_ELEMENT* pParent, int* pnElement, AX_ELEMENT*** pppElement) const;

    // The for-all walks (live ring, snapshot table, snapshot table with
    // re-checking); from/to is the progress range, -1/-1 for none.
    virtual int DoForAllWithDataPB(AX_ELEMENT* pParent, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                   int iErrorMode, int64_t lUserData, int iFrom, int iTo) = 0;
    virtual int DoForAllWithDataByTablePB(AX_ELEMENT* pParent, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                          int iErrorMode, int64_t lUserData, int iFrom, int iTo) = 0;
    virtual int DoForAllWithDataByTableCheckPB(AX_ELEMENT* pParent, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                               int iErrorMode, int64_t lUserData, int iFrom, int iTo) = 0;
    // Visits from start through end (or once round the ring when end is not
    // met). With iStop non-zero a visitor's code ends the walk.
    virtual int DoForRange(AX_ELEMENT* pStart, AX_ELEMENT* pEnd, AX_LIST_VISITOR_WITH_DATA pfVisitor, int iStop,
                           int64_t lUserData);
    // The first element from the list's first whose id is iId; *ppElement is
    // left alone when there is none.
    virtual bool FindElementById(AX_ELEMENT* pParent, int iId, AX_ELEMENT** ppElement) const;
};

} // namespace vuq

#endif
