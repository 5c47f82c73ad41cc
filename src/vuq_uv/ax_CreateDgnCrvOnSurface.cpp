#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"

#include "vuq_uv/ax_InsertDegenEdge.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "nurbs/ac/ac_surface.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

bool st_IsDegenerate(const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pz)
{
    const mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pz->GetEdge();
    const mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge.IsNull() ? nullptr : pzEdge->GetCurve();
    return pzCurve.IsNull() || pzCurve->GetDegenerateForVuqInternalUse() == 1;
}

struct Pole {
    P3 p;
    int iFlag;  // boundary flag of a UV curve along it
};

// The collapsed sides' points and flags (side order u-min, u-max, v-min,
// v-max: flags 13, 14, 11, 12, or 6 and 5 on a line of a closed direction).
bool st_PolePoints(const NF_SURFACE* pz, double dTol, std::vector<Pole>* pv)
{
    double adRange[4];
    int aiClosed[2], aiPole[4];
    if (uvGetSurfaceShape(pz, dTol, adRange, aiClosed, aiPole) != 0)
        return false;
    for (int s = 0; s < 4; ++s) {
        if (aiPole[s] == 0)
            continue;
        const int iU = s == 1 ? pz->ucpnt - 1 : 0;
        const int iV = s == 3 ? pz->vcpnt - 1 : 0;
        Pole z;
        if (ac_GetNbfCptOrd(1e-300, pz, iU, iV, z.p.data()) != 0)
            return false;
        static const int aiFlag[4] = {13, 14, 11, 12};
        z.iFlag = s < 2 ? (aiClosed[0] != 0 ? 6 : aiFlag[s]) : (aiClosed[1] != 0 ? 5 : aiFlag[s]);
        pv->push_back(z);
    }
    return true;
}

// The first UV curve of the loop whose loop-start vertex lies at a pole
// while neither it nor its predecessor is degenerate (null when none), with
// the pole's flag. 0, or 2 when the loop cannot be listed.
int st_FindPoleGap(AX_ELEMENT* pLoop, const std::vector<Pole>& vPole, double dTol, AX_ELEMENT** ppBefore, int* piFlag)
{
    *ppBefore = nullptr;
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
        return 2;
    const size_t n = vUvc.size();
    for (size_t i = 0; i < n; ++i) {
        const auto pzCur = st_uv::ObjectOf<mox::KxmBrepTEdge>(vUvc[i]);
        const auto pzPrev = st_uv::ObjectOf<mox::KxmBrepTEdge>(vUvc[(i + n - 1) % n]);
        if (pzCur.IsNull() || pzPrev.IsNull() || st_IsDegenerate(pzCur) || st_IsDegenerate(pzPrev))
            continue;
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzCur->GetEdge();
        if (pzEdge.IsNull())
            continue;
        const mox::KxmSmartPtr<mox::KxmBrepVertex> pzVertex =
            pzCur->GetDirectionForVuqInternalUse() < 0 ? pzEdge->GetEndVertex() : pzEdge->GetStartVertex();
        const mox::KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pzVertex.IsNull() ? nullptr : pzVertex->GetPoint();
        if (pzPoint.IsNull())
            continue;
        const double* ad = pzPoint->GetCoord();
        for (const Pole& z : vPole)
            if (std::hypot(std::hypot(ad[0] - z.p[0], ad[1] - z.p[1]), ad[2] - z.p[2]) <= dTol) {
                *ppBefore = vUvc[i];
                *piFlag = z.iFlag;
                return 0;
            }
    }
    return 0;
}

} // namespace

int ax_CreateDgnCrvOnSurface(const double adTol[3], AX_ELEMENT* pTSur)
{
    static const char* const acName = "ax_CreateDgnCrvOnSurface";
    const mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = st_uv::ObjectOf<mox::KxmBrepTSurface>(pTSur);
    if (adTol == nullptr || pzTSur.IsNull())
        return ax_Fail(acName, 1, "NULL pointer");
    const mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur->GetSurface();
    const NF_SURFACE* pzNurbs = pzSurface.IsNull() ? nullptr : pzSurface->GetSurfaceForVuqInternalUse();
    if (pzNurbs == nullptr)
        return ax_Fail(acName, 2, "ax_GetTSurGeometryPtr");
    const double dTol = adTol[2] > 0.0 ? adTol[2] : 1e-3;
    std::vector<Pole> vPole;
    if (!st_PolePoints(pzNurbs, adTol[0], &vPole))
        return ax_Fail(acName, 2, "uvGetSurfaceShape");
    if (vPole.empty())
        return 0;
    std::vector<AX_ELEMENT*> vFace, vLoop;
    if (!st_uv::ListOf(pTSur, AX_LIST_TSUR_FACE, &vFace))
        return ax_Fail(acName, 2, "ax_GetAllElement");
    for (AX_ELEMENT* pFace : vFace) {
        if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
            return ax_Fail(acName, 2, "ax_GetAllElement");
        for (AX_ELEMENT* pLoop : vLoop) {
            // Each insertion changes the loop: look again until no pole
            // vertex lacks its degenerate edge.
            std::vector<AX_ELEMENT*> vUvc;
            if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
                return ax_Fail(acName, 2, "ax_GetAllElement");
            for (size_t nInserted = 0; nInserted <= vUvc.size(); ++nInserted) {
                AX_ELEMENT* pBefore = nullptr;
                int iFlag = -1;
                if (const int iRc = st_FindPoleGap(pLoop, vPole, dTol, &pBefore, &iFlag))
                    return ax_Fail(acName, iRc, "ax_GetAllElement");
                if (pBefore == nullptr)
                    break;
                if (ax_InsertDegenEdge(pBefore, nullptr, nullptr, iFlag, nullptr) != 0)
                    return ax_Fail(acName, 3, "ax_InsertDegenEdge");
            }
        }
    }
    return 0;
}
