// The format-3 model as a whole: the session of a legacy model, its
// components, its top occurrence trees, new components, and the attaching
// of occurrence trees as top trees.
//
// Conventions of every q3_ function: arguments are borrowed raw object
// pointers (the model argument is the session q3_GetModel hands out);
// results are uncounted raw pointers valid while the element lives; arrays
// are ax_calloc blocks that the caller frees with ax_free, null for none.
// A null, wrong-kind or deleted argument, and any exception, give 99 with
// the details on the error stack; single targets give 0, or -1 with a null
// output when there is none.
#ifndef Q3_GET_MODEL_H
#define Q3_GET_MODEL_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmComponent;
class KxmElement;
class KxmModelSession;
class KxmOccInst;
class KxmOccTree;
} // namespace mox

// The session of a legacy model record; the record keeps it alive.
int q3_GetModel(_AX_MODEL* pzModel, mox::KxmModelSession** ppzModel);
// The model's own component, which owns the model-level attributes.
int q3_GetModelAttributeOwner(mox::KxmModelSession* pzModel, mox::KxmElement** ppzOwner);
// Every component but the model's own, in list order; without an array the
// count alone.
int q3_CollectAllComponentInModel(mox::KxmModelSession* pzModel, int* pnComponent,
                                  mox::KxmComponent*** papzComponent);
// The trees shown under the root of the model's current tree, one per top
// instance in sibling order; the count is the number of those instances
// with or without the array.
int q3_CollectModelTopComponentOccTree(mox::KxmModelSession* pzModel, int* pnTopTree,
                                       mox::KxmOccTree*** papzTopTree);
// A new component of the type (0 is refused) with the model's next id.
int q3_CreateComponent(mox::KxmModelSession* pzModel, int eType, mox::KxmComponent** ppzComponent);
// Shows the tree as a top tree through a new, configured top instance;
// nothing when it is attached already.
int q3_AttachModelOccTree(mox::KxmModelSession* pzModel, mox::KxmOccTree* pzOccTree);
// Deletes the top instance of an attached tree with its child occurrence;
// the tree itself stays. Nothing for a tree that is not attached.
int q3_DetachModelOccTree(mox::KxmModelSession* pzModel, mox::KxmOccTree* pzOccTree);
// The top instance of an attached tree, null for another; 0 in both cases.
int q3_GetModelTopOccInstFor(mox::KxmModelSession* pzModel, mox::KxmOccTree* pzOccTree,
                             mox::KxmOccInst** ppzOccInst);

#endif
