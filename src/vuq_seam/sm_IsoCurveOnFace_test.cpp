/*
 * Runs the whole chain from a face to trimmed pieces: takes an iso curve from the surface,
 * intersects it with the boundary, merges coincident infos, checks the sides, trims, and checks
 * the ends of the pieces. The steps must keep this order, because the trim reads the sides that
 * the merge fills in. One shared routine does the work; each test only builds a face and a table
 * of cases.
 */
#include "vuq_seam/sm_IntersectCurveCurveOnFace.h"
#include "vuq_seam/sm_MergeIntersectInfo.h"
#include "vuq_seam/sm_TrimIsoCurve.h"

#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_seam/SeamTestSupport.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

P3 CurvePoint(const NW_CURVE* pz, double t)
{
    const ZB_TOL z{1e-6, 1e-12, 1e-4};
    P3 p{};
    double d[3];
    EXPECT_EQ(0, nwGtPtVc(&z, 0, t, pz, p.data(), d, nullptr));
    return p;
}

P3 StartOf(const NW_CURVE* pz)
{
    double t = 0;
    EXPECT_EQ(0, ac_GetNbcStartParam(pz, &t));
    return CurvePoint(pz, t);
}

P3 EndOf(const NW_CURVE* pz)
{
    double t = 0;
    EXPECT_EQ(0, ac_GetNbcEndParam(pz, &t));
    return CurvePoint(pz, t);
}

double Dist(const P3& a, const P3& b)
{
    // Two-argument hypot nested once gives the length in space: hypot(dx, hypot(dy, dz)).
    return std::hypot(a[0] - b[0], std::hypot(a[1] - b[1], a[2] - b[2]));
}

// Expected meeting after the merge: parameter and sides.
struct Side {
    double t;
    int iBefore;
    int iAfter;
};

// Start is compared with start and end with end, so a piece running backwards fails even if it
// covers the right stretch.
struct Piece {
    P3 start;
    P3 end;
};

struct Case {
    const char* acName;
    int iDir;
    double dValue;
    std::vector<Side> aSide;
    std::vector<Piece> aPiece;
    int bStartHit;
    int bEndHit;
    int bReversed = 0;
};

class IsoCurveOnFace : public seamtest::SeamFaceFixture {
protected:
    // Streamed into a failing assertion only, to show which inner step reported the error.
    static std::string Stack()
    {
        std::string str;
        for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
            str += std::string("\n  ") + QrvErrorLogScope::Entry(i).acName + ": " + QrvErrorLogScope::Entry(i).acComment;
        return str;
    }

