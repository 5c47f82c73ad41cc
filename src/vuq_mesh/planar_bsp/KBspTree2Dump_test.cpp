/*
 * Checks the tree's text output by writing it into a test directory and comparing it character by
 * character, then reads dumps back and feeds the reader malformed ones. The small tree used for
 * exact texts comes from the single segment (0,0) to (1,0), which gives one partition line with
 * outside in front and inside behind. Larger trees come from joined outlines and are compared
 * through a second dump, point classification or polygon area. Files written by an earlier step
 * are read by later ones, so the steps inside a test must keep their order.
 */
#include "vuq_mesh/planar_bsp/KBspTree2.h"
#include "vuq_mesh/planar_bsp/KBspTree2TestSupport.h"

#include "vuq_mesh/polygon/KPolygon.h"
#include "vuq_mesh/polygon/KPolygonFile.h"

#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/TestDir.h"

#include "mox_utility/base/KxuErrorLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

using vuq::KBspInsideLeaf;
using vuq::KBspOutsideLeaf;
using vuq::KBspSegment2;
using vuq::KBspTree2;

namespace {

const char acDumpHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Dumps the tree to a named file and returns its text. The file stays in the directory, so a test
// can read it again by the same name.
std::string DumpOf(const KBspTree2& z, const QrvTestDir& zDir, const std::string& strName)
{
    const std::string strPath = zDir.File(strName);
    EXPECT_TRUE(z.WriteBspTree(strPath.c_str()));
    return QrvTestDir::Read(strPath);
}

} // namespace

TEST(KBspTree2Dump, WritesTheDocumentedForm)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    KBspTree2 zTree(false, 1e-6);
    std::vector<KBspSegment2> vz = {{{0, 0}, {1, 0}, false, 0}};
    zTree.BuildBspTree(vz, true);
    // The normal (0,-1) points to negative y. The front child, written first, is therefore the
    // outside below the segment, and the back child is the inside above it.
    EXPECT_EQ(DumpOf(zTree, zDir, "one.xml"), std::string(acDumpHeader) +
                                                  "<BspNode type=\"p\" n=\"0 -1 \" d=\"0 \">\n"
                                                  "<BspNode type=\"o\">\n</BspNode>\n"
                                                  "<BspNode type=\"i\">\n</BspNode>\n"
                                                  "</BspNode>\n");
    KBspTree2 zEmpty(false, 1e-6);
    EXPECT_EQ(DumpOf(zEmpty, zDir, "empty.xml"), acDumpHeader);

    std::ostringstream os;
    // A negative id and fractional coordinates go through the writer, the reader and PrintSegment
    // in turn, so all three must agree on the values.
    KBspTree2::WriteBspPolygon(os, KBspSegment2{{1.5, -2}, {3, 4.25}, false, -7});
    EXPECT_EQ(os.str(), "<poly eid=\"-7\" coord=\"(1.5 -2) (3 4.25) \"/>\n");
    KBspSegment2 zRead{};
    KBspTree2::ReadBspPolygon(os.str().c_str(), &zRead);
    EXPECT_EQ(zRead.iEdgeId, -7);
    EXPECT_EQ(zRead.adEnd[1], 4.25);
    std::ostringstream osSegment;
    KBspTree2::PrintSegment(osSegment, zRead);
    EXPECT_EQ(osSegment.str(), "f-7: (1.5,-2)(3,4.25)");
    // The temporary file is made beside the target, so a missing directory already fails there,
    // and the call returns false instead of throwing.
    EXPECT_FALSE(zTree.WriteBspTree(zDir.File("no/such/dir/x.xml").c_str()));
}

TEST(KBspTree2Dump, ReadingGivesBackTheSameTree)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    using namespace vuq::bsp2test;
    const auto pTree = Bsp2Tree(Outline2{{0, 0}, {4, 0}, {0, 4}});
    // The shift by 1/3 has no finite decimal form, so the dump has to round some values.
    pTree->Union(*Bsp2Tree(Translated(Outline2{{0, 0}, {4, 0}, {0, 4}}, 2.125, 1.0 / 3)));
    const std::string strFirst = DumpOf(*pTree, zDir, "first.xml");
    QrvWriteFuzzSeed("planar_bsp_read", "union", strFirst);

    KBspTree2 zRead(false, 1e-6);
    zRead.ReadBspTree(zDir.File("first.xml").c_str());
    ASSERT_NE(zRead.GetRoot(), nullptr);
    // Lines come back with six digits: the second dump is the first.
    EXPECT_EQ(DumpOf(zRead, zDir, "second.xml"), strFirst);
    for (double x = -0.9; x < 7; x += 0.5)
        for (double y = -0.9; y < 6; y += 0.5) {
            // The samples start at -0.9 in steps of 0.5 and keep at least 0.025 away from the
            // lines through the outline edges; the closest are x = 2.1 and the edge at 2.125.
            // Rounding to six digits therefore cannot change a class.
            const double ad[2] = {x, y};
            EXPECT_EQ(zRead.ClassifyPoint(1e-6, ad, nullptr), pTree->ClassifyPoint(1e-6, ad, nullptr)) << x << " " << y;
        }

    // A leaf element may carry segment lines; a file with only the header
    // leaves the tree empty.
    const std::string strLeaf = std::string(acDumpHeader) + "<BspNode type=\"i\">\n" +
                                "<poly eid=\"3\" coord=\"(0 0) (1 1) \"/>\n</BspNode>\r\n";
    // The last line ends in "\r\n" and the others in "\n", so both line ends are covered in one
    // dump.
    QrvWriteFuzzSeed("planar_bsp_read", "leaf", strLeaf);
    KBspTree2 zLeaf(false, 1e-6);
    zLeaf.ReadBspTree(zDir.Write("leaf.xml", strLeaf).c_str());
    // Compared by address: the reader must return the shared leaf and not a copy.
    EXPECT_EQ(zLeaf.GetRoot(), KBspInsideLeaf());
    KBspTree2 zHeader(false, 1e-6);
    zHeader.ReadBspTree(zDir.Write("header.xml", acDumpHeader).c_str());
    EXPECT_EQ(zHeader.GetRoot(), nullptr);
}

