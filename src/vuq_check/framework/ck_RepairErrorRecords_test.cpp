// The readers of the records the check-driven repairs take apart, on
// records planted on the elements of a factory cube: each hands out its
// elements in the record's order and refuses records of another check, of
// another layout or of another element kind; the cusp and crease readers
// also read their value texts.
#include "vuq_check/framework/ck_RepairErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/KutAxBlock.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class RepairRecordTest : public axtest::BrepCubeFixture {
protected:
    static AX_ELEMENT* Record(int iCheck, std::vector<AX_ELEMENT*> v, const std::vector<std::string>& vText = {})
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttributeWithRelElm(iCheck, static_cast<int>(v.size()), v.data(), &pzAttr));
        std::vector<const char*> vp;
        for (const std::string& s : vText)
            vp.push_back(s.c_str());
        if (!vp.empty()) {
            EXPECT_EQ(0, ax_addatr(pzAttr, static_cast<int>(vp.size()), vp.data()));
        }
        return pzAttr;
    }
    AX_ELEMENT* Edge() const { return m_zCube.vEdge[0]; }
    AX_ELEMENT* Face() const { return m_zCube.vFace[0]; }
    AX_ELEMENT* TSur() const { return m_zCube.vTSur[0]; }
    AX_ELEMENT* Vertex() const { return m_zCube.vVertex[0]; }
};

// Every reader against the record it is made for, a record of another
// check, and its own check's record on the wrong element kind.
TEST_F(RepairRecordTest, ElementsComeBackAndWrongRecordsAreRefused)
{
    struct Case {
        const char* acName;
        int iCheck;
        std::function<std::vector<AX_ELEMENT*>()> fnElements;
        std::function<int(AX_ELEMENT*, std::vector<AX_ELEMENT*>*)> fnRead;
    };
    auto one = [](int (*pf)(AX_ELEMENT*, AX_ELEMENT**)) {
        return [pf](AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* pv) {
            AX_ELEMENT* pz = nullptr;
            const int iRc = pf(pzAttr, &pz);
            pv->push_back(pz);
            return iRc;
        };
    };
    const std::vector<Case> vCase = {
        {"FaceSmall", AX_CHECK_FACE_SMALL, [&] { return std::vector<AX_ELEMENT*>{Face()}; },
         one(ck_GetErrorInfoFaceSmall)},
        {"CurveShort", AX_CHECK_CURVE_SHORT, [&] { return std::vector<AX_ELEMENT*>{Edge()}; },
         one([](AX_ELEMENT* a, AX_ELEMENT** p) { return ck_GetErrorInfoCurveShort(a, p, nullptr); })},
        {"FaceSmallArea", AX_CHECK_FACE_SMALL_AREA, [&] { return std::vector<AX_ELEMENT*>{Face()}; },
         one([](AX_ELEMENT* a, AX_ELEMENT** p) { return ck_GetErrorInfoFaceSmallArea(a, p, nullptr); })},
        {"SurfaceSmall", AX_CHECK_SURFACE_SMALL, [&] { return std::vector<AX_ELEMENT*>{TSur()}; },
         one([](AX_ELEMENT* a, AX_ELEMENT** p) {
             return ck_GetErrorInfoSurfaceSmall(a, p, nullptr, nullptr, nullptr, nullptr);
         })},
        {"SurfaceSelfIntersect", AX_CHECK_SURFACE_SELF_INTERSECT, [&] { return std::vector<AX_ELEMENT*>{TSur()}; },
         one([](AX_ELEMENT* a, AX_ELEMENT** p) { return ck_GetErrorInfoSurfaceSelfIntersect(a, p, nullptr, nullptr); })},
        {"FacesG2Con", AX_CHECK_FACES_G2_CON, [&] { return std::vector<AX_ELEMENT*>{Edge()}; },
         one([](AX_ELEMENT* a, AX_ELEMENT** p) { return ck_GetErrorInfoFacesG2Con(a, p, nullptr, nullptr); })},
        {"EdgeSurfaceGap", AX_CHECK_EDGE_SURFACE_GAP, [&] { return std::vector<AX_ELEMENT*>{Face(), Edge()}; },
         [](AX_ELEMENT* a, std::vector<AX_ELEMENT*>* pv) {
             AX_ELEMENT *pEdge = nullptr, *pFace = nullptr;
             const int iRc = ck_GetErrorInfoEdgeSurfaceGap(a, &pEdge, &pFace, nullptr, nullptr, nullptr, nullptr);
             *pv = {pFace, pEdge};
             return iRc;
         }},
        {"UvCurveGap", AX_CHECK_UV_CURVE_GAP,
         [&] { return std::vector<AX_ELEMENT*>{Edge(), m_zCube.vFace[0], m_zCube.vFace[2]}; },
         [](AX_ELEMENT* a, std::vector<AX_ELEMENT*>* pv) {
             AX_ELEMENT* pEdge = nullptr;
             AX_ELEMENT* apFace[2] = {nullptr, nullptr};
             const int iRc = ck_GetErrorInfoUvCurveGap(a, &pEdge, apFace, nullptr, nullptr, nullptr, nullptr);
             *pv = {pEdge, apFace[0], apFace[1]};
             return iRc;
         }},
        {"EdgeTerminalGap", AX_CHECK_EDGE_TERMINAL_GAP,
         [&] { return std::vector<AX_ELEMENT*>{Vertex(), Edge(), m_zCube.vEdge[3]}; },
         [](AX_ELEMENT* a, std::vector<AX_ELEMENT*>* pv) {
             AX_ELEMENT *pVertex = nullptr, *p1 = nullptr, *p2 = nullptr;
             const int iRc = ck_GetErrorInfoEdgeTerminalGap(a, &pVertex, &p1, &p2, nullptr);
             *pv = {pVertex, p1, p2};
             return iRc;
         }},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        const std::vector<AX_ELEMENT*> vElement = c.fnElements();
        std::vector<AX_ELEMENT*> vOut;
        EXPECT_EQ(0, c.fnRead(Record(c.iCheck, vElement), &vOut));
        EXPECT_EQ(vElement, vOut);
        EXPECT_EQ(0, zLog.Count());

        vOut.clear();
        EXPECT_EQ(12, c.fnRead(Record(AX_CHECK_EDGE_FREE, vElement), &vOut));
        EXPECT_TRUE(zLog.Has(nullptr, "Illegal attribute type!"));
        zLog.Clear();

        // The element kinds of the record shifted by one place.
        std::vector<AX_ELEMENT*> vWrong = vElement;
        vWrong[0] = vWrong[0] == Vertex() ? m_zCube.vFace[5] : Vertex();
        vOut.clear();
        const int iRc = c.fnRead(Record(c.iCheck, vWrong), &vOut);
        EXPECT_EQ(24, iRc);
        EXPECT_TRUE(zLog.Has(nullptr, "Illegal related element!"));
    }
}

