#include "vuq_seam/ax_CreateSeamOfFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_seam/SeamTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_forms.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using P2 = std::array<double, 2>;
using P3 = std::array<double, 3>;

// A point of a curve at its start or end.
P3 EndOf(const NW_CURVE* pz, bool bEnd)
{
    double t = 0;
    EXPECT_EQ(0, bEnd ? ac_GetNbcEndParam(pz, &t) : ac_GetNbcStartParam(pz, &t));
    const ZB_TOL z{1e-6, 1e-12, 1e-4};
    P3 p{};
    double d[3];
    EXPECT_EQ(0, nwGtPtVc(&z, 0, t, pz, p.data(), d, nullptr));
    return p;
}

double Dist(const P3& a, const P3& b)
{
    return std::hypot(a[0] - b[0], std::hypot(a[1] - b[1], a[2] - b[2]));
}

P3 VertexPoint(AX_ELEMENT* pVertex)
{
    P3 p{};
    EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
    return p;
}

// The uv-curve's 2D ends in loop direction.
struct UvUse {
    AX_ELEMENT* pUvc;
    AX_ELEMENT* pEdge;
    int iDir;
    int iBnd;
    bool bHas2D;
    P2 from, to;
};

UvUse UseOf(AX_ELEMENT* pUvc)
{
    UvUse z{pUvc, nullptr, 0, 0, false, {}, {}};
    EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &z.pEdge));
    EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &z.iDir));
    EXPECT_EQ(0, ax_GetUvcBndFlag(pUvc, &z.iBnd));
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D) == 0 && pz2D != nullptr) {
        z.bHas2D = true;
        const P3 a = EndOf(pz2D, z.iDir == -1), b = EndOf(pz2D, z.iDir != -1);
        z.from = {a[0], a[1]};
        z.to = {b[0], b[1]};
    }
    return z;
}

std::vector<UvUse> LoopUses(AX_ELEMENT* pLoop)
{
    std::vector<UvUse> v;
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC))
        v.push_back(UseOf(pUvc));
    return v;
}

// Every loop of the face closed in UV: each 2D curve ends where the next
// one begins.
void ExpectClosedInUv(AX_ELEMENT* pFace, const char* acWhat)
{
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
        const std::vector<UvUse> v = LoopUses(pLoop);
        for (size_t i = 0; i < v.size(); ++i) {
            const UvUse& a = v[i];
            const UvUse& b = v[(i + 1) % v.size()];
            ASSERT_TRUE(a.bHas2D) << acWhat << ": uv-curve " << i << " has no 2D curve";
            EXPECT_NEAR(a.to[0], b.from[0], 1e-9) << acWhat << ": after uv-curve " << i;
            EXPECT_NEAR(a.to[1], b.from[1], 1e-9) << acWhat << ": after uv-curve " << i;
        }
    }
}

// Counts of the body's elements.
struct Counts {
    size_t nFace, nEdge, nVertex, nLoop, nUvc;
    bool operator==(const Counts& o) const
    {
        return nFace == o.nFace && nEdge == o.nEdge && nVertex == o.nVertex && nLoop == o.nLoop && nUvc == o.nUvc;
    }
};

Counts CountsOf(_AX_BODY* pzBody)
{
    Counts z{axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size(), axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE).size(),
             axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size(), 0, 0};
    for (AX_ELEMENT* pFace : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE))
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
            ++z.nLoop;
            z.nUvc += axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC).size();
        }
    return z;
}

// The records of the error stack, for failure messages.
std::string ErrorText()
{
    std::string s;
    for (int i = 0; i < QrvErrorLogScope::Count(); ++i)
        s += std::string(QrvErrorLogScope::Entry(i).acName) + " " + QrvErrorLogScope::Entry(i).acComment + "\n";
    return s;
}

struct NewFaces {
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    int iStatus = -1;
    ~NewFaces() { ax_free(reinterpret_cast<void**>(&apz)); }
};