    void Check(AX_ELEMENT* pFace, const Case& c)
    {
        NF_SURFACE* pzSurface = const_cast<NF_SURFACE*>(fptest::SurfaceOf(pFace));
        const ZB_TOL z{m_adTol[0], m_adTol[1], m_adTol[2]};
        NW_CURVE* pzIso = nullptr;
        // The extraction takes 1 for u = const and 2 for v = const, one more than the
        // SmIsoDirection value in the case.
        ASSERT_EQ(0, nfNbsUvv(&z, c.iDir == 0 ? 1 : 2, c.dValue, c.dValue, pzSurface, &pzIso)) << c.acName;
        SmIntersectInfoListHolder list;
        QrvErrorLogScope log;
        ASSERT_EQ(0, sm_IntersectCurveCurveOnFace(m_adTol, pFace, 0, c.iDir, c.dValue, pzIso, list.Out()))
            << c.acName << Stack();
        ASSERT_EQ(0, sm_MergeIntersectInfo(m_adTol, pzIso, list.Get())) << c.acName;
        // Fatal on purpose: the loop below steps through the list once per expected side and would
        // run onto a null pointer if the list were shorter.
        ASSERT_EQ(static_cast<int>(c.aSide.size()), list.Get()->nCount) << c.acName;
        const SM_INTERSECT_INFO* p = list.Get()->pzFirst;
        for (const Side& s : c.aSide) {
            EXPECT_NEAR(s.t, p->dParam, 1e-6) << c.acName;
            EXPECT_EQ(s.iBefore, p->iSideBefore) << c.acName << " at " << s.t;
            EXPECT_EQ(s.iAfter, p->iSideAfter) << c.acName << " at " << s.t;
            p = p->pzNext;
        }
        // Preset to -1 so that the checks also prove each output is written when nothing is cut.
        int n = -1, bStart = -1, bEnd = -1, bRev = -1;
        NW_CURVE** apzPiece = nullptr;
        ASSERT_EQ(0, sm_TrimIsoCurve(m_adTol, pzIso, list.Get(), &n, &apzPiece, &bStart, &bEnd, &bRev)) << c.acName;
        ASSERT_EQ(static_cast<int>(c.aPiece.size()), n) << c.acName;
        for (int i = 0; i < n; ++i) {
            EXPECT_LT(Dist(c.aPiece[i].start, StartOf(apzPiece[i])), 1e-6) << c.acName;
            EXPECT_LT(Dist(c.aPiece[i].end, EndOf(apzPiece[i])), 1e-6) << c.acName;
        }
        EXPECT_EQ(c.bStartHit, bStart) << c.acName;
        EXPECT_EQ(c.bEndHit, bEnd) << c.acName;
        EXPECT_EQ(c.bReversed, bRev) << c.acName;
        EXPECT_EQ(0, ac_FreeNbcArray2(n, &apzPiece));
        nwFreNbs(&pzIso);
    }
};

const int IN = SM_SIDE_INSIDE;
const int OUT = SM_SIDE_OUTSIDE;

} // namespace

// The face covers x from 1 to 3 and y from 0 to 4, on a surface whose parameters 0 to 1 span 4
// units each way. So v = 0.5 is the line y = 2, entering at 1 / 4 = 0.25 and leaving at 3 / 4 =
// 0.75, while u = 0.1 is x = 0.4, left of the face.
TEST_F(IsoCurveOnFace, IsoLinesAreTrimmedAgainstARectangularBoundary)
{
    AX_ELEMENT* pFace = BuildRectangle();
    const Case aCase[] = {
        {"v iso across the face", 1, 0.5, {{0.25, OUT, IN}, {0.75, IN, OUT}}, {{{1, 2, 0}, {3, 2, 0}}}, 0, 0},
        // The u iso runs from edge to edge over the whole range of v.
        {"u iso from boundary to boundary", 0, 0.5, {{0.0, OUT, IN}, {1.0, IN, OUT}}, {{{2, 0, 0}, {2, 4, 0}}}, 1,
         1},
        // Along the left edge: the sides at its ends come from the
        // crossing edges, nothing lies inside, and the two bare crossings
        // read as a face running the other way.
        {"u iso along a boundary edge", 0, 0.25, {{0.0, OUT, SM_SIDE_UNKNOWN}, {1.0, SM_SIDE_UNKNOWN, OUT}}, {}, 0, 0,
         1},
        {"u iso beside the face", 0, 0.1, {}, {}, 0, 0},
    };
    for (const Case& c : aCase)
        Check(pFace, c);
}

TEST_F(IsoCurveOnFace, ClosedIsoCurveOfACylinderIsCutToTheFace)
{
    // The face covers the angles from 90 to 270 degrees. A full circle starting at angle 0 reaches
    // 90 degrees at parameter 0.25, point (0, kR), and 270 degrees at 0.75, point (0, -kR).
    AX_ELEMENT* pFace = BuildCylinderPart(M_PI / 2, 3 * M_PI / 2, false);
    const Case aCase[] = {
        {"circle at half height", 1, 0.5, {{0.25, OUT, IN}, {0.75, IN, OUT}},
         {{{0, kR, 0.5}, {0, -kR, 0.5}}}, 0, 0},
        // The seam line at angle 0 lies on the other side of the axis.
        {"seam line misses the face", 0, 0.0, {}, {}, 0, 0},
    };
    for (const Case& c : aCase)
        Check(pFace, c);
}
