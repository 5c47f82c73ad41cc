// Every top component of the neutral-format-3 model put under one new
// assembly component, named with the model's new top assembly name.
#ifndef Q3_CREATE_ONE_TOP_ASSEMBLY_H
#define Q3_CREATE_ONE_TOP_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmModel.h"

namespace vuq {

// A new assembly component of the model with an empty representation and
// one tree whose root occurrence uses it. Throws on failure.
void st_CreateAssemblyComponent(mox::KxmSmartPtr<mox::KxmComponent>* ppzNew, const mox::KxmModelPtr& pzModel);

}  // namespace vuq

// Mode 2 always, mode 1 only with two or more top trees, other modes never:
// the old top trees become children of the new root, each keeping the
// placement it had at the top, and only the new tree stays at the top.
// 0; 99 on any failure.
int q3_CreateOneTopAssembly(int iMode);

#endif
