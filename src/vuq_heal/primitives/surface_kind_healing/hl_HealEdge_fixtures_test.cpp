// The edge healers on the shared fixtures: each heals the defect it reaches
// (the edge's curve back on every face it bounds, its ends on its vertices,
// its middle where the faces meet), leaves the geometry of the defects it
// does not reach, and leaves a measured clean body's archive as it was.
#include "vuq_heal/primitives/fixtures/HealDefectTestSupport.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_Heal1Edge.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnPartialBoundary.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnPlaneSurf.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnSplSpl3.h"
#include "vuq_heal/primitives/edge_repair/hl_HealEdgeOneFace.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_ProjectCurveOntoSurface.h"
#include "vuq_heal/primitives/edge_repair/hl_RecoverGapByExtention.h"
#include "vuq_heal/primitives/edge_repair/hl_RepairOneEdge.h"
#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "nurbs/ac/ac_curve.h"

#include <functional>
#include <string>

namespace {

using healtest::Defect;
using healtest::P3;

class HealDefectTest : public healtest::HealDefectFixture {
public:
    // Where the healed edge must run: its middle.
    static P3 HealedMiddle(Defect e)
    {
        switch (e) {
        case Defect::PLANE_EDGE: return {0, 0, 0.5};
        case Defect::SEAM: return {2, 0, 0.5};
        case Defect::POLE: return {0, 0, 0};  // not healed here
        case Defect::SPLINE_EDGE: return {1, 0.5, 0};
        }
        return {};
    }

    P3 Middle(const NW_CURVE* pzCurve) const
    {
        double t0 = 0, t1 = 1;
        P3 p = {-9, -9, -9};
        NW_CURVE* pz = const_cast<NW_CURVE*>(pzCurve);
        EXPECT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
        EXPECT_EQ(0, ax_gtptvc(m_adTol, 0, 0.5 * (t0 + t1), pz, p.data(), nullptr, nullptr));
        return p;
    }

    NW_CURVE* CurveOf(AX_ELEMENT* pEdge) const
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        return pz;
    }

    // The modify numbers of every edge curve and trimmed surface.
    std::vector<int> Geometry() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pEdge : Edges())
            v.push_back(ModifyNumber(pEdge));
        for (AX_ELEMENT* pFace : Faces()) {
            AX_ELEMENT* pTSur = nullptr;
            int n = -1;
            EXPECT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
            EXPECT_EQ(0, ax_GetTSurModifyNum(pTSur, &n));
            v.push_back(n);
        }
        return v;
    }

    void ExpectHealed(AX_ELEMENT* pEdge) const
    {
        EXPECT_LT(SurfaceGap(pEdge), 1e-6);
        EXPECT_LT(EndGap(pEdge, CurveOf(pEdge)), 1e-6);
        const P3 m = Middle(CurveOf(pEdge)), h = HealedMiddle(m_eDefect);
        EXPECT_LT(healtest::Dist(m.data(), h.data()), 1e-6);
        int iBad = 9;
        ASSERT_EQ(0, hl_IsBadEdge4(m_adTol, 0.001, 0, 0, pEdge, &iBad));
        EXPECT_EQ(0, iBad);
    }

    static int Mark(AX_ELEMENT* pUvc)
    {
        int bExist = 0, i = AX_GAP_NONE;
        EXPECT_EQ(0, ax_GapIsMarkedToUvc(pUvc, &bExist, &i));
        return bExist ? i : AX_GAP_NONE;
    }

    // The defect edge's uv-curve on the face, and the other one.
    std::pair<AX_ELEMENT*, AX_ELEMENT*> UvcsOn(AX_ELEMENT* pEdge, AX_ELEMENT* pFace) const
    {
        std::pair<AX_ELEMENT*, AX_ELEMENT*> z{nullptr, nullptr};
        for (AX_ELEMENT* pUvc : UvcsOf(pEdge)) {
            AX_ELEMENT* p = nullptr;
            EXPECT_EQ(0, ax_GetUvcFace(pUvc, &p));
            (p == pFace && z.first == nullptr ? z.first : z.second) = pUvc;
        }
        return z;
    }

    int SideOf(AX_ELEMENT* pUvc) const { return SideFlag(pUvc); }

    AX_ELEMENT* FaceOf(AX_ELEMENT* pUvc) const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(pUvc, &p));
        return p;
    }

    // The edge of the uv-curve after the defect edge's use on the face.
    static AX_ELEMENT* NextEdge(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT *pNext = nullptr, *pEdge = nullptr;
        EXPECT_EQ(0, ax_GetUvcNextInLoop(pUvc, &pNext));
        EXPECT_EQ(0, ax_GetUvcEdge(pNext, &pEdge));
        return pEdge;
    }

    std::vector<int16_t> m_vEdgeStatus = std::vector<int16_t>(64, 0);
    std::vector<int16_t> m_vSurfStatus = std::vector<int16_t>(64, 0);
};

