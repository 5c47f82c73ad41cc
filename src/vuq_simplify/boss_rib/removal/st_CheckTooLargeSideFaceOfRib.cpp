#include "vuq_simplify/boss_rib/removal/st_CheckTooLargeSideFaceOfRib.h"

#include "vuq_simplify/boss_rib/removal/st_BossRibRemovalUtil.h"
#include "vuq_simplify/boss_rib/removal/st_IsTooLargeRibWall.h"
#include "vuq_simplify/boss_rib/removal/st_RibFaceLists.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "vecmath/hx_vector.h"

#include <algorithm>

using regioncut::Call;

int st_CollectRibWallInformation::operator()(AX_ELEMENT* pzRib) const
{
    return KXU_GUARD("st_CollectRibWallInformation()", [&]() -> int {
        const regioncut::RibFaceLists z = regioncut::ReadRibFaceLists(pzRib);
        for (int i = 0; i < 2; ++i) {
            for (AX_ELEMENT* pzWall : z.avSideWall[i]) {
                m_mapWall.erase(pzWall);
                for (AX_ELEMENT* pzOpposite : z.avSideWall[1 - i])
                    m_mapWall.emplace(pzWall, pzOpposite);
            }
        }
        return 0;
    });
}

int st_DivideRibWallWithLargeNonSpinePart::operator()(AX_ELEMENT* pzRib) const
{
    return KXU_GUARD("st_DivideRibWallWithLargeNonSpinePart()", [&]() -> int {
        // The lists are read once: pieces that a division takes out of the
        // rib are still visited as the walls they were.
        const regioncut::RibFaceLists z = regioncut::ReadRibFaceLists(pzRib);
        st_ElementIdSet setSpine(z.vSpine.begin(), z.vSpine.end());
        setSpine.insert(z.vSpineFringe.begin(), z.vSpineFringe.end());
        for (int i = 0; i < 2; ++i)
            for (AX_ELEMENT* pzWall : z.avSideWall[i]) {
                const int iRc = st_IsTooLargeRibWall(m_mapWall, pzRib, i, pzWall, setSpine);
                if (iRc != 0)
                    ax_Warn("st_DivideRibWallWithLargeNonSpinePart()", iRc, "st_DivideTooLargeRibWall");
            }
        return 0;
    });
}

int st_CheckTooLargeSideFaceOfRib(const std::vector<AX_ELEMENT*>& vRib, const st_ElementIdSet&,
    st_ElementIdSet& setExcludedFace, st_RibWallMap& mapWall)
{
    return KXU_GUARD_RC("st_CheckTooLargeSideFaceOfRib", 99, [&]() -> int {
        const st_CollectRibWallInformation zCollect { mapWall };
        for (AX_ELEMENT* pzRib : vRib)
            zCollect(pzRib);
        const st_DivideRibWallWithLargeNonSpinePart zDivide { mapWall, setExcludedFace };
        for (AX_ELEMENT* pzRib : vRib)
            zDivide(pzRib);
        return 0;
    });
}

int st_CalcPlanePerpendicular2Loop(
    const st_RibWallMap&, AX_ELEMENT* pzUvc, bool bAtStart, double adPoint[3], double adNormal[3])
{
    return KXU_GUARD_RC("st_CalcPlanePerpendicular2Loop", 99, [&]() -> int {
        AX_CHECK(adPoint != nullptr && adNormal != nullptr);
        double adTol[3] = {};
        Call("ax_GetTol", ax_GetTol(adTol));
        NW_CURVE* pzCurve = nullptr;
        Call("ax_GetUvc3DCurveGeometryPtr", ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve));
        int iDir = 0;
        Call("ax_getdir", ax_getdir(pzUvc, &iDir));
        // The start of the uv-curve in loop direction is the curve's start
        // when the uv-curve runs along its edge, its end otherwise.
        double t = 0.0;
        if (bAtStart != (iDir == -1))
            Call("ac_GetNbcStartParam", ac_GetNbcStartParam(pzCurve, &t));
        else
            Call("ac_GetNbcStartParam", ac_GetNbcEndParam(pzCurve, &t));
        double adPnt[3] = {}, adDer[3] = {};
        Call("ax_gtptvc", ax_gtptvc(adTol, 1, t, pzCurve, adPnt, adDer, nullptr));
        if (iDir == -1)
            for (double& d : adDer)
                d = -d;
        double adUnit[3] = {};
        if (hxVecNrm(adTol[1], adDer, adUnit) < adTol[1])
            AX_RAISE("hxVecNrm");
        std::copy(adPnt, adPnt + 3, adPoint);
        std::copy(adUnit, adUnit + 3, adNormal);
        return 0;
    });
}

int st_CalcFaceRangeAgainstPlane(const st_RibWallMap&, AX_ELEMENT* pzFace, const double adPoint[3],
    const double* adNormal, double* adRangeOfSignedDistance)
{
    return KXU_GUARD_RC("st_CalcFaceRangeAgainstPlane", 99, [&]() -> int {
        AX_CHECK(adRangeOfSignedDistance);
        AX_CHECK(adPoint != nullptr);
        double adTol[3] = {};
        Call("ax_GetTol", ax_GetTol(adTol));
        AX_ELEMENT* pzLoop = nullptr;
        Call("ax_GetFaceFirstLoop", ax_GetFaceFirstLoop(pzFace, &pzLoop));
        for (AX_ELEMENT* pzUvc : regioncut::LoopUvcs(pzLoop, "ax_CollectVerticesInLoop")) {
            AX_ELEMENT* pzEdge = nullptr;
            Call("ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
            NW_CURVE* pzCurve = nullptr;
            Call("ax_GetEdgeGeometryPtr", ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
            int iOrder = 0, bRational = 0;
            Call("ac_GetNbcOrder", ac_GetNbcOrder(pzCurve, &iOrder));
            Call("ac_GetNbcRational", ac_GetNbcRational(pzCurve, &bRational));
            // A rational curve bends within a span where a polynomial one of
            // the same order does not: twice the samples.
            const int nDensity = bRational != 0 ? 2 * iOrder : iOrder;
            int nParam = 0;
            double* adParam = nullptr;
            const int iRc = gm_SamplePointsOnCurve(adTol[1], pzCurve, nDensity, &nParam, &adParam);
            const std::vector<double> vParam(adParam, adParam + (iRc == 0 && adParam != nullptr ? nParam : 0));
            void* pv = adParam;
            ax_free(&pv);
            Call("gm_SamplePointsOnCurve", iRc);
            for (double t : vParam) {
                double adPnt[3] = {};
                Call("ax_gtptvc", ax_gtptvc(adTol, 0, t, pzCurve, adPnt, nullptr, nullptr));
                double d = 0.0;
                if (adNormal != nullptr)
                    d = (adPnt[0] - adPoint[0]) * adNormal[0] + (adPnt[1] - adPoint[1]) * adNormal[1]
                        + (adPnt[2] - adPoint[2]) * adNormal[2];
                adRangeOfSignedDistance[0] = std::min(adRangeOfSignedDistance[0], d);
                adRangeOfSignedDistance[1] = std::max(adRangeOfSignedDistance[1], d);
            }
        }
        return 0;
    });
}
