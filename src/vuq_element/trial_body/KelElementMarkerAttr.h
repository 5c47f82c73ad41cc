// Marks on elements: an attribute of a reserved type attached to the
// element, carrying no data; its presence is the mark. The simplification
// marks the faces of a feature before its removal is tried, the elements
// whose simplification failed, and the edges the loop self-intersection
// check is to pass over.
#ifndef KEL_ELEMENT_MARKER_ATTR_H
#define KEL_ELEMENT_MARKER_ATTR_H

#include "hdr/ax_ElementRecord.h"

// Marker types of the simplification.
enum : int {
    KEL_MARKER_ORIGINAL_FEATURE = 54,
    KEL_MARKER_IGNORE_EDGE = 1000047,
    KEL_MARKER_FAILED_ELEMENT = 1000069,
};

class KelElementMarkerAttr {
public:
    // True when the element has at least one related attribute of the
    // type. Logs under its name and throws when the attributes cannot be
    // read (a null element among them).
    static bool IsMarkedElement(AX_ELEMENT* pzElement, int iAttrType);
    // Attaches a new marker of the type unless the element has one already
    // (then nothing changes, *ppzAttr included). The marker of a body or an
    // assembly is owned by the current model, any other by the element's
    // body; its id is one above the owner's largest attribute id. ppzAttr
    // may be null. Logs under its name and throws with the failed callee.
    static void MarkElement(AX_ELEMENT* pzElement, int iAttrType, AX_ELEMENT** ppzAttr = nullptr);
    // Detaches every marker of the type from the element; with bKeepEmpty
    // 0 a marker that no element keeps any more is deleted. Logs under its
    // name and throws with the failed callee.
    static void UnmarkElement(AX_ELEMENT* pzElement, int iAttrType, int bKeepEmpty);
};

#endif
