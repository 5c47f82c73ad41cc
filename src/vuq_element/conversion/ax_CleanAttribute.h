// Removal, before a legacy write, of the attributes that the target file
// must not carry: model options when an old file version is written
// (switch 200 `WRITE_OLD_FILE` 1 or 2), working attributes always, check
// results unless switch 149 `WRITE_CHECK_RESULT` keeps them; user
// attributes are detached from occurrence instances for the old versions,
// and working marks are taken off a body's edges, uv-curves, trimmed
// surfaces and loops.
#ifndef AX_CLEAN_ATTRIBUTE_H
#define AX_CLEAN_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

// The model, every loaded body, every assembly. 0; 1 the model; 2 a body;
// 3 the assemblies could not be listed; 11 an assembly (the rest are left).
int ax_CleanAttribute();
// The attributes of the current model, of one assembly. 0; 1 the owner's
// type; 2 not a body, model or assembly ("Illegal parent element type");
// 11 the walk failed. An attribute that cannot be deleted is reported and
// the walk goes on.
int ax_CleanAttributeInModel();
int ax_CleanAttributeInAssembly(AX_ELEMENT* pzAssembly);
// The body's attributes, then its working marks (a failing pass of the
// marks is reported and ends the marks, still 0). 0; 1 the attributes.
int ax_CleanAttributeInBody(_AX_BODY* pzBody);
// The same, but the relations of the body's primitives (types 1000001 and
// 1000002) stay: a body block cleans the body after writing its primitives
// from them, and a model written once may be written again.
int ax_CleanAttributeInBodyKeepingPrimitives(_AX_BODY* pzBody);

#endif