using Heal = std::function<int(HealDefectTest&, AX_ELEMENT*)>;

struct HealCase {
    const char* acName;
    Defect eDefect;
    Heal f;
    int iRc;
    bool bHealed;  // else the geometry stays
};

// The recovery's outcome, or 100 + its failing code.
int Outcome(int iMode, AX_ELEMENT* pEdge, const double* adTol)
{
    int iOutcome = 9;
    const int iRc = hl_RecoverGapByExtention(adTol, pEdge, iMode, &iOutcome);
    return iRc != 0 ? 100 + iRc : iOutcome;
}

// Each healer on each defect it applies to. The gap recovery answers its
// outcome (1 recovered, 2 not); a seam lies twice on one face, which no
// healer by surface kind intersects with itself; the spline pair's faces
// both lie on their full boundaries, which leaves them to the refit.
TEST_F(HealDefectTest, EachHealerHealsTheDefectsItReaches)
{
    const double* t = m_adTol;
    const HealCase azCase[] = {
        {"hl_RepairOneEdge", Defect::PLANE_EDGE, [t](HealDefectTest&, AX_ELEMENT* e) { return hl_RepairOneEdge(t, e); },
         0, true},
        {"hl_RepairOneEdge", Defect::SEAM, [t](HealDefectTest&, AX_ELEMENT* e) { return hl_RepairOneEdge(t, e); }, 0,
         true},
        // Spline surfaces are not intersected again: fresh gap marks.
        {"hl_RepairOneEdge", Defect::SPLINE_EDGE,
         [t](HealDefectTest&, AX_ELEMENT* e) { return hl_RepairOneEdge(t, e); }, -1, false},
        {"hl_RepairOneEdge", Defect::POLE, [t](HealDefectTest&, AX_ELEMENT* e) { return hl_RepairOneEdge(t, e); }, 0,
         false},
        {"hl_Heal1Edge", Defect::PLANE_EDGE, [t](HealDefectTest&, AX_ELEMENT* e) { return hl_Heal1Edge(t, e); }, 0,
         true},
        {"hl_Heal1Edge", Defect::SEAM, [t](HealDefectTest&, AX_ELEMENT* e) { return hl_Heal1Edge(t, e); }, 0, false},
        {"hl_Heal1Edge", Defect::SPLINE_EDGE, [t](HealDefectTest&, AX_ELEMENT* e) { return hl_Heal1Edge(t, e); }, 0,
         false},
        {"hl_HealEdgeOneFace healing first", Defect::PLANE_EDGE,
         [t](HealDefectTest& z, AX_ELEMENT* e) {
             int iBad = 9;
             EXPECT_EQ(0, hl_IsBadEdge4(t, -1.0, 0, 0, e, &iBad));
             return hl_HealEdgeOneFace(z.FaceOf(z.UvcsOf(e).at(0)), 1);
         },
         0, true},
        {"hl_HealEdgeOneFace by extension", Defect::PLANE_EDGE,
         [t](HealDefectTest& z, AX_ELEMENT* e) {
             int iBad = 9;
             EXPECT_EQ(0, hl_IsBadEdge4(t, -1.0, 0, 0, e, &iBad));
             ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 1);
             return hl_HealEdgeOneFace(z.FaceOf(z.UvcsOf(e).at(0)), 0);
         },
         0, true},
        {"hl_RecoverGapByExtention, intersecting again", Defect::PLANE_EDGE,
         [t](HealDefectTest&, AX_ELEMENT* e) {
             ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 1);
             return Outcome(1, e, t);
         },
         HL_GAP_RECOVERED, true},
        {"hl_RecoverGapByExtention, terminals kept", Defect::PLANE_EDGE,
         [t](HealDefectTest&, AX_ELEMENT* e) { return Outcome(3, e, t); }, HL_GAP_RECOVERED, true},
        // Off a surface along its normal: no extension reaches the curve.
        {"hl_RecoverGapByExtention", Defect::SEAM,
         [t](HealDefectTest&, AX_ELEMENT* e) {
             ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 1);
             return Outcome(1, e, t);
         },
         HL_GAP_NOT_RECOVERED, false},
        {"hl_RecoverGapByExtention", Defect::SPLINE_EDGE,
         [t](HealDefectTest&, AX_ELEMENT* e) {
             ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 1);
             return Outcome(1, e, t);
         },
         HL_GAP_NOT_RECOVERED, false},
        {"hl_HealEdgeOnPlaneSurf", Defect::PLANE_EDGE,
         [t](HealDefectTest& z, AX_ELEMENT* e) {
             const std::vector<AX_ELEMENT*> v = z.UvcsOf(e);
             int bHealed = 9;
             return hl_HealEdgeOnPlaneSurf(t, e, v[0], v[1], z.FaceOf(v[1]), &bHealed, z.m_vSurfStatus.data());
         },
         0, true},
        {"hl_HealEdgeOnPartialBoundary", Defect::PLANE_EDGE,
         [t](HealDefectTest& z, AX_ELEMENT* e) {
             const std::vector<AX_ELEMENT*> v = z.UvcsOf(e);
             int bHealed = 9, bReplaced = 9;
             const int iRc = hl_HealEdgeOnPartialBoundary(t, v[0], v[1], &bHealed, &bReplaced);
             EXPECT_EQ(1, bHealed);
             EXPECT_EQ(1, bReplaced);
             return iRc;
         },
         0, true},
        // The new curve clears the flags: with them known again, either
        // side of the seam lies on the cylinder.
        {"hl_HealEdgeOnPartialBoundary", Defect::SEAM,
         [t](HealDefectTest& z, AX_ELEMENT* e) {
             const std::vector<AX_ELEMENT*> v = z.UvcsOf(e);
             for (AX_ELEMENT* pUvc : v)
                 EXPECT_EQ(0, ax_SetUvcBndFlag(pUvc, z.SideOf(pUvc)));
             int bHealed = 9, bReplaced = 9;
             const int iRc = hl_HealEdgeOnPartialBoundary(t, v[0], v[1], &bHealed, &bReplaced);
             EXPECT_EQ(1, bHealed);
             EXPECT_EQ(1, bReplaced);
             return iRc;
         },
         0, true},
        // Neither face's side lies on the other face.
        {"hl_HealEdgeOnPartialBoundary", Defect::SPLINE_EDGE,
         [t](HealDefectTest& z, AX_ELEMENT* e) {
             const std::vector<AX_ELEMENT*> v = z.UvcsOf(e);
             int bHealed = 9, bReplaced = 9;
             const int iRc = hl_HealEdgeOnPartialBoundary(t, v[0], v[1], &bHealed, &bReplaced);
             EXPECT_EQ(0, bHealed);
             EXPECT_EQ(0, bReplaced);
             return iRc;
         },
         0, false},
    };
    for (const HealCase& c : azCase) {
        SCOPED_TRACE(std::string(c.acName) + " on the " + healtest::DefectName(c.eDefect));
        ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 0);
        Build(c.eDefect, true);
        AX_ELEMENT* pEdge = DefectEdge();
        const int32_t iId = axtest::BrepIdOf(pEdge);
        const std::vector<int> vBefore = Geometry();
        EXPECT_EQ(c.iRc, c.f(*this, pEdge));
        erClear();
        ASSERT_EQ(0, ax_ckegid(iId, &pEdge));
        if (c.bHealed) {
            ExpectHealed(pEdge);
            EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, c.eDefect == Defect::PLANE_EDGE));
        } else {
            EXPECT_EQ(vBefore, Geometry());
        }
    }
}

