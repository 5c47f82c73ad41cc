#include "vuq_mesh/polygon/KPolygonFile.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/TestDir.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vuq::KPoint3;
using vuq::KPolygon;

KPolygon MakePolygon(const std::vector<KPoint3>& v, int32_t iFaceId = 0, int32_t iPolygonId = 0)
{
    KPolygon z;
    z.m_vPoint = v;
    z.m_iFaceId = iFaceId;
    z.m_iPolygonId = iPolygonId;
    return z;
}

std::vector<KPolygon*> Pointers(std::vector<KPolygon>& v)
{
    std::vector<KPolygon*> vpz;
    for (KPolygon& z : v)
        vpz.push_back(&z);
    return vpz;
}

TEST(KPolygonFile, PolygonLineAndLog)
{
    std::ostringstream os;
    vuq::ms_PrintPolygon(os, MakePolygon({{1, 2.5, -3}, {0.1, 0, 1e-7}}, 3, 4));
    vuq::ms_PrintPolygon(os, MakePolygon({}, 7, 0));
    EXPECT_EQ("f3: p4: (1,2.5,-3) (0.1,0,1e-07) \nf7: p0: \n", os.str());

    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strName = zDir.File("pieces");
    vuq::ms_WritePolygonLog(std::vector<KPolygon*>{}, strName);
    EXPECT_EQ("[ " + strName + " ]\n\n", QrvTestDir::Read(strName + ".log"));
    KPolygon a = MakePolygon({{0, 0, 0}}, 1, 2);
    vuq::ms_WritePolygonLog(std::vector<KPolygon*>{&a, &a}, strName);
    EXPECT_EQ("[ " + strName + " ]\nf1: p2: (0,0,0) \nf1: p2: (0,0,0) \n\n", QrvTestDir::Read(strName + ".log"));
    vuq::ms_WritePolygonLog(std::set<KPolygon*>{&a}, strName);
    EXPECT_EQ("[ " + strName + " ]\nf1: p2: (0,0,0) \n\n", QrvTestDir::Read(strName + ".log"));
}

TEST(KPolygonFile, ObjWrittenReadAndWrittenAgainToTheSameBytes)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    std::vector<KPolygon> vIn = {MakePolygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 5, 1),
                                 MakePolygon({{1.5, -2.25, 1e-9}, {3, 1, 0.125}, {-7, 0, 2}}, 6, 2),
                                 MakePolygon({}, 6, 3)};
    const std::string strFirst = zDir.File("first.obj");
    vuq::ms_WritePolygonsToObj(Pointers(vIn), strFirst);
    const std::string strBytes = QrvTestDir::Read(strFirst);
    EXPECT_EQ("v 0.00000000 0.00000000 0.00000000\n"
              "v 1.00000000 0.00000000 0.00000000\n"
              "v 0.00000000 1.00000000 0.00000000\n"
              "v 1.50000000 -2.25000000 0.00000000\n"
              "v 3.00000000 1.00000000 0.12500000\n"
              "v -7.00000000 0.00000000 2.00000000\n"
              "f 1 2 3 \n"
              "f 4 5 6 \n"
              "f \n",
              strBytes);
    QrvWriteFuzzSeed("polygon_obj_read", "written", strBytes);

    std::vector<KPolygon> vRead = {MakePolygon({{9, 9, 9}}, 1, 1)};
    std::vector<KPolygon*> vpzRead;
    vuq::ms_ReadObj(strFirst, vRead, vpzRead);
    ASSERT_EQ(4u, vRead.size()) << "appended behind what the vector held";
    ASSERT_EQ(3u, vpzRead.size());
    EXPECT_EQ(&vRead[1], vpzRead[0]);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(vIn[i].m_vPoint.size(), vpzRead[i]->m_vPoint.size());
        EXPECT_EQ(0, vpzRead[i]->m_iFaceId);
        EXPECT_EQ(0, vpzRead[i]->m_iPolygonId);
        EXPECT_FALSE(vpzRead[i]->m_bMark);
    }
    EXPECT_DOUBLE_EQ(-2.25, vpzRead[1]->m_vPoint[0][1]);

    const std::string strSecond = zDir.File("second.obj");
    vuq::ms_WritePolygonsToObj(vpzRead, strSecond);
    EXPECT_EQ(strBytes, QrvTestDir::Read(strSecond));
}

