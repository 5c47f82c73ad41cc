/*
 * Reads the values of stored error records back from their texts. A record is first checked
 * against its layout, which also hands out the related edge, then its text count, and only then is
 * a text fetched and parsed. Each step that fails ends the call with its own code.
 */
#include "vuq_check/framework/records/st_EdgeRecordValues.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

enum : int { ST_LENGTH_PARSE = 32 };

} // namespace

int st_ReadRecordTextAs(const char* acName, AX_ELEMENT* pzAttr, int i, CkTextFormat eFormat, double* adField,
                        int iReadCode, int iParseCode, const char* acParse)
{
    KutAxBlock<char> zText;
    // A null attribute, a failed fetch and a null text share iReadCode; iParseCode is kept for a
    // text that does not parse.
    if (pzAttr == nullptr || ax_GetAttrData(pzAttr, i, zText.Out()) != 0 || zText.Get() == nullptr)
        return ax_Fail(acName, iReadCode, "ax_GetAttrData");
    if (st_ParseValueText(eFormat, zText.Get(), adField) != 0)
        return ax_Fail(acName, iParseCode, acParse);
    return 0;
}

int st_GetRecordLength(const CkRecordLayout& zRow, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdLength)
{
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzEdge, nullptr))
            return iRc;
        // Without a length output the call ends here, so the texts stay unread.
        if (pdLength == nullptr)
            return 0;
        CkRecordReader zReader(acName, pzAttr);
        int nData = 0;
        if (const int iRc = zReader.DataLength(zRow.iDataLen, &nData))
            return iRc;
        if (nData != 1)
            return ax_Fail(acName, zRow.iShort, zRow.acShort);
        double dLength = 0.0;
        if (const int iRc = st_ReadRecordTextAs(acName, pzAttr, 0, CK_TEXT_E, &dLength, zRow.aRun[0].aiRead[0],
                                                ST_LENGTH_PARSE, "ax_sscanf"))
            return iRc;
        *pdLength = dLength;
        return 0;
    });
}