// The members by surface kind on the defect each is for, with the status
// arrays: a shared edge handled from one face is skipped from the other.
// On the spline pair the trimmed and full-boundary members find which face
// the curve left and mark it for a refit, leaving the curve.
TEST_F(HealDefectTest, MembersHealOrMarkTheirEdgeOnce)
{
    struct Case {
        const char* acName;
        Defect eDefect;
        int iStatus;  // the edge's entry afterwards
        bool bHealed;
    };
    const Case azCase[] = {{"mkHelPl2", Defect::PLANE_EDGE, 1, true},
                           {"mkHelAn2", Defect::SEAM, 1, false},
                           {"mkHelTr2", Defect::SPLINE_EDGE, 2, false},
                           {"mkHelFu2", Defect::SPLINE_EDGE, 1, false}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        Build(c.eDefect, true);
        if (c.eDefect == Defect::SEAM) {
            // The cylinder in its analytic form, as the reader gives it.
            NF_SURFACE* pz = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_zCylinder.pFace, &pz));
            ASSERT_EQ(0, ac_SetNbfType(pz, 2));
        }
        AX_ELEMENT* pEdge = DefectEdge();
        AX_ELEMENT* pFace = c.eDefect == Defect::SPLINE_EDGE ? m_zPair.pFace : FaceOf(UvcsOf(pEdge).at(0));
        const auto [pOnFace, pOther] = UvcsOn(pEdge, pFace);
        std::fill(m_vEdgeStatus.begin(), m_vEdgeStatus.end(), 0);
        const std::vector<int> vBefore = Geometry();
        auto member = [&](AX_ELEMENT* pUvc) {
            AX_ELEMENT* const pF = FaceOf(pUvc);
            AX_ELEMENT* const pNext = NextEdge(pUvc);
            int16_t* const as = m_vEdgeStatus.data();
            int16_t* const asS = m_vSurfStatus.data();
            const std::string s = c.acName;
            if (s == "mkHelPl2")
                return mkHelPl2(m_adTol, pEdge, pNext, pF, 0, 0, as, asS);
            if (s == "mkHelAn2")
                return mkHelAn2(m_adTol, pEdge, pNext, pF, 0, 0, as, asS);
            if (s == "mkHelTr2")
                return mkHelTr2(m_adTol, pEdge, pNext, pF, 0, 0, as, asS);
            return mkHelFu2(m_adTol, pEdge, pNext, pF, 0, 0, as, asS);
        };
        ASSERT_EQ(0, member(pOnFace));
        EXPECT_EQ(c.iStatus, m_vEdgeStatus.at(axtest::BrepIdOf(pEdge)));
        if (c.bHealed) {
            ExpectHealed(pEdge);
        } else {
            EXPECT_EQ(vBefore, Geometry());
        }
        if (c.eDefect == Defect::SPLINE_EDGE) {
            EXPECT_EQ(AX_GAP_FOUND, Mark(pOnFace));
            EXPECT_EQ(AX_GAP_CHECKED, Mark(pOther));
        }
        // From the other face: already handled.
        const std::vector<int> vAfter = Geometry();
        ASSERT_EQ(0, member(pOther));
        EXPECT_EQ(c.iStatus, m_vEdgeStatus.at(axtest::BrepIdOf(pEdge)));
        EXPECT_EQ(vAfter, Geometry());
        erClear();
    }
}

