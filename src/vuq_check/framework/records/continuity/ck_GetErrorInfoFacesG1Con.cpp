/*
 * Reads a 152 record in two steps, first the edge, then the angle, parameter and normals.
 */
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_check/framework/records/edges/st_EdgeRecordValues.h"

int ck_GetErrorInfoFacesG1Con(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdAngle, double* pdParam,
                              double adNormal[6])
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_FACES_G1_CON);
    return KXU_GUARD_RC(zRow.acGetter, 99, [&] {
        // No value outputs are passed, so this step covers the record and its edge; the three
        // texts are left to st_ReadFacePairValues.
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzEdge, nullptr))
            return iRc;
        return st_ReadFacePairValues(zRow, pzAttr, pdAngle, pdParam, adNormal);
    });
}
