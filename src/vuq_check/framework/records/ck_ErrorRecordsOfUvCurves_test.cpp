// The records of UV-curve items on a factory cube: the elements and bytes
// each setter stores, what each getter reads back, one record a face for
// the degenerate and on-boundary UV curves, the refusals that make nothing
// and the getters' refusal of records that do not fit.
#include "vuq_check/framework/records/ck_ErrorRecordsOfUvCurves.h"

#include "vuq_check/framework/records/ErrorRecordTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_SetErrorEdgesFreeConnectedArray.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

using cktest::Out;
using cktest::SameBits;

class UvCurveRecordsTest : public cktest::ErrorRecordFixture {
protected:
    AX_ELEMENT* FaceOf(AX_ELEMENT* pzUvc)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pz));
        return pz;
    }
    AX_ELEMENT* EdgeOf(AX_ELEMENT* pzUvc)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pz));
        return pz;
    }
};

TEST_F(UvCurveRecordsTest, FaceRecordsOfUvCurvesOncePerFace)
{
    QrvErrorLogScope zLog;
    // A face alone: no degenerate UV curve named.
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorFaceWithDegenUvc(Face(0), 0, nullptr, &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Face(0)}, cktest::RelatedOf(pzAttr));
    EXPECT_TRUE(cktest::TextsOf(pzAttr).empty());
    AX_ELEMENT* pzFace = nullptr;
    int n = -1;
    Out<AX_ELEMENT*> zNone;
    ASSERT_EQ(0, ck_GetErrorInfoFaceWithDegenUvc(pzAttr, &pzFace, &n, &zNone.p));
    EXPECT_EQ(Face(0), pzFace);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, zNone.p);
    // A second call for the face keeps the first record.
    AX_ELEMENT* apzUvc[2] = {Uvc(0), Uvc(1)};
    AX_ELEMENT* pzAgain = Face(3);
    ASSERT_EQ(0, ck_SetErrorFaceWithDegenUvc(Face(0), 2, apzUvc, &pzAgain));
    EXPECT_EQ(nullptr, pzAgain);
    EXPECT_TRUE(zLog.HasExact("ck_SetErrorFaceWithDegenUvc", "Attribute is already attached"));
    EXPECT_EQ(1, cktest::RecordCount(Body(), AX_CHECK_FACE_WITH_DEGEN_UVC));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Face(0)}, cktest::RelatedOf(pzAttr));

    // On-boundary UV curves follow the face in order.
    ASSERT_EQ(0, ck_SetErrorFaceWithOnBndUvc(Face(1), 2, apzUvc, &pzAttr));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({Face(1), Uvc(0), Uvc(1)}), cktest::RelatedOf(pzAttr));
    Out<AX_ELEMENT*> zUvc;
    ASSERT_EQ(0, ck_GetErrorInfoFaceWithOnBndUvc(pzAttr, &pzFace, &n, &zUvc.p));
    EXPECT_EQ(Face(1), pzFace);
    EXPECT_EQ(std::vector<AX_ELEMENT*>({Uvc(0), Uvc(1)}), zUvc.Values(n));

    // Two records on one face are refused, a record without UV curves is
    // no on-boundary record.
    cktest::HandMadeRecord(Body(), AX_CHECK_FACE_WITH_ON_BND_UVC, {Face(1)}, {});
    EXPECT_EQ(5, ck_SetErrorFaceWithOnBndUvc(Face(1), 1, apzUvc, &pzAttr));
    AX_ELEMENT* pzBare = cktest::HandMadeRecord(Body(), AX_CHECK_FACE_WITH_ON_BND_UVC, {Face(2)}, {});
    EXPECT_EQ(30, ck_GetErrorInfoFaceWithOnBndUvc(pzBare, &pzFace, &n, nullptr));
}

TEST_F(UvCurveRecordsTest, GapsAndUvCurvesWithoutGeometry)
{
    const double adPoint[3] = {0.125, -DBL_MAX, 5e-324};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgeUvGap(Uvc(3), 0.5, adPoint, 1.0 / 3.0, &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    EXPECT_EQ(std::vector<AX_ELEMENT*>({FaceOf(Uvc(3)), EdgeOf(Uvc(3))}), cktest::RelatedOf(pzAttr));
    const std::vector<std::string> vText = cktest::TextsOf(pzAttr);
    EXPECT_EQ(std::vector<std::string>({"   5.0000000000000000E-01   3.3333333333333331E-01",
                                        "   1.2500000000000000E-01 -1.7976931348623157E+308  "
                                        "4.9406564584124654E-324"}),
              vText);
    cktest::WriteRecordSeed("edge uv gap", AX_CHECK_EDGE_UV_GAP, vText);
    AX_ELEMENT *pzEdge = nullptr, *pzFace = nullptr;
    double dParam = 0, dGap = 0;
    double adBack[3] = {0, 0, 0};
    ASSERT_EQ(0, ck_GetErrorInfoEdgeUvGap(pzAttr, &pzEdge, &pzFace, &dParam, adBack, &dGap));
    EXPECT_EQ(EdgeOf(Uvc(3)), pzEdge);
    EXPECT_EQ(FaceOf(Uvc(3)), pzFace);
    EXPECT_TRUE(SameBits({0.5, 1.0 / 3.0, 0.125, -DBL_MAX, 5e-324}, {dParam, dGap, adBack[0], adBack[1], adBack[2]}));
    ASSERT_EQ(0, ck_GetErrorInfoEdgeUvGap(pzAttr, nullptr, nullptr, nullptr, nullptr, &dGap));

    ASSERT_EQ(0, ck_SetErrorEdgeWithoutUv(Uvc(2), &pzAttr));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Uvc(2)}, cktest::RelatedOf(pzAttr));
    AX_ELEMENT* pzUvc = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoEdgeWithoutUv(pzAttr, &pzUvc));
    EXPECT_EQ(Uvc(2), pzUvc);
    ASSERT_EQ(0, ck_GetErrorInfoEdgeWithoutUv(pzAttr, nullptr));
}

