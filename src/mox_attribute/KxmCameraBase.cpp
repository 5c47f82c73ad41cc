/*
 * Stores view settings as text pairs on an attribute, one key for each setting. Setters format
 * their numbers and pass them to st_SetTextProperty, which checks the attribute type and replaces
 * or appends the pair; getters fetch the text, scan it and check the count before writing any
 * output. The category takes another route, through the attribute's own text property. The
 * constructors accept a null handle, so the checks happen when a method is called. An absent
 * setting is no error: it is reported as false or as -1.0, depending on the getter.
 */
#include "mox_attribute/KxmCameraBase.h"

#include "mox_model/object/KxmObject.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstring>

namespace mox {

namespace {

// A null handle is refused with the text of the handle's own check.
void st_CheckHandle(const KxmSmartPtr<KxmAttribute>& pzAttr)
{
    if (pzAttr.IsNull())
        KXU_THROW("!m_pzAttribute.IsNull()");
}

void st_CheckViewType(const KxmSmartPtr<KxmAttribute>& pzAttr)
{
    // Null goes first because the type is read from the attribute. Captures pass as well as
    // cameras, so the setters built on this serve both.
    st_CheckHandle(pzAttr);
    const int32_t iType = pzAttr->GetAttributeType();
    if (iType != AX_CAMERA && iType != AX_CAPTURE)
        KXU_THROW("invalid type");
}

// The setting depends on the attribute type, so both pair readers below take it from here and see
// the pairs in the same way.
int32_t st_Keep1LineLength(const KxmSmartPtr<KxmAttribute>& pzAttr)
{
    return KxmEnumAttributeType(pzAttr->GetAttributeType()).IsKeep1LineLengthOfAttributeProperty() ? 1 : 0;
}

// Replaces the first pair of the key in place, else appends it.
void st_SetTextProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey, const std::string& strValue)
{
    st_CheckViewType(pzAttr);
    const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
    const KxuString strKey(acKey, eMode);
    const KxuString strContent(strValue, eMode);
    const int32_t iKeep = st_Keep1LineLength(pzAttr);
    // Counted once; that is enough, because the loop returns as soon as it changes a pair.
    const size_t nPairs = pzAttr->GetQox2PropertiesForMoxInternalUse().size();
    for (size_t i = 0; i < nPairs; ++i) {
        KxuString strPairKey;
        pzAttr->GetQox2PropertyAt(i, iKeep, &strPairKey, nullptr);
        if (strPairKey == strKey) {
            // The pair keeps its position. Later pairs with the same key stay as they are, which
            // does not disturb st_GetTextProperty, since it too stops at the first match.
            pzAttr->SetQox2PropertyAt(i, strKey, strContent, 1);
            return;
        }
    }
    pzAttr->AddQox2Property(acKey, strValue.c_str(), 1);
}

// The first value of the key; false when absent. The arrays are freed on
// every path.
bool st_GetTextProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey, std::string* pstrValue)
{
    // Only the handle is checked, not the type; GetName adds the type check itself.
    st_CheckHandle(pzAttr);
    int32_t nCount = 0;
    char** ppKeys = nullptr;
    char** ppValues = nullptr;
    // Holds the addresses of the three locals, not their values: they are still 0 and null at this
    // point and are filled by the call below.
    struct Free {
        int32_t* pn;
        char*** pppK;
        char*** pppV;
        ~Free()
        {
            MogFreePointerArray(*pn, pppK);
            MogFreePointerArray(*pn, pppV);
        }
    } zFree{&nCount, &ppKeys, &ppValues};
    pzAttr->GetAllQox2Property(st_Keep1LineLength(pzAttr), &nCount, &ppKeys, &ppValues);
    for (int32_t i = 0; i < nCount; ++i) {
        if (std::strcmp(ppKeys[i], acKey) == 0) {
            // A null output turns the call into a test for presence. The value is copied here,
            // before zFree releases the arrays.
            if (pstrValue != nullptr)
                *pstrValue = ppValues[i];
            return true;
        }
    }
    return false;
}

// Three fields of 25 characters make 75, within the buffer of 96, and the 17 significant digits
// bring each double back unchanged.
std::string st_Format3(const double adValue[3])
{
    char ac[96];
    mog_sprintf(ac, "%25.16E%25.16E%25.16E", adValue[0], adValue[1], adValue[2]);
    return ac;
}

std::string st_Format2(double d0, double d1)
{
    char ac[64];
    mog_sprintf(ac, "%25.16E%25.16E", d0, d1);
    return ac;
}

const char st_acZoomKey[] = "ZOOM";
const char st_acCategoryKey[] = "$CameraCategory";

} // namespace

// A null object or one of another class leaves the handle null without throwing; a derived class
// or the first method call has to report it. The temporary smart pointer is there because the cast
// is a method of the pointer class.
KxmCameraBase::KxmCameraBase(KxmObject* pzObject)
{
    if (pzObject != nullptr)
        KxmSmartPtr<KxmObject>(pzObject).DynamicCast(m_pzAttribute);
}

KxmCameraBase::KxmCameraBase(const KxmSmartPtr<KxmAttribute>& pzAttribute) : m_pzAttribute(pzAttribute) {}

KxmCameraBase::~KxmCameraBase() = default;

void KxmCameraBase::SetName(const std::string& strName)
{
    KXU_GUARD("KxmCameraBase::SetName", [&] { st_SetTextProperty(m_pzAttribute, "ID", strName); });
}

