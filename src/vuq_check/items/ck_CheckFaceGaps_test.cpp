// Checks 106 and 190 on the unit cube whose right face (x = 1) has its
// plane moved out to x = 1.05, its UV curves kept: along each of its four
// edges, the neighbour's boundary runs on the cube and the right face's
// 0.05 outside it, a gap of 0.05 everywhere, which both items see (106 on
// the surfaces along the edge, 190 on the UV-3D curves). Edge 10 is the
// upright edge it shares with the front face (y = 0).
#include "vuq_check/items/ck_CheckUv3dGap.h"
#include "vuq_check/items/ck_CheckUvCurveGap.h"

#include "vuq_check/items/CheckItemTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_TraceElement.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kShift = 0.05;

std::string Fmt(const char* acFormat, double d)
{
    char ac[64];
    std::snprintf(ac, sizeof ac, acFormat, d);
    return ac;
}

class CheckFaceGapsTest : public cktest::CheckItemFixture {
protected:
    void SetUp() override
    {
        CheckItemFixture::SetUp();
        axtest::BrepBodyBuilder b = Builder();
        m_zCube = axtest::AddCube(b);
    }
    void TearDown() override
    {
        ch_SetFlagWriteIdentification(0);
        ch_SetFlagCheckWithExtendedSurf(0);
        CheckItemFixture::TearDown();
    }
    AX_ELEMENT* Edge(int i) const { return m_zCube.vEdge.at(static_cast<size_t>(i - 1)); }
    AX_ELEMENT* Front() const { return m_zCube.vFace[2]; }
    // The other face of edge 10.
    AX_ELEMENT* Right() const
    {
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(Edge(10), AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pFace = nullptr;
            EXPECT_EQ(0, ax_GetUvcFace(pUvc, &pFace));
            if (pFace != Front())
                return pFace;
        }
        return nullptr;
    }
    void Shift()
    {
        AX_ELEMENT* pFace = Right();
        ASSERT_NE(nullptr, pFace);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_CopyFaceSurfGeometry(pFace, &pz));
        ASSERT_NE(nullptr, pz);
        for (int i = 0; i < pz->ucpnt * pz->vcpnt; ++i) {
            EXPECT_NEAR(1.0, pz->cpnt[4 * i] / pz->cpnt[4 * i + 3], 1e-12);
            pz->cpnt[4 * i] += kShift * pz->cpnt[4 * i + 3];
        }
        AX_ELEMENT* pTSur = nullptr;
        AX_ELEMENT* pSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
        ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        EXPECT_EQ(0, ax_ReplaceSurfaceGeometry2(pSurface, pz, AX_UV_MODE_KEEP));
        nfFreNbf(&pz);
    }
    // One record on each edge of the right face, relating the edge, the
    // face of the first UV curve and the face of the second, one of them
    // the right face.
    void ExpectRightFaceEdges(const std::vector<std::vector<AX_ELEMENT*>>& vv)
    {
        std::set<AX_ELEMENT*> vEdge;
        for (const std::vector<AX_ELEMENT*>& v : vv) {
            ASSERT_EQ(3u, v.size());
            vEdge.insert(v[0]);
            EXPECT_TRUE(v[1] == Right() || v[2] == Right());
            EXPECT_NE(v[1], v[2]);
        }
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(Right(), AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        std::set<AX_ELEMENT*> vWant;
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pEdge = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            vWant.insert(pEdge);
        }
        EXPECT_EQ(4u, vWant.size());
        EXPECT_EQ(vWant, vEdge);
    }

    axtest::BrepHandles m_zCube;
};

// The clean cube has no gap at any threshold; the planted gap of 0.05 is
// recorded on the right face's edges alone when the threshold lies below
// it, by both items, and nowhere when the threshold lies above it.
TEST_F(CheckFaceGapsTest, PlantedGapIsRecordedOnTheMovedFacesEdgesOnly)
{
    struct Case {
        const char* acName;
        bool bShift;
        double dThreshold;
        size_t nRecord;
    };
    const Case azCase[] = {{"clean cube", false, 0.0, 0},
                           {"gap above the threshold", true, 0.04, 4},
                           {"gap below the threshold", true, 0.06, 0}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        axtest::BrepBodyBuilder b = Builder();
        m_zCube = axtest::AddCube(b);
        if (c.bShift)
            Shift();
        EXPECT_EQ(0, ck_CheckUvCurveGapInBody(m_pzBody, c.dThreshold));
        EXPECT_EQ(0, ck_CheckUv3dGapInBody(m_pzBody, c.dThreshold));
        const auto vv106 = Related(AX_CHECK_UV_CURVE_GAP);
        const auto vv190 = Related(AX_CHECK_UV3D_GAP);
        ASSERT_EQ(c.nRecord, vv106.size());
        ASSERT_EQ(c.nRecord, vv190.size());
        if (c.nRecord == 0)
            continue;
        ExpectRightFaceEdges(vv106);
        ExpectRightFaceEdges(vv190);
    }
}