class CreateSeamOfFace : public seamtest::SeamFaceFixture {
protected:
    int Seam(AX_ELEMENT* pFace, NewFaces* pz)
    {
        const double dTol = -1.0;
        return ax_CreateSeamOfFace(pFace, 1, &dTol, -1.0, 0, &pz->n, &pz->apz, &pz->iStatus);
    }
    void TurnedCylinderCase(bool bForm);
};

} // namespace

TEST_F(CreateSeamOfFace, ACylinderBandGetsOneSeamUsedTwiceByItsLoop)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const seamtest::CylinderBand z = seamtest::AddCylinderBand(b, false);
    const Counts before = CountsOf(m_pzBody);
    double adModelTol[16];
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &adModelTol[i]));

    NewFaces r;
    QrvErrorLogScope log;
    ASSERT_EQ(0, Seam(z.pFace, &r)) << QrvErrorLogScope::Count();
    ASSERT_EQ(2, r.iStatus);
    ASSERT_EQ(1, r.n);
    AX_ELEMENT* pNew = r.apz[0];
    // The old face is gone; one face, one more edge, no more vertices; the
    // two loops became one with the seam edge twice.
    const Counts after = CountsOf(m_pzBody);
    EXPECT_EQ(1u, after.nFace);
    EXPECT_EQ(before.nEdge + 1, after.nEdge);
    EXPECT_EQ(before.nVertex, after.nVertex);
    EXPECT_EQ(1u, after.nLoop);
    EXPECT_EQ(before.nUvc + 2, after.nUvc);
    EXPECT_EQ(pNew, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).front());
    for (int i = 0; i < 16; ++i) {
        double d = 0;
        ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &d));
        EXPECT_EQ(adModelTol[i], d) << "model tolerance " << i;
    }

    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pNew, AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vLoop.size());
    const std::vector<UvUse> v = LoopUses(vLoop[0]);
    ASSERT_EQ(6u, v.size());
    std::map<AX_ELEMENT*, std::vector<const UvUse*>> byEdge;
    for (const UvUse& u : v)
        byEdge[u.pEdge].push_back(&u);
    AX_ELEMENT* pSeam = nullptr;
    for (const auto& e : byEdge)
        if (e.second.size() == 2)
            pSeam = e.first;
        else
            EXPECT_EQ(1u, e.second.size());
    ASSERT_NE(nullptr, pSeam);
    for (AX_ELEMENT* pOld : z.vEdge)
        EXPECT_EQ(1u, byEdge[pOld].size()) << "every half circle once";

    // The seam edge runs along the cylinder at angle 0 from the bottom
    // vertex to the top one.
    AX_ELEMENT *pS = nullptr, *pE = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pSeam, &pS, &pE));
    EXPECT_EQ(z.vVertex[0], pS);
    EXPECT_EQ(z.vVertex[2], pE);
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pSeam, &pzCurve));
    EXPECT_LT(Dist({kR, 0, 0}, EndOf(pzCurve, false)), 1e-6);
    EXPECT_LT(Dist({kR, 0, 1}, EndOf(pzCurve, true)), 1e-6);

    // Used once in each sense: forward along u = 1 (boundary 14), backward
    // along u = 0 (boundary 13), v from 0 to 1 along the edge.
    const UvUse* pFwd = byEdge[pSeam][0]->iDir == 1 ? byEdge[pSeam][0] : byEdge[pSeam][1];
    const UvUse* pBwd = byEdge[pSeam][0]->iDir == 1 ? byEdge[pSeam][1] : byEdge[pSeam][0];
    ASSERT_EQ(1, pFwd->iDir);
    ASSERT_EQ(-1, pBwd->iDir);
    EXPECT_EQ(14, pFwd->iBnd);
    EXPECT_EQ(13, pBwd->iBnd);
    ASSERT_TRUE(pFwd->bHas2D && pBwd->bHas2D);
    EXPECT_NEAR(1.0, pFwd->from[0], 1e-9);
    EXPECT_NEAR(1.0, pFwd->to[0], 1e-9);
    EXPECT_NEAR(0.0, pFwd->from[1], 1e-9);
    EXPECT_NEAR(1.0, pFwd->to[1], 1e-9);
    EXPECT_NEAR(0.0, pBwd->from[0], 1e-9);
    EXPECT_NEAR(0.0, pBwd->to[0], 1e-9);
    EXPECT_NEAR(1.0, pBwd->from[1], 1e-9);
    EXPECT_NEAR(0.0, pBwd->to[1], 1e-9);
    ExpectClosedInUv(pNew, "new face");
}