bool KxmCameraBase::GetName(std::string* pstrName) const
{
    return KXU_GUARD("KxmCameraBase::GetName", [&] {
        st_CheckViewType(m_pzAttribute);
        return st_GetTextProperty(m_pzAttribute, "ID", pstrName);
    });
}

void KxmCameraBase::SetTarget(const double adTarget[3])
{
    KXU_GUARD("KxmCameraBase::SetTarget", [&] {
        KXU_ASSERT(adTarget != NULL);
        // The handle and the attribute type are checked inside this call, after the array.
        st_SetTextProperty(m_pzAttribute, "TARGET", st_Format3(adTarget));
    });
}

bool KxmCameraBase::GetTarget(double adTarget[3]) const
{
    return KXU_GUARD("KxmCameraBase::GetTarget", [&] {
        KXU_ASSERT(adTarget != NULL);
        std::string strValue;
        // False means that the key is absent, and adTarget is then left alone. Text that is
        // present but does not hold three numbers throws instead.
        if (!st_GetTextProperty(m_pzAttribute, "TARGET", &strValue))
            return false;
        double ad[3] = {0, 0, 0};
        const int iRcF = mog_sscanf(strValue.c_str(), "%lf%lf%lf", &ad[0], &ad[1], &ad[2]);
        KXU_ASSERT(iRcF == 3);
        std::memcpy(adTarget, ad, sizeof ad);
        return true;
    });
}

void KxmCameraBase::SetViewField(double dAngle)
{
    KXU_GUARD("KxmCameraBase::SetViewField", [&] {
        char ac[32];
        mog_sprintf(ac, "%25.16E", dAngle);
        st_SetTextProperty(m_pzAttribute, "VIEW_FIELD", ac);
    });
}

void KxmCameraBase::GetViewField(double* pdAngle) const
{
    KXU_GUARD("KxmCameraBase::GetViewField", [&] {
        KXU_ASSERT(pdAngle != NULL);
        std::string strValue;
        // There is no return value, so -1.0 is the sign for an absent setting; a stored -1.0 looks
        // the same to the caller.
        if (!st_GetTextProperty(m_pzAttribute, "VIEW_FIELD", &strValue)) {
            *pdAngle = -1.0;
            return;
        }
        double d = 0;
        const int iRcF = mog_sscanf(strValue.c_str(), "%lf", &d);
        KXU_ASSERT(iRcF == 1);
        *pdAngle = d;
    });
}

// Both widths live in one pair, horizontal first, and GetZoom depends on that order.
void KxmCameraBase::SetZoom2Dir(double dWidthHorizontal, double dWidthVertical)
{
    KXU_GUARD("KxmCameraBase::SetZoom2Dir",
              [&] { st_SetTextProperty(m_pzAttribute, st_acZoomKey, st_Format2(dWidthHorizontal, dWidthVertical)); });
}

// Overwrites the whole pair, with -1.0 in the vertical place. After SetZoom2Dir(10, 5) and
// SetZoomHorizontal(8), GetZoom yields 8 and -1; the 5 is not kept.
void KxmCameraBase::SetZoomHorizontal(double dWidthHorizontal)
{
    KXU_GUARD("KxmCameraBase::SetZoomHorizontal",
              [&] { st_SetTextProperty(m_pzAttribute, st_acZoomKey, st_Format2(dWidthHorizontal, -1.0)); });
}

// The mirror case: the horizontal place gets -1.0, and an earlier horizontal width is lost.
void KxmCameraBase::SetZoomVertical(double dWidthVertical)
{
    KXU_GUARD("KxmCameraBase::SetZoomVertical",
              [&] { st_SetTextProperty(m_pzAttribute, st_acZoomKey, st_Format2(-1.0, dWidthVertical)); });
}

void KxmCameraBase::GetZoom(double* pdWidthHorizontal, double* pdWidthVertical) const
{
    KXU_GUARD("KxmCameraBase::GetZoom", [&] {
        KXU_ASSERT(pdWidthHorizontal != NULL);
        KXU_ASSERT(pdWidthVertical != NULL);
        std::string strValue;
        if (!st_GetTextProperty(m_pzAttribute, st_acZoomKey, &strValue)) {
            *pdWidthHorizontal = -1.0;
            *pdWidthVertical = -1.0;
            return;
        }
        double d0 = 0;
        double d1 = 0;
        const int iRcF = mog_sscanf(strValue.c_str(), "%lf%lf", &d0, &d1);
        // Both numbers must be there before either output is written, so a caller does not get one
        // new and one old width.
        KXU_ASSERT(iRcF == 2);
        *pdWidthHorizontal = d0;
        *pdWidthVertical = d1;
    });
}

// Checks the handle but not the attribute type, unlike the setters that go through
// st_SetTextProperty.
void KxmCameraBase::SetCameraCategory(const std::string& strCategory)
{
    KXU_GUARD("KxmCameraBase::SetCameraCategory", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        m_pzAttribute->SetTextProperty(st_acCategoryKey, strCategory);
    });
}

bool KxmCameraBase::GetCameraCategory(std::string* pzCameraCategory) const
{
    return KXU_GUARD("KxmCameraBase::GetCameraCategory", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        // A null output is refused here, whereas GetName accepts one as a test for presence.
        KXU_ASSERT(pzCameraCategory != NULL);
        return m_pzAttribute->GetTextProperty(st_acCategoryKey, pzCameraCategory);
    });
}

} // namespace mox