TEST_F(UvCurveRecordsTest, TerminalGapsAndFreeEdgeRuns)
{
    AX_ELEMENT* const pzVertex = m_zCube.vVertex.at(0);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgeUv3dTerminalGap(pzVertex, Edge(0), Edge(0), -2.25, &pzAttr));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({pzVertex, Edge(0)}), cktest::RelatedOf(pzAttr));
    EXPECT_EQ(std::vector<std::string>{"  -2.2500000000000000E+00"}, cktest::TextsOf(pzAttr));
    cktest::WriteRecordSeed("uv3d terminal gap", AX_CHECK_EDGE_UV3D_TERMINAL_GAP, cktest::TextsOf(pzAttr));
    AX_ELEMENT *pzV = nullptr, *pzE1 = nullptr, *pzE2 = nullptr;
    double dGap = 0;
    ASSERT_EQ(0, ck_GetErrorInfoEdgeUv3dTerminalGap(pzAttr, &pzV, &pzE1, &pzE2, &dGap));
    EXPECT_EQ(pzVertex, pzV);
    EXPECT_EQ(Edge(0), pzE1);
    EXPECT_EQ(Edge(0), pzE2) << "both edge outputs the one edge";
    EXPECT_EQ(-2.25, dGap);
    ASSERT_EQ(0, ck_SetErrorEdgeUv3dTerminalGap(pzVertex, Edge(0), Edge(3), 0.5, &pzAttr));
    ASSERT_EQ(0, ck_GetErrorInfoEdgeUv3dTerminalGap(pzAttr, nullptr, &pzE1, &pzE2, nullptr));
    EXPECT_EQ(Edge(0), pzE1);
    EXPECT_EQ(Edge(3), pzE2);

    AX_ELEMENT* apzEdge[2] = {Edge(5), Edge(2)};
    ASSERT_EQ(0, ck_SetErrorEdgesFreeConnectedArray(2, apzEdge, &pzAttr));
    int n = -1;
    Out<AX_ELEMENT*> zEdge;
    ASSERT_EQ(0, ck_GetErrorInfoEdgesFreeConnectedArray(pzAttr, &n, &zEdge.p));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({Edge(5), Edge(2)}), zEdge.Values(n));
    EXPECT_EQ(1, ck_GetErrorInfoEdgesFreeConnectedArray(pzAttr, nullptr, nullptr));
}

TEST_F(UvCurveRecordsTest, FailedSettersLeaveNoRecord)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* const pzVxe = axtest::BrepListOf(m_zCube.vVertex.at(0), AX_LIST_VERTEX_VXE).at(0);
    const double adPoint[3] = {0, 0, 0};
    const struct {
        const char* acCase;
        int32_t iCheck;
        int iRc;
        int iCode;
        const char* acSetter;
        const char* acText;
    } aCase[] = {
        {"on-boundary without UV curves", AX_CHECK_FACE_WITH_ON_BND_UVC,
         ck_SetErrorFaceWithOnBndUvc(Face(0), 0, nullptr, nullptr), 2, "ck_SetErrorFaceWithOnBndUvc",
         "Invalid argument"},
        {"degenerate count without array", AX_CHECK_FACE_WITH_DEGEN_UVC,
         ck_SetErrorFaceWithDegenUvc(Face(0), 1, nullptr, nullptr), 1, "ck_SetErrorFaceWithDegenUvc",
         "Null pointer"},
        {"negative degenerate count", AX_CHECK_FACE_WITH_DEGEN_UVC,
         ck_SetErrorFaceWithDegenUvc(Face(0), -1, &m_zCube.vUvc[0], nullptr), 2, "ck_SetErrorFaceWithDegenUvc",
         "Invalid argument"},
        {"gap without a point", AX_CHECK_EDGE_UV_GAP, ck_SetErrorEdgeUvGap(Uvc(0), 0, nullptr, 0, nullptr), 8,
         "ck_SetErrorEdgeUvGap", "NULL pointer"},
        {"gap of no UV curve", AX_CHECK_EDGE_UV_GAP, ck_SetErrorEdgeUvGap(nullptr, 0, adPoint, 0, nullptr), 1,
         "ck_SetErrorEdgeUvGap", "ax_GetUvcFace"},
        {"without UV on a vertex use", AX_CHECK_EDGE_WITHOUT_UV, ck_SetErrorEdgeWithoutUv(pzVxe, nullptr), 5,
         "ck_SetErrorEdgeWithoutUv", "ax_AttachAttribute"},
        {"terminal gap on a vertex use", AX_CHECK_EDGE_UV3D_TERMINAL_GAP,
         ck_SetErrorEdgeUv3dTerminalGap(m_zCube.vVertex.at(0), Edge(0), pzVxe, 1, nullptr), 5,
         "ck_SetErrorEdgeUv3dTerminalGap", "ax_AttachAttribute"},
    };
    for (const auto& c : aCase) {
        EXPECT_EQ(c.iCode, c.iRc) << c.acCase;
        EXPECT_EQ(0, cktest::RecordCount(Body(), c.iCheck)) << c.acCase;
        EXPECT_TRUE(zLog.HasExact(c.acSetter, c.acText)) << c.acCase;
    }
}

