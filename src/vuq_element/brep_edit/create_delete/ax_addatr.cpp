#include "vuq_element/brep_edit/create_delete/ax_addatr.h"

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

#include <climits>
#include <functional>
#include <cstring>
#include <string>

using mox::KxmAttribute;
using mox::KxmSmartPtr;

namespace {

// Room added beyond what the texts need, so that the next few appends do
// not grow the records again.
enum : int { AX_ADDATR_SPARE_RECORDS = 10 };

// A binary record holds at most this many bytes of its text.
enum : int32_t { AX_BINARY_RECORD_BYTES = 87 };

// Record writers on the format-3 attribute; each answers 0, or 99 after
// logging under its own name.
int st_WithAttribute(const char* acName, AX_ELEMENT* pzAttr, const std::function<void(KxmAttribute&)>& fnWrite)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        KxmSmartPtr<KxmAttribute> pzQox3Attr;
        if (ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0 || pzQox3Attr.IsNull())
            KXU_THROW("!pzQox3Attr.IsNull()");
        fnWrite(*pzQox3Attr);
        return 0;
    });
}

int st_Reserve(AX_ELEMENT* pzAttr, int nRecord)
{
    return st_WithAttribute("st_Reserve", pzAttr, [&](KxmAttribute& zAttr) { zAttr.ReserveQox2Data(nRecord); });
}

int st_SetDataLength(AX_ELEMENT* pzAttr, int nRecord)
{
    return st_WithAttribute("st_SetDataLength", pzAttr, [&](KxmAttribute& zAttr) { zAttr.ResizeQox2Data(nRecord); });
}

int st_StoreText(AX_ELEMENT* pzAttr, int i, const char* acText, bool bCutTrailingBlanks)
{
    return st_WithAttribute("st_StoreText", pzAttr, [&](KxmAttribute& zAttr) {
        KXU_ASSERT(acText != 0);
        std::string strText(acText);
        if (bCutTrailingBlanks) {
            const size_t nKeep = strText.find_last_not_of(' ');
            strText.resize(nKeep == std::string::npos ? 0 : nKeep + 1);
        }
        zAttr.SetQox2DataAt(i, KxuString(strText, KxuString::GetCurrentCharSetMode()));
    });
}

// The bytes of the text up to its zero, at most a binary record's worth: a
// shorter text is never read past its end.
int st_StoreBinary(AX_ELEMENT* pzAttr, int i, const char* acText)
{
    return st_WithAttribute("st_StoreBinary", pzAttr, [&](KxmAttribute& zAttr) {
        KXU_ASSERT(acText != 0);
        const size_t nByte = strnlen(acText, AX_BINARY_RECORD_BYTES);
        zAttr.SetQox2DataBinaryAt(i, acText, static_cast<int32_t>(nByte));
    });
}

// Stores text k of n at record i by the mode; 0 or the mode's code.
int st_StoreOne(AX_ELEMENT* pzAttr, int i, const char* acText, int iMode, bool bLast)
{
    switch (iMode) {
    case AX_ADDATR_CUT:
        return st_StoreText(pzAttr, i, acText, true) == 0 ? 0 : 5;
    case AX_ADDATR_NO_CUT_BUT_LAST:
        if (bLast)
            return st_StoreText(pzAttr, i, acText, true) == 0 ? 0 : 7;
        return st_StoreText(pzAttr, i, acText, false) == 0 ? 0 : 6;
    case AX_ADDATR_NO_CUT:
        return st_StoreText(pzAttr, i, acText, false) == 0 ? 0 : 8;
    default:
        return st_StoreBinary(pzAttr, i, acText) == 0 ? 0 : 9;
    }
}

} // namespace

int ax_addatr2(AX_ELEMENT* pzAttr, int nText, const char* const* aacText, int iMode)
{
    const char* const acName = "ax_addatr2";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzAttr == nullptr || nText < 0 || (nText > 0 && aacText == nullptr))
            return ax_Fail(acName, 1, "NULL input");
        // A deleted attribute takes no records, though its object may still
        // be held.
        const mox::KxmSmartPtr<mox::KxmAttribute> pzObject = vuq::st_BrepAnyOf<mox::KxmAttribute>(pzAttr);
        if (!pzObject.IsNull() && pzObject->IsDeletedObject())
            return ax_Fail(acName, 1, "NULL input");
        int32_t nData = 0;
        if (ax_GetAttrDataLen(pzAttr, &nData) != 0)
            return ax_Fail(acName, 2, "ax_GetAttrDataLen");
        int32_t nAlloc = 0;
        if (ax_GetAttrAllocLen(pzAttr, &nAlloc) != 0)
            return ax_Fail(acName, 3, "ax_GetAttrAllocLen");
        if (nData < 0 || nText > INT_MAX - AX_ADDATR_SPARE_RECORDS - nData)
            return ax_Fail(acName, 4, "Over Range of data record");
        if (nAlloc < nText + nData && st_Reserve(pzAttr, nText + nData + AX_ADDATR_SPARE_RECORDS) != 0)
            return ax_Fail(acName, 4, "ax_ReallocAttrData2");
        for (int k = 0; k < nText; ++k) {
            int32_t iIndex = 0;
            if (ax_GetAttrDataLen(pzAttr, &iIndex) != 0)
                return ax_Fail(acName, 5, "ax_GetAttrDataLen");
            if (const int iRc = st_StoreOne(pzAttr, iIndex, aacText[k], iMode, k == nText - 1))
                return ax_Fail(acName, iRc, "ax_SetAttrData");
            if (st_SetDataLength(pzAttr, iIndex + 1) != 0)
                return ax_Fail(acName, 11, "ax_SetAttrDataLen");
        }
        return 0;
    });
}

int ax_addatr(AX_ELEMENT* pzAttr, int nText, const char* const* aacText)
{
    return ax_addatr2(pzAttr, nText, aacText, AX_ADDATR_CUT);
}