// The re-intersection of the spline pair: the first face's surface meets
// the other's side curve beyond it, so the curve is projected onto the
// first surface (its middle rises to 3/4 of the bulge, 0.075), its ends
// stay, and the other surface is to be refitted.
TEST_F(HealDefectTest, TheSplinePairIsProjectedOntoTheFaceItLeft)
{
    Build(Defect::SPLINE_EDGE, true);
    AX_ELEMENT* pEdge = DefectEdge();
    const auto [pA, pB] = UvcsOn(pEdge, m_zPair.pFace);
    NF_SURFACE *pzA = nullptr, *pzB = nullptr;
    ASSERT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pA, &pzA));
    ASSERT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pB, &pzB));
    double adUvA[2] = {0, 0}, adUvB[2] = {0, 0};
    ASSERT_EQ(0, ax_GetUvcStartVtxPrm(pA, adUvA));
    ASSERT_EQ(0, ax_GetUvcStartVtxPrm(pB, adUvB));
    int iFlagA = -1, iFlagB = -1;
    ASSERT_EQ(0, ax_GetUvcBndFlag(pA, &iFlagA));
    ASSERT_EQ(0, ax_GetUvcBndFlag(pB, &iFlagB));
    ASSERT_EQ(4, iFlagA);
    ASSERT_EQ(3, iFlagB);
    const axtest::BrepArchiveBytes vBefore = Archive();
    for (int bCheck : {0, 1}) {
        SCOPED_TRACE(bCheck);
        na::CurveHolder zNew;
        na::SurfaceHolder zNewB;
        EXPECT_EQ(HL_HEAL_REFIT, hl_HealEdgeOnSplSpl3(m_adTol, CurveOf(pEdge), pzA, pzB, adUvA, adUvB, 0, &iFlagA,
                                                      &iFlagB, bCheck, zNew.Out(), zNewB.Out()));
        ASSERT_NE(nullptr, zNew.Get());
        EXPECT_EQ(nullptr, zNewB.Get());
        double dGap = 1.0;
        ASSERT_EQ(0, gm_CheckCurveSurfMaxGap(m_adTol, zNew.Get(), pzA, nullptr, &dGap, nullptr, nullptr));
        EXPECT_LT(dGap, m_adTol[2]);
        EXPECT_LT(EndGap(pEdge, zNew.Get()), 1e-6);
        const P3 m = Middle(zNew.Get());
        EXPECT_NEAR(1.0, m[0], 0.01);
        EXPECT_NEAR(0.5, m[1], 1e-6);
        EXPECT_NEAR(0.075, m[2], 0.005);
        erClear();
    }
    EXPECT_TRUE(vBefore == Archive());
}

