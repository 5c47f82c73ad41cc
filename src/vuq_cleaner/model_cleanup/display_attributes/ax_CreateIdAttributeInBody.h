// Identification attributes for the faces, edges and volumes of a body, so
// that the original elements can be told apart after healing.
#ifndef AX_CREATE_ID_ATTRIBUTE_IN_BODY_H
#define AX_CREATE_ID_ATTRIBUTE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Mode 1: faces without identification get "F<id>-VUQ", edges "C<id>-VUQ";
// mode 2: faces, edges and volumes get "<body id> <id>"; other modes refuse
// every element ("Invalid flag", logged). A failing element or kind is
// logged and the next taken. 0; 1 null body; 99 an exception.
int ax_CreateIdAttributeInBody(AX_ELEMENT* pzBody, int iMode);
// Every loaded body of the current model; the walk's code.
int ax_CreateIdAttributeAll(int iMode);

#endif
