// After a component file was read into the version-2 element form: the
// format-3 elements that the content's component no longer needs (its other
// occurrence trees and representations, see st_DeleteUnnecessaryElements).
#ifndef AX_DELETE_UNNECESSARY_QOX3_ELEMENT_IN_CONTENT_H
#define AX_DELETE_UNNECESSARY_QOX3_ELEMENT_IN_CONTENT_H

#include "hdr/ax_ElementRecord.h"

// A body (10) or an assembly (16). 0; 99 for a null content
// ("upContent.pVoid != 0"), another type ("Invalid element type.") or a
// failed step.
int ax_DeleteUnnecessaryQox3ElementInContent(AX_ELEMENT* pzContent);

#endif
