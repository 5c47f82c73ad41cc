// Fillets with several edges on a side on the kernel-built filleted box
// [0, 2] x [0, 1] x [0, 1] (fillet of radius 0.25 along x): as built each
// side is one edge and nothing is cut; with the top face broken at x = 0.5
// and x = 1 the fillet's top side has three edges, and the fillet is cut
// at their two vertices into three strips, the shell closed and the
// volume kept.
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideFilletFaceWithComplexSideEdge.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Fixture around the body held in m_pzBody. The test replaces that body in each round, so element
// pointers taken through these helpers are good for one round only.
class ComplexSideTest : public rmtest::RemoveFacesFixture {
protected:
    AX_ELEMENT* Elem() { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // Copies the element array into a vector and frees the array before returning, so callers have
    // nothing to release. A null array gives an empty vector, whatever the count says.
    std::vector<AX_ELEMENT*> List(AX_ELEMENT* pzParent, int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllElement(pzParent, iType, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // The result starts as null and is handed back as the call leaves it, which is why the test
    // asserts it before use.
    AX_ELEMENT* FilletAttr(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFace, &pz));
        return pz;
    }
    // The plane face z = 1 (the top), found by its normal.
    AX_ELEMENT* TopFace()
    {
        double adTol[3];
        EXPECT_EQ(0, ax_GetTol(adTol));
        for (AX_ELEMENT* pzFace : List(Elem(), AX_LIST_BODY_FACE)) {
            NF_SURFACE* pzSurface = nullptr;
            EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
            double u0, u1, v0, v1;
            EXPECT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
            // One point in the middle of the parameter range is enough, because a plane has the
            // same normal everywhere. The middle of the fillet fails the test below: it lies under
            // z = 1 and its normal is tilted.
            double adUv[2] = {0.5 * (u0 + u1), 0.5 * (v0 + v1)}, p[3], n[3];
            if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, p, nullptr, nullptr, n) != 0)
                continue;
            // The normal may point up or down, since just its x and y parts are tested. The height
            // then tells the top from the bottom.
            if (std::fabs(p[2] - 1.0) < 1e-9 && std::fabs(n[0]) < 1e-9 && std::fabs(n[1]) < 1e-9)
                return pzFace;
        }
        return nullptr;
    }
    // Breaks the face where x = 0.5 and x = 1 (x is linear in one of its
    // surface parameters).
    void BreakAtX(AX_ELEMENT* pzFace)
    {
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        double r[4];
        ASSERT_EQ(0, gm_GetSurfParamRange(pzSurface, &r[0], &r[1], &r[2], &r[3]));
        // Two corners that differ in u alone. If x changes between them, x runs along u; otherwise
        // it is taken to run along v.
        double adA[2] = {r[0], r[2]}, adB[2] = {r[1], r[2]}, pa[3], pb[3];
        ASSERT_EQ(0, gm_GetVectorsOnSrf(adTol, pzSurface, adA, pa, nullptr, nullptr, nullptr));
        ASSERT_EQ(0, gm_GetVectorsOnSrf(adTol, pzSurface, adB, pb, nullptr, nullptr, nullptr));
        const bool bXInU = std::fabs(pb[0] - pa[0]) > 1e-9;
        const double t0 = bXInU ? r[0] : r[2], t1 = bXInU ? r[1] : r[3];
        // The far corner in the direction in which x runs: (u1, v0) when that is u, (u0, v1) when
        // it is v. Its x and that of the first corner give the linear map from x to the parameter.
        double px[3], adEnd[2] = {bXInU ? r[1] : r[0], bXInU ? r[2] : r[3]};
        ASSERT_EQ(0, gm_GetVectorsOnSrf(adTol, pzSurface, adEnd, px, nullptr, nullptr, nullptr));
        const double x0 = pa[0], x1 = px[0];
        std::vector<double> vCut;
        // With x running from 0 to 2, the cuts fall at 0.25 and 0.5 of the parameter range. With x
        // running from 2 down to 0, they fall at 0.75 and 0.5.
        for (double x : {0.5, 1.0})
            vCut.push_back(t0 + (t1 - t0) * (x - x0) / (x1 - x0));
        // Needed for a surface on which x falls as the parameter grows, since the cuts then come
        // out in descending order.
        std::sort(vCut.begin(), vCut.end());
        int nPiece = 0;
        AX_ELEMENT** apzPiece = nullptr;
        // Cuts in u are passed first, then cuts in v; the direction in which x does not run gets a
        // count of 0 and no array.
        ASSERT_EQ(0, bXInU ? ax_BreakFace2(pzFace, 2, vCut.data(), 0, nullptr, &nPiece, &apzPiece)
                           : ax_BreakFace2(pzFace, 0, nullptr, 2, vCut.data(), &nPiece, &apzPiece));
        void* pv = apzPiece;
        ax_free(&pv);
        EXPECT_EQ(3, nPiece);
    }
};

// Runs the same steps on an unbroken and a broken body. The first round shows that a fillet with
// plain sides is left alone, so the extra faces of the second come from the side vertices.
TEST_F(ComplexSideTest, FilletIsCutAtTheVerticesOfItsSide)
{
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_dTolDeviation = 4.0;
    zOpt.m_dFilletParam1 = 0.2;
    zOpt.m_dFilletParam2 = 1.0;
    zOpt.m_dFilletParam3 = 20.0;
    const double f = 0.25;
    // The box has a 1 by 1 section, so its volume equals its length. The fillet removes (1 - pi/4)
    // * 0.0625 * 2, about 0.027, which leaves about 1.973. The tolerance of 0.002 used below is
    // far smaller than that loss.
    const double dVolume = rmfillet::L - (1 - M_PI / 4) * f * f * rmfillet::L;
    const double adMeshTol[2] = {0.002, 5.0};
    for (const bool bBroken : {false, true}) {
        SCOPED_TRACE(bBroken ? "top broken in three" : "as built");
        // Each round needs its own body, because breaking the top and cutting the fillet both
        // change it.
        m_pzBody = NewBody();
        AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(f);
        ASSERT_NE(nullptr, pzFillet);
        if (bBroken) {
            AX_ELEMENT* pzTop = TopFace();
            ASSERT_NE(nullptr, pzTop);
            // Must come before the fillet check below, so that the attribute is made from a fillet
            // whose top side already consists of three edges.
            BreakAtX(pzTop);
        }
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, sp_CheckAllFilletInBody(Elem(), 0.2, 1.0, 20.0));
        AX_ELEMENT* pzAttr = FilletAttr(pzFillet);
        ASSERT_NE(nullptr, pzAttr);
        vuq::ST_DIV_DATA zEntry;
        EXPECT_EQ(bBroken, st_IsFilletFaceWithComplexSideEdge(pzAttr, &zEntry));
        // Three consecutive edges share two vertices, and each of these gives one cut parameter.
        EXPECT_EQ(bBroken ? 2u : 0u, zEntry.m_adDivParam.size());
        const size_t nFace = List(Elem(), AX_LIST_BODY_FACE).size();
        ASSERT_EQ(0, st_DivideFilletFaceWithComplexSideEdge(Elem(), &zOpt, 1, &pzAttr));
        // A cut across the strip adds one face, so two cuts turn one fillet face into three.
        EXPECT_EQ(nFace + (bBroken ? 2u : 0u), List(Elem(), AX_LIST_BODY_FACE).size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(dVolume, FreshVolume(adMeshTol), 0.002);
    }
    // An empty work list is accepted together with a null array.
    EXPECT_EQ(0, st_DivideFilletFaceWithComplexSideEdge(Elem(), &zOpt, 0, nullptr));
}

} // namespace