TEST(KPolygonFile, ObjReaderTakesOnlySoundLines)
{
    std::string strLong51 = "f";
    for (int i = 0; i < 51; ++i)
        strLong51 += " " + std::to_string(i % 3 + 1);
    struct Case {
        const char* acName;
        std::string strText;
        std::vector<size_t> vnPoint;  // vertex counts of the polygons read
    };
    const std::string strTri = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    const Case aCase[] = {
        {"a triangle, Windows line ends", "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nf 1 2 3\r\n", {3}},
        {"more than 50 indices: the first 50", strTri + strLong51 + "\n", {50}},
        {"index beyond the vertices read so far", strTri + "f 1 2 4\nf 3 2 1\n", {3}},
        {"index 0 and a negative index", strTri + "f 0 1 2\nf -1 1 2\n", {}},
        {"index not a number", strTri + "f 1 2 x\nf 1 2/3 3\n", {}},
        {"index beyond 64 bits", strTri + "f 1 2 99999999999999999999999\n", {}},
        {"face before its vertices", "f 1 2 3\n" + strTri, {}},
        {"two coordinates: the vertex is skipped", "v 0 0\n" + strTri + "f 1 2 3\n", {3}},
        {"four coordinates: the vertex is skipped", "v 0 0 0 0\n" + strTri + "f 1 2 3\n", {3}},
        {"not a number as coordinate", "v nan 0 0\nv 1e999 0 0\nv 0 x 0\n" + strTri + "f 3\n", {1}},
        {"normals and comments are not vertices", "# c\nvn 0 0 1\nvt 0 1\n" + strTri + "f 1 2 3\n", {3}},
        {"an empty face", strTri + "f\nf   \n", {0, 0}},
        {"a line over 255 characters ends the reading",
         strTri + "f 1 2 3\n#" + std::string(300, 'x') + "\nf 3 2 1\n", {3}},
        {"a line of 255 characters is read", strTri + "f 1 2 3" + std::string(248, ' ') + "\nf 3 2 1\n", {3, 3}},
        {"no end of line at the end", strTri + "f 1 2 3", {3}},
        {"empty file", "", {}},
    };
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    int iCase = 0;
    for (const Case& c : aCase) {
        const std::string strFile = zDir.Write("case.obj", c.strText);
        QrvWriteFuzzSeed("polygon_obj_read", "case" + std::to_string(iCase++), c.strText);
        std::vector<KPolygon> v;
        vuq::ms_ReadObj(strFile, v);
        std::vector<size_t> vn;
        for (const KPolygon& z : v)
            vn.push_back(z.m_vPoint.size());
        EXPECT_EQ(c.vnPoint, vn) << c.acName;
    }
    // The first 50 of 51 indices: 1, 2, 3, 1, ...
    const std::string strFile = zDir.Write("long.obj", strTri + strLong51 + "\n");
    std::vector<KPolygon> v;
    vuq::ms_ReadObj(strFile, v);
    ASSERT_EQ(1u, v.size());
    EXPECT_DOUBLE_EQ(1.0, v[0].m_vPoint[49][0]);  // the 50th: 49 % 3 + 1 = 2, (1, 0, 0)
    // A missing file reads nothing.
    v.clear();
    vuq::ms_ReadObj(zDir.File("missing.obj"), v);
    EXPECT_TRUE(v.empty());
}

TEST(KPolygonFile, ObjOfAPolygonSet)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    mox::KxmDefaultPolygonSet zSet(mox::KXM_NORM_VEC_MODE_NONE, mox::KXM_UV_PARAM_MODE_NONE);
    const int64_t a = zSet.AddVertex({0, 0, 0});
    const int64_t b = zSet.AddVertex({1, 0, 0});
    const int64_t c = zSet.AddVertex({1, 1, 0.5});
    const int64_t d = zSet.AddVertex({0, 1, 0.5});
    const int64_t aiQuad[4] = {a, b, c, d};
    const int64_t aiTri[3] = {c, b, a};
    zSet.AddPolygon(4, aiQuad, nullptr, nullptr);
    zSet.AddPolygon(3, aiTri, nullptr, nullptr);
    const std::string strFile = zDir.File("set.obj");
    ASSERT_EQ(0, vuq::ms_WriteObj(zSet, strFile));
    const std::string strBytes = QrvTestDir::Read(strFile);
    EXPECT_EQ("v 0 0 0\nv 1 0 0\nv 1 1 0.5\nv 0 1 0.5\nf 1 2 3 4 \nf 3 2 1 \n", strBytes);
    QrvWriteFuzzSeed("polygon_obj_read", "set", strBytes);
    std::vector<KPolygon> v;
    vuq::ms_ReadObj(strFile, v);
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(4u, v[0].m_vPoint.size());
    EXPECT_DOUBLE_EQ(0.5, v[1].m_vPoint[0][2]);

    // An inner loop: refused, and no file replaced.
    const int64_t aiHole[3] = {a, b, c};
    zSet.AddInnerLoopToLastPolygon(3, aiHole, nullptr, nullptr);
    EXPECT_EQ(99, vuq::ms_WriteObj(zSet, strFile));
    EXPECT_EQ(strBytes, QrvTestDir::Read(strFile));
    // A file that cannot be written.
    mox::KxmDefaultPolygonSet zPlain(mox::KXM_NORM_VEC_MODE_NONE, mox::KXM_UV_PARAM_MODE_NONE);
    EXPECT_EQ(99, vuq::ms_WriteObj(zPlain, zDir.File("no/such/dir.obj")));
}

class PolygonQoxTest : public shapetest::ElementShapesFixture {};

TEST_F(PolygonQoxTest, SideEdgesAreWrittenAndDeletedAgain)
{
    BuildCube();
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    const size_t nEdgeBefore = axtest::BrepListOf(static_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_EDGE).size();
    KPolygon zTri = MakePolygon({{0, 0, 2}, {1, 0, 2}, {0, 1, 2}});
    std::vector<AX_ELEMENT*> vpzEdge;
    vuq::ms_CreatePolygonEdges(zTri, vpzEdge);
    ASSERT_EQ(3u, vpzEdge.size());
    for (AX_ELEMENT* pz : vpzEdge)
        EXPECT_EQ(0, ax_dlegal(pz));

    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    KPolygon zQuad = MakePolygon({{0, 0, 3}, {1, 0, 3}, {1, 1, 3}, {0, 1, 3}});
    const std::string strFile = zDir.File("sides.qox");
    vuq::ms_WritePolygonsToQox({&zTri, &zQuad}, strFile);
    EXPECT_FALSE(QrvTestDir::Read(strFile).empty());
    const std::string strUv = zDir.File("uv.qox");
    vuq::ms_WriteUvPolygonsToQox({{{0, 0}, {1, 0}, {1, 1}}}, strUv);
    EXPECT_FALSE(QrvTestDir::Read(strUv).empty());
    EXPECT_EQ(nEdgeBefore,
              axtest::BrepListOf(static_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_EDGE).size());
}

} // namespace
