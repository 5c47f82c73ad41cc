// Closed-surface division: a trimmed surface without faces on a plane
// flagged closed is cut at the parameter 0.5 of each closed direction; a
// range without 0.5 is refused and the body kept; a trimmed surface with a
// face is left to the face passes; an open face stays as it was.
#include "vuq_cleaner/topology_repair/ax_DivideAllClosedSurface.h"

#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_list/ax_CurrentBody.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ClosedSurfaceDivisionTest : public looptest::LoopFaceFixture {
protected:
    // The square face on [0, 1]^2 and a faceless trimmed surface on the
    // plane over [u0, u0 + 1] x [0, 1] with the given closure flags.
    AX_ELEMENT* Build(double u0, int iUCls, int iVCls)
    {
        NewPlaneFace({looptest::Rect(0, 0, 10, 10)}, false);
        m_pzBody = reinterpret_cast<_AX_BODY*>(BodyOfFace());
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
        std::vector<double> v;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                v.insert(v.end(), {10.0 * i, 10.0 * j, 5.0, 1.0});
        const double adU[4] = {u0, u0, u0 + 1, u0 + 1}, adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adU, adV, &pz));
        geotest::SetFlags(pz, 0);
        pz->uclsflg = iUCls;
        pz->vclsflg = iVCls;
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzSurf = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        EXPECT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, pz, &pzSurf));
        EXPECT_EQ(0, ax_cretsr(9, pzSurf, &pzTSur));
        nfFreNbf(&pz);
        return pzTSur;
    }
    AX_ELEMENT* BodyOfFace() const
    {
        _AX_BODY* pzBody = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&pzBody));
        return reinterpret_cast<AX_ELEMENT*>(pzBody);
    }
    size_t TSurs() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size(); }
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(ClosedSurfaceDivisionTest, FacelessClosedSurfacesAreCutAtTheMiddleParameter)
{
    struct Case {
        int iU, iV;
        size_t nWant;
    };
    for (const Case& c : {Case{1, 1, 5}, Case{2, 0, 3}, Case{0, 1, 3}, Case{0, 0, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.iU << c.iV);
        AX_ELEMENT* pzTSur = Build(0, c.iU, c.iV);
        ASSERT_NE(nullptr, pzTSur);
        ASSERT_EQ(2u, TSurs());
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, st_DivideClosedIsoSurface(pzTSur));
        EXPECT_EQ(0, zLog.Count());
        EXPECT_EQ(c.nWant, TSurs());
    }
}

TEST_F(ClosedSurfaceDivisionTest, ARangeWithoutTheMiddleValueIsRefusedAndTheBodyKept)
{
    AX_ELEMENT* pzTSur = Build(2, 1, 0);
    ASSERT_NE(nullptr, pzTSur);
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
    QrvErrorLogScope zLog;
    EXPECT_EQ(11, st_DivideClosedIsoSurface(pzTSur));
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
    // The body entry logs it and goes on; the open face stays as it was.
    EXPECT_EQ(0, ax_DivideAllClosedSurfaceInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 1));
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
    EXPECT_EQ(0, ax_DivideAllClosedSurfaceInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 3));
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
}

TEST_F(ClosedSurfaceDivisionTest, ATrimmedSurfaceWithAFaceIsLeftToTheFacePasses)
{
    Build(0, 0, 0);
    AX_ELEMENT* pzTSur = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).front();
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, st_DivideClosedIsoSurface(pzTSur));
    EXPECT_EQ(0, ax_DivideAllClosedSurfaceInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 2));
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
}

}  // namespace
