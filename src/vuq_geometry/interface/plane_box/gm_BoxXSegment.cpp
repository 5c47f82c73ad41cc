/*
 * Intersects the segment's infinite line with the face planes of the box, axis by axis, and keeps
 * a hit that lies within the other two intervals and does not repeat the first. Points come in
 * face order, x before y before z and minimum before maximum, so the first need not be the one
 * nearer adP0. Points and parameters are written as they are found, the two counts only at the
 * end, so a late failure can leave a point set without its count.
 */
#include "vuq_geometry/interface/plane_box/gm_BoxXSegment.h"

#include "ts_utility/ts_angle.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

int gm_BoxXSegment(const double adTol[3], const double adBox[6], const double adP0[3], const double adP1[3],
                   int* pnFound, int* pnOnSegment, double adPnt1[3], double* pdT1, double adPnt2[3], double* pdT2)
{
    static const char* const acName = "gm_BoxXSegment";
    if (adTol == nullptr || adBox == nullptr || adP0 == nullptr || adP1 == nullptr)
        return ax_Fail(acName, 11, "NULL pointer");
    const double E = adTol[0], Z = adTol[1];
    int iSame = 0;
    if (ax_SamePoint(E, 3, adP0, adP1, &iSame) != 0)
        return ax_Fail(acName, 11, "ax_SamePoint");
    // Refused before the division by L below.
    if (iSame != 0)
        return ax_Fail(acName, 12, "Wrong input: degenerate segment");
    if (adBox[0] > adBox[3] || adBox[1] > adBox[4] || adBox[2] > adBox[5])
        return ax_Fail(acName, 13, "Wrong input for the box");
    const double adE[3] = {adP1[0] - adP0[0], adP1[1] - adP0[1], adP1[2] - adP0[2]};
    const double L = std::sqrt(adE[0] * adE[0] + adE[1] * adE[1] + adE[2] * adE[2]);
    const double adD[3] = {adE[0] / L, adE[1] / L, adE[2] / L};
    int nFound = 0, nOn = 0;
    double adFirst[3] = {0.0, 0.0, 0.0};
    for (int a = 0; a < 3 && nFound < 2; ++a) {
        // A line parallel to the faces normal to this axis meets them nowhere
        // or everywhere; the other axes find its points.
        if (std::fabs(adD[a]) <= Z)
            continue;
        double adNormal[3] = {0.0, 0.0, 0.0};
        adNormal[a] = 1.0;
        for (int iFace = 0; iFace < 2 && nFound < 2; ++iFace) {
            const double* adFacePoint = iFace == 0 ? adBox : adBox + 3;
            double adX[3];
            if (ax_PntLinPln(Z, adP0, adD, adFacePoint, adNormal, adX) != 0)
                return ax_Fail(acName, 22, "ax_PntLinPln");
            // A line through an edge or corner meets several faces at one point. Kept twice, it
            // would fill the second slot and end the search before the real exit is tried.
            if (nFound == 1) {
                if (ax_SamePoint(E, 3, adX, adFirst, &iSame) != 0)
                    return ax_Fail(acName, 23, "ax_SamePoint");
                if (iSame != 0)
                    continue;
            }
            bool bInside = true;
            // Axis a is left out because the point was constructed on that face.
            for (int b = 0; b < 3; ++b)
                if (b != a && !(adX[b] > adBox[b] - Z && adX[b] < adBox[b + 3] + Z))
                    bInside = false;
            if (!bInside)
                continue;
            double s = 0.0;
            if (ax_PntProjLin(adX, adP0, adD, nullptr, nullptr, &s) != 0)
                return ax_Fail(acName, 24, "ax_PntProjLin");
            // The direction is a unit vector, so s is a length: from (-1, 1, 1) to (3, 1, 1), L =
            // 4 and the face x = 0 gives s = 1, t = 0.25.
            const double t = s / L;
            if (t > -Z && t < 1.0 + Z)
                ++nOn;
            double* adOut = nFound == 0 ? adPnt1 : adPnt2;
            double* pdT = nFound == 0 ? pdT1 : pdT2;
            if (adOut != nullptr)
                for (int k = 0; k < 3; ++k)
                    adOut[k] = adX[k];
            if (pdT != nullptr)
                *pdT = t;
            // Kept apart from adPnt1, which may be null, for the repeat test.
            if (nFound == 0)
                for (int k = 0; k < 3; ++k)
                    adFirst[k] = adX[k];
            ++nFound;
        }
    }
    if (pnFound != nullptr)
        *pnFound = nFound;
    if (pnOnSegment != nullptr)
        *pnOnSegment = nOn;
    return 0;
}
