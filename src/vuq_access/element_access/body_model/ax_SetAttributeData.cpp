/*
 * Changes a legacy attribute by resolving its handle to the live KxmAttribute on each call and
 * editing that object's type, data records or display properties. Handles are checked in two ways:
 * one entry answers a bad handle with 1 before the guard, the other raises inside it and so ends
 * in 99. Text records are converted to a KxuString, while binary ones are passed on as bytes with
 * a length. Reserved slots and data length are separate quantities, and the functions differ in
 * which of them they change or check.
 */
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/st_AttributeDisplay.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstring>
#include <string>

using mox::KxmAttribute;

namespace {

KxmAttribute* st_AttributeOf(AX_ELEMENT* pzAttr)
{
    return st_access::ObjectOfHandle<KxmAttribute>(pzAttr, AX_TYPE_ATTRIBUTE);
}

// The style-R entry: 1 "NULL pointer" for a handle that is no live
// attribute, else the body's result inside the guard.
template <class F>
int st_WithAttribute(const char* acName, AX_ELEMENT* pzAttr, F fnBody)
{
    KxmAttribute* pzAttribute = st_AttributeOf(pzAttr);
    if (pzAttribute == nullptr) {
        ax_ErrorPush(acName, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    return KXU_GUARD_RC(acName, 99, [&] { return fnBody(*pzAttribute); });
}

// The style-T entry: the handle's check text when it is no live attribute.
KxmAttribute& st_VerifyAttribute(AX_ELEMENT* pzAttr, const char* acCheck)
{
    KxmAttribute* pzAttribute = st_AttributeOf(pzAttr);
    if (pzAttribute == nullptr)
        AX_RAISE(acCheck);
    return *pzAttribute;
}

void st_SetRecord(KxmAttribute& zAttribute, int iIndex, const std::string& strText)
{
    // The text is taken in the character set mode in force at the time of the call, so that mode
    // must fit the caller's text.
    zAttribute.SetQox2DataAt(iIndex, KxuString(strText, KxuString::GetCurrentCharSetMode()));
}

// Only blanks (0x20) are cut: a tab is content of the record.
std::string st_CutTrailingBlanks(const char* acData)
{
    // The text "AB" with two blanks behind it goes from n = 4 to 2. Text of blanks alone ends at 0
    // and gives an empty record; the test of n keeps the index from running below zero.
    size_t n = std::strlen(acData);
    while (n > 0 && acData[n - 1] == ' ')
        --n;
    return std::string(acData, n);
}

} // namespace

int ax_SetAttrType(AX_ELEMENT* pzAttr, int iType)
{
    // Only a null handle is answered with 1 here; a non-null handle that is no live attribute
    // raises inside the guard and gives 99.
    if (pzAttr == nullptr) {
        ax_ErrorPush("ax_SetAttrType", 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    return KXU_GUARD_RC("ax_SetAttrType", 99, [&] {
        KxmAttribute& zAttribute = st_VerifyAttribute(pzAttr, "pzMoxAttribute");
        zAttribute.SetAttributeType(iType);
        return 0;
    });
}

int ax_SetAttrDataLen(AX_ELEMENT* pzAttr, int iLength)
{
    return st_WithAttribute("ax_SetAttrDataLen", pzAttr, [&](KxmAttribute& z) {
        z.ResizeQox2Data(iLength);
        return 0;
    });
}

int ax_ReallocAttrData2(AX_ELEMENT* pzAttr, int iLength)
{
    return st_WithAttribute("ax_ReallocAttrData2", pzAttr, [&](KxmAttribute& z) {
        // The reservation only grows: with 20 slots reserved, a request for 15 changes nothing and
        // still returns 0.
        if (z.GetQox2DataAllocationLength() < iLength)
            z.ReserveQox2Data(iLength);
        return 0;
    });
}

int ax_ReallocAttrData(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ax_ReallocAttrData";
    return st_WithAttribute(acName, pzAttr, [&](KxmAttribute& z) {
        // With 20 slots reserved this asks for 30. The inner call resolves the handle again and
        // has its own guard, so its code, 99 included, is passed on unchanged.
        if (const int iRc = ax_ReallocAttrData2(pzAttr, z.GetQox2DataAllocationLength() + 10)) {
            ax_ErrorPush(acName, iRc, "ax_ReallocAttrData2", __FILE__, __LINE__);
            return iRc;
        }
        return 0;
    });
}

int ax_FreeAttrData(AX_ELEMENT* pzAttr)
{
    return KXU_GUARD_RC("ax_FreeAttrData", 99, [&] {
        st_VerifyAttribute(pzAttr, "pzAttr != 0").FreeQox2Data();
        return 0;
    });
}

int ax_FreeAttrDataAdditional(AX_ELEMENT* pzAttr, int nKeep)
{
    static const char* const acName = "ax_FreeAttrDataAdditional";
    int nData = 0;
    // The length getter also serves as the handle check, which is why a bad handle comes back as 1
    // here and not as 99.
    if (ax_GetAttrDataLen(pzAttr, &nData) != 0) {
        ax_ErrorPush(acName, 1, "ax_GetAttrDataLen", __FILE__, __LINE__);
        return 1;
    }
    // Keeping everything is refused as well: with 5 records, 0 to 4 are accepted and 5 gives 2. An
    // attribute without records refuses even 0.
    if (nKeep < 0 || nKeep >= nData) {
        ax_ErrorPush(acName, 2, "Over Range of data record", __FILE__, __LINE__);
        return 2;
    }
    return KXU_GUARD_RC(acName, 99, [&] {
        st_VerifyAttribute(pzAttr, "pzAttr != 0").ResizeQox2Data(nKeep);
        return 0;
    });
}

int ax_SetAttrData(AX_ELEMENT* pzAttr, int iIndex, const char* acData)
{
    return KXU_GUARD_RC("ax_SetAttrData", 99, [&] {
        KxmAttribute& zAttribute = st_VerifyAttribute(pzAttr, "pzAttr != 0");
        // Must come before the text is used, because measuring the length of a null pointer is
        // undefined.
        AX_CHECK(acData != 0);
        st_SetRecord(zAttribute, iIndex, st_CutTrailingBlanks(acData));
        return 0;
    });
}

int ax_SetAttrDataNoCut(AX_ELEMENT* pzAttr, int iIndex, const char* acData)
{
    return KXU_GUARD_RC("ax_SetAttrDataNoCut", 99, [&] {
        KxmAttribute& zAttribute = st_VerifyAttribute(pzAttr, "pzAttr != 0");
        // The record text is built as a std::string from this pointer, which must not be null.
        AX_CHECK(acData != 0);
        st_SetRecord(zAttribute, iIndex, acData);
        return 0;
    });
}

int ax_ReplaceAttrData(AX_ELEMENT* pzAttr, int iIndex, const char* acData)
{
    return KXU_GUARD_RC("ax_ReplaceAttrData", 99, [&] {
        KxmAttribute& zAttribute = st_VerifyAttribute(pzAttr, "pzAttribute != 0");
        AX_CHECK(acData != 0);
        int nData = 0;
        if (ax_GetAttrDataLen(pzAttr, &nData) != 0)
            AX_RAISE("ax_GetAttrDataLen");
        // Checked against the data length, not the reserved slots: with 3 records and 10 slots,
        // index 3 is refused. Existing records can be changed this way, but none added.
        if (iIndex < 0 || iIndex >= nData)
            AX_RAISE("Over Range of data record");
        st_SetRecord(zAttribute, iIndex, acData);
        return 0;
    });
}

int ax_SetAttrDataRiskily(AX_ELEMENT* pzAttr, int iIndex, const char* pcData)
{
    static const char* const acName = "ax_SetAttrDataRiskily";
    return st_WithAttribute(acName, pzAttr, [&](KxmAttribute& z) {
        if (pcData == nullptr) {
            ax_ErrorPush(acName, 2, "NULL pointer", __FILE__, __LINE__);
            return 2;
        }
        // The caller's buffer may be shorter than a record: nothing past its
        // terminating zero is read, and the record is zero-filled behind it.
        const size_t nByte = strnlen(pcData, AX_ATTR_BINARY_RECORD_LENGTH);
        // The text "abc" passes 3 bytes; a text of 100 characters passes its first 87, without a
        // terminating zero.
        z.SetQox2DataBinaryAt(iIndex, pcData, static_cast<int32_t>(nByte));
        return 0;
    });
}

int ax_SetAttrDataBinary(AX_ELEMENT* pzAttr, int iIndex, const char* pcData, int nByte)
{
    static const char* const acName = "ax_SetAttrDataBinary";
    return st_WithAttribute(acName, pzAttr, [&](KxmAttribute& z) {
        if (pcData == nullptr) {
            ax_ErrorPush(acName, 2, "NULL pointer", __FILE__, __LINE__);
            return 2;
        }
        // A length of 0 is valid, but the data pointer must be non-null even then.
        if (nByte < 0 || nByte > AX_ATTR_BINARY_RECORD_LENGTH) {
            ax_ErrorPush(acName, 3, "Over Range of data record", __FILE__, __LINE__);
            return 3;
        }
        // The caller's length alone decides: the bytes 1, 0, 2 with nByte 3 are all passed on,
        // where ax_SetAttrDataRiskily would stop after the first.
        z.SetQox2DataBinaryAt(iIndex, pcData, static_cast<int32_t>(nByte));
        return 0;
    });
}

int ax_SetAttrQOX3Layer(AX_ELEMENT* pzAttr, int iLayer)
{
    return KXU_GUARD_RC("ax_SetAttrQOX3Layer", 99, [&] {
        if (pzAttr == nullptr)
            AX_RAISE("NULL pointer");
        const mox::KxmSmartPtr<KxmAttribute> pzQox3Attr = st_attribute::DisplayAttributeOf(pzAttr);
        AX_CHECK(!pzQox3Attr.IsNull());
        // Layer 0 is stored like any other layer; only a negative value takes the property away.
        if (iLayer < 0)
            pzQox3Attr->OnRemovePropertyForVuqInternalUse("$Layer");
        else
            pzQox3Attr->SetIntegerProperty("$Layer", iLayer);
        int32_t iExtend = 0;
        // The other bits are kept: 4 becomes 5, while 5 has bit 0 already and is not written
        // again. A missing property starts from 0 and becomes 1. This also runs when the layer was
        // removed.
        if (!pzQox3Attr->GetIntegerProperty("$ExtendDispAttr", &iExtend) || (iExtend & 1) == 0)
            pzQox3Attr->SetIntegerProperty("$ExtendDispAttr", iExtend | 1);
        return 0;
    });
}
