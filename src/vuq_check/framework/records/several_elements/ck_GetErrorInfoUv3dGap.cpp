#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoUv3dGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT* apzFace[2], double adParam[2],
                           double aadPoint[2][3], double* pdGap)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_UV3D_GAP);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzAttr == nullptr)
            return ax_Fail(acName, zRow.iNull, zRow.acNull);
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        st_HandOutEdgeAndFaces(zReader, ppzEdge, apzFace);
        if (adParam == nullptr && aadPoint == nullptr && pdGap == nullptr)
            return 0;
        int nData = 0;
        if (const int iRc = zReader.DataLength(zRow.iDataLen, &nData))
            return iRc;
        if (nData != zRow.nMinData)
            return ax_Fail(acName, zRow.iMismatch, zRow.acMismatch);
        // Each text is read only for its own output: the parameters, the
        // gap, the two points, in the row's order and formats.
        const CkTextRun& zParams = zRow.aRun[0];
        const CkTextRun& zGap = zRow.aRun[1];
        const CkTextRun& zPoints = zRow.aRun[2];
        double ad[6] = {};
        if (adParam != nullptr) {
            if (const int iRc = zReader.ReadText(0, zParams.aeFormat[0], ad, zParams.aiRead[0]))
                return iRc;
            adParam[0] = ad[0];
            adParam[1] = ad[1];
        }
        if (pdGap != nullptr) {
            if (const int iRc = zReader.ReadText(1, zGap.aeFormat[0], ad, zGap.aiRead[0]))
                return iRc;
            *pdGap = ad[0];
        }
        if (aadPoint != nullptr) {
            for (int k = 0; k < 2; ++k)
                if (const int iRc = zReader.ReadText(2 + k, zPoints.aeFormat[k], ad + 3 * k, zPoints.aiRead[k]))
                    return iRc;
            for (int k = 0; k < 2; ++k)
                for (int j = 0; j < 3; ++j)
                    aadPoint[k][j] = ad[3 * k + j];
        }
        return 0;
    });
}
