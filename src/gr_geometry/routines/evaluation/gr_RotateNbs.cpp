/*
 * Turns a curve by reading its control points and knots into local arrays, applying one rotation
 * matrix to the points and building a new curve from the result. Order and knots pass through
 * unchanged, so a parameter keeps its meaning. The source curve is only read.
 */
#include "gr_geometry/routines/evaluation/gr_RotateNbs.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_transform.h"

#include <cstddef>
#include <vector>

namespace {

const char* const NAME = "gr_RotateNbs";

// Stops at the first setter that fails and returns 1, possibly with some flags already set.
int st_ConvertFlags(const NW_CURVE* pzFrom, NW_CURVE* pzTo)
{
    if (ac_SetNbcType(pzTo, pzFrom->type) != 0 || nwSetRatFlg(pzTo, pzFrom->ratflg) != 0 ||
        ac_SetNbcOpnCls(pzTo, pzFrom->clsflg) != 0)
        return 1;
    return 0;
}

} // namespace

int gr_RotateNbs(const double adTol[3], const NW_CURVE* pzCurve, const double adOrigin[3], const double adAxis[3],
                 double dAngle, NW_CURVE** ppzResult)
{
    if (adTol == nullptr || pzCurve == nullptr || adOrigin == nullptr || adAxis == nullptr || ppzResult == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int32_t iOrder = 0, nCpnt = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &iOrder, &nCpnt, &nKnot) != 0 || nCpnt < 1 || nKnot != iOrder + nCpnt)
        return ax_Fail(NAME, 2, "nwGetInt");
    std::vector<double> vCpnt(static_cast<std::size_t>(nCpnt) * 4), vKnot(static_cast<std::size_t>(nKnot));
    if (nwGetDbl(pzCurve, vCpnt.data(), vKnot.data()) != 0)
        return ax_Fail(NAME, 2, "nwGetDbl");
    double adM[16];
    if (hxAfnRot(adTol[1], adOrigin, adAxis, dAngle, adM) != 0)
        return ax_Fail(NAME, 3, "hxAfnRot");
    // The affine matrix acts on the weighted quadruples as they are.
    for (int32_t i = 0; i < nCpnt; ++i) {
        double* q = vCpnt.data() + static_cast<std::size_t>(i) * 4;
        // Each new component needs all four old ones, hence the buffer. The point (2, 0, 0) of
        // weight 0.5 is stored as (1, 0, 0, 0.5), so the matrix's shift is scaled by 0.5 as well.
        double r[4];
        for (int a = 0; a < 4; ++a)
            r[a] = adM[4 * a] * q[0] + adM[4 * a + 1] * q[1] + adM[4 * a + 2] * q[2] + adM[4 * a + 3] * q[3];
        for (int a = 0; a < 4; ++a)
            q[a] = r[a];
    }
    NW_CURVE* pzNew = nullptr;
    if (nwStNURB(iOrder, nCpnt, vCpnt.data(), vKnot.data(), &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(NAME, 4, "nwStNURB");
    // On failure the new curve is released here and *ppzResult stays untouched.
    if (st_ConvertFlags(pzCurve, pzNew) != 0) {
        nwFreNbs(&pzNew);
        return ax_Fail(NAME, 5, "st_ConvertFlags");
    }
    *ppzResult = pzNew;
    return 0;
}
