/*
 * Narrows a counted KxmElement reference to one of five model classes through one template helper.
 * The public functions differ only in the target type they hand to st_Cast, which lets the source
 * pointer fill a new pointer of that type. Nothing is kept between calls, and a mismatch shows
 * only as a null result, so test it with IsNull before use.
 */
#include "vuq_file/log/processing/KfiLogElementCast.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"

namespace vuq {

namespace {

template <class T>
mox::KxmSmartPtr<T> st_Cast(const mox::KxmSmartPtr<mox::KxmElement>& pzElement)
{
    // Starts out null and is returned as DynamicCast leaves it.
    mox::KxmSmartPtr<T> pzTarget;
    pzElement.DynamicCast(pzTarget);
    return pzTarget;
}

} // namespace

mox::KxmSmartPtr<mox::KxmBrepEdge> KfiLogElementCast::ToBrepEdge(const mox::KxmSmartPtr<mox::KxmElement>& pzElement)
{
    return st_Cast<mox::KxmBrepEdge>(pzElement);
}

mox::KxmSmartPtr<mox::KxmBrepFace> KfiLogElementCast::ToBrepFace(const mox::KxmSmartPtr<mox::KxmElement>& pzElement)
{
    return st_Cast<mox::KxmBrepFace>(pzElement);
}

mox::KxmSmartPtr<mox::KxmBrepVertex>
KfiLogElementCast::ToBrepVertex(const mox::KxmSmartPtr<mox::KxmElement>& pzElement)
{
    return st_Cast<mox::KxmBrepVertex>(pzElement);
}

mox::KxmSmartPtr<mox::KxmCompRep> KfiLogElementCast::ToCompRep(const mox::KxmSmartPtr<mox::KxmElement>& pzElement)
{
    return st_Cast<mox::KxmCompRep>(pzElement);
}

mox::KxmSmartPtr<mox::KxmOccurrence>
KfiLogElementCast::ToOccurrence(const mox::KxmSmartPtr<mox::KxmElement>& pzElement)
{
    return st_Cast<mox::KxmOccurrence>(pzElement);
}

} // namespace vuq