// A terminal-gap record of one edge hands it out as both edges; a record
// of two places where one is asked is refused; the bad-direction record
// leads from its UV curve to the loop, its edge and the next edge.
TEST_F(RepairRecordTest, LayoutsOfSeveralElements)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT *pVertex = nullptr, *p1 = nullptr, *p2 = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoEdgeTerminalGap(Record(AX_CHECK_EDGE_TERMINAL_GAP, {Vertex(), Edge()}), &pVertex,
                                                &p1, &p2, nullptr));
    EXPECT_EQ(Edge(), p1);
    EXPECT_EQ(Edge(), p2);
    AX_ELEMENT* pFace = nullptr;
    EXPECT_EQ(22, ck_GetErrorInfoFaceSmall(Record(AX_CHECK_FACE_SMALL, {Face(), m_zCube.vFace[1]}), &pFace));
    EXPECT_EQ(1, ck_GetErrorInfoFaceSmall(Record(AX_CHECK_FACE_SMALL, {Face()}), nullptr));
    zLog.Clear();

    AX_ELEMENT* pLoop = m_zCube.vLoop[0];
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
    ASSERT_EQ(4u, vUvc.size());
    AX_ELEMENT *pRecordLoop = nullptr, *pEdge = nullptr, *pNext = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoEdgeBadDir(Record(AX_CHECK_EDGE_BAD_DIR, {vUvc[0]}), &pRecordLoop, &pEdge, &pNext));
    EXPECT_EQ(pLoop, pRecordLoop);
    AX_ELEMENT *pEdge0 = nullptr, *pEdge1 = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(vUvc[0], &pEdge0));
    ASSERT_EQ(0, ax_GetUvcEdge(vUvc[1], &pEdge1));
    EXPECT_EQ(pEdge0, pEdge);
    EXPECT_EQ(pEdge1, pNext);
    // A record on the loop itself has no UV curve to start from.
    pRecordLoop = nullptr;
    EXPECT_EQ(21, ck_GetErrorInfoEdgeBadDir(Record(AX_CHECK_EDGE_BAD_DIR, {pLoop}), &pRecordLoop, nullptr, nullptr));
    EXPECT_EQ(nullptr, pRecordLoop);
}

