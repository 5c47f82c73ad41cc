// The error sections of the processing log: the "Errors" element that
// writes the error records of an element owner (main list first, then the
// cached records, all in one element; none when the owner has no records),
// the "SimplifyErrors" element of a body, and the relocation of the records
// of assemblies into the model for logs of version 1 and 2.
#ifndef AX_LOG_WRITE_ERROR_INFORMATION_H
#define AX_LOG_WRITE_ERROR_INFORMATION_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElementOwner;
}

// The "Errors" section of a body (10) or of the model (11), each record
// written for the log version. 0; 99 ("Invalid parent element type", or a
// failure that was caught).
int ax_LogWriteErrorInformation(AX_ELEMENT* pzElement, int iLogVersion);
// The "Errors" section of a format-3 element owner (an occurrence tree),
// written for log version 3. 0, or 99.
int ax_LogWriteErrorInfoInElementOwner(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner);
// The "SimplifyErrors" section of a body: for each record of type
// "SimplifyErrorElement" with a CAD id, in a body with an identification,
// a "NoFilletFace" (sub type "IgnoredFilletFace") or "NoRemovedFace" (sub
// type "FailToRemoveFillet") element. 0, or 99.
int ax_LogWriteSimpErrorsInBody(_AX_BODY* pzBody);
// Moves the records of every assembly's owner, main and cached, into the
// model's owner; each moved record names its assembly. 0, or 99.
int ax_RelocateErrorInfoInAssemblyForQox2Log();

#endif
