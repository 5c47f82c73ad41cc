// Makes a body or an assembly the content an instance shows. An assembly
// an instance shows is no top assembly of the model any more.
#ifndef AX_ATTACH_INSTANCE_CONTENT_H
#define AX_ATTACH_INSTANCE_CONTENT_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 the content's element type cannot be read (also a null argument);
// 10 appending to a body's instances failed; 11 appending to an assembly's
// instances failed; 2 taking the assembly out of the model's top assemblies
// failed (the instance stays appended); 99 a content that is neither a body
// nor an assembly ("Invalid Content Type"; no list is changed).
int ax_AttachInstanceContent(AX_ELEMENT* pzInstance, AX_ELEMENT* pzContent);

#endif
