// The emptiness test of component representations that the model
// clean-up uses before it removes empty elements.
#ifndef EMPTY_ELEMENT_REMOVER_H
#define EMPTY_ELEMENT_REMOVER_H

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmCompRep;
}

namespace vuq {

class EmptyElementRemover {
public:
    // A B-rep whose body holds an element or a mesh is not empty, nor a comp
    // rep whose scope holds a child element; with bCheckAttribute neither
    // is one with an attribute of a type that has a meaning of its own.
    // With bLoadIfUnloaded an unloaded comp rep is loaded for the test and
    // unloaded again afterwards (also when the test throws); without it an
    // unloaded comp rep is tested as it stands. Throws "! pzRep.IsNull()".
    static bool IsEmptyCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep, bool bCheckAttribute,
                               bool bLoadIfUnloaded);
};

} // namespace vuq

#endif