TEST_F(UvCurveRecordsTest, GettersRefuseRecordsThatDoNotFit)
{
    QrvErrorLogScope zLog;
    const std::string strReal = "   2.5000000000000000E+00";
    AX_ELEMENT* const pzVertex = m_zCube.vVertex.at(0);
    AX_ELEMENT *pzA = Volume(), *pzB = Volume(), *pzC = Volume();
    double adPoint[3] = {7, 7, 7};
    double dGap = 7;
    int n = 7;

    AX_ELEMENT* pz = cktest::HandMadeRecord(Body(), AX_CHECK_FACE_WITH_DEGEN_UVC, {Edge(0)}, {});
    EXPECT_EQ(22, ck_GetErrorInfoFaceWithDegenUvc(pz, &pzA, &n, nullptr));
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_FACE_WITH_DEGEN_UVC, {Face(0), Edge(0)}, {});
    EXPECT_EQ(23, ck_GetErrorInfoFaceWithDegenUvc(pz, &pzA, &n, nullptr));
    EXPECT_EQ(1, ck_GetErrorInfoFaceWithDegenUvc(nullptr, &pzA, &n, nullptr));

    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_UV_GAP, {Face(0), Edge(0)}, {strReal + strReal});
    EXPECT_EQ(42, ck_GetErrorInfoEdgeUvGap(pz, &pzA, &pzB, nullptr, adPoint, nullptr));
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoEdgeUvGap", "Invalid data length"));
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_UV_GAP, {Face(0), Edge(0)},
                                {strReal + strReal, strReal + strReal});
    EXPECT_EQ(52, ck_GetErrorInfoEdgeUvGap(pz, &pzA, &pzB, nullptr, adPoint, nullptr));
    EXPECT_EQ(7, adPoint[0]) << "no part of the point";
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_UV_GAP, {Edge(0), Face(0)}, {});
    EXPECT_EQ(24, ck_GetErrorInfoEdgeUvGap(pz, &pzA, &pzB, nullptr, nullptr, nullptr));

    pzA = pzB = Volume();
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_WITHOUT_UV, {Edge(0)}, {});
    EXPECT_EQ(24, ck_GetErrorInfoEdgeWithoutUv(pz, &pzA));

    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_UV3D_TERMINAL_GAP, {pzVertex, Edge(0)}, {"  abc"});
    EXPECT_EQ(6, ck_GetErrorInfoEdgeUv3dTerminalGap(pz, &pzA, &pzB, &pzC, &dGap));
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoEdgeUv3dTerminalGap", "ax_sscanf failed"));
    EXPECT_EQ(7, dGap);
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_UV3D_TERMINAL_GAP, {pzVertex}, {strReal});
    EXPECT_EQ(4, ck_GetErrorInfoEdgeUv3dTerminalGap(pz, &pzA, &pzB, &pzC, &dGap));
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_UV3D_TERMINAL_GAP, {pzVertex, Edge(0)}, {});
    EXPECT_EQ(5, ck_GetErrorInfoEdgeUv3dTerminalGap(pz, &pzA, &pzB, &pzC, &dGap));
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_VERTEX_GAP, {pzVertex, Edge(0)}, {strReal});
    EXPECT_EQ(2, ck_GetErrorInfoEdgeUv3dTerminalGap(pz, &pzA, &pzB, &pzC, &dGap));
    EXPECT_EQ(1, ck_GetErrorInfoEdgeUv3dTerminalGap(nullptr, &pzA, &pzB, &pzC, &dGap));

    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, {}, {});
    EXPECT_EQ(22, ck_GetErrorInfoEdgesFreeConnectedArray(pz, &n, nullptr));
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, {Edge(0), Face(0)}, {});
    EXPECT_EQ(24, ck_GetErrorInfoEdgesFreeConnectedArray(pz, &n, nullptr));
    EXPECT_EQ(7, n);
    EXPECT_EQ(Volume(), pzA) << "refused records hand out no element";
    EXPECT_EQ(Volume(), pzB);
    EXPECT_EQ(Volume(), pzC);
}

} // namespace
