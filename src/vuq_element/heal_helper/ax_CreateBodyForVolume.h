// Giving one element, typically a volume, a body of its own: the element
// (with what it is built of and the body attributes related to them) moves
// out of its body into a new one. The new body is not among the model's
// bodies when the call returns: the volume separation appends such bodies
// itself once every volume is separated.
#ifndef AX_CREATE_BODY_FOR_VOLUME_H
#define AX_CREATE_BODY_FOR_VOLUME_H

#include "hdr/ax_ElementRecord.h"

enum AX_CREATE_BODY_FOR_ELEMENT_RC : int {
    AX_CREATE_BODY_FOR_ELEMENT_OK = 0,
    AX_CREATE_BODY_FOR_ELEMENT_RC_NULL = 1,      // "NULL pointer"
    AX_CREATE_BODY_FOR_ELEMENT_RC_BODY = 2,      // the element's body
    AX_CREATE_BODY_FOR_ELEMENT_RC_CREATE = 3,    // the new body
    AX_CREATE_BODY_FOR_ELEMENT_RC_TYPE = 4,      // the element's type
    AX_CREATE_BODY_FOR_ELEMENT_RC_NAME = 5,      // the volume's name
    AX_CREATE_BODY_FOR_ELEMENT_RC_UNLIST = 6,    // taking the body out of the model's list
    AX_CREATE_BODY_FOR_ELEMENT_RC_MOVE = 7,      // moving the element
};

// The new body is named like the element's body, or like the volume for a
// volume that has a name; the current body stays the one current before.
// On a failure nothing is left behind: an element that had left its body
// goes back, and the new body is deleted; *ppzBody stays null.
int ax_CreateBodyForElement(AX_ELEMENT* pzElement, _AX_BODY** ppzBody);
// The entry point of the volume separation; the same operation.
int ax_CreateBodyForVolume(AX_ELEMENT* pzElement, _AX_BODY** ppzBody);

#endif
