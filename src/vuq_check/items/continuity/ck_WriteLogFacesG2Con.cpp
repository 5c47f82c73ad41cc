/*
 * Writes two log lines for one recorded G2 gap between faces: the edge, its faces and the gap,
 * then the curve parameter. The faces are not part of what the record returns, so they are looked
 * up from the edge.
 */
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"

#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_check/items/continuity/st_ContinuityJoint.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogFacesG2Con(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogFacesG2Con";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    double dGap = 0.0, dParam = 0.0;
    if (ck_GetErrorInfoFacesG2Con(pzAttr, &pzEdge, &dGap, &dParam) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoFacesG2Con");
    int32_t iEdge = 0;
    if (ax_getidx(pzEdge, &iEdge) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    int32_t aiFace[2] = {0, 0};
    // This comes before any printing, so an edge whose faces cannot be found writes nothing.
    if (const int iRc = ckcont::FacesOfEdgeIds(acName, pzEdge, aiFace))
        return iRc;
    CkLogFormat zFormat;
    st_GetLogLineFormat(5401, "    Edge ID[%ld] Face ID[%ld]-[%ld]  G2 Gap = (%lf)\n", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iEdge), static_cast<long>(aiFace[0]),
                static_cast<long>(aiFace[1]), dGap);
    // zFormat is reused, so the first line must be printed before this call. The second format
    // takes one double.
    st_GetLogLineFormat(5402, "    Curve Parameter = (%lf)\n", &zFormat, 1);
    mog_fprintf(pzLog, zFormat.acText, dParam);
    return 0;
}
