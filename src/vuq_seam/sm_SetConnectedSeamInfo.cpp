/*
 * Joins seam ends that meet at one point into a closed cycle of links and gives them a common new
 * vertex. sm_SetConnectedSeamInfo walks the list, fetches the candidates for the start and then
 * the end of a seam, and hands a non-empty set to sp_SetConnectedSeamInfo. That function projects
 * the point onto the face's surface to get a normal, measures each candidate's angle about it,
 * sorts by angle and writes the links before creating the vertex. Results go straight into the
 * seam records, so a failure part way leaves earlier changes in place.
 */
#include "vuq_seam/sm_SetConnectedSeamInfo.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <cmath>

namespace {

void Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Norm(const double a[3])
{
    return std::sqrt(Dot(a, a));
}

// The unit tangent of the seam at end iEnd, pointing into the seam. 0; 1
// parameter; 2 evaluation; 3 zero tangent.
int InwardTangent(const double adTol[3], const SM_SEAM_INFO* p, int iEnd, double adT[3])
{
    double t = 0.0;
    if ((iEnd == SM_LINK_START ? ac_GetNbcStartParam(p->pzCurve, &t) : ac_GetNbcEndParam(p->pzCurve, &t)) != 0)
        return 1;
    double adP[3];
    if (sm_CurvePoint(adTol, t, p->pzCurve, adP, adT) != 0)
        return 2;
    const double d = Norm(adT);
    // Tested before the division below, since a vanishing derivative has no direction to
    // normalise.
    if (d < adTol[1])
        return 3;
    // The derivative points along rising parameter, which at the end leads out of the seam, so it
    // is reversed there: (0, 4, 0) gives (0, 1, 0) at the start and (0, -1, 0) at the end.
    const double s = (iEnd == SM_LINK_START ? 1.0 : -1.0) / d;
    for (int k = 0; k < 3; ++k)
        adT[k] *= s;
    return 0;
}

void SetLink(SM_SEAM_INFO* p, int iEnd, SM_SEAM_INFO* pzTo, int iKind)
{
    if (iEnd == SM_LINK_START) {
        p->pzStartLink = pzTo;
        p->iStartLinkKind = iKind;
    } else {
        p->pzEndLink = pzTo;
        p->iEndLinkKind = iKind;
    }
}

void SetVertex(SM_SEAM_INFO* p, int iEnd, AX_ELEMENT* pzVertex)
{
    (iEnd == SM_LINK_START ? p->pzStartVertex : p->pzEndVertex) = pzVertex;
}

} // namespace

