// The bad-edge tests and the sweep over a body on the shared fixtures: the
// defect's edge is bad and the mark sits on the uv-curve whose face the
// curve left; the clean bodies are good everywhere and, once measured, keep
// their archive; the sweep finds edge by edge what the two-face test finds,
// on one thread and on four.
#include "vuq_heal/primitives/fixtures/HealDefectTestSupport.h"

#include "vuq_heal/primitives/bad_edge/hl_CollectBadEdgesInBody.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge2.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge3.h"

#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_env/environment/ax_GetNumThreads.h"

#include <functional>

namespace {

using healtest::Defect;

class BadEdgeFixtureTest : public healtest::HealDefectFixture {
protected:
    void TearDown() override
    {
        ax_SetNumThreads(0);
        HealDefectFixture::TearDown();
    }

    static int Mark(AX_ELEMENT* pUvc)
    {
        int bExist = 0, i = AX_GAP_NONE;
        EXPECT_EQ(0, ax_GapIsMarkedToUvc(pUvc, &bExist, &i));
        return bExist ? i : AX_GAP_NONE;
    }

    // The largest distance of the edge's curve from the uv-curve's surface.
    double GapTo(AX_ELEMENT* pEdge, AX_ELEMENT* pUvc) const
    {
        NW_CURVE* pz = nullptr;
        NF_SURFACE* pzSurface = nullptr;
        double d = -1.0;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        EXPECT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pUvc, &pzSurface));
        EXPECT_EQ(0, gm_CheckCurveSurfMaxGap(m_adTol, pz, pzSurface, nullptr, &d, nullptr, nullptr));
        return d;
    }

    // Every mark of the body by edge and uv-curve id.
    std::vector<std::pair<int, int>> Marks() const
    {
        std::vector<std::pair<int, int>> v;
        for (AX_ELEMENT* pEdge : Edges())
            for (AX_ELEMENT* pUvc : UvcsOf(pEdge))
                v.emplace_back(axtest::BrepIdOf(pUvc), Mark(pUvc));
        return v;
    }
};

using BadEdgeForm = std::function<int(const double*, AX_ELEMENT*, int*)>;

struct NamedForm {
    const char* acName;
    bool bVertexCheck;
    BadEdgeForm f;
};

const NamedForm kForms[] = {
    {"hl_IsBadEdge", true, [](const double*, AX_ELEMENT* e, int* p) { return hl_IsBadEdge(e, p); }},
    {"hl_IsBadEdge2", true, [](const double* t, AX_ELEMENT* e, int* p) { return hl_IsBadEdge2(t, -1.0, e, p); }},
    {"hl_IsBadEdge3", true, [](const double* t, AX_ELEMENT* e, int* p) { return hl_IsBadEdge3(t, -1.0, 0, e, p); }},
    {"hl_IsBadEdge4 with the vertex check", true,
     [](const double* t, AX_ELEMENT* e, int* p) { return hl_IsBadEdge4(t, -1.0, 0, 1, e, p); }},
    {"hl_IsBadEdge4 without", false,
     [](const double* t, AX_ELEMENT* e, int* p) { return hl_IsBadEdge4(t, -1.0, 0, 0, e, p); }},
};

// Each form of the test on each defect: the verdict, and the mark 1 on the
// uv-curve of the face the curve left, at the hand-worked distance from it.
// The normal mode stops at the first uv-curve off its face; a vertex off
// its face makes the edge bad without a mark.
TEST_F(BadEdgeFixtureTest, EachDefectIsBadAndMarkedOnTheFaceItLeft)
{
    struct Case {
        Defect eDefect;
        bool bVertexCheck;
        int iBad;
        int nMarkedBad;   // uv-curves marked 1
        double dOffGap;   // the marked one's distance from its surface
        int nMarkedGood;  // uv-curves marked 0
    };
    const Case azCase[] = {
        {Defect::PLANE_EDGE, true, 1, 1, 0.05, -1},  {Defect::PLANE_EDGE, false, 1, 1, 0.05, -1},
        {Defect::SEAM, true, 1, 1, 0.05, 0},         {Defect::SEAM, false, 1, 1, 0.05, 0},
        {Defect::POLE, true, 1, 0, 0.0, 0},          {Defect::POLE, false, 0, 0, 0.0, 2},
        {Defect::SPLINE_EDGE, true, 1, 1, 0.075, -1}, {Defect::SPLINE_EDGE, false, 1, 1, 0.075, -1},
    };
    for (const Case& c : azCase)
        for (const NamedForm& zForm : kForms) {
            if (zForm.bVertexCheck != c.bVertexCheck)
                continue;
            SCOPED_TRACE(std::string(healtest::DefectName(c.eDefect)) + ", " + zForm.acName);
            Build(c.eDefect, true);
            AX_ELEMENT* pEdge = DefectEdge();
            int iBad = 9;
            ASSERT_EQ(0, zForm.f(m_adTol, pEdge, &iBad));
            EXPECT_EQ(c.iBad, iBad);
            int nBad = 0, nGood = 0;
            for (AX_ELEMENT* pUvc : UvcsOf(pEdge)) {
                const int iMark = Mark(pUvc);
                if (iMark == AX_GAP_FOUND) {
                    ++nBad;
                    EXPECT_NEAR(c.dOffGap, GapTo(pEdge, pUvc), 1e-3);
                } else if (iMark == AX_GAP_CHECKED) {
                    ++nGood;
                    EXPECT_LT(GapTo(pEdge, pUvc), 0.02);
                }
            }
            EXPECT_EQ(c.nMarkedBad, nBad);
            if (c.nMarkedGood >= 0) {
                EXPECT_EQ(c.nMarkedGood, nGood);
            }
            if (c.eDefect == Defect::SPLINE_EDGE)
                for (AX_ELEMENT* pUvc : UvcsOf(pEdge)) {
                    AX_ELEMENT* pFace = nullptr;
                    ASSERT_EQ(0, ax_GetUvcFace(pUvc, &pFace));
                    EXPECT_EQ(pFace == m_zPair.pFace, Mark(pUvc) == AX_GAP_FOUND);
                }
            // A test at the model's tolerance answers from the marks.
            const axtest::BrepArchiveBytes vBefore = Archive();
            int iAgain = 9;
            ASSERT_EQ(0, zForm.f(m_adTol, pEdge, &iAgain));
            EXPECT_EQ(iBad, iAgain);
            EXPECT_TRUE(vBefore == Archive());
        }
}