// Every healer over every edge and face of each clean fixture, once the
// body is measured: the archive keeps its bytes.
TEST_F(HealDefectTest, CleanBodiesKeepTheirArchive)
{
    for (Defect e : healtest::kAllDefects) {
        SCOPED_TRACE(healtest::DefectName(e));
        ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 1);
        Build(e, false);
        Measure();
        const axtest::BrepArchiveBytes vMeasured = Archive();
        for (AX_ELEMENT* pEdge : Edges()) {
            const int32_t iId = axtest::BrepIdOf(pEdge);
            EXPECT_EQ(0, hl_RepairOneEdge(m_adTol, pEdge));
            EXPECT_EQ(0, hl_RepairOneEdge2(m_adTol, 0.01, pEdge));
            EXPECT_EQ(0, hl_Heal1Edge(m_adTol, pEdge));
            for (int iMode : {0, 1, 2, 3}) {
                int iOutcome = 9;
                EXPECT_EQ(0, hl_RecoverGapByExtention(m_adTol, pEdge, iMode, &iOutcome));
                EXPECT_TRUE(iOutcome == HL_GAP_NOTHING_TO_RECOVER || iOutcome == HL_GAP_NOT_APPLICABLE);
            }
            const std::vector<AX_ELEMENT*> v = UvcsOf(pEdge);
            if (v.size() == 1) {
                int bProjected = 9;
                EXPECT_EQ(0, hl_ProjectCurveOntoSurface(m_adTol, pEdge, FaceOf(v[0]), &bProjected));
                EXPECT_EQ(0, bProjected);
            }
            if (v.size() == 2) {
                int bHealed = 9, bReplaced = 9;
                EXPECT_EQ(0, hl_HealEdgeOnPartialBoundary(m_adTol, v[0], v[1], &bHealed, &bReplaced));
                EXPECT_EQ(0, bReplaced);
                if (e == Defect::PLANE_EDGE) {
                    EXPECT_EQ(0, hl_HealEdgeOnPlaneSurf(m_adTol, pEdge, v[0], v[1], FaceOf(v[0]), &bHealed,
                                                        m_vSurfStatus.data()));
                    EXPECT_EQ(0, bHealed);
                }
            }
            for (AX_ELEMENT* pUvc : v) {
                std::fill(m_vEdgeStatus.begin(), m_vEdgeStatus.end(), 0);
                int16_t* const as = m_vEdgeStatus.data();
                int16_t* const asS = m_vSurfStatus.data();
                AX_ELEMENT* const pF = FaceOf(pUvc);
                AX_ELEMENT* const pNext = NextEdge(pUvc);
                if (e == Defect::PLANE_EDGE) {
                    EXPECT_EQ(0, mkHelPl2(m_adTol, pEdge, pNext, pF, 0, 0, as, asS));
                }
                EXPECT_EQ(0, mkHelAn2(m_adTol, pEdge, pNext, pF, 0, 0, as, asS));
                EXPECT_EQ(0, mkHelTr2(m_adTol, pEdge, pNext, pF, 0, 0, as, asS));
                EXPECT_EQ(0, mkHelFu2(m_adTol, pEdge, pNext, pF, 0, 0, as, asS));
            }
            EXPECT_EQ(0, ax_ckegid(iId, &pEdge));
        }
        for (AX_ELEMENT* pFace : Faces())
            for (int bFirst : {0, 1})
                EXPECT_EQ(0, hl_HealEdgeOneFace(pFace, bFirst));
        EXPECT_TRUE(vMeasured == Archive());
        erClear();
    }
}

} // namespace