int sp_SetConnectedSeamInfo(const double adTol[3], int iEnd, SM_SEAM_INFO* pzSeam, AX_ELEMENT* pzFace, int n,
                            SM_SEAM_CANDIDATE* azCandidates)
{
    static const char* const NAME = "sp_SetConnectedSeamInfo";
    if (adTol == nullptr || pzSeam == nullptr || pzFace == nullptr || (n > 0 && azCandidates == nullptr) ||
        (iEnd != SM_LINK_START && iEnd != SM_LINK_END))
        return ax_Fail(NAME, 100, "argument is invalid !");
    if (n <= 0)
        return 0;
    // Also puts the thread's NURBS tolerances back.
    vuq::KevAutoRestoreTolerance zGuard(true);
    const double* P = iEnd == SM_LINK_START ? pzSeam->adStartPoint : pzSeam->adEndPoint;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 210, "ax_GetFaceSurfGeometryPtr");
    const double adPair[2] = {10.0 * adTol[0], adTol[1]};
    // The library wants its fitting tolerance not below the point one.
    if (nfSetTol(adPair, std::max(adTol[2], adPair[0])) != 0)
        return ax_Fail(NAME, 220, "nfSetTol");
    double adFoot[3], u = 0.0, v = 0.0, dDist = 0.0;
    int iStatus = 0;
    const int iPrp = nfSfPrp0(pzSurface, P, adFoot, &u, &v, &dDist, &iStatus);
    if (iPrp != 0 && iPrp != -1)
        return ax_Fail(NAME, 230, "nfSfPrp0");
    double adS[3], adSu[3], adSv[3], adN[3];
    if (nfSfVect(pzSurface, u, v, 3, adS, adSu, adSv) != 0)
        return ax_Fail(NAME, 240, "nfSfVect");
    Cross(adSu, adSv, adN);
    if (Norm(adN) < adTol[1])
        return ax_Fail(NAME, 250, "can't calculate surface normal vector !");
    double adT[3];
    if (InwardTangent(adTol, pzSeam, iEnd, adT) != 0)
        return ax_Fail(NAME, 320, "can't calculate curve normal vector !");
    for (int i = 0; i < n; ++i) {
        double adC[3], adX[3];
        if (InwardTangent(adTol, azCandidates[i].pzSeam, azCandidates[i].iKind, adC) != 0)
            return ax_Fail(NAME, 370, "can't calculate curve normal vector !");
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN
        // and would upset the sort, hence the clamp.
        double a = std::acos(std::max(-1.0, std::min(1.0, Dot(adT, adC))));
        Cross(adT, adC, adX);
        // acos covers only 0 to pi, so the side of the normal decides the rest. With normal +z and
        // this seam along +x, a candidate along +y keeps pi/2 and one along -y becomes 3 pi/2. One
        // along +x has a zero cross product and gets 2 pi, so it sorts last. Near pi the cross
        // product vanishes too, and the angle is left alone.
        if (std::fabs(a - M_PI) > adTol[1] && Dot(adX, adN) < adTol[1])
            a = 2.0 * M_PI - a;
        azCandidates[i].dAngle = a;
    }
    std::stable_sort(azCandidates, azCandidates + n,
                     [](const SM_SEAM_CANDIDATE& a, const SM_SEAM_CANDIDATE& b) { return a.dAngle < b.dAngle; });
    // Each link leads to the neighbour with the next smaller angle. With candidates sorted as c0,
    // c1 the links run from the seam to c1, from c1 to c0 and from c0 back to the seam; a single
    // candidate and the seam point at each other.
    SetLink(pzSeam, iEnd, azCandidates[n - 1].pzSeam, azCandidates[n - 1].iKind);
    for (int i = n - 1; i >= 1; --i)
        SetLink(azCandidates[i].pzSeam, azCandidates[i].iKind, azCandidates[i - 1].pzSeam, azCandidates[i - 1].iKind);
    SetLink(azCandidates[0].pzSeam, azCandidates[0].iKind, pzSeam, iEnd);

    int iId = 0;
    if (ax_mxvxid2(&iId) != 0)
        return ax_Fail(NAME, 710, "ax_mxvxid2");
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_AddVertex(iId + 1, 0, 1, 1, 0, 3, P, &pzVertex) != 0 || pzVertex == nullptr)
        return ax_Fail(NAME, 720, "ax_AddVertex");
    SetVertex(pzSeam, iEnd, pzVertex);
    for (int i = 0; i < n; ++i)
        SetVertex(azCandidates[i].pzSeam, azCandidates[i].iKind, pzVertex);
    return 0;
}

int sm_SetConnectedSeamInfo(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList)
{
    static const char* const NAME = "sm_SetConnectedSeamInfo";
    if (adTol == nullptr || pzFace == nullptr || pzList == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    for (SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext) {
        if (p->dLength < adTol[0])
            continue;
        for (int iEnd : {SM_LINK_START, SM_LINK_END}) {
            int n = 0;
            SM_SEAM_CANDIDATE* a = nullptr;
            if (sp_SearchConnectedSeamInfo(adTol, iEnd, p, &n, &a) != 0)
                return ax_Fail(NAME, iEnd == SM_LINK_START ? 110 : 130, "sp_SearchConnectedSeamInfo");
            const int iRc = n > 0 ? sp_SetConnectedSeamInfo(adTol, iEnd, p, pzFace, n, a) : 0;
            // Freed before the result is looked at, so the failure return below does not leak the
            // array.
            ax_free(reinterpret_cast<void**>(&a));
            if (iRc != 0)
                return ax_Fail(NAME, iEnd == SM_LINK_START ? 120 : 140, "sp_SetConnectedSeamInfo");
        }
    }
    return 0;
}
