#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoVerticesConcentrated(AX_ELEMENT* pzAttr, int* pn, AX_ELEMENT*** papzVertex)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_VERTICES_CONCENTRATED);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pn == nullptr)
            return ax_Fail(acName, zRow.iNull, zRow.acNull);
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = zReader.CheckType(zRow.iCheck, zRow.iTypeRead, zRow.iType))
            return iRc;
        // The list of related elements itself goes to the caller.
        int n = 0;
        KutAxBlock<AX_ELEMENT*> zVertex;
        if (ax_GetAttrAllElements(pzAttr, &n, zVertex.Out()) != 0 || n < 0 || (n > 0 && zVertex.Get() == nullptr))
            return ax_Fail(acName, zRow.iRelRead, "ax_GetAttrAllElements");
        *pn = n;
        if (papzVertex != nullptr)
            *papzVertex = zVertex.Detach();
        return 0;
    });
}
