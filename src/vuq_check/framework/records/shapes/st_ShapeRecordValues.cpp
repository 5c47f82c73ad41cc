/*
 * Reads the direction code, uses it to choose the form of the second text, and writes the outputs
 * only after every read has succeeded.
 */
#include "vuq_check/framework/records/shapes/st_ShapeRecordValues.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_ReadSurfaceSmallValues(CkRecordReader& zReader, int* pbNarrowU, int* pbNarrowV, double* pdWidthU,
                              double* pdWidthV)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_SMALL);
    const char* const acName = zReader.Name();
    int nData = 0;
    if (const int iRc = zReader.DataLength(zRow.iDataLen, &nData))
        return iRc;
    if (nData != 2)
        return ax_Fail(acName, zRow.iShort, zRow.acShort);
    double dCode = 0;
    if (const int iRc = zReader.ReadText(0, CK_TEXT_D, &dCode, 33))
        return iRc;
    const int iCode = static_cast<int>(dCode);
    // Checked before use, because the code picks the text form and, less 1, the index into the
    // widths.
    if (iCode < 1 || iCode > 3)
        return ax_Fail(acName, 34, "Invalid flag");
    double adWidth[2] = {0, 0};
    bool abGive[2] = {false, false};
    if (iCode == 3) {
        // With one of the two outputs missing the width text is not read at all, and the flags are
        // still handed out.
        if (pdWidthU != nullptr && pdWidthV != nullptr) {
            if (const int iRc = zReader.ReadText(1, CK_TEXT_EE, adWidth, 33))
                return iRc;
            abGive[0] = abGive[1] = true;
        }
    } else {
        // Code 1 gives index 0 for U, code 2 index 1 for V.
        const int iDir = iCode - 1;
        if ((iDir == 0 ? pdWidthU : pdWidthV) != nullptr) {
            if (const int iRc = zReader.ReadText(1, CK_TEXT_E, &adWidth[iDir], 33))
                return iRc;
            abGive[iDir] = true;
        }
    }
    // Codes 1 and 3 set the U flag, 2 and 3 the V flag.
    if (pbNarrowU != nullptr)
        *pbNarrowU = iCode != 2 ? 1 : 0;
    if (pbNarrowV != nullptr)
        *pbNarrowV = iCode != 1 ? 1 : 0;
    if (abGive[0])
        *pdWidthU = adWidth[0];
    if (abGive[1])
        *pdWidthV = adWidth[1];
    return 0;
}
