// Marks on elements: an attribute of a reserved type attached to the
// element, carrying no data; its presence is the mark. The simplification
// marks the faces of a feature before its removal is tried, the elements
// whose simplification failed, the edges the loop self-intersection check
// is to pass over, and the middle fillets whose removal waits for a second
// pass.
#ifndef KEL_ELEMENT_MARKER_ATTR_H
#define KEL_ELEMENT_MARKER_ATTR_H

#include "hdr/ax_ElementRecord.h"

// Marker types of the simplification.
enum : int {
    KEL_MARKER_ORIGINAL_FEATURE = 54,
    KEL_MARKER_IGNORE_EDGE = 1000047,
    KEL_MARKER_FAILED_ELEMENT = 1000069,
    KEL_MARKER_PENDED_MIDDLE_FILLET = 1000070,
};

class KelElementMarkerAttr {
public:
    // True when the element has at least one related attribute of the
    // type. Logs under its name and throws when the attributes cannot be
    // read (a null element among them).
    static bool IsMarkedElement(AX_ELEMENT* pzElement, int iAttrType);
    // Attaches a new marker of the type unless the element has one already
    // (then nothing changes and *ppzAttr is null). The marker of a body or an
    // assembly is owned by the current model, any other by the element's
    // body; its id is one above the owner's largest attribute id. ppzAttr
    // may be null. Logs under its name and throws with the failed callee.
    static void MarkElement(AX_ELEMENT* pzElement, int iAttrType, AX_ELEMENT** ppzAttr = nullptr);
    // Detaches every marker of the type from the element; with bKeepEmpty
    // 0 a marker that no element keeps any more is deleted. Logs under its
    // name and throws with the failed callee.
    static void UnmarkElement(AX_ELEMENT* pzElement, int iAttrType, int bKeepEmpty);
    // The elements the body's markers of the type are related to, marker by
    // marker (an element marked twice comes twice). *piNumElm their count;
    // *pppzElm (when pppzElm is given) a new array of them (ax_calloc, the
    // caller frees it with ax_free), null when there is none. Logs under its
    // name and throws with the failed callee.
    static void GetAllMarkedElmInBody(AX_ELEMENT* pzBody, int iAttrType, int* piNumElm, AX_ELEMENT*** pppzElm);
    // The elements a marker of the type is related to: with at least one,
    // *pnElm the count and *pppzElm a new array (ax_calloc) of them (each
    // written when given); with none both are left alone. Throws "Not
    // adequate attribute type" for a marker of another type.
    static void GetAttrInfo(AX_ELEMENT* pzAttr, int iAttrType, int* pnElm, AX_ELEMENT*** pppzElm);
};

#endif
