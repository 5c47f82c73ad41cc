/*
 * Builds the short names by which elements of a document refer to each other: letters for the
 * element's kind, then its id number. The class tests of GetElementInitial run from top to bottom
 * and the first that fits decides; GetElementIdText adds the number. Both refuse a null element.
 */
#include "vuq_qox3/xml/KelQox3XmlWriterContext.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmElement;
using mox::KxmSmartPtr;

namespace vuq {

KelQox3XmlWriterContext::~KelQox3XmlWriterContext() = default;

std::string KelQox3XmlWriterContext::GetElementInitial(const KxmSmartPtr<KxmElement>& pElem) const
{
    return KXU_GUARD("KelQox3XmlWriterContext::GetElementInitial", [&] {
        KXU_ASSERT(!pElem.IsNull());
        const KxmElement* p = pElem.Get();
        if (p->IsKindOf(mox::KxmOccurrence::GetThisClass()))
            return std::string("o");
        if (p->IsKindOf(mox::KxmAttribute::GetThisClass()))
            return std::string("a");
        if (p->IsKindOf(mox::KxmOccTree::GetThisClass()))
            return std::string("t");
        if (p->IsKindOf(mox::KxmCompRep::GetThisClass()))
            return std::string("r");
        if (p->IsKindOf(mox::KxmComponent::GetThisClass()))
            return std::string("c");
        if (p->IsKindOf(mox::KxmOccInst::GetThisClass()))
            return std::string("oi");
        // An element of no listed kind still gets a name, so a new kind shows up here as "u" and
        // not as an error.
        return std::string("u");
    });
}

std::string KelQox3XmlWriterContext::GetElementIdText(const KxmSmartPtr<KxmElement>& pElem) const
{
    return KXU_GUARD("KelQox3XmlWriterContext::GetElementIdText", [&] {
        KXU_ASSERT(!pElem.IsNull());
        // The initial comes from the virtual method, so a derived writer's letters also reach this
        // text; "oi" and id 3 give "oi3".
        return GetElementInitial(pElem) + std::to_string(pElem->GetElementId());
    });
}

} // namespace vuq
