#include "nurbs/construction/nfChgKnt.h"

#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <initializer_list>

namespace {

const char* const kName = "nfChgKnt";

int CheckDirection(double t, int32_t k, int32_t n, const double* adKnot, double a, double b)
{
    if (b - a < t)
        return zb::Fail(kName, 2, "can't derivative");
    if (std::fabs(adKnot[k - 1]) > t || std::fabs(adKnot[n] - 1.0) > t)
        return zb::Fail(kName, 3, "surface is not normalized");
    return 0;
}

void MapDirection(ZB_CHANGE_HEADER* pzHeader, double t, int32_t k, int32_t n, double* adKnot, double a, double b)
{
    const double f = adKnot[k - 1], g = adKnot[n], d = b - a;
    for (int32_t i = k; i < n; ++i)
        zbSetDoubleField(pzHeader, &adKnot[i], adKnot[i] * d + a);
    zbSetDoubleField(pzHeader, &adKnot[k - 1], a);
    zbSetDoubleField(pzHeader, &adKnot[n], b);
    // The end knots keep their offsets from the range ends, scaled.
    for (int32_t i = 0; i <= k - 2; ++i) {
        double& dLead = adKnot[i];
        zbSetDoubleField(pzHeader, &dLead, std::fabs(dLead - f) < t ? a : (dLead - f) * d + a);
        double& dTrail = adKnot[n + k - 1 - i];
        zbSetDoubleField(pzHeader, &dTrail, std::fabs(dTrail - g) < t ? b : (dTrail - g) * d + b);
    }
}

// The polynomial patches, their boxes and the boundary curves are laid out
// on the old knots: evaluated after the change they would answer at the
// wrong parameters. The analytic form does not depend on the knots.
void DropParameterCaches(NF_SURFACE* pzSrf)
{
    nfFreSfP(&pzSrf->plsurf);
    nfFreMMB(&pzSrf->mmbox);
    for (NW_CURVE** pp : {&pzSrf->u0bndcv, &pzSrf->u1bndcv, &pzSrf->v0bndcv, &pzSrf->v1bndcv})
        nwFreNbs(pp);
}

} // namespace

extern "C" int nfChgKnt(const double adTol[3], NF_SURFACE* pzSrf, double dU0, double dU1, double dV0, double dV1)
{
    if (pzSrf == nullptr || adTol == nullptr || pzSrf->uknot == nullptr || pzSrf->vknot == nullptr ||
        pzSrf->uord < 1 || pzSrf->vord < 1 || pzSrf->ucpnt < pzSrf->uord || pzSrf->vcpnt < pzSrf->vord)
        return zb::Fail(kName, 1, "illegal inputs ( surfp )");
    const double t = adTol[1];
    int iRc = CheckDirection(t, pzSrf->uord, pzSrf->ucpnt, pzSrf->uknot, dU0, dU1);
    if (iRc == 0)
        iRc = CheckDirection(t, pzSrf->vord, pzSrf->vcpnt, pzSrf->vknot, dV0, dV1);
    if (iRc != 0)
        return iRc;
    MapDirection(&pzSrf->chghdr, t, pzSrf->uord, pzSrf->ucpnt, pzSrf->uknot, dU0, dU1);
    MapDirection(&pzSrf->chghdr, t, pzSrf->vord, pzSrf->vcpnt, pzSrf->vknot, dV0, dV1);
    if (dU0 != 0.0 || dU1 != 1.0 || dV0 != 0.0 || dV1 != 1.0)
        DropParameterCaches(pzSrf);
    return 0;
}
