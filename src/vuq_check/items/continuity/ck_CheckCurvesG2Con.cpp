/*
 * Finds edges that meet tangentially at a vertex but have a G2 gap between the bounds. It can be
 * asked about one vertex, about one vertex with two given edges, or about a body. These ways in
 * end at the same item table, so the measure and the record do not depend on which was used.
 */
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_check/items/continuity/st_ContinuityJoint.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

namespace {

// The G2 gap where the two edges meet tangentially, inside the bounds.
int st_MeasureG2(const char* acName, const ckcont::CurveEnd azEnd[2], const double* adThreshold, bool* pbFail,
                 double* pdValue)
{
    bool bTangent = false;
    double dGap = 0.0;
    // The first two thresholds go into the tangency decision and the last two bound the gap, both
    // exclusive. With bounds 0.1 and 0.8, a gap of 0.3 fails and one of 0.8 passes.
    if (const int iRc = ckcont::EndG2Gap(acName, azEnd, adThreshold[0], adThreshold[1], 41, 42, &bTangent, &dGap))
        return iRc;
    *pbFail = bTangent && adThreshold[2] < dGap && dGap < adThreshold[3];
    *pdValue = dGap;
    return 0;
}

const ckcont::VertexItem s_zItem = {
    AX_CHECK_CURVES_G2_CON, {11, 12}, 0.0, st_MeasureG2, ck_SetErrorCurvesG2Con, "ck_SetErrorCurvesG2Con"};

int st_CheckCurvesG2Con(AX_ELEMENT* pzVertex, int64_t lData)
{
    // The flag is dropped here, as the walk takes back just the return code.
    int bFound = 0;
    return ck_CheckCurvesG2Con(pzVertex, reinterpret_cast<const double*>(lData), &bFound);
}

} // namespace

int ck_CheckCurvesG2Con(AX_ELEMENT* pzVertex, const double adThreshold[4], int* pbFound)
{
    return ckcont::CheckCurvesAtVertex("ck_CheckCurvesG2Con", "ck_CheckCurvesG2ConFor2Edges", s_zItem, pzVertex,
                                       adThreshold, pbFound);
}

int ck_CheckCurvesG2ConFor2Edges(AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB,
                                 const double adThreshold[4], int* pbFound)
{
    // The caller picks the pair here; the item table and thresholds are those of the vertex check.
    return ckcont::CheckCurvesFor2Edges("ck_CheckCurvesG2ConFor2Edges", s_zItem, pzVertex, pzEdgeA, pzEdgeB,
                                        adThreshold, pbFound);
}

int ck_CheckCurvesG2ConInBody(AX_ELEMENT* pzBody, const double* adThreshold)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_VERTEX, st_CheckCurvesG2Con, 0,
                                 reinterpret_cast<int64_t>(adThreshold), 0, 100);
}
