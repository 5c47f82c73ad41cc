/*
 * Reads, extends and checks the element lists that boss and rib attributes keep under string keys,
 * and creates or rolls back the attributes themselves. A list and its recorded length belong
 * together: AppendList writes both through RecordCount, while ReadList and Attached compare them
 * through CheckNoneGone, so a face deleted from the model shows up as an error and not as a
 * shorter list. Calls work on the format-3 object that Qox3 fetches from the legacy handle, and
 * ReadList converts its entries back to legacy handles. Failures are raised, except in HalfMade's
 * destructor, which logs them.
 */
#include "vuq_simplify/boss_rib/attributes/st_BossRibAttrCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuErrorLog.h"

#include <algorithm>

namespace stbossrib {

const char* const GONE = "faces of the attribute are gone";

namespace {

const char* const REL_ELEM = "$RelElem";

} // namespace

mox::KxmSmartPtr<mox::KxmAttribute> Qox3(AX_ELEMENT* pzAttr)
{
    AX_CHECK(pzAttr != nullptr);
    const mox::KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzAttr);
    if (pz.IsNull())
        AX_RAISE("GetQox3Attribute");
    return pz;
}

int TypeOf(AX_ELEMENT* pzAttr)
{
    int iType = 0;
    if (pzAttr == nullptr || ax_GetAttrType(pzAttr, &iType) != 0)
        AX_RAISE("ax_GetAttrType");
    return iType;
}

int ElementTypeOf(AX_ELEMENT* pzElement)
{
    char cType = 0;
    if (pzElement == nullptr || ax_GetElementType(pzElement, &cType) != 0)
        AX_RAISE("ax_GetElementType");
    // Going through unsigned char keeps a type code above 127 from turning negative where char is
    // signed.
    return static_cast<unsigned char>(cType);
}

std::vector<AX_ELEMENT*> ReadList(AX_ELEMENT* pzAttr, const char* acKey)
{
    const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = Qox3(pzAttr);
    std::vector<mox::KxmSmartPtr<mox::KxmElement>> vEntry;
    int32_t n = 0;
    pzQox3->GetElementPropertyAsElement(acKey, &n, &vEntry);
    std::vector<AX_ELEMENT*> v;
    v.reserve(vEntry.size());
    for (const mox::KxmSmartPtr<mox::KxmElement>& pz : vEntry) {
        AX_ELEMENT* pzLegacy = nullptr;
        // An entry may still be listed although its object is null or deleted; it is caught here,
        // before the conversion to a legacy handle. Entries that have vanished from the list
        // altogether are caught by the count check after the loop.
        if (pz.IsNull() || pz->IsDeletedObject())
            AX_RAISE("element of the list is gone");
        if (q3_GetElementQox2Element(pz.Get(), &pzLegacy) != 0 || pzLegacy == nullptr)
            AX_RAISE("q3_GetElementQox2Element");
        v.push_back(pzLegacy);
    }
    CheckNoneGone(pzAttr, acKey, v.size());
    return v;
}

int CountList(AX_ELEMENT* pzAttr, const char* acKey)
{
    std::vector<mox::KxmSmartPtr<mox::KxmElement>> vEntry;
    int32_t n = 0;
    Qox3(pzAttr)->GetElementPropertyAsElement(acKey, &n, &vEntry);
    // Counts the entries as stored, without the per-entry checks of ReadList.
    return static_cast<int>(vEntry.size());
}

void RecordCount(AX_ELEMENT* pzAttr, const char* acKey)
{
    Qox3(pzAttr)->SetIntegerProperty(mox::KxmPropertyKey(acKey).GetArraySizeKey(), CountList(pzAttr, acKey));
}

void CheckNoneGone(AX_ELEMENT* pzAttr, const char* acKey, size_t nPresent)
{
    int32_t nWritten = 0;
    // Without a recorded count the first condition is false and the list passes. Only a shortfall
    // raises: 3 recorded with 2 present does, 2 recorded with 3 present does not. The 64-bit cast
    // avoids comparing a signed with an unsigned number.
    if (Qox3(pzAttr)->GetIntegerProperty(mox::KxmPropertyKey(acKey).GetArraySizeKey(), &nWritten) &&
        nWritten > static_cast<int64_t>(nPresent))
        AX_RAISE(GONE);
}