// The closed shell of the band and its two discs stays closed: every edge
// used twice, the seam twice by one loop.
TEST_F(CreateSeamOfFace, TheShellOfABandWithItsDiscsStaysClosed)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const seamtest::CylinderBand z = seamtest::AddCylinderBand(b, true);
    NewFaces r;
    ASSERT_EQ(0, Seam(z.pFace, &r));
    ASSERT_EQ(2, r.iStatus);
    ASSERT_EQ(1, r.n);
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    ASSERT_EQ(3u, vFace.size());
    std::map<AX_ELEMENT*, int> nUse;
    for (AX_ELEMENT* pFace : vFace)
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (const UvUse& u : LoopUses(pLoop))
                ++nUse[u.pEdge];
    EXPECT_EQ(5u, nUse.size());
    for (const auto& e : nUse)
        EXPECT_EQ(2, e.second);
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
        EXPECT_EQ(2u, axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size());
    // The new face took the old face's place in the shell.
    const std::vector<AX_ELEMENT*> vShell = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_SHELL);
    ASSERT_EQ(1u, vShell.size());
    EXPECT_EQ(3u, axtest::BrepListOf(vShell[0], AX_LIST_SHELL_TFACE).size());
    ExpectClosedInUv(r.apz[0], "band");
}

// One-edge circles whose vertices lie on the seam line: the seam runs from
// vertex to vertex and the single loop of both circles is closed by it.
TEST_F(CreateSeamOfFace, CirclesClosingOnTheSeamLineAreJoinedByTheSeam)
{
    AX_ELEMENT* pFace = BuildCircleBand(0.0);
    const Counts before = CountsOf(m_pzBody);
    NewFaces r;
    ASSERT_EQ(0, Seam(pFace, &r));
    ASSERT_EQ(2, r.iStatus);
    ASSERT_EQ(1, r.n);
    const Counts after = CountsOf(m_pzBody);
    EXPECT_EQ(before.nEdge + 1, after.nEdge);
    EXPECT_EQ(before.nVertex, after.nVertex);
    EXPECT_EQ(1u, after.nLoop);
    EXPECT_EQ(4u, after.nUvc);
    const std::vector<UvUse> v = LoopUses(axtest::BrepListOf(r.apz[0], AX_LIST_FACE_LOOP).front());
    ASSERT_EQ(4u, v.size());
    // From the seam: up at u = 1, the top circle back, down at u = 0, the
    // bottom circle forward.
    const int aiDir[4] = {1, -1, -1, 1};
    const int aiBnd[4] = {14, 2, 13, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(aiDir[i], v[i].iDir) << i;
        EXPECT_EQ(aiBnd[i], v[i].iBnd) << i;
    }
    EXPECT_EQ(v[0].pEdge, v[2].pEdge);
    ExpectClosedInUv(r.apz[0], "band");
}

