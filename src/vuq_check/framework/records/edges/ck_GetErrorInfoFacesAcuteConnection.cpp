#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoFacesAcuteConnection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdAngle,
                                        double* pdSecond, double adPoint[6])
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_FACES_ACUTE_CONNECTION);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzEdge, nullptr))
            return iRc;
        // Only the texts asked for are read; the outputs are the caller's
        // storage, written once all of them were read.
        const bool bAngles = pdAngle != nullptr || pdSecond != nullptr;
        if (!bAngles && adPoint == nullptr)
            return 0;
        const CkTextRun& zRun = zRow.aRun[0];
        CkRecordReader zReader(acName, pzAttr);
        int nData = 0;
        if (const int iRc = zReader.DataLength(zRow.iDataLen, &nData))
            return iRc;
        if (nData != zRun.nText)
            return ax_Fail(acName, zRow.iShort, zRow.acShort);
        double adAngle[2] = {0, 0};
        double adPlace[6] = {0, 0, 0, 0, 0, 0};
        if (bAngles)
            if (const int iRc = zReader.ReadText(0, zRun.aeFormat[0], adAngle, zRun.aiRead[0]))
                return iRc;
        if (adPoint != nullptr) {
            if (const int iRc = zReader.ReadText(1, zRun.aeFormat[1], adPlace, zRun.aiRead[1]))
                return iRc;
            if (const int iRc = zReader.ReadText(2, zRun.aeFormat[2], adPlace + 3, zRun.aiRead[2]))
                return iRc;
        }
        if (pdAngle != nullptr)
            *pdAngle = adAngle[0];
        if (pdSecond != nullptr)
            *pdSecond = adAngle[1];
        if (adPoint != nullptr)
            for (int i = 0; i < 6; ++i)
                adPoint[i] = adPlace[i];
        return 0;
    });
}
