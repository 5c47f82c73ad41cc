#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceByMultipleFixedSEdgeAllInBody.h"

#include "vuq_simplify/cuboid_approximation/divisions/DivisionTestSupport.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetPlaneData4SFaceAllInBody.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"

#include "testing/ErrorLogScope.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

SP_APPROXIMATE_CUBOID_OPTION SheetOptions()
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = 0.1;
    z.m_dFilletParam1 = 0.01;
    z.m_nParamD = 1;
    return z;
}

class FixedSEdgeDivisionTest : public steptest::StepFixture {
protected:
    // The L-bracket with the plane data of its S-faces.
    axtest::BrepBodyBuilder Bracket()
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        steptest::AddPolyhedron(b, cuboidtest::LBracketShape(), false);
        EXPECT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = SheetOptions();
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, st_SetPlaneData4SFaceAllInBody(b.Body(), &zOpt, false, nullptr, -1, false));
        return b;
    }
    // The S-face of the bracket's top (z = 3, over x in [0, 1]).
    static AX_ELEMENT* TopOf(_AX_BODY* pzBody)
    {
        for (AX_ELEMENT* pzSFace : cuboidtest::SFacesOf(pzBody)) {
            double adPnt[3], adBox[6];
            int e = -1, s = 0;
            if (st_GetSFacePlaneData(pzSFace, adPnt, adBox, &e, &s) == 0 && e == 2 && s == 1 &&
                std::fabs(adPnt[2] - 3.0) < 1e-9)
                return pzSFace;
        }
        return nullptr;
    }
    static std::map<int32_t, double> ForcedOf(_AX_BODY* pzBody)
    {
        std::map<int32_t, double> map;
        for (AX_ELEMENT* pzFace : cuboidtest::FacesOf(pzBody)) {
            int e = -1;
            double d = 0;
            int32_t iId = 0;
            EXPECT_EQ(0, ax_getidx(pzFace, &iId));
            if (GetFaceForcedPosition(pzFace, &e, &d) == 0)
                map[iId] = d;
        }
        return map;
    }
};

// The bracket's top, held by its fixed walls at z = 3: a plane moved off
// that depth is put back and forced there (in either pass); one within the
// near distance, or one whose faces are all forced already, stays; no
// face is split.
TEST_F(FixedSEdgeDivisionTest, SFaceHeldAtOneDepthIsMovedThere)
{
    struct Case {
        const char* acName;
        double dStart;
        bool bPreForced;
        bool bSecondPass;
        double dWant;
        size_t nForced;
    };
    const Case aCase[] = {
        {"already at its depth", 3.0, false, false, 3.0, 0},
        {"off its depth", 2.8, false, false, 3.0, 1},
        {"off its depth, second pass", 2.8, false, true, 3.0, 1},
        {"within the near distance", 2.995, false, false, 2.995, 0},
        {"forced already", 2.8, true, false, 2.8, 1},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        axtest::BrepBodyBuilder b = Bracket();
        AX_ELEMENT* pzTop = TopOf(b.Body());
        ASSERT_NE(nullptr, pzTop);
        double adPnt[3], adBox[6];
        int e = -1, s = 0;
        ASSERT_EQ(0, st_GetSFacePlaneData(pzTop, adPnt, adBox, &e, &s));
        adPnt[2] = z.dStart;
        ASSERT_EQ(0, st_SetSFacePlaneData(pzTop, adPnt, adBox, e, s));
        if (z.bPreForced)
            for (AX_ELEMENT* pzFace : cuboidtest::FacesOf(b.Body()))
                if (cuboidtest::SFacesOfFace(pzFace).at(0) == pzTop) {
                    ASSERT_EQ(0, SetFaceForcedPosition(pzFace, 2, z.dStart));
                }
        const size_t nFace = cuboidtest::FacesOf(b.Body()).size();
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = SheetOptions();
        QrvErrorLogScope zLog;
        // Every S-face as the step takes them (its new-entity handling
        // aside).
        for (AX_ELEMENT* pzSFace : cuboidtest::SFacesOf(b.Body()))
            ASSERT_EQ(0, st_DivideSFaceWithMultipleFixedEdge(&pzSFace, &zOpt, z.bSecondPass));
        ASSERT_EQ(0, st_GetSFacePlaneData(pzTop, adPnt, adBox, &e, &s));
        EXPECT_NEAR(z.dWant, adPnt[2], 1e-12);
        EXPECT_EQ(2, e);
        const std::map<int32_t, double> mapForced = ForcedOf(b.Body());
        EXPECT_EQ(z.nForced, mapForced.size());
        for (const auto& x : mapForced)
            EXPECT_NEAR(z.dWant, x.second, 1e-12);
        EXPECT_EQ(nFace, cuboidtest::FacesOf(b.Body()).size());
        EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
    }
}

