// Kernel clearing: every kernel record and the format-3 objects that belong
// to it are taken apart in an order that never leaves a link to something
// already freed; then the model record goes and the kernel may be
// initialised again. Also the clearing of single bodies and assemblies.
#ifndef AX_CLRALL_H
#define AX_CLRALL_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmCompRep;
}

// 0 without a current model (nothing changes). Otherwise clears everything,
// frees the model record, clears the initialised flag and the current body;
// the code of the body listing, or 99 when an exception was caught on the
// way (clearing goes on).
int ax_clrall();

// All legacy and format-3 B-rep elements of the body; the body stays. 99 on
// an exception.
int ax_ClearBodyAllElements(_AX_BODY* pzBody);
// The body's legacy elements, primitives, histories, id index tables and
// preview. 99 on an exception.
int ax_ClearBodyQox2Elements(_AX_BODY* pzBody);
// The body's primitives and histories, taken from its lists and freed. 99
// on an exception.
int ax_FreeBodyPrimitivesAndHistories(_AX_BODY* pzBody);
// Deletes the trimmed edges in no loop, trimmed faces in no shell, loops in
// no face and shells in no volume of the comp rep. 99 on an exception
// ("!pzCompRep.IsNull()" for a null comp rep).
int ax_ClearVuqSpecificElement(mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep);
// Deletes the body's comp rep and occurrence (with the whole tree when the
// occurrence's original is a root) and clears both links. 99 on an exception.
int ax_DeleteBodyQox3Element(_AX_BODY* pzBody);
// Deletes the assembly's occurrence and component; the assembly's own links
// stay. 99 on an exception.
int ax_DeleteAssemblyQox3Element(_AX_ASSEMBLY* pzAssembly);
// Frees all kernel assemblies and instances, keeping their format-3 objects;
// 12, 13, 14 by the failing step.
int ax_FreeAllQox2Assemblies();
// Frees every kernel body and assembly that a component of the model's
// format-3 model carries, keeping the format-3 objects. 99 on an exception.
int ax_ClearVuqBodyAndVuqAssembly(_AX_MODEL* pzModel);

#endif