// A face across the seam line, its uv-curves beyond the surface's range,
// splits into the two parts on either side of the line.
TEST_F(CreateSeamOfFace, AFaceAcrossTheSeamLineSplitsInTwo)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const seamtest::CylinderPiece z = seamtest::AddCylinderAcrossSeam(b);
    NewFaces r;
    ASSERT_EQ(0, Seam(z.pFace, &r));
    ASSERT_EQ(2, r.iStatus);
    ASSERT_EQ(2, r.n);
    const Counts after = CountsOf(m_pzBody);
    EXPECT_EQ(2u, after.nFace);
    EXPECT_EQ(7u, after.nEdge);
    EXPECT_EQ(6u, after.nVertex);
    EXPECT_EQ(2u, after.nLoop);
    EXPECT_EQ(8u, after.nUvc);
    // Each part: its two arcs, its side, the seam; the part below angle 0
    // lies at the end of the u range, the part above at its start.
    const struct {
        std::vector<AX_ELEMENT*> vOld;
        double uSeam;
        double uMin, uMax;
    } aPart[2] = {{{z.vEdge[0], z.vEdge[2], z.vEdge[5]}, 1.0, 0.75, 1.0},
                  {{z.vEdge[1], z.vEdge[3], z.vEdge[4]}, 0.0, 0.0, 0.25}};
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pFace = r.apz[i];
        const std::vector<UvUse> v = LoopUses(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).front());
        ASSERT_EQ(4u, v.size());
        const auto& part = aPart[v[0].pEdge == z.vEdge[1] || v[1].pEdge == z.vEdge[1] || v[2].pEdge == z.vEdge[1] ||
                                         v[3].pEdge == z.vEdge[1]
                                     ? 1
                                     : 0];
        int nOld = 0;
        for (const UvUse& u : v) {
            if (std::find(part.vOld.begin(), part.vOld.end(), u.pEdge) != part.vOld.end()) {
                ++nOld;
            } else {
                EXPECT_NEAR(part.uSeam, u.from[0], 1e-9) << "seam of part " << i;
                EXPECT_NEAR(part.uSeam, u.to[0], 1e-9) << "seam of part " << i;
            }
            for (double x : {u.from[0], u.to[0]}) {
                EXPECT_GE(x, part.uMin - 1e-9);
                EXPECT_LE(x, part.uMax + 1e-9);
            }
        }
        EXPECT_EQ(3, nOld);
        ExpectClosedInUv(pFace, "part");
    }
}

// A sphere face without boundary gets the whole meridian at angle 0 as its
// seam, from pole to pole, used there and back.
TEST_F(CreateSeamOfFace, AFullSphereGetsAMeridianSeam)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, seamtest::FullSphere(kR), {});
    NewFaces r;
    ASSERT_EQ(0, Seam(pFace, &r));
    ASSERT_EQ(2, r.iStatus);
    ASSERT_EQ(1, r.n);
    const Counts after = CountsOf(m_pzBody);
    EXPECT_EQ(1u, after.nFace);
    EXPECT_EQ(1u, after.nEdge);
    EXPECT_EQ(2u, after.nVertex);
    EXPECT_EQ(1u, after.nLoop);
    EXPECT_EQ(2u, after.nUvc);
    AX_ELEMENT* pSeam = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).front();
    AX_ELEMENT *pS = nullptr, *pE = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pSeam, &pS, &pE));
    EXPECT_LT(Dist({0, 0, -kR}, VertexPoint(pS)), 1e-6);
    EXPECT_LT(Dist({0, 0, kR}, VertexPoint(pE)), 1e-6);
    const std::vector<UvUse> v = LoopUses(axtest::BrepListOf(r.apz[0], AX_LIST_FACE_LOOP).front());
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(1, v[0].iDir);
    EXPECT_EQ(-1, v[1].iDir);
    EXPECT_EQ(14, v[0].iBnd);
    EXPECT_EQ(13, v[1].iBnd);
    EXPECT_NEAR(1.0, v[0].from[0], 1e-9);
    EXPECT_NEAR(0.0, v[1].from[0], 1e-9);
}

// Faces that need no seam are left as they are.
TEST_F(CreateSeamOfFace, FacesThatNeedNoSeamAreUnchanged)
{
    struct Case {
        const char* acName;
        std::function<AX_ELEMENT*()> build;
    };
    const Case aCase[] = {
        {"plane", [&] { return BuildRectangle(); }},
        {"cylinder part away from the seam line", [&] { return BuildCylinderPart(M_PI / 2, 3 * M_PI / 2, false); }},
        {"cylinder face with its seam edge", [&] {
             BuildSeamCylinder();
             return m_pLower;
         }},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* pFace = c.build();
        const Counts before = CountsOf(m_pzBody);
        NewFaces r;
        QrvErrorLogScope log;
        EXPECT_EQ(0, Seam(pFace, &r)) << c.acName;
        EXPECT_EQ(0, r.iStatus) << c.acName;
        EXPECT_EQ(0, r.n) << c.acName;
        EXPECT_EQ(nullptr, r.apz) << c.acName;
        EXPECT_TRUE(before == CountsOf(m_pzBody)) << c.acName;
        EXPECT_EQ(pFace, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).front()) << c.acName;
        int bCreated = -1;
        EXPECT_EQ(0, ax_CreateSeamOfFace2(pFace, nullptr, nullptr, &bCreated)) << c.acName;
        EXPECT_EQ(0, bCreated) << c.acName;
    }
}

