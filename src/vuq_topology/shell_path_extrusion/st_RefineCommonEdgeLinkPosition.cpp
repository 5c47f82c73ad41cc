#include "vuq_topology/shell_path_extrusion/st_RoughShellPath.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <utility>
#include <vector>

namespace vuq_shell_path {

namespace {

const char* const s_acName = "st_RefineCommonEdgeLinkPosition";

// The link from point i to M, or none when it cannot be made or used.
bool st_LinkToPoint(const double adTol[3], double dTolCoinc, AX_ELEMENT* pzFace, const double adUv[2],
                    const double adM[3], double dLimit, RoughLink* pzLink)
{
    NF_SURFACE* pzSurface = nullptr;
    double adUvM[2] = {adUv[0], adUv[1]};
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr ||
        gm_SfPrp1(pzSurface, adM, adUv[0], adUv[1], nullptr, &adUvM[0], &adUvM[1], nullptr, nullptr) != 0) {
        ax_ErrorClear(s_acName, 0, "gm_SfPrp1", __FILE__, __LINE__);
        return false;
    }
    bool bConnected = false;
    if (st_CreateConnectingCurveOnFace(adTol, dTolCoinc, pzFace, adUv, adUvM, dLimit, &bConnected, &pzLink->pzCurve,
                                       &pzLink->dLength) != 0) {
        ax_ErrorClear(s_acName, 0, "st_CreateConnectingCurveOnFace", __FILE__, __LINE__);
        return false;
    }
    return bConnected && pzLink->pzCurve != nullptr;
}

} // namespace

// Both points link to the same edge when it lies between their faces or on
// the face of both; routed along the edge, the path would run between the
// two link positions. One common position, the middle, lets it cross at a
// point.
int st_RefineCommonEdgeLinkPosition(const double adTol[3], double dTolCoinc, AX_ELEMENT* const apzFace[2],
                                    const double aadUv[2][2], double dLimit, RoughLinkTable* pzTable)
{
    return KXU_GUARD_RC(s_acName, 99, [&] {
        AX_CHECK(pzTable != 0);
        std::vector<std::pair<AX_ELEMENT*, double>> vSnapshot;
        for (const auto& z : pzTable->amapEdgeLink[0])
            vSnapshot.emplace_back(z.first, z.second.dParam);
        for (const auto& zLink0 : vSnapshot) {
            AX_ELEMENT* pzEdge = zLink0.first;
            const RoughLink* pzLink1 = RoughLinkTable::Find(pzTable->amapEdgeLink[1], pzEdge);
            if (pzLink1 == nullptr)
                continue;
            const double tm = (zLink0.second + pzLink1->dParam) * 0.5;
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double adM[3] = {0, 0, 0};
            if (ax_gtptvc(adTol, 0, tm, pzCurve, adM, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            RoughLink azNew[2];
            bool bUsable = true;
            for (int i = 0; i < 2 && bUsable; ++i)
                bUsable = st_LinkToPoint(adTol, dTolCoinc, apzFace[i], aadUv[i], adM, dLimit, &azNew[i]);
            if (!bUsable)
                continue;
            for (int i = 0; i < 2; ++i) {
                azNew[i].dParam = tm;
                pzTable->amapEdgeLink[i][pzEdge] = std::move(azNew[i]);
            }
        }
        return 0;
    });
}

} // namespace vuq_shell_path
