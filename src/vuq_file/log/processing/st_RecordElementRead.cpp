/*
 * Reads display values, child lists, ids and single properties from the object behind an element
 * handle. The property readers first resolve the handle to a KxmElement and fall back to a default
 * or a failure result when that gives null, so callers may pass a null handle.
 */
#include "vuq_file/log/processing/st_RecordElementRead.h"

#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmMaterialColor.h"

namespace vuq {

namespace {

mox::KxmSmartPtr<mox::KxmElement> st_Element(AX_ELEMENT* pzElement)
{
    return st_RecordObject<mox::KxmElement>(pzElement);
}

// The pointer must not be null; callers test it first. An absent property gives the default.
int32_t st_Integer(const mox::KxmSmartPtr<mox::KxmElement>& pz, const char* acKey, int32_t iDefault)
{
    int32_t iValue = 0;
    return pz->GetIntegerProperty(acKey, &iValue) ? iValue : iDefault;
}

} // namespace

int st_ReadRecordDisplay(AX_ELEMENT* pzElement, KelRecordStyleKey eStyle, KelRecordDisplay* pzOut)
{
    *pzOut = KelRecordDisplay();
    const mox::KxmSmartPtr<mox::KxmElement> pz = st_Element(pzElement);
    if (pz.IsNull())
        return 1;
    const int32_t iLayer = st_Integer(pz, "$Layer", -1);
    // The unsigned cast catches both ends in one test: -1 becomes a huge number and reads 0, 255
    // stays, 256 reads 0.
    pzOut->iLayer = static_cast<uint32_t>(iLayer) >= 256u ? 0 : iLayer;
    pzOut->iDisplay = st_Integer(pz, "$Display", 1);
    pzOut->iPick = st_Integer(pz, "$Pick", 1);
    pzOut->iStyle = st_Integer(pz, eStyle == ST_STYLE_SYMBOL ? "$Symbol" : "$LineType", 0);
    pzOut->iLineWidth = st_Integer(pz, "$LineWidth", 0);
    mox::KxmMaterialColor* pzColor = nullptr;
    // No colour is a success: the id stays -1 and the transparency 0 from the reset above.
    if (!pz->GetMaterialColorProperty("$Color", &pzColor) || pzColor == nullptr)
        return 0;
    const AX_MATERIAL_COLOR zColor = pzColor->GetValue();
    int iId = -1;
    int iRc = ax_ConvertMaterialColorToQox2ColorId(zColor, &iId);
    // Code 2 is not a failure here; it leaves the id at -1, and below the transparency at 0. On
    // other codes the layer, style and width are already filled in.
    if (iRc != 0 && iRc != 2)
        return 2;
    pzOut->iColorId = iRc == 0 ? iId : -1;
    int iTransparency = 0;
    iRc = ax_ConvertMaterialColorToQox2Transparency(zColor, &iTransparency);
    if (iRc != 0 && iRc != 2)
        return 2;
    pzOut->iTransparency = iRc == 0 ? iTransparency : 0;
    return 0;
}

// The output is cleared before anything can fail, so false comes with an empty list. An empty list
// with true means there were no elements.
bool st_RecordList(AX_ELEMENT* pzParent, int iListType, std::vector<AX_ELEMENT*>* pvOut)
{
    pvOut->clear();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (pzParent == nullptr || ax_GetAllElement(pzParent, iListType, &n, &apz) != 0)
        return false;
    if (apz != nullptr)
        pvOut->assign(apz, apz + n);
    // The handles have been copied into the vector, so just the array is released; the elements
    // are untouched. ax_free takes the address of a void pointer, hence the local.
    void* pv = apz;
    ax_free(&pv);
    return true;
}

int32_t st_RecordId(AX_ELEMENT* pzElement)
{
    int32_t iId = -1;
    if (pzElement == nullptr || ax_getidx(pzElement, &iId) != 0)
        return -1;
    return iId;
}

double st_RecordRealProperty(AX_ELEMENT* pzElement, const char* acKey, double dDefault)
{
    const mox::KxmSmartPtr<mox::KxmElement> pz = st_Element(pzElement);
    double d = 0.0;
    if (pz.IsNull() || !pz->GetFloatingPointProperty(acKey, &d))
        return dDefault;
    return d;
}

bool st_RecordTextProperty(AX_ELEMENT* pzElement, const char* acKey, std::string* pstrValue)
{
    const mox::KxmSmartPtr<mox::KxmElement> pz = st_Element(pzElement);
    return !pz.IsNull() && pz->GetTextProperty(acKey, pstrValue);
}

} // namespace vuq