// The clean bodies: every two-face edge is good with both uv-curves marked
// 0, every free edge answers -1 from the two-face test and is good by the
// free-edge test; measured once, a body keeps its archive through any
// further test, stricter or at the model's tolerance.
TEST_F(BadEdgeFixtureTest, CleanBodiesAreGoodAndKeepTheirArchive)
{
    for (Defect e : healtest::kAllDefects) {
        SCOPED_TRACE(healtest::DefectName(e));
        Build(e, false);
        for (AX_ELEMENT* pEdge : Edges()) {
            const size_t nUvc = UvcsOf(pEdge).size();
            int iBad = 9;
            ASSERT_EQ(0, hl_IsBadEdge4(m_adTol, -1.0, 0, 1, pEdge, &iBad));
            EXPECT_EQ(nUvc == 2 ? 0 : -1, iBad);
            for (AX_ELEMENT* pUvc : UvcsOf(pEdge))
                EXPECT_EQ(nUvc == 2 ? AX_GAP_CHECKED : AX_GAP_NONE, Mark(pUvc));
            if (nUvc == 1) {
                ASSERT_EQ(0, hl_IsBadFreeEdge(m_adTol, -1.0, pEdge, &iBad));
                EXPECT_EQ(0, iBad);
            }
        }
        Measure();
        const axtest::BrepArchiveBytes vMeasured = Archive();
        for (const NamedForm& zForm : kForms)
            for (AX_ELEMENT* pEdge : Edges()) {
                int iBad = 9;
                ASSERT_EQ(0, zForm.f(m_adTol, pEdge, &iBad));
                EXPECT_NE(1, iBad);
            }
        for (AX_ELEMENT* pEdge : Edges()) {
            int iBad = 9;
            ASSERT_EQ(0, hl_IsBadEdge4(m_adTol, 0.001, 0, 1, pEdge, &iBad));
            EXPECT_NE(1, iBad);
        }
        EXPECT_TRUE(vMeasured == Archive());
    }
}

// The sweep against the two-face test edge by edge, each on a fresh body:
// the same bad edges and the same marks, on one thread and on four.
TEST_F(BadEdgeFixtureTest, TheSweepFindsWhatTheTestFindsEdgeByEdge)
{
    for (Defect e : healtest::kAllDefects)
        for (bool bDefect : {false, true})
            for (int bVertexCheck : {0, 1}) {
                SCOPED_TRACE(std::string(healtest::DefectName(e)) + (bDefect ? ", defect" : ", clean") +
                             (bVertexCheck ? ", vertex check" : ""));
                Build(e, bDefect);
                std::vector<int> viExpected;
                for (AX_ELEMENT* pEdge : Edges()) {
                    int iBad = 9;
                    ASSERT_EQ(0, hl_IsBadEdge4(m_adTol, -1.0, 0, bVertexCheck, pEdge, &iBad));
                    if (iBad == 1)
                        viExpected.push_back(axtest::BrepIdOf(pEdge));
                }
                const std::vector<std::pair<int, int>> vMarks = Marks();
                const bool bFound = bDefect && !(e == Defect::POLE && bVertexCheck == 0);
                EXPECT_EQ(bFound ? std::vector<int>{axtest::BrepIdOf(DefectEdge())} : std::vector<int>{},
                          viExpected);
                for (int nThread : {1, 4}) {
                    SCOPED_TRACE(nThread);
                    ax_SetNumThreads(nThread);
                    Build(e, bDefect);
                    std::vector<AX_ELEMENT*> vBad;
                    ASSERT_EQ(0, hl_CollectBadEdgesInBody(m_adTol, -1.0, 0, bVertexCheck, m_pzBody, &vBad));
                    EXPECT_EQ(viExpected, IdsOf(vBad));
                    EXPECT_EQ(vMarks, Marks());
                }
                ax_SetNumThreads(0);
            }
}

} // namespace
