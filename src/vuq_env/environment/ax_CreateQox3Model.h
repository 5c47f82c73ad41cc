// Creation of the current model's format-3 model: an object-model session
// that knows the object model's and the kernel's runtime classes, with the
// kernel's object plug-in and attribute plug-in registered for them.
#ifndef AX_CREATE_QOX3_MODEL_H
#define AX_CREATE_QOX3_MODEL_H

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

// Without a table a new one is made with the object model's classes and
// KxmAssembly, KxmBody, KxmAsmInst; a given table must hold those already.
// The format-2 element and the two log entity container classes are added
// in both cases. *ppzSession receives the session (released before); 0, or
// 99 when an exception was caught (the out-parameter then keeps its value).
int ax_CreateQox3Model(mox::KxmRuntimeClassTablePtr pzTable, mox::KxmModelSessionPtr* ppzSession);

#endif