TEST(KBspTree2Dump, MalformedDumpsAreRefused)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string H = acDumpHeader;
    // Building blocks for the cases: a partition start line, the two whole leaves and an end tag.
    // H + P + O + I + E would be a valid dump, and the cases are built by departing from such a
    // form.
    const std::string P = "<BspNode type=\"p\" n=\"1 0 \" d=\"2 \">\n";
    const std::string O = "<BspNode type=\"o\">\n</BspNode>\n";
    const std::string I = "<BspNode type=\"i\">\n</BspNode>\n";
    const std::string E = "</BspNode>\n";
    // Every level opens a partition and gives it a finished front leaf. The limit of 5000 open
    // elements is met at the leaf under the 5000th partition, well before the 6000 levels are
    // read.
    std::string strDeep = H;
    for (int i = 0; i < 6000; ++i)
        strDeep += P + O;
    struct Case {
        const char* acName;
        std::string strText;
    } acase[] = {
        {"header one character off", "<?xml version=\"1.0\" encoding=\"UTF-9\"?>\n" + O},
        {"no header", ""},
        {"root of another tag", H + "<Node type=\"o\">\n</BspNode>\n"},
        {"over-long root line", H + "<BspNode type=\"o\"" + std::string(300, ' ') + ">\n</BspNode>\n"},
        {"unknown type", H + "<BspNode type=\"x\">\n</BspNode>\n"},
        {"short start line", H + "<BspNode ty\n</BspNode>\n"},
        {"missing normal", H + "<BspNode type=\"p\" n=\"1\" d=\"2 \">\n" + O + I + E},
        {"missing offset", H + "<BspNode type=\"p\" n=\"1 0 \">\n" + O + I + E},
        {"offset not a number", H + "<BspNode type=\"p\" n=\"1 0 \" d=\"x \">\n" + O + I + E},
        {"normal not finite", H + "<BspNode type=\"p\" n=\"nan 0 \" d=\"2 \">\n" + O + I + E},
        {"third child", H + P + O + I + O + E},
        {"one child", H + P + O + E},
        {"child of a leaf", H + "<BspNode type=\"o\">\n" + I + E},
        {"segment in a partition", H + P + "<poly eid=\"1\" coord=\"(0 0) (1 1) \"/>\n" + O + I + E},
        {"segment of three points", H + "<BspNode type=\"o\">\n<poly eid=\"1\" coord=\"(0 0) (1 1) (2 2) \"/>\n" + E},
        {"segment of one point", H + "<BspNode type=\"o\">\n<poly eid=\"1\" coord=\"(0 0) \"/>\n" + E},
        {"segment id beyond 32 bits", H + "<BspNode type=\"o\">\n<poly eid=\"4294967296\" coord=\"(0 0) (1 1) \"/>\n" + E},
        {"segment without id", H + "<BspNode type=\"o\">\n<poly coord=\"(0 0) (1 1) \"/>\n" + E},
        {"unknown line", H + P + O + "<other/>\n" + I + E},
        {"not closed", H + P + O + I},
        {"nested too deep", strDeep},
    };
    int iCase = 0;
    for (const Case& c : acase) {
        SCOPED_TRACE(c.acName);
        QrvWriteFuzzSeed("planar_bsp_read", "case" + std::to_string(iCase), c.strText);
        // The number is raised only here, after the seed was written, so the seed and the file of
        // a case share it.
        const std::string strPath = zDir.Write("case" + std::to_string(iCase++) + ".xml", c.strText);
        KBspTree2 zTree(false, 1e-6);
        EXPECT_THROW(zTree.ReadBspTree(strPath.c_str()), KxuException);
        // A failure deep inside a dump must not leave a partly built tree behind.
        EXPECT_EQ(zTree.GetRoot(), nullptr);
    }
    KxuErrorLog::ErrorClear("KBspTree2Dump", 0, "expected refusals", __FILE__, __LINE__);

    // Reading needs an empty tree.
    KBspTree2 zFull(false, 1e-6);
    std::vector<KBspSegment2> vz = {{{0, 0}, {1, 0}, false, 0}};
    zFull.BuildBspTree(vz, true);
    // The dump itself is valid, a header and one outside leaf, so the refusal can come only from
    // the tree already having a root.
    EXPECT_THROW(zFull.ReadBspTree(zDir.Write("ok.xml", H + O).c_str()), KxuException);
    KxuErrorLog::ErrorClear("KBspTree2Dump", 0, "expected refusal", __FILE__, __LINE__);
}