// Circles whose vertices lie off the seam line: the seam ends inside the
// circles, which are broken there; their uv-curves left the surface's
// range and are moved back into it.
TEST_F(CreateSeamOfFace, CirclesAreBrokenWhereTheSeamEnds)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const seamtest::CircleLoops z = seamtest::AddCircleLoopsAt(b, M_PI / 2);
    NewFaces r;
    QrvErrorLogScope log;
    ASSERT_EQ(0, Seam(z.pFace, &r)) << ErrorText();
    ASSERT_EQ(2, r.iStatus);
    ASSERT_EQ(1, r.n);
    // Each circle in two at angle 0, a new vertex on each, one seam edge.
    const Counts after = CountsOf(m_pzBody);
    EXPECT_EQ(1u, after.nFace);
    EXPECT_EQ(5u, after.nEdge);
    EXPECT_EQ(4u, after.nVertex);
    EXPECT_EQ(1u, after.nLoop);
    EXPECT_EQ(6u, after.nUvc);
    std::map<AX_ELEMENT*, std::vector<int>> senses;
    for (const UvUse& u : LoopUses(axtest::BrepListOf(r.apz[0], AX_LIST_FACE_LOOP).front()))
        senses[u.pEdge].push_back(u.iDir);
    AX_ELEMENT* pSeam = nullptr;
    for (const auto& e : senses)
        if (e.second.size() == 2)
            pSeam = e.first;
    ASSERT_NE(nullptr, pSeam);
    EXPECT_EQ((std::vector<int>{1, -1}), senses[pSeam]);
    AX_ELEMENT *pS = nullptr, *pE = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pSeam, &pS, &pE));
    EXPECT_LT(Dist({kR, 0, 0}, VertexPoint(pS)), 1e-9);
    EXPECT_LT(Dist({kR, 0, 1}, VertexPoint(pE)), 1e-9);
    ExpectClosedInUv(r.apz[0], "broken circles");
    for (const UvUse& u : LoopUses(axtest::BrepListOf(r.apz[0], AX_LIST_FACE_LOOP).front()))
        for (double x : {u.from[0], u.to[0]}) {
            EXPECT_GE(x, -1e-9);
            EXPECT_LE(x, 1.0 + 1e-9);
        }
}

// A seam through the vertices of one-edge loops on a surface of cylinder
// form needs the cylinder turned: the seam goes half a turn round, where
// the circles are broken, and the face is closed in uv on the turned
// surface.
TEST_F(CreateSeamOfFace, ASeamThroughTheVerticesTurnsTheCylinder)
{
    for (bool bForm : {false, true}) {
        SCOPED_TRACE(bForm ? "with its cylinder form" : "a net of cylinder type");
        TurnedCylinderCase(bForm);
    }
}