// The 106 record holds the gap, the edge parameter and a surface point of
// each face; its log line of form 0 comes from it; the element test says
// what it found.
TEST_F(CheckFaceGapsTest, UvCurveGapRecordAndLogLine)
{
    Shift();
    int bFound = -1;
    ASSERT_EQ(0, ck_CheckUvCurveGap(Edge(10), 0.01, &bFound));
    EXPECT_EQ(1, bFound);
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_UV_CURVE_GAP);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pEdge = nullptr;
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    double t = -1, dGap = -1, adU[2] = {-1, -1}, adV[2] = {-1, -1};
    ASSERT_EQ(0, ck_GetErrorInfoUvCurveGap(v[0], &pEdge, apzFace, &t, adU, adV, &dGap));
    EXPECT_EQ(Edge(10), pEdge);
    EXPECT_NEAR(kShift, dGap, 1e-6);
    EXPECT_EQ(Fmt("%lf", dGap), Fmt("%lf", kShift));
    const std::string strLine = ",," + Id(Edge(10)) + "," + Id(apzFace[0]) + "," + Id(apzFace[1]) + "," +
                                Fmt("%lf", dGap) + "," + Fmt("%lf", t) + "," + Fmt("%lf", adU[0]) + "," +
                                Fmt("%lf", adV[0]) + "," + Fmt("%lf", adU[1]) + "," + Fmt("%lf", adV[1]) + "\n";
    EXPECT_EQ(strLine, Log(AX_CHECK_UV_CURVE_GAP));
    // Form 2 names the elements and the point of the edge's curve at t: on
    // the upright edge x = 1, y = 0 at height t of the unit edge.
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    const std::string strMarked = Log(AX_CHECK_UV_CURVE_GAP);
    EXPECT_EQ(0u, strMarked.find(",,<*>,<*>,<*>,,1.000000,0.000000,")) << strMarked;
    EXPECT_NE(std::string::npos, strMarked.find(",,Gap: " + Fmt("%lf", dGap) + " [mm]\n")) << strMarked;

    EXPECT_EQ(1, ck_CheckUvCurveGap(Edge(10), 0.01, nullptr));
    EXPECT_EQ(1, ck_CheckUvCurveGapInBody(nullptr, 0.01));
    EXPECT_EQ(1, ck_WriteLogUvCurveGap(v[0], nullptr));
}

// The 190 record holds the two 3D points of the largest gap, one on each
// UV-3D curve, as far apart as the gap; form 0 writes them, form 2 their
// midpoint. A negative threshold is refused on every edge.
TEST_F(CheckFaceGapsTest, Uv3dGapRecordAndLogLine)
{
    Shift();
    int bFound = -1;
    ASSERT_EQ(0, ck_CheckUv3dGap(Edge(10), 0.01, &bFound));
    EXPECT_EQ(1, bFound);
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_UV3D_GAP);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pEdge = nullptr;
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    double adParam[2] = {-1, -1}, dGap = -1;
    double aadPoint[2][3] = {{0, 0, 0}, {0, 0, 0}};
    ASSERT_EQ(0, ck_GetErrorInfoUv3dGap(v[0], &pEdge, apzFace, adParam, aadPoint, &dGap));
    EXPECT_EQ(Edge(10), pEdge);
    EXPECT_NEAR(kShift, dGap, 1e-6);
    const double* p = aadPoint[0];
    const double* q = aadPoint[1];
    EXPECT_NEAR(dGap, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]), 1e-9);
    // Both points lie on the face planes y = 0 and x = 1 (or just inside).
    EXPECT_NEAR(0.0, p[1], 1e-9);
    EXPECT_NEAR(0.0, q[1], 1e-9);
    std::string strLine = ",," + Id(Edge(10)) + "," + Id(apzFace[0]) + "," + Id(apzFace[1]) + "," + Fmt("%lf", dGap);
    for (const double* a : {p, q})
        for (int k = 0; k < 3; ++k)
            strLine += "," + Fmt("%lf", a[k]);
    EXPECT_EQ(strLine + "\n", Log(AX_CHECK_UV3D_GAP));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    EXPECT_EQ(",,<*>,<*>,<*>,," + Fmt("%lf", (p[0] + q[0]) / 2) + "," + Fmt("%lf", (p[1] + q[1]) / 2) + "," +
                  Fmt("%lf", (p[2] + q[2]) / 2) + ",,Gap: " + Fmt("%lf", dGap) + " [mm].\n",
              Log(AX_CHECK_UV3D_GAP));
    EXPECT_EQ(1, ck_WriteLogUv3dGap(nullptr, stdout));

    EXPECT_EQ(2, ck_CheckUv3dGap(Edge(10), -1.0, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckUv3dGapInBody(m_pzBody, -1.0));
    EXPECT_EQ(1u, Records(AX_CHECK_UV3D_GAP).size());
}