// Cusps: one "parameter angle" text each. Creases: the counts in u and v,
// then the u texts, then the v texts; counts that do not match the texts
// are refused. Values the least forms do not read yet are refused.
TEST_F(RepairRecordTest, CuspAndCreaseTextsAreRead)
{
    QrvErrorLogScope zLog;
    char ac[2][64];
    std::snprintf(ac[0], sizeof ac[0], "%25.16E%25.16E", 0.25, 30.0);
    std::snprintf(ac[1], sizeof ac[1], "%25.16E%25.16E", 0.75, 45.0);
    AX_ELEMENT* pEdge = nullptr;
    int n = -1;
    KutAxBlock<double> zParam, zAngle;
    ASSERT_EQ(0, ck_GetErrorInfoCurveCusp(Record(AX_CHECK_CURVE_CUSP, {Edge()}, {ac[0], ac[1]}), &pEdge, &n,
                                          zParam.Out(), zAngle.Out()));
    EXPECT_EQ(Edge(), pEdge);
    ASSERT_EQ(2, n);
    EXPECT_DOUBLE_EQ(0.25, zParam[0]);
    EXPECT_DOUBLE_EQ(0.75, zParam[1]);
    EXPECT_DOUBLE_EQ(30.0, zAngle[0]);
    EXPECT_DOUBLE_EQ(45.0, zAngle[1]);
    ASSERT_EQ(0, ck_GetErrorInfoCurveCusp(Record(AX_CHECK_CURVE_CUSP, {Edge()}), &pEdge, &n, zParam.Out(), nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, zParam.Get());

    AX_ELEMENT* pTSur = nullptr;
    int nU = -1, nV = -1;
    KutAxBlock<double> zU, zV, zUAngle;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceCrease(Record(AX_CHECK_SURFACE_CREASE, {TSur()}, {"    1    1", ac[0], ac[1]}),
                                              &pTSur, &nU, zU.Out(), zUAngle.Out(), &nV, zV.Out(), nullptr));
    EXPECT_EQ(TSur(), pTSur);
    ASSERT_EQ(1, nU);
    ASSERT_EQ(1, nV);
    EXPECT_DOUBLE_EQ(0.25, zU[0]);
    EXPECT_DOUBLE_EQ(30.0, zUAngle[0]);
    EXPECT_DOUBLE_EQ(0.75, zV[0]);
    EXPECT_EQ(0, zLog.Count());

    EXPECT_EQ(34, ck_GetErrorInfoSurfaceCrease(Record(AX_CHECK_SURFACE_CREASE, {TSur()}, {"    3    0", ac[0]}),
                                               &pTSur, &nU, zU.Out(), nullptr, &nV, zV.Out(), nullptr));
    EXPECT_TRUE(zLog.Has(nullptr, "Inconsistent crease number"));
    EXPECT_EQ(34, ck_GetErrorInfoSurfaceCrease(Record(AX_CHECK_SURFACE_CREASE, {TSur()}, {"    0    0"}), &pTSur, &nU,
                                               nullptr, nullptr, &nV, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has(nullptr, "Inconsistent data length"));
    zLog.Clear();

    // The short-curve and small-area records are read by their own getters,
    // which want their one value.
    double dLength = 0.0;
    EXPECT_EQ(42, ck_GetErrorInfoCurveShort(Record(AX_CHECK_CURVE_SHORT, {Edge()}), &pEdge, &dLength));
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoCurveShort", "invalid number of data"));
    AX_ELEMENT* pFace = nullptr;
    double dArea = 0.0;
    EXPECT_EQ(32, ck_GetErrorInfoFaceSmallArea(Record(AX_CHECK_FACE_SMALL_AREA, {Face()}), &pFace, &dArea));
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoFaceSmallArea", "Invalid data length"));
    EXPECT_EQ(0, ck_GetErrorInfoFaceSmallArea(
                     Record(AX_CHECK_FACE_SMALL_AREA, {Face()}, {"   2.5000000000000000E-01"}), &pFace, &dArea));
    EXPECT_EQ(Face(), pFace);
    EXPECT_EQ(0.25, dArea);
}

}  // namespace
