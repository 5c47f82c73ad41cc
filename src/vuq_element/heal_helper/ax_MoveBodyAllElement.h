// Moving everything a body holds into another body: its top-level elements
// (volumes, then isolated shells, faces, trimmed surfaces, edges and
// vertices) with what they are built of, then its attributes. The trial
// bodies of simplification are merged into their bodies this way.
//
// The move is whole or not at all: what can fail before a change (the
// listings) is done first, and a step that fails later puts every element
// and attribute back into the source body, in the source's list order,
// before the code is returned.
#ifndef AX_MOVE_BODY_ALL_ELEMENT_H
#define AX_MOVE_BODY_ALL_ELEMENT_H

#include "hdr/ax_ElementRecord.h"

// Result codes (the failing step).
enum AX_MOVE_BODY_RC : int {
    AX_MOVE_BODY_OK = 0,
    AX_MOVE_BODY_RC_ELEMENTS = 1,    // the source's top-level elements ("ax_GetBodyData")
    AX_MOVE_BODY_RC_DETACH = 11,     // taking an element out of the source
    AX_MOVE_BODY_RC_ATTACH = 12,     // putting it into the destination (also a null destination)
    AX_MOVE_BODY_RC_ATTRIBUTES = 21, // the source's attribute list
    AX_MOVE_BODY_RC_ATTR_REMOVE = 31,
    AX_MOVE_BODY_RC_ATTR_APPEND = 32,
    AX_MOVE_BODY_RC_REORDER = 33, // the move stands; the destination's order may be partial
    AX_MOVE_BODY_RC_INTERNAL = 99,
};

// With bReorder the destination's vertex, edge, trimmed-surface, face,
// shell and volume lists are put into ascending id order afterwards (its
// loops keep their order). Moving a body into itself changes nothing but
// that order.
int ax_MoveBodyAllElement2(_AX_BODY* pzSource, _AX_BODY* pzDestination, int bReorder);
// Without reordering.
int ax_MoveBodyAllElement(_AX_BODY* pzSource, _AX_BODY* pzDestination);

#endif