// A prism of the profile (0, 0) (3, 0) (3, 1) (0, 2) in (x, z) over y in
// [0, 2]: its sloping top faces z and is held by the walls x = 3 and x = 0
// at the depths 1 and 2 (the centres of the edges between; the front and
// back sides are taken as planes of z too, so that they hold nothing).
// Held at two depths it is split midway between the walls, at x = 1.5, in
// the first pass only; with a near distance that takes both depths as one
// it is moved to depth 1 and forced there instead.
TEST_F(FixedSEdgeDivisionTest, SFaceHeldAtTwoDepthsIsSplitBetweenItsWalls)
{
    struct Case {
        const char* acName;
        double dNear;
        bool bSecondPass;
        double dStartZ;
        size_t nFace;
        double dWantZ;
        size_t nForced;
    };
    const Case aCase[] = {
        {"two depths", 0.01, false, 1.5, 7, 1.5, 0},
        {"two depths, second pass", 0.01, true, 1.5, 6, 1.5, 0},
        {"depths within the near distance", 1.1, false, 2.5, 6, 1.0, 1},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        steptest::AddPolyhedron(b, steptest::Prism({{0, 0}, {3, 0}, {3, 1}, {0, 2}}, 2), false);
        ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
        SP_APPROXIMATE_CUBOID_OPTION zOpt = SheetOptions();
        {
            QrvErrorLogScope zLog;
            ASSERT_EQ(0, st_SetPlaneData4SFaceAllInBody(b.Body(), &zOpt, false, nullptr, -1, false));
        }
        AX_ELEMENT* pzTop = nullptr;
        for (AX_ELEMENT* pzSFace : cuboidtest::SFacesOf(b.Body())) {
            double adPnt[3], adBox[6];
            int e = -1, s = 0;
            ASSERT_EQ(0, st_GetSFacePlaneData(pzSFace, adPnt, adBox, &e, &s));
            if (e == 1) {
                ASSERT_EQ(0, st_SetSFacePlaneData(pzSFace, adPnt, adBox, 2, s));
            } else if (e == 2 && s == 1) {
                pzTop = pzSFace;
                adPnt[2] = z.dStartZ;
                ASSERT_EQ(0, st_SetSFacePlaneData(pzSFace, adPnt, adBox, 2, s));
            }
        }
        ASSERT_NE(nullptr, pzTop);
        EXPECT_NEAR(9.0, steptest::PlanarBodyVolume(b.Body()), 1e-9);

        zOpt.m_dFilletParam1 = z.dNear;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_DivideSFaceWithMultipleFixedEdge(&pzTop, &zOpt, z.bSecondPass));
        EXPECT_EQ(z.nFace, cuboidtest::FacesOf(b.Body()).size());
        EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
        EXPECT_NEAR(9.0, steptest::PlanarBodyVolume(b.Body()), 1e-9);
        EXPECT_EQ(z.nForced, ForcedOf(b.Body()).size());
        double adPnt[3], adBox[6];
        int e = -1, s = 0;
        ASSERT_EQ(0, st_GetSFacePlaneData(pzTop, adPnt, adBox, &e, &s));
        EXPECT_NEAR(z.dWantZ, adPnt[2], 1e-12);
        if (z.nFace == 7) {
            // The cut lies midway between the walls: two faces end there.
            int nAtCut = 0;
            for (AX_ELEMENT* pzFace : cuboidtest::FacesOf(b.Body())) {
                const std::vector<double> v = divisiontest::BoxOf(pzFace);
                if (v[2] > 0.9 && (std::fabs(v[0] - 1.5) < 1e-9 || std::fabs(v[3] - 1.5) < 1e-9))
                    ++nAtCut;
            }
            EXPECT_EQ(2, nAtCut);
        }
    }
}

// Only edges newer than the given id join the group.
TEST_F(FixedSEdgeDivisionTest, OnlyNewEdgesJoinTheMovableGroup)
{
    axtest::BrepBodyBuilder b = Bracket();
    int32_t nMaxEdge = 0;
    ASSERT_EQ(0, ax_GetBodyMaxElementIndex(b.Body(), 2, &nMaxEdge));
    KelAutoTempElement zGroup;
    AX_ELEMENT* pzFirst = cuboidtest::FacesOf(b.Body()).at(0);
    ASSERT_EQ(0, ax_CreateTempElementGroup(1, &pzFirst, zGroup.GetAddress()));
    auto count = [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAttrAllElements(zGroup.Get(), &n, &apz));
        return cuboidtest::TakeArray(n, apz).size();
    };
    ASSERT_EQ(0, st_SetNewEdgeAsMovableEdgeAll(b.Body(), nMaxEdge, zGroup.Get()));
    EXPECT_EQ(1u, count());
    ASSERT_EQ(0, st_SetNewEdgeAsMovableEdgeAll(b.Body(), nMaxEdge - 3, zGroup.Get()));
    EXPECT_EQ(4u, count());
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_DivideSFaceWithMultipleFixedEdge(nullptr, nullptr, false));
}

} // namespace
