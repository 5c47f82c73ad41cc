// After a component file was read into the version-2 element form: the
// format-3 elements that the content no longer needs. Every element of the
// content is still used by its body or assembly here, so none is removed.
#ifndef AX_DELETE_UNNECESSARY_QOX3_ELEMENT_IN_CONTENT_H
#define AX_DELETE_UNNECESSARY_QOX3_ELEMENT_IN_CONTENT_H

#include "hdr/ax_ElementRecord.h"

// A body (10) or an assembly (16). 0; 99 for a null content ("pzContent !=
// 0") or another type ("not supported type").
int ax_DeleteUnnecessaryQox3ElementInContent(AX_ELEMENT* pzContent);

#endif
