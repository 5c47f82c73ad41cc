/*
 * Converts between raw pointers of model classes by asking the object itself at run time. Each
 * exported function goes through st_Cast, which finds the object with vuq::q3_ObjectOf and has
 * MogDynamicCastImpl test it for the target class; q3_CastCompRepToBrep adds a test of the
 * comp-rep type. The results are raw pointers that hold no reference, so the caller must keep the
 * object alive while using them.
 */
#include "vuq_element/qox3_interface/q3_CastElement.h"

#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmOccInst.h"

using namespace mox;

namespace {

// The object of the argument as a T, whatever class the argument's static
// type claims; null for null and for an object of another class.
template <class T>
T* st_Cast(const void* pArg)
{
    // Null is answered here, so q3_ObjectOf is called only with a non-null address.
    return pArg == nullptr ? nullptr : MogDynamicCastImpl<T>(vuq::q3_ObjectOf(pArg));
}

} // namespace

// The casts to KxmElement take the same checked way as those in the other direction. A KxmOccInst
// pointer, for instance, enters st_Cast as a plain address and comes out as the object's
// KxmElement, or as null.
KxmElement* q3_CastAttributeToElement(KxmAttribute* pzObject) { return st_Cast<KxmElement>(pzObject); }
KxmElement* q3_CastCompRepToElement(KxmCompRep* pzObject) { return st_Cast<KxmElement>(pzObject); }
KxmElement* q3_CastComponentToElement(KxmComponent* pzObject) { return st_Cast<KxmElement>(pzObject); }
KxmElement* q3_CastElementOwnerToElement(KxmElementOwner* pzObject) { return st_Cast<KxmElement>(pzObject); }
KxmElement* q3_CastElementReferenceToElement(KxmImportedElementBase* pzObject)
{
    return st_Cast<KxmElement>(pzObject);
}
KxmElement* q3_CastOccInstToElement(KxmOccInst* pzObject) { return st_Cast<KxmElement>(pzObject); }
KxmElement* q3_CastOccTreeToElement(KxmOccTree* pzObject) { return st_Cast<KxmElement>(pzObject); }
KxmElement* q3_CastOccurrenceToElement(KxmOccurrence* pzObject) { return st_Cast<KxmElement>(pzObject); }

KxmElementOwner* q3_CastCompRepToElementOwner(KxmCompRep* pzObject) { return st_Cast<KxmElementOwner>(pzObject); }
KxmElementOwner* q3_CastComponentToElementOwner(KxmComponent* pzObject)
{
    return st_Cast<KxmElementOwner>(pzObject);
}
KxmElementOwner* q3_CastOccTreeToElementOwner(KxmOccTree* pzObject) { return st_Cast<KxmElementOwner>(pzObject); }

// Source and target class are the same here, yet the object's class is still tested. The comp-rep
// type is not read, so a comp rep of another type comes back as well.
KxmCompRep* q3_CastBrepToCompRep(KxmCompRep* pzObject) { return st_Cast<KxmCompRep>(pzObject); }
// The casts from KxmElementOwner let a caller find out what an owner is: it can try comp rep,
// component and occurrence tree in turn, and a class that does not fit gives null.
KxmCompRep* q3_CastElementOwnerToCompRep(KxmElementOwner* pzObject) { return st_Cast<KxmCompRep>(pzObject); }
KxmCompRep* q3_CastElementToCompRep(KxmElement* pzObject) { return st_Cast<KxmCompRep>(pzObject); }

KxmComponent* q3_CastElementOwnerToComponent(KxmElementOwner* pzObject) { return st_Cast<KxmComponent>(pzObject); }
KxmComponent* q3_CastElementToComponent(KxmElement* pzObject) { return st_Cast<KxmComponent>(pzObject); }

KxmOccTree* q3_CastElementOwnerToOccTree(KxmElementOwner* pzObject) { return st_Cast<KxmOccTree>(pzObject); }
KxmOccTree* q3_CastElementToOccTree(KxmElement* pzObject) { return st_Cast<KxmOccTree>(pzObject); }

KxmAttribute* q3_CastElementToAttribute(KxmElement* pzObject) { return st_Cast<KxmAttribute>(pzObject); }
KxmImportedElementBase* q3_CastElementToElementReference(KxmElement* pzObject)
{
    return st_Cast<KxmImportedElementBase>(pzObject);
}
KxmOccInst* q3_CastElementToOccInst(KxmElement* pzObject) { return st_Cast<KxmOccInst>(pzObject); }
KxmOccurrence* q3_CastElementToOccurrence(KxmElement* pzObject) { return st_Cast<KxmOccurrence>(pzObject); }

KxmCompRep* q3_CastCompRepToBrep(KxmCompRep* pzObject)
{
    // The comp-rep type is read only of an object that is a comp rep.
    KxmCompRep* pRep = st_Cast<KxmCompRep>(pzObject);
    // The null test must stay first, as GetCompRepType is called through the pointer.
    return pRep != nullptr && pRep->GetCompRepType() == KxmCompRep::BREP_TYPE ? pRep : nullptr;
}