void CreateSeamOfFace::TurnedCylinderCase(bool bForm)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const seamtest::CircleLoops z = seamtest::AddCircleLoopsAt(b, 0.0);
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(z.pFace, &pzSurface));
    ASSERT_EQ(0, ac_SetNbfType(pzSurface, 2));
    if (bForm) {
        // Radius 2 about the z axis, heights 0 to 1, the angle in u.
        auto* pzForm = static_cast<NF_CYLINDER*>(nfNewGeo(NF_TYPE_CYLINDER));
        const double adX[3] = {1, 0, 0}, adY[3] = {0, 1, 0}, adN[3] = {0, 0, 1};
        for (int k = 0; k < 3; ++k) {
            pzForm->u_vec[k] = adX[k];
            pzForm->v_vec[k] = adY[k];
            pzForm->n_vec[k] = adN[k];
        }
        pzForm->rad = kR;
        pzForm->endang = 2 * M_PI;
        pzForm->topheight = 1.0;
        ASSERT_EQ(0, ac_UpdateNbfAnalytic(pzSurface, pzForm));
        pzSurface->rotprm = 0;
    }
    NewFaces r;
    QrvErrorLogScope log;
    ASSERT_EQ(0, Seam(z.pFace, &r)) << ErrorText();
    ASSERT_EQ(2, r.iStatus);
    ASSERT_EQ(1, r.n);
    const Counts after = CountsOf(m_pzBody);
    EXPECT_EQ(1u, after.nFace);
    EXPECT_EQ(5u, after.nEdge);
    EXPECT_EQ(4u, after.nVertex);
    // The new face lies on the turned surface: its seam at 180 degrees.
    const NF_SURFACE* pzAfter = fptest::SurfaceOf(r.apz[0]);
    for (double v : {0.0, 1.0}) {
        P3 p;
        double d1[3], d2[3];
        ASSERT_EQ(0, nfSfVect(pzAfter, 0.0, v, 0, p.data(), d1, d2));
        EXPECT_LT(Dist({-kR, 0, v}, p), 1e-9) << v;
    }
    std::map<AX_ELEMENT*, int> uses;
    for (const UvUse& u : LoopUses(axtest::BrepListOf(r.apz[0], AX_LIST_FACE_LOOP).front()))
        ++uses[u.pEdge];
    AX_ELEMENT* pSeam = nullptr;
    for (const auto& e : uses)
        if (e.second == 2)
            pSeam = e.first;
    ASSERT_NE(nullptr, pSeam);
    AX_ELEMENT *pS = nullptr, *pE = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pSeam, &pS, &pE));
    EXPECT_LT(Dist({-kR, 0, 0}, VertexPoint(pS)), 1e-9);
    EXPECT_LT(Dist({-kR, 0, 1}, VertexPoint(pE)), 1e-9);
    ExpectClosedInUv(r.apz[0], "turned cylinder");
}

TEST_F(CreateSeamOfFace, ANullFaceIsRefused)
{
    NewFaces r;
    QrvErrorLogScope log;
    EXPECT_EQ(1, Seam(nullptr, &r));
    EXPECT_EQ(0, r.n);
    EXPECT_EQ(0, r.iStatus);
    EXPECT_TRUE(log.Has("ax_CreateSeamOfFace", "NULL pointer"));
}

// A torus face without boundary gets both seam circles, crossing at one
// vertex; its one loop runs along each of them once each way.
TEST_F(CreateSeamOfFace, AFullTorusGetsBothSeamCircles)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, seamtest::FullTorus(3.0, 1.0), {});
    NewFaces r;
    QrvErrorLogScope log;
    ASSERT_EQ(0, Seam(pFace, &r)) << ErrorText();
    ASSERT_EQ(2, r.iStatus);
    ASSERT_EQ(1, r.n);
    const Counts after = CountsOf(m_pzBody);
    EXPECT_EQ(2u, after.nEdge);
    EXPECT_EQ(1u, after.nVertex);
    EXPECT_EQ(1u, after.nLoop);
    EXPECT_EQ(4u, after.nUvc);
    AX_ELEMENT* pVertex = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).front();
    EXPECT_LT(Dist({4, 0, 0}, VertexPoint(pVertex)), 1e-6);
    std::map<AX_ELEMENT*, std::vector<int>> senses;
    for (const UvUse& u : LoopUses(axtest::BrepListOf(r.apz[0], AX_LIST_FACE_LOOP).front()))
        senses[u.pEdge].push_back(u.iDir);
    ASSERT_EQ(2u, senses.size());
    for (auto& e : senses) {
        std::sort(e.second.begin(), e.second.end());
        EXPECT_EQ((std::vector<int>{-1, 1}), e.second);
    }
    ExpectClosedInUv(r.apz[0], "torus");
}

