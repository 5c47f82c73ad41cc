#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoEdgeUv3dTerminalGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzEdge1,
                                       AX_ELEMENT** ppzEdge2, double* pdGap)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_EDGE_UV3D_TERMINAL_GAP);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzAttr == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        CkRecordReader zReader(acName, pzAttr);
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0 || iType != zRow.iCheck)
            return ax_Fail(acName, 2, "illegal attribute");
        if (const int iRc = zReader.ReadElements(zRow.iRelRead))
            return iRc;
        const int n = zReader.ElementCount();
        if (n != 2 && n != 3)
            return ax_Fail(acName, 4, "illegal number of related elements");
        double dGap = 0;
        if (pdGap != nullptr)
            if (const int iRc = zReader.ReadText(0, CK_TEXT_E, &dGap, 5, 6, "ax_sscanf failed"))
                return iRc;
        if (ppzVertex != nullptr)
            *ppzVertex = zReader.Element(0);
        if (ppzEdge1 != nullptr)
            *ppzEdge1 = zReader.Element(1);
        if (ppzEdge2 != nullptr)
            *ppzEdge2 = zReader.Element(n - 1);
        if (pdGap != nullptr)
            *pdGap = dGap;
        return 0;
    });
}
