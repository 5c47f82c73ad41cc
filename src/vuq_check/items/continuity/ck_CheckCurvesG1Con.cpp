/*
 * Checks a vertex, or each vertex of a body, for edges whose curves meet there with a kink between
 * the bounds. The item table s_zItem takes the measure and the record setter into
 * ckcont::CheckCurvesAtVertex, along with the thresholds. The body walk hands its data over as an
 * integer, so a small adapter turns it back into the threshold pointer for each vertex.
 */
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_check/items/continuity/st_ContinuityJoint.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

#include <limits>

namespace {

// The turn of the tangents where the two edges meet, inside the bounds;
// ends farther apart than the distance limit pass.
int st_MeasureG1(const char* acName, const ckcont::CurveEnd azEnd[2], const double* adThreshold, bool* pbFail,
                 double* pdValue)
{
    bool bConnected = false;
    double dAngle = 0.0;
    // An error returns before either output is written; otherwise the angle is written even when
    // the joint passes. Both bounds are exclusive: with 5 and 30, an angle of 12 fails while 5 and
    // 30 themselves pass.
    if (const int iRc = ckcont::EndAngle(acName, azEnd, adThreshold[0], 41, 42, &bConnected, &dAngle))
        return iRc;
    *pbFail = bConnected && adThreshold[1] < dAngle && dAngle < adThreshold[2];
    *pdValue = dAngle;
    return 0;
}

const ckcont::VertexItem s_zItem = {AX_CHECK_CURVES_G1_CON,
                                    {21, 22},
                                    -std::numeric_limits<double>::infinity(),
                                    st_MeasureG1,
                                    ck_SetErrorCurvesG1Con,
                                    "ck_SetErrorCurvesG1Con"};

int st_CheckCurvesG1Con(AX_ELEMENT* pzVertex, int64_t lData)
{
    int bFound = 0;
    return ck_CheckCurvesG1Con(pzVertex, reinterpret_cast<const double*>(lData), &bFound);
}

} // namespace

int ck_CheckCurvesG1Con(AX_ELEMENT* pzVertex, const double adThreshold[3], int* pbFound)
{
    return ckcont::CheckCurvesAtVertex("ck_CheckCurvesG1Con", "st_CheckCurvesG1ConFor2Edges", s_zItem, pzVertex,
                                       adThreshold, pbFound);
}

int ck_CheckCurvesG1ConInBody(AX_ELEMENT* pzBody, const double* adThreshold)
{
    // The thresholds travel as an address, so the array must stay alive until the walk returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_VERTEX, st_CheckCurvesG1Con, 0,
                                 reinterpret_cast<int64_t>(adThreshold), 0, 100);
}