TEST(KBspTree2Dump, StatisticsAndPathOfAPoint)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    KBspTree2 zTree(false, 1e-6);
    std::vector<KBspSegment2> vz = {{{0, 0}, {1, 0}, false, 0}};
    zTree.BuildBspTree(vz, true);
    const std::string strStats = zDir.File("stats.txt");
    ASSERT_TRUE(zTree.PrintStatistics(strStats.c_str()));
    // One partition with two leaves makes 3 nodes, and the leaves lie one level below the root.
    EXPECT_EQ(QrvTestDir::Read(strStats), "[nNode] 3\n[nPartitionNode] 1\n[nLeafNode] 2\n[nPoly] 0\n"
                                          "[nPolyBySize (3)] 0\n[nPolyBySize (4)] 0\n[nPolyBySize (5)] 0\n"
                                          "[nPolyBySize (6)] 0\n[nPolyBySize (7)] 0\n[nPolyBySize (8)] 0\n"
                                          "[nPolyBySize (9)] 0\n[nDepth] 1\n");
    // All points have x = 5, beyond the end of the segment, because the partition line has no
    // ends. At y = 0 the value is 0 and the path stops at the partition; y = 1 gives -1 and the
    // inside leaf; y = -1 gives 1 and the outside leaf.
    struct Case {
        double x, y;
        const char* acText;
    } acase[] = {
        {5, 0, "[p] (xxx) line : (0,-1,0) \n"},
        {5, 1, "[p] (xxx) line : (0,-1,0) \n [i] \n"},
        {5, -1, "[p] (xxx) line : (0,-1,0) \n [o] \n"},
    };
    for (const Case& c : acase) {
        // The same name serves every case, since each write replaces the file as a whole.
        const std::string strPath = zDir.File("path.txt");
        const double ad[2] = {c.x, c.y};
        ASSERT_TRUE(zTree.PrintPathToPoint(strPath.c_str(), ad));
        EXPECT_EQ(QrvTestDir::Read(strPath), c.acText);
    }
}

TEST(KBspTree2Dump, InsideCellsReadBackAsThePolygons)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    using namespace vuq::bsp2test;
    // Shifted by (5,1), the second square covers x from 5 to 7 and cannot touch the first, so the
    // joined area is 4 + 4 = 8.
    const Outline2 zSquare{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const auto pTree = Bsp2Tree(zSquare);
    pTree->Union(*Bsp2Tree(Translated(zSquare, 5, 1)));
    pTree->Condense();
    const std::string strPath = zDir.File("cells.obj");
    pTree->WriteInsidePolygons(strPath.c_str());
    std::vector<vuq::KPolygon> vPolygon;
    vuq::ms_ReadObj(strPath, vPolygon);
    ASSERT_EQ(vPolygon.size(), 2u);
    double dArea = 0;
    for (const vuq::KPolygon& z : vPolygon) {
        // Four points and not five: the corner that closes a cell is not repeated.
        EXPECT_EQ(z.m_vPoint.size(), 4u);
        std::vector<vuq::KPoint2> v;
        for (const vuq::KPoint3& p : z.m_vPoint) {
            EXPECT_EQ(p[2], 0);
            v.push_back({p[0], p[1]});
            // Every corner is a corner of one of the squares.
            const double x = p[0] >= 4 ? p[0] - 5 : p[0];
            // An x of 4 or more belongs to the shifted square and is moved back. The corner (7,3)
            // becomes (2,2), and a corner of the first square lies exactly 1 from the centre (1,1)
            // in both directions.
            const double y = p[0] >= 4 ? p[1] - 1 : p[1];
            EXPECT_NEAR(std::fabs(x - 1), 1, 1e-6);
            EXPECT_NEAR(std::fabs(y - 1), 1, 1e-6);
        }
        // The absolute value is needed because a cell may be chained in either direction, which
        // would flip the sign of its area.
        dArea += std::fabs(vuq::ms_CalcPolygonArea2D(v));
    }
    EXPECT_NEAR(dArea, 8, 1e-6);
}