void AppendList(AX_ELEMENT* pzAttr, const char* acKey, int nElement, AX_ELEMENT* const* apzElement)
{
    // An empty append returns before anything is read or written, so it does not create a count
    // for the key.
    if (nElement <= 0)
        return;
    AX_CHECK(apzElement != nullptr);
    const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = Qox3(pzAttr);
    for (int i = 0; i < nElement; ++i) {
        AX_CHECK(apzElement[i] != nullptr);
        const mox::KxmSmartPtr<mox::KxmElement> pzUse = vuq::KacElementCast::GetElementForAttrUse(apzElement[i], true);
        if (pzUse.IsNull())
            AX_RAISE("GetElementForAttrUse");
        pzQox3->InsertElementProperty(acKey, pzUse);
    }
    // Recounts the whole list and does not store nElement: 3 elements added to a list of 2 must
    // record 5.
    RecordCount(pzAttr, acKey);
}

std::vector<AX_ELEMENT*> Attached(AX_ELEMENT* pzAttr, const char* acCallee)
{
    AX_CHECK(pzAttr != nullptr);
    std::vector<AX_ELEMENT*> v =
        st_Collect(acCallee, [&](int* pn, AX_ELEMENT*** papz) { return ax_GetAttrAllElements(pzAttr, pn, papz); });
    // A null entry means an attached element is gone, even if the number of entries still matches;
    // the count check below finds those that left no entry.
    if (std::find(v.begin(), v.end(), nullptr) != v.end())
        AX_RAISE(GONE);
    CheckNoneGone(pzAttr, REL_ELEM, v.size());
    return v;
}

void HandOut(const std::vector<AX_ELEMENT*>& v, int* pn, AX_ELEMENT*** papz)
{
    // The array comes before the count, so a failed allocation raises with *papz null and *pn
    // untouched. The caller owns the array.
    if (papz != nullptr) {
        *papz = nullptr;
        if (!v.empty()) {
            void* pv = nullptr;
            if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            std::copy(v.begin(), v.end(), static_cast<AX_ELEMENT**>(pv));
            *papz = static_cast<AX_ELEMENT**>(pv);
        }
    }
    if (pn != nullptr)
        *pn = static_cast<int>(v.size());
}

AX_ELEMENT* CreateInBody(AX_ELEMENT* pzBody, int iType)
{
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
        AX_RAISE("ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    // One above the highest id in the body: with 7 as the highest, the new attribute gets 8, and
    // gaps below are not filled.
    if (ax_CreateAttribute(iMaxId + 1, iType, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        AX_RAISE("ax_CreateAttribute");
    return pzAttr;
}

// Owner and type are read now, while the attribute is known to exist, because the destructor must
// find it without touching a handle that may be dead by then. If either cannot be read, the owner
// is stored as null and the destructor leaves that attribute alone.
void HalfMade::Hold(AX_ELEMENT* pzAttr)
{
    unsigned char cOwnerType = 0;
    AX_ELEMENT* pzOwner = nullptr;
    int iType = 0;
    if (ax_GetAttrOwner(pzAttr, &cOwnerType, &pzOwner) != 0 || ax_GetAttrType(pzAttr, &iType) != 0)
        pzOwner = nullptr;
    m_vzHeld.push_back({pzAttr, pzOwner, iType});
}

HalfMade::~HalfMade()
{
    // The last made goes first: a part may depend on what came before.
    for (auto it = m_vzHeld.rbegin(); it != m_vzHeld.rend(); ++it) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        // The handle is only compared with the owner's present attributes of that type, never
        // dereferenced. A null array gives an empty search range, so nothing is found and nothing
        // deleted.
        const bool bListed = it->pzOwner != nullptr &&
                             ax_GetAllAttributeTypeOwner(it->pzOwner, it->iType, &n, &apz) == 0 &&
                             std::find(apz, apz + (apz != nullptr ? n : 0), it->pzAttr) != apz + (apz != nullptr ? n : 0);
        void* pv = apz;
        ax_free(&pv);
        AX_ELEMENT* pz = it->pzAttr;
        // A failed deletion is logged and the loop goes on to the rest; an exception leaving a
        // destructor would end the program.
        if (bListed && ax_delatr(&pz) != 0)
            KxuErrorLog::ErrorPush("HalfMade", 0, "ax_delatr", __FILE__, __LINE__);
    }
}

} // namespace stbossrib
