/*
 * Gathers attributes that are linked by relations into a set of legacy handles. st_CollectRelated
 * reads one element's relation list and inserts the attributes it finds; the entry points for an
 * element and for an attribute choose the sides to read, and the one for a whole set repeats the
 * attribute form in rounds. Each insert may compare keys read from the model and so may throw,
 * which the guards of the entry points turn into 99.
 */
#include "vuq_element/qox3_interface/q3_CollectAttributeRelated.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/scope/KxmGenericRUHListIterator.h"
#include "mox_utility/base/KxuGuard.h"

#include <tuple>
#include <vector>

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

// Builds the sort key from the model at each comparison, so an attribute's owner and ids must not
// change while it is in a set. The parts are compared from left to right: (1, 4, 9) comes before
// (1, 5, 2). Null gives -1 throughout and sorts before any attribute, whose owner type is 0 or
// more.
std::tuple<int, int32_t, int32_t> st_AttributeKey(const AX_ELEMENT* pzAttr)
{
    if (pzAttr == nullptr)
        return {-1, -1, -1};
    unsigned char cOwnerType = 255;
    AX_ELEMENT* pzOwner = nullptr;
    int32_t iOwnerId = -1;
    int32_t iId = -1;
    if (ax_GetAttrOwner(const_cast<AX_ELEMENT*>(pzAttr), &cOwnerType, &pzOwner) != 0)
        throw KxuRuntimeError("ax_GetAttrOwner( pzAttr, &cType, &pzOwner ) == 0", __FILE__, __LINE__);
    // Without an owner there is no id to read, and the owner id stays -1.
    if (pzOwner != nullptr && ax_getidx(pzOwner, &iOwnerId) != 0)
        throw KxuRuntimeError("ax_getidx( pzOwner, &iId ) == 0", __FILE__, __LINE__);
    if (ax_getidx(pzAttr, &iId) != 0)
        throw KxuRuntimeError("ax_getidx( pzElem, &iId ) == 0", __FILE__, __LINE__);
    return {static_cast<int>(cOwnerType), iOwnerId, iId};
}

// The live attributes at the far end of the element's relations, on the
// sides asked for; read before anything is added.
void st_CollectRelated(KxmElement* pzElement, bool bMaster, bool bSlave, AX_ELEMENT* pzSkip,
                       KelAttributeSet* psetAttr)
{
    mox::KxmGenericRUHList* pzList = pzElement->GetGenericRUHListPointer();
    if (pzList == nullptr)
        return;
    std::vector<KxmSmartPtr<KxmElement>> vzOther;
    const auto itEnd = mox::KxmGenericRUHListIterator::GetEndIterator(pzList, bMaster, bSlave, 0);
    for (auto it = mox::KxmGenericRUHListIterator::GetWholeBeginIterator(pzList, bMaster, bSlave); it != itEnd; ++it)
        vzOther.push_back(*it);
    for (const KxmSmartPtr<KxmElement>& pzOther : vzOther) {
        KxmSmartPtr<KxmAttribute> pzAttr;
        // The order matters: the cast needs a non-null element, and the deleted test needs the
        // attribute that the cast fills in.
        if (pzOther.IsNull() || !pzOther.DynamicCast(pzAttr) || pzAttr->IsDeletedObject())
            continue;
        AX_ELEMENT* pzHandle = vuq::KelElementCast::GetQox2Attribute(pzAttr);
        if (pzHandle != nullptr && pzHandle != pzSkip)
            psetAttr->insert(pzHandle);
    }
}

} // namespace

// Two handles with equal keys count as one in the set, and the second is not inserted.
bool KelCompareAttributeId::operator()(const AX_ELEMENT* a, const AX_ELEMENT* b) const
{
    return st_AttributeKey(a) < st_AttributeKey(b);
}

int q3_CollectAttributeRelated2Element(mox::KxmElement* pzElement, KelAttributeSet* psetAttr)
{
    return KXU_GUARD_RC("q3_CollectAttributeRelated2Element", 99, [&] {
        KXU_CHECK(pzElement != 0);
        KXU_CHECK(psetAttr != 0);
        // The element is the slave of the attributes related to it.
        st_CollectRelated(pzElement, false, true, nullptr, psetAttr);
        return 0;
    });
}

int q3_CollectAttributeRelated2Attribute(AX_ELEMENT* pzAttr, KelAttributeSet* psetAttr)
{
    return KXU_GUARD_RC("q3_CollectAttributeRelated2Attribute", 99, [&] {
        KXU_CHECK(pzAttr != 0);
        KXU_CHECK(psetAttr != 0);
        const KxmSmartPtr<KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        if (pzQox3.IsNull())
            AX_RAISE("KelElementCast::GetQox3Attribute");
        // Both sides are read, and the attribute's own handle is passed as the one to skip.
        st_CollectRelated(pzQox3.GetPointer(), true, true, pzAttr, psetAttr);
        return 0;
    });
}

int q3_CollectAttributeRelated2AttributeAll(KelAttributeSet* psetAttr)
{
    const char* const acName = "q3_CollectAttributeRelated2AttributeAll";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(psetAttr != 0);
        // An attribute more than 11 relations away from the starting set is not reached, and the
        // result is still 0.
        enum { MAX_ROUND = 11 };
        // Only newly found attributes are expanded again. With A related to B, B to C and a
        // starting set of A, round one adds B, round two finds A and C and adds C, and round three
        // finds only B, so the loop ends.
        KelAttributeSet setRound = *psetAttr;
        for (int iRound = 0; iRound < MAX_ROUND && !setRound.empty(); ++iRound) {
            KelAttributeSet setFound;
            for (AX_ELEMENT* pzAttr : setRound)
                if (q3_CollectAttributeRelated2Attribute(pzAttr, &setFound) != 0)
                    AX_RAISE("q3_CollectAttributeRelated2Attribute");
            KelAttributeSet setNew;
            // The second member of the insert result is true only for a handle that was not yet in
            // the set, which keeps cycles from going round again.
            for (AX_ELEMENT* pzAttr : setFound)
                if (psetAttr->insert(pzAttr).second)
                    setNew.insert(pzAttr);
            setRound.swap(setNew);
        }
        return 0;
    });
}
