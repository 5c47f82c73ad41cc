// Checked casts of counted element references for the log writers: the
// same object, with its own count, when its class is the target class or
// derives from it; null otherwise (also for null).
#ifndef KFI_LOG_ELEMENT_CAST_H
#define KFI_LOG_ELEMENT_CAST_H

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmBrepEdge;
class KxmBrepFace;
class KxmBrepVertex;
class KxmCompRep;
class KxmElement;
class KxmOccurrence;
} // namespace mox

namespace vuq {

class KfiLogElementCast {
public:
    static mox::KxmSmartPtr<mox::KxmBrepEdge> ToBrepEdge(const mox::KxmSmartPtr<mox::KxmElement>& pzElement);
    static mox::KxmSmartPtr<mox::KxmBrepFace> ToBrepFace(const mox::KxmSmartPtr<mox::KxmElement>& pzElement);
    static mox::KxmSmartPtr<mox::KxmBrepVertex> ToBrepVertex(const mox::KxmSmartPtr<mox::KxmElement>& pzElement);
    static mox::KxmSmartPtr<mox::KxmCompRep> ToCompRep(const mox::KxmSmartPtr<mox::KxmElement>& pzElement);
    static mox::KxmSmartPtr<mox::KxmOccurrence> ToOccurrence(const mox::KxmSmartPtr<mox::KxmElement>& pzElement);
};

} // namespace vuq

#endif