// Several tolerances are tried in turn; the model's tolerances are back
// afterwards whichever way the tries end.
TEST_F(CreateSeamOfFace, SeveralTolerancesLeaveTheModelTolerancesAsTheyWere)
{
    struct Case {
        const char* acName;
        bool bBand;
        int iRc;
        int iStatus;
    };
    // A loop of two separate circles cannot be traced into a face.
    const Case aCase[] = {{"band made at the first try", true, 0, 2},
                          {"turned, then a loop that cannot be traced", false, 510, 0}};
    for (const Case& c : aCase) {
        AX_ELEMENT* pFace = nullptr;
        if (c.bBand) {
            m_pzBody = NewBody();
            axtest::BrepBodyBuilder b(m_pzBody);
            pFace = seamtest::AddCylinderBand(b, false).pFace;
        } else {
            pFace = BuildCircleBand(0.0);
            NF_SURFACE* pz = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
            ASSERT_EQ(0, ac_SetNbfType(pz, 2));
        }
        double adBefore[16];
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &adBefore[i]));
        const double adTry[2] = {0.001, 0.002};
        NewFaces r;
        QrvErrorLogScope log;
        EXPECT_EQ(c.iRc, ax_CreateSeamOfFace4(pFace, 1, 2, adTry, -1.0, -1.0, &r.n, &r.apz, &r.iStatus)) << c.acName;
        EXPECT_EQ(c.iStatus, r.iStatus) << c.acName;
        for (int i = 0; i < 16; ++i) {
            double d = 0;
            ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &d));
            EXPECT_EQ(adBefore[i], d) << c.acName << ": model tolerance " << i;
        }
    }
}

// A hole that no seam touches goes with the part that holds it.
TEST_F(CreateSeamOfFace, AHoleGoesToThePartThatHoldsIt)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const seamtest::CylinderPiece z = seamtest::AddCylinderAcrossSeam(b);
    // A small square about angle -45 degrees at half height.
    std::vector<AX_ELEMENT*> vHoleVertex;
    const double aAngle[4] = {-50, -40, -40, -50}, aHeight[4] = {0.4, 0.4, 0.6, 0.6};
    for (int i = 0; i < 4; ++i)
        vHoleVertex.push_back(b.AddVertex({kR * std::cos(aAngle[i] * M_PI / 180), kR * std::sin(aAngle[i] * M_PI / 180),
                                           aHeight[i]}));
    std::vector<fptest::UvcUse> vUses;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        vUses.push_back({b.AddLineEdge(vHoleVertex[i], vHoleVertex[j]), -1,
                         {aAngle[i] / 360, aHeight[i]}, {aAngle[j] / 360, aHeight[j]}, 0});
    }
    std::reverse(vUses.begin(), vUses.end());
    AX_ELEMENT* pHole = seamtest::AddLoop(b, z.pFace, vUses);

    NewFaces r;
    QrvErrorLogScope log;
    ASSERT_EQ(0, Seam(z.pFace, &r)) << ErrorText();
    ASSERT_EQ(2, r.iStatus);
    ASSERT_EQ(2, r.n);
    for (int i = 0; i < 2; ++i) {
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(r.apz[i], AX_LIST_FACE_LOOP);
        bool bBelowZero = false;
        for (const UvUse& u : LoopUses(vLoop.front()))
            bBelowZero = bBelowZero || u.pEdge == z.vEdge[0];
        if (bBelowZero) {
            ASSERT_EQ(2u, vLoop.size()) << "the part below angle 0 holds the hole";
            EXPECT_EQ(pHole, vLoop[1]);
        } else {
            EXPECT_EQ(1u, vLoop.size());
        }
    }
}