// The value 2 of CheckWithExtendedSurf is decided for one check run and
// put back, so that the next run decides on its own model again.
TEST_F(CheckFaceGapsTest, ExtendedSurfaceOptionIsDecidedPerRun)
{
    Shift();
    ASSERT_EQ(0, ch_SetFlagCheckWithExtendedSurf(2));
    EXPECT_EQ(0, ck_CheckUvCurveGapInBody(m_pzBody, 0.01));
    EXPECT_EQ(2, ch_GetFlagCheckWithExtendedSurf());
    EXPECT_EQ(4u, Records(AX_CHECK_UV_CURVE_GAP).size());
    int bFound = 0;
    EXPECT_EQ(0, ck_CheckUvCurveGap(Edge(10), 0.01, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(2, ch_GetFlagCheckWithExtendedSurf());
}

std::vector<std::string>* g_pvTrace = nullptr;

void CollectTrace(int, int, const char* acText)
{
    if (g_pvTrace != nullptr)
        g_pvTrace->push_back(acText);
}

void NameById(mox::KxmQox2ElementHeadInfo* pElement, char* acText)
{
    int32_t i = 0;
    std::snprintf(acText, AX_ELEMENT_NAME_SIZE, "%d",
                  pElement != nullptr && ax_getidx(reinterpret_cast<AX_ELEMENT*>(pElement), &i) == 0 ? i : -1);
}

// While the list layer traces, both categories trace each pair of UV
// curves instead of each edge (the edge and the two faces, at the start and
// the end of its test), and leave the trace depth as they found it.
TEST_F(CheckFaceGapsTest, CategoriesTraceEachPairOfUvCurves)
{
    std::vector<std::string> vTrace;
    // The process-wide trace settings come back on every way out.
    struct TraceScope {
        AX_TRACE_CALLBACK pfTrace;
        AX_ELEMENT_NAME_CALLBACK pfName;
        int iDepth = 0;
        explicit TraceScope(std::vector<std::string>* pv)
            : pfTrace(ax_SetTraceCallback(&CollectTrace)), pfName(ax_SetElementNameCallback(&NameById))
        {
            g_pvTrace = pv;
            ax_GetListTraceDepth(&iDepth);
            ax_SetListTraceDepth(1);
        }
        ~TraceScope()
        {
            ax_SetListTraceDepth(iDepth);
            ax_SetTraceCallback(pfTrace);
            ax_SetElementNameCallback(pfName);
            g_pvTrace = nullptr;
        }
    } zScope(&vTrace);
    for (auto pf : {&ck_CheckUvCurveGapInBody, &ck_CheckUv3dGapInBody}) {
        vTrace.clear();
        EXPECT_EQ(0, pf(m_pzBody, 0.01));
        int iAfter = -1;
        EXPECT_EQ(0, ax_GetListTraceDepth(&iAfter));
        EXPECT_EQ(1, iAfter);
        // Twelve edges of two UV curves each: one pair each, two lines a pair.
        ASSERT_EQ(24u, vTrace.size());
        const std::vector<std::string> vFront = {Id(Edge(10)), Id(Front()), Id(Right())};
        bool bSeen = false;
        for (size_t i = 0; i + 1 < vTrace.size(); i += 2) {
            EXPECT_EQ(0u, vTrace[i].find("(start) ")) << vTrace[i];
            EXPECT_EQ(0u, vTrace[i + 1].find("( end ) ")) << vTrace[i + 1];
            EXPECT_EQ(vTrace[i].substr(8), vTrace[i + 1].substr(8));
            const std::string& str = vTrace[i];
            if (str.find("(start) " + Id(Edge(10)) + " - ") == 0) {
                bSeen = true;
                EXPECT_TRUE(str == "(start) " + vFront[0] + " - " + vFront[1] + " - " + vFront[2] ||
                            str == "(start) " + vFront[0] + " - " + vFront[2] + " - " + vFront[1])
                    << str;
            }
        }
        EXPECT_TRUE(bSeen);
    }
}

} // namespace
