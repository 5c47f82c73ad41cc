/*
 * Checks that a BSP tree survives the way into its text dump and back, and that damaged dumps are
 * refused. The fixture's two helpers carry the tests: one writes a tree to a file and returns the
 * bytes, the other feeds text to the reader and turns its exception into a message. On top of them
 * the tests compare repeated dumps, point classification, statistics and the OBJ output, first for
 * a built plate and then for a small tree written by hand. A table of malformed texts pairs each
 * with the message it must raise, and a last test watches files beside the targets.
 */
#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "vuq_mesh/bsp_tree/BspTreeTestSupport.h"
#include "vuq_mesh/polygon/KPolygonFile.h"
#include "vuq_topology/face_shell_check/SolidTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/TestDir.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

namespace {

using bsptest::P3;

// Carries the line feed, so it equals the complete dump of an empty tree.
const char kHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Keeps the files of a test in one test directory and hides the file handling from the test
// bodies.
class BspTreeDumpTest : public solidtest::SolidFixture {
protected:
    std::string Dump(const vuq::KBspTree& zTree, const std::string& strName)
    {
        const std::string strPath = m_zDir.File(strName);
        // An expectation and not an assertion, because a fatal assertion cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(zTree.WriteBspTree(strPath));
        return QrvTestDir::Read(strPath);
    }
    // Reads the text into zTree; the message of the error, empty for none.
    std::string Read(vuq::KBspTree& zTree, const std::string& strText)
    {
        // The same file name serves for each text; the reader is done with it before the next
        // call.
        const std::string strPath = m_zDir.Write("in.txt", strText);
        try {
            zTree.ReadBspTree(strPath);
        } catch (const KxuException& e) {
            // Only this exception type becomes a message; another one would leave the helper and
            // fail the test.
            return e.GetMessage();
        }
        return std::string();
    }
    QrvTestDir m_zDir;
};

// A tree written, read and written again gives the same bytes; the first
// dump differs from them only in the polygon numbers (the reader numbers the
// polygons afresh), and the read tree classifies as the built one.
TEST_F(BspTreeDumpTest, ReadsBackItsOwnDump)
{
    const bsptest::TriMesh m = bsptest::DrilledPlate(2.0, 0.5, 0.8, 16);
    vuq::KBspTree zBuilt(-1.0);
    bsptest::FillPool(zBuilt, m);
    ASSERT_TRUE(zBuilt.BuildBspTreePB(false, true));
    const std::string strFirst = Dump(zBuilt, "first.txt");
    QrvWriteFuzzSeed("bsp_tree_read", "plate", strFirst);

    // Both trees start empty, as the reader demands; each takes one generation of the dump.
    vuq::KBspTree zRead(-1.0), zAgain(-1.0);
    ASSERT_EQ("", Read(zRead, strFirst));
    const std::string strSecond = Dump(zRead, "second.txt");
    ASSERT_EQ("", Read(zAgain, strSecond));
    // The second and third dumps are compared byte for byte, since the text was already rounded
    // once and the polygons renumbered once when the second was made.
    EXPECT_EQ(strSecond, Dump(zAgain, "third.txt"));
    // With the polygon numbers cut out, node order, planes, face numbers and coordinates of the
    // first two dumps must agree exactly.
    const std::regex rePid(" pid=\"[0-9]+\"");
    EXPECT_EQ(std::regex_replace(strFirst, rePid, ""), std::regex_replace(strSecond, rePid, ""));
    EXPECT_EQ(0u, strFirst.find(kHeader));

    // The fixed seed makes the test draw the same points on repeated runs.
    std::mt19937 g(5);
    int nCompared = 0;
    for (int i = 0; i < 300; ++i) {
        // Values in braces are evaluated left to right, so x, y and z come from the generator in a
        // defined order.
        const P3 p = {std::uniform_real_distribution<double>(-2.5, 2.5)(g),
                      std::uniform_real_distribution<double>(-2.5, 2.5)(g),
                      std::uniform_real_distribution<double>(-0.5, 1.0)(g)};
        // Six significant digits, the default of a stream, move a coordinate near 2.5 by at most
        // 0.000005. A margin of 0.001 therefore keeps points out whose side the rounding could
        // change.
        if (zBuilt.PointInSolid(1e-3, p.data()) == 0)
            continue; // within the dump's rounding of the boundary
        ++nCompared;
        ASSERT_EQ(zBuilt.PointInSolid(1e-6, p.data()), zRead.PointInSolid(1e-6, p.data()));
    }
    // Keeps the comparison from passing merely because nearly every point was skipped.
    EXPECT_GT(nCompared, 200);

    // The statistics count the read tree's nodes and polygons.
    const std::string strStat = m_zDir.File("stat.txt");
    ASSERT_TRUE(zRead.WriteStatistics(strStat));
    const std::string strText = QrvTestDir::Read(strStat);
    std::set<int32_t> setIndex;
    zRead.CollectPolygonIndex(setIndex);
    // Returns the number behind a label, or -1 when the label is absent, so a lost line shows up
    // as a wrong count. The closing bracket in the label keeps the polygon total apart from the
    // size lines.
    auto value = [&](const std::string& strLabel) {
        const size_t i = strText.find(strLabel);
        return i == std::string::npos ? -1 : std::stoi(strText.substr(i + strLabel.size()));
    };
    // The statistics count list entries while the set merges equal indices, so equality also shows
    // that no polygon is listed twice.
    EXPECT_EQ(static_cast<int>(setIndex.size()), value("[nPoly] "));
    EXPECT_EQ(value("[nNode] "), value("[nPartitionNode] ") + value("[nLeafNode] "));
    int nBySize = 0;
    // The sizes three to nine must add up to the total, which means that this mesh leaves no
    // polygon outside that range.
    for (int k = 3; k <= 9; ++k)
        nBySize += value("[nPolyBySize (" + std::to_string(k) + ")] ");
    EXPECT_EQ(value("[nPoly] "), nBySize);
    EXPECT_GT(value("[nDepth] "), 0);

    // The polygons of the tree as OBJ read back with their vertices.
    const std::vector<int32_t> aiPolygon(setIndex.begin(), setIndex.end());
    const std::string strObj = m_zDir.File("tree.obj");
    zRead.WritePolygonSet(aiPolygon, strObj);
    std::vector<vuq::KPolygon> vObj;
    vuq::ms_ReadObj(strObj, vObj);
    ASSERT_EQ(aiPolygon.size(), vObj.size());
    for (size_t i = 0; i < vObj.size(); ++i)
        EXPECT_EQ(zRead.GetPolygonPool()->GetPolygonVertexCount(aiPolygon[i]),
                  static_cast<int32_t>(vObj[i].m_vPoint.size()));
}

// A dump written by hand: a partition whose normal has a negative zero
// (written back as 0), a polygon of ten vertices (counted only among all
// polygons) and two leaves.
TEST_F(BspTreeDumpTest, HandWrittenDump)
{
    // The plane lies at z = 0.5 with its normal upwards. The first child becomes the front and is
    // outside, the second becomes the back and is inside.
    const std::string strText = std::string(kHeader) +
                                "<BspNode type=\"p\" n=\"-0 0 1\" d=\"0.5 \">\n"
                                "<poly fid=\"3\" pid=\"1\" coord=\"(0 0 0.5) (1 0 0.5) (1 1 0.5) \"/>\n"
                                "<poly fid=\"3\" pid=\"2\" coord=\"(0 0 0.5) (1 0 0.5) (2 0.1 0.5) (3 0.3 0.5) "
                                "(4 0.6 0.5) (5 1 0.5) (4 2 0.5) (3 2.5 0.5) (2 2.7 0.5) (1 2.8 0.5) \"/>\n"
                                "<BspNode type=\"o\">\n</BspNode>\n"
                                "<BspNode type=\"i\">\n</BspNode>\n"
                                "</BspNode>\n";
    QrvWriteFuzzSeed("bsp_tree_read", "hand", strText);
    vuq::KBspTree zTree(-1.0);
    ASSERT_EQ("", Read(zTree, strText));
    const std::string strOut = Dump(zTree, "out.txt");
    EXPECT_NE(std::string::npos, strOut.find("<BspNode type=\"p\" n=\"0 0 1\" d=\"0.5 \">\n"));
    // Searched in the whole dump, which works because no other number in the text is negative.
    EXPECT_EQ(std::string::npos, strOut.find("-0"));
    EXPECT_NE(std::string::npos, strOut.find("<poly fid=\"3\" pid=\"1\" coord=\"(0 0 0.5) (1 0 0.5) (1 1 0.5) \"/>\n"));
    // Both points are half a unit from the plane, far beyond the tolerance: z = 1 goes to the
    // front and answers 1, z = 0 goes to the back and answers -1.
    const P3 pAbove = {0.5, 0.2, 1.0}, pBelow = {0.5, 0.2, 0.0};
    EXPECT_EQ(1, zTree.PointInSolid(1e-6, pAbove.data()));
    EXPECT_EQ(-1, zTree.PointInSolid(1e-6, pBelow.data()));

    const std::string strStat = m_zDir.File("stat.txt");
    ASSERT_TRUE(zTree.WriteStatistics(strStat));
    // Three nodes with the root at depth 0 give a depth of 1. The polygon of ten vertices is in
    // the total of two but in none of the size lines.
    EXPECT_EQ("[nNode] 3\n[nPartitionNode] 1\n[nLeafNode] 2\n[nPoly] 2\n[nPolyBySize (3)] 1\n"
              "[nPolyBySize (4)] 0\n[nPolyBySize (5)] 0\n[nPolyBySize (6)] 0\n[nPolyBySize (7)] 0\n"
              "[nPolyBySize (8)] 0\n[nPolyBySize (9)] 0\n[nDepth] 1\n",
              QrvTestDir::Read(strStat));

    // A header alone is an empty tree.
    vuq::KBspTree zEmpty(-1.0);
    EXPECT_EQ("", Read(zEmpty, kHeader));
    EXPECT_EQ(nullptr, zEmpty.GetRoot());
    // A tree is read only into an empty one.
    EXPECT_EQ("m_pRoot == 0", Read(zTree, strText));
}

// Every malformed dump is refused with its message and leaves the tree
// empty.
TEST_F(BspTreeDumpTest, MalformedDumpsAreRefused)
{
    // Building blocks of the cases. The opening pieces leave their node open, so each case shows
    // by its closing tags where it is cut or nested wrongly.
    const std::string h = kHeader;
    const std::string leaf = "<BspNode type=\"o\">\n";
    const std::string part = "<BspNode type=\"p\" n=\"0 0 1\" d=\"0 \">\n";
    const std::string poly = "<poly fid=\"1\" pid=\"1\" coord=\"(0 0 0) (1 0 0) (0 1 0) \"/>\n";
    const std::string close = "</BspNode>\n";
    // Some cases aim at one limit of the reader: the bare tag ends before the type column, the cut
    // partition line has its letter but ends before the normal, 4100 blanks exceed the limit for
    // later lines and 300 the limit for the root line.
    const struct {
        const char* acName;
        std::string strText;
        const char* acMessage;
    } az[] = {
        {"no header", "<?xml?>\n" + leaf + close, "strcmp(acBuffer, acXmlHeader) == 0"},
        {"empty file", "", "strcmp(acBuffer, acXmlHeader) == 0"},
        {"root not a node", h + "<Node type=\"o\">\n" + close, "!\"Invalid Tag found\""},
        {"unknown type", h + "<BspNode type=\"x\">\n" + close, "!\"Unknown type node\""},
        {"short node line", h + "<BspNode \n" + close, "!\"Unknown type node\""},
        {"two normal values", h + "<BspNode type=\"p\" n=\"0 1\" d=\"0 \">\n" + close, "num == 3"},
        {"normal not finite", h + "<BspNode type=\"p\" n=\"nan 0 1\" d=\"0 \">\n" + close, "num == 3"},
        {"partition line cut", h + "<BspNode type=\"p\"\n" + close, "num == 3"},
        {"no offset", h + "<BspNode type=\"p\" n=\"0 0 1\">\n" + close, "pPos"},
        {"offset not a number", h + "<BspNode type=\"p\" n=\"0 0 1\" d=\"x \">\n" + close, "num == 1"},
        {"child of a leaf", h + leaf + leaf + close + close, "eNodeType == KBSP_NODE_TYPE_PARTITION"},
        {"three children", h + part + leaf + close + leaf + close + leaf + close + close, "iNumChild < 2"},
        {"polygon without fid", h + leaf + "<poly pid=\"1\" coord=\"(0 0 0) (1 0 0) (0 1 0) \"/>\n" + close,
         "pPos"},
        {"polygon without pid", h + leaf + "<poly fid=\"1\" coord=\"(0 0 0) (1 0 0) (0 1 0) \"/>\n" + close,
         "pPos"},
        {"polygon without coord", h + leaf + "<poly fid=\"1\" pid=\"1\"/>\n" + close, "pPos"},
        {"fid not a number", h + leaf + "<poly fid=\"a\" pid=\"1\" coord=\"(0 0 0) (1 0 0) (0 1 0) \"/>\n" + close,
         "num == 1"},
        {"fid beyond 32 bits",
         h + leaf + "<poly fid=\"4294967297\" pid=\"1\" coord=\"(0 0 0) (1 0 0) (0 1 0) \"/>\n" + close,
         "num == 1"},
        {"pid at the least 32-bit value",
         h + leaf + "<poly fid=\"1\" pid=\"-2147483648\" coord=\"(0 0 0) (1 0 0) (0 1 0) \"/>\n" + close,
         "num == 1"},
        {"two vertices", h + leaf + "<poly fid=\"1\" pid=\"1\" coord=\"(0 0 0) (1 0 0) \"/>\n" + close,
         "aVertex.size() >= 3"},
        {"four coordinates", h + leaf + "<poly fid=\"1\" pid=\"1\" coord=\"(0 0 0 4) (1 0 0) (0 1 0) \"/>\n" + close,
         "num == 3"},
        {"two coordinates", h + leaf + "<poly fid=\"1\" pid=\"1\" coord=\"(0 0) (1 0 0) (0 1 0) \"/>\n" + close,
         "num == 3"},
        {"coordinate beyond double", h + leaf + "<poly fid=\"1\" pid=\"1\" coord=\"(1e999 0 0) (1 0 0) (0 1 0) \"/>\n" + close,
         "num == 3"},
        {"not closed", h + part + poly + leaf + close, "!\"Tag did not close\""},
        {"other tag", h + leaf + "<BspLeaf/>\n" + close, "!\"Invalid Tag found\""},
        {"line too long", h + leaf + "<poly fid=\"1\" pid=\"1\" coord=\"" + std::string(4100, ' ') + "\"/>\n" + close,
         "!\"Tag did not close\""},
        {"root line too long", h + "<BspNode type=\"o\"" + std::string(300, ' ') + ">\n" + close,
         "!\"Tag did not close\""},
    };
    QrvErrorLogScope log;
    int iCase = 0;
    for (const auto& z : az) {
        SCOPED_TRACE(z.acName);
        QrvWriteFuzzSeed("bsp_tree_read", "bad" + std::to_string(iCase++), z.strText);
        // A fresh tree for each case, so one case cannot influence the next.
        vuq::KBspTree zTree(-1.0);
        EXPECT_EQ(z.acMessage, Read(zTree, z.strText));
        // Holds even where nodes or polygons had been read before the fault, because the root is
        // set last.
        EXPECT_EQ(nullptr, zTree.GetRoot());
    }
}

// The writers go through a temporary file of their own: a file of the
// user's that has the target's name with ".tmp" added stays as it was.
TEST_F(BspTreeDumpTest, WritingLeavesNeighbouringFilesAlone)
{
    vuq::KBspTree zTree(-1.0);
    const std::string strTree = m_zDir.File("tree.txt");
    const std::string strStat = m_zDir.File("stat.txt");
    // Placed before the writers run, so a writer that used this name would overwrite the text.
    m_zDir.Write("tree.txt.tmp", "keep");
    m_zDir.Write("stat.txt.tmp", "keep");
    ASSERT_TRUE(zTree.WriteBspTree(strTree));
    ASSERT_TRUE(zTree.WriteStatistics(strStat));
    // A tree that was never built has no root and writes the header alone.
    EXPECT_EQ(kHeader, QrvTestDir::Read(strTree));
    EXPECT_EQ("keep", QrvTestDir::Read(strTree + ".tmp"));
    EXPECT_EQ("keep", QrvTestDir::Read(strStat + ".tmp"));
}

} // namespace