// A torus whose tube touches its axis, with a vertex at its centre, is to
// be seamed in one direction only.
TEST_F(CreateSeamOfFace, AHornTorusWithAVertexAtItsCentreIsSeamedOneWay)
{
    struct Case {
        const char* acName;
        double dMajor, dMinor;
        std::array<double, 3> vertex;
        int bOnly1Dir;
    };
    const Case aCase[] = {
        {"horn torus, vertex at the centre", 1.0, 1.0, {0, 0, 0}, 1},
        {"horn torus, no vertex at the centre", 1.0, 1.0, {2, 0, 0}, 0},
        {"ring torus", 3.0, 1.0, {0, 0, 0}, 0},
    };
    for (const Case& c : aCase) {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pV0 = b.AddVertex(c.vertex);
        AX_ELEMENT* pV1 = b.AddVertex({c.dMajor + c.dMinor, 0, 0.5});
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, seamtest::FullTorus(c.dMajor, c.dMinor),
                                                     {{b.AddLineEdge(pV0, pV1), 1, {0, 0}, {0, 0.5}, 0},
                                                      {b.AddLineEdge(pV1, pV0), 1, {0, 0.5}, {0, 0}, 0}});
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
        ASSERT_EQ(0, ac_SetNbfType(pzSurface, 5));
        auto* pzTorus = static_cast<NF_TORUS*>(nfNewGeo(5));
        ASSERT_NE(nullptr, pzTorus);
        const double adX[3] = {1, 0, 0}, adY[3] = {0, 1, 0}, adZ[3] = {0, 0, 1};
        for (int k = 0; k < 3; ++k) {
            pzTorus->origin[k] = 0.0;
            pzTorus->u_vec[k] = adX[k];
            pzTorus->v_vec[k] = adY[k];
            pzTorus->n_vec[k] = adZ[k];
        }
        pzTorus->majrad = c.dMajor;
        pzTorus->minrad = c.dMinor;
        pzTorus->bgnang = 0.0;
        pzTorus->endang = 2 * M_PI;
        pzTorus->topang = 0.0;
        pzTorus->botang = 2 * M_PI;
        ASSERT_EQ(0, ac_SetNbfTorus(pzSurface, pzTorus));
        int bOnly1Dir = -1;
        ASSERT_EQ(0, st_SholdCallOnlySeamingAlong1Dir(0.01, pFace, &bOnly1Dir)) << c.acName;
        EXPECT_EQ(c.bOnly1Dir, bOnly1Dir) << c.acName;
    }
    // Not a torus: no.
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    int bOnly1Dir = -1;
    ASSERT_EQ(0, st_SholdCallOnlySeamingAlong1Dir(0.01, seamtest::AddCylinderBand(b, false).pFace, &bOnly1Dir));
    EXPECT_EQ(0, bOnly1Dir);
    QrvErrorLogScope log;
    EXPECT_EQ(1, st_SholdCallOnlySeamingAlong1Dir(0.01, nullptr, nullptr));
    EXPECT_TRUE(log.Has("st_SholdCallOnlySeamingAlong1Dir", "NULL pointer"));
}

// A face run against its surface gives no seam piece; with the retry it is
// turned round first and then split like any face across the seam line.
// Without it the surface is turned until its seam leaves the face, which
// then needs none.
TEST_F(CreateSeamOfFace, AReversedFaceIsTurnedRoundWhenARetryIsAllowed)
{
    struct Case {
        const char* acName;
        int iRetry;
        int iRc;
        int n;
    };
    const Case aCase[] = {{"retry", 1, 0, 2}, {"no retry", 0, 0, 0}};
    for (const Case& c : aCase) {
        AX_ELEMENT* pFace = BuildCylinderPart(-M_PI / 2, M_PI / 2, true);
        NewFaces r;
        QrvErrorLogScope log;
        const double dTol = -1.0;
        EXPECT_EQ(c.iRc, ax_CreateSeamOfFace(pFace, 1, &dTol, -1.0, c.iRetry, &r.n, &r.apz, &r.iStatus))
            << c.acName << "\n"
            << ErrorText();
        EXPECT_EQ(c.n, r.n) << c.acName;
        EXPECT_EQ(c.n == 0 ? 1u : 2u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size()) << c.acName;
        if (c.n == 0) {
            // The seam lies half a turn round, off the face, whose uv curves
            // came along onto the turned surface.
            P3 p;
            double d1[3], d2[3];
            ASSERT_EQ(0, nfSfVect(fptest::SurfaceOf(pFace), 0.0, 0.0, 0, p.data(), d1, d2));
            EXPECT_LT(Dist({-kR, 0, 0}, p), 1e-9) << c.acName;
            ExpectClosedInUv(pFace, c.acName);
        }
    }
}
