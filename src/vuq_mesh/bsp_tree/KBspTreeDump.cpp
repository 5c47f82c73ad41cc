// The text dump of the BSP tree, its reader and its statistics: diagnostic
// services, written and read in the classic locale.
#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "vuq_mesh/bsp_tree/st_BspPoolAccess.h"
#include "vuq_mesh/polygon/KPolygonFile.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <locale>
#include <memory>
#include <ostream>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace vuq {

namespace {

// The reader compares its whole first line with this text, so a change here makes it refuse dumps
// written before the change.
const char acXmlHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const char acNodeTag[] = "<BspNode ";
const char acPolyTag[] = "<poly ";
const char acCloseTag[] = "</BspNode>";
// Buffers of the reader: the first two lines, then every later line.
constexpr size_t ST_ROOT_LINE = 255;
constexpr size_t ST_LINE = 4047;
// Column of the type letter in the layout of st_WriteNodeLine: the tag with its blank takes 0 to
// 8, the attribute up to its opening quote 9 to 14, the letter 15.
constexpr size_t ST_TYPE_POS = 15;
// The normal starts behind the quote that closes the type at 16, a blank at 17 and the opening of
// the n attribute at 18 to 20.
constexpr size_t ST_NORMAL_POS = 21;
constexpr size_t ST_OFFSET_SEARCH = 22;
// Nested nodes beyond this are refused: a dump of any tree the builds make
// stays far below it.
constexpr size_t ST_MAX_READ_DEPTH = 1000000;

bool st_StartsWith(const std::string& str, const char* acPrefix)
{
    // compare clips its range at the end of str, so a line shorter than the prefix is a plain
    // mismatch.
    return str.compare(0, std::strlen(acPrefix), acPrefix) == 0;
}

// One line of at most nMax characters, without its "\r\n"; false at the end
// of the text or for a longer line.
bool st_ReadLine(std::istream& zIn, size_t nMax, std::string& str)
{
    // A last line without a line feed is still delivered; the call fails only when nothing is left
    // to read.
    if (!std::getline(zIn, str))
        return false;
    if (!str.empty() && str.back() == '\r')
        str.pop_back();
    // An over-long line is consumed whole before it is refused, and the caller cannot tell this
    // from the end of the text.
    return str.size() <= nMax;
}

// A finite double at pos (leading blanks skipped); pos moves behind it.
bool st_ParseDouble(const std::string& str, size_t& pos, double* pd)
{
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are stepped over by
    // hand. In return it ignores the locale, which keeps the decimal point fixed.
    while (pos < str.size() && (str[pos] == ' ' || str[pos] == '\t'))
        ++pos;
    if (pos < str.size() && str[pos] == '+')
        ++pos;
    const char* acBegin = str.data() + pos;
    const char* acEnd = str.data() + str.size();
    double d = 0.0;
    const auto r = std::from_chars(acBegin, acEnd, d);
    // from_chars parses "nan" and "inf" without an error, hence the second test; 1e999 already
    // fails with its range error. On failure the output value stays unset.
    if (r.ec != std::errc() || !std::isfinite(d))
        return false;
    // pos now stands on the first unread character, so repeated calls walk through a list such as
    // "0 0 1".
    pos += static_cast<size_t>(r.ptr - acBegin);
    *pd = d;
    return true;
}

// A 32-bit integer at pos, read wide and range-checked.
bool st_ParseInt32(const std::string& str, size_t pos, int32_t* pi)
{
    while (pos < str.size() && (str[pos] == ' ' || str[pos] == '\t'))
        ++pos;
    if (pos < str.size() && str[pos] == '+')
        ++pos;
    // The wide type lets 4294967297 be seen as out of range; read straight into 32 bits, it could
    // not be told from a bad number.
    long long l = 0;
    const auto r = std::from_chars(str.data() + pos, str.data() + str.size(), l);
    if (r.ec != std::errc() || l < std::numeric_limits<int32_t>::min() || l > std::numeric_limits<int32_t>::max())
        return false;
    *pi = static_cast<int32_t>(l);
    return true;
}

double st_NoNegativeZero(double d)
{
    // Negative zero compares equal to 0.0, so both zeros leave as the positive one and print as
    // "0".
    return d == 0.0 ? 0.0 : d;
}

void st_WriteNodeLine(std::ostream& zOut, const KBspNode3& z)
{
    // The reader finds the type letter and the normal by fixed columns, so the text up to the
    // first normal value cannot change without ST_TYPE_POS and ST_NORMAL_POS. The numbers take the
    // precision of the stream.
    zOut << "<BspNode";
    if (z.eType == KBSP_NODE_TYPE_PARTITION) {
        const double* n = z.plane.adNormal;
        zOut << " type=\"p\" n=\"" << st_NoNegativeZero(n[0]) << ' ' << st_NoNegativeZero(n[1]) << ' '
             << st_NoNegativeZero(n[2]) << "\" d=\"" << z.plane.dD << " \"";
    } else {
        zOut << (z.eType == KBSP_NODE_TYPE_OUTSIDE ? " type=\"o\"" : " type=\"i\"");
    }
    zOut << ">\n";
}

void st_WritePolygonLine(std::ostream& zOut, int32_t iFaceId, int32_t iPolygonId, const std::vector<KPoint3>& v)
{
    zOut << "<poly fid=\"" << iFaceId << "\" pid=\"" << iPolygonId << "\" coord=\"";
    // Each vertex ends in a blank, the last one too; the reader looks for the opening brackets and
    // does not mind it.
    for (const KPoint3& p : v)
        zOut << '(' << p[0] << ' ' << p[1] << ' ' << p[2] << ") ";
    zOut << "\"/>\n";
}

void st_DeleteTree(KBspNode3* pzRoot)
{
    // The explicit stack keeps a deep, one-sided tree from exhausting the call stack. Children are
    // noted before their parent is deleted, since the links go with it.
    std::vector<KBspNode3*> v;
    if (pzRoot != nullptr)
        v.push_back(pzRoot);
    while (!v.empty()) {
        KBspNode3* pz = v.back();
        v.pop_back();
        if (pz->pFront != nullptr)
            v.push_back(pz->pFront);
        if (pz->pBack != nullptr)
            v.push_back(pz->pBack);
        delete pz;
    }
}

// Owns a node and its subtree.
struct st_NodeDeleter {
    void operator()(KBspNode3* pz) const { st_DeleteTree(pz); }
};
using st_NodePtr = std::unique_ptr<KBspNode3, st_NodeDeleter>;

// A node being read: its children so far, owned until it is made.
struct st_ReadFrame {
    int32_t eType = KBSP_NODE_TYPE_PARTITION;
    KBspPlane zPlane{};
    std::vector<int32_t> aiPolygon;
    st_NodePtr apzChild[2]; // each with its subtree
    // Number of closed children and index of the next free slot: slot 0 becomes the front, slot 1
    // the back.
    int nChild = 0;
};

// Turns one node line into a frame without polygons or children. Any text that does not fit
// raises, so a returned frame has a known type and, for a partition, a complete plane.
st_ReadFrame st_ParseNodeLine(const std::string& strLine)
{
    st_ReadFrame z;
    const char c = strLine.size() > ST_TYPE_POS ? strLine[ST_TYPE_POS] : '\0';
    if (c == 'p') {
        z.eType = KBSP_NODE_TYPE_PARTITION;
        z.zPlane.adNormal[2] = 1.0;
        size_t pos = ST_NORMAL_POS;
        double ad[3];
        // The length test keeps pos within the text before its data pointer is advanced; a line of
        // exactly 21 characters gives an empty range and fails in the parser. The three calls
        // share pos and must run left to right.
        if (strLine.size() < ST_NORMAL_POS || !st_ParseDouble(strLine, pos, &ad[0]) ||
            !st_ParseDouble(strLine, pos, &ad[1]) || !st_ParseDouble(strLine, pos, &ad[2]))
            AX_RAISE("num == 3");
        // The search starts behind the first character of the normal and does not rely on a
        // column, because the printed width of the normal varies.
        const size_t iPos = strLine.size() > ST_OFFSET_SEARCH ? strLine.find("d=\"", ST_OFFSET_SEARCH) : std::string::npos;
        if (iPos == std::string::npos)
            AX_RAISE("pPos");
        size_t posD = iPos + 3;
        double dD = 0.0;
        if (!st_ParseDouble(strLine, posD, &dD))
            AX_RAISE("num == 1");
        for (int j = 0; j < 3; ++j)
            z.zPlane.adNormal[j] = ad[j];
        z.zPlane.dD = dD;
    } else if (c == 'o') {
        z.eType = KBSP_NODE_TYPE_OUTSIDE;
    } else if (c == 'i') {
        z.eType = KBSP_NODE_TYPE_INSIDE;
    } else {
        AX_RAISE("!\"Unknown type node\"");
    }
    return z;
}

// Empties the frame into a new node that the caller owns. The node is allocated before anything is
// released, so a failed allocation leaves the children with the frame.
KBspNode3* st_MakeNode(st_ReadFrame& z)
{
    auto* pz = new KBspNode3();
    pz->eType = z.eType;
    pz->aiPolygon = std::move(z.aiPolygon);
    // A leaf frame has no children to hand over, since the reader refuses a node line under a
    // leaf. A slot never filled gives a null link.
    if (z.eType == KBSP_NODE_TYPE_PARTITION) {
        pz->plane = z.zPlane;
        pz->pFront = z.apzChild[0].release();
        pz->pBack = z.apzChild[1].release();
    }
    return pz;
}

// Writes through a temporary file of a fresh name beside the target (no
// file of the user's is taken over), renamed into place once every byte is out.
bool st_WriteFile(const std::string& strPath, const std::string& strText)
{
    // mkstemp overwrites the six X in place, so the name needs a writable string. The file lies in
    // the target's directory, which keeps the rename within one file system.
    std::string strTemp = strPath + ".XXXXXX";
    const int fd = ::mkstemp(&strTemp[0]);
    if (fd < 0)
        return false;
    // Once fdopen succeeds the stream owns the descriptor and fclose closes it; until then it has
    // to be closed by hand.
    std::FILE* p = ::fdopen(fd, "wb");
    if (p == nullptr) {
        ::close(fd);
        std::remove(strTemp.c_str());
        return false;
    }
    const bool bWritten = strText.empty() || std::fwrite(strText.data(), 1, strText.size(), p) == strText.size();
    // Buffered bytes may reach the disk only now, so a full disk can show up here. The stream is
    // closed even after a failed write, which is why the two results are kept apart.
    const bool bClosed = std::fclose(p) == 0;
    // The rename comes last: on a failure before it an existing target keeps its old content, and
    // the temporary file is removed.
    if (!bWritten || !bClosed || std::rename(strTemp.c_str(), strPath.c_str()) != 0) {
        std::remove(strTemp.c_str());
        return false;
    }
    return true;
}

} // namespace

void KBspTree::WriteBspPolygon(std::ostream& zOut, const KPolygon& zPolygon)
{
    // Writes the number stored in the polygon as it stands, whereas the overload for a pool index
    // derives it from the index.
    st_WritePolygonLine(zOut, zPolygon.m_iFaceId, zPolygon.m_iPolygonId, zPolygon.m_vPoint);
}

void KBspTree::WriteBspPolygon(std::ostream& zOut, int iPolygon) const
{
    KPolygon z;
    m_pPolygonData->Extract(iPolygon, &z);
    // Numbers in the dump start at one: pool index 0 is written as pid 1, and ReadBspPolygon
    // subtracts the one again.
    st_WritePolygonLine(zOut, GetPolygonFaceId(iPolygon), iPolygon + 1, z.m_vPoint);
}

// Depth first with an explicit stack; a closing entry ends each node.
void KBspTree::WriteBspNode(std::ostream& zOut, const KBspNode3* pzNode) const
{
    // The flag tells a node still to be written (false) from one whose subtree is out and that
    // needs only its closing tag (true).
    std::vector<std::pair<const KBspNode3*, bool>> v;
    if (pzNode != nullptr)
        v.emplace_back(pzNode, false);
    while (!v.empty()) {
        const auto [pz, bClose] = v.back();
        v.pop_back();
        if (bClose) {
            zOut << acCloseTag << '\n';
            continue;
        }
        st_WriteNodeLine(zOut, *pz);
        for (int32_t p : pz->aiPolygon)
            WriteBspPolygon(zOut, p);
        // Pushed before the children, the closing entry is popped after both subtrees. A root with
        // front A and back B gives root, A, close A, B, close B, close root.
        v.emplace_back(pz, true);
        if (pz->eType == KBSP_NODE_TYPE_PARTITION) {
            // The back goes on the stack first so that the front is written first, the order in
            // which the reader fills its child slots.
            if (pz->pBack != nullptr)
                v.emplace_back(pz->pBack, false);
            if (pz->pFront != nullptr)
                v.emplace_back(pz->pFront, false);
        }
    }
}

bool KBspTree::WriteBspTree(const std::string& strPath) const
{
    // The whole dump is built in memory, so a stream failure is noticed before the target is
    // touched. The classic locale rules out decimal commas and digit grouping, which the reader
    // would not accept.
    std::ostringstream zOut;
    zOut.imbue(std::locale::classic());
    zOut << acXmlHeader << '\n';
    // A tree without a root yields the header alone, which ReadBspTree takes back as an empty
    // tree.
    WriteBspNode(zOut, m_pRoot);
    return zOut.good() && st_WriteFile(strPath, zOut.str());
}

// Parses one polygon line into a new polygon that the caller must delete. The attributes are
// searched by name, so their order in the line does not matter.
KPolygon* KBspTree::ReadBspPolygon(const std::string& strLine)
{
    return KXU_GUARD("KBspTree::ReadBspPolygon", [&] {
        // The leading blank belongs to the searched text, which makes it six characters long; the
        // number starts right behind it.
        const size_t iFid = strLine.find(" fid=\"");
        if (iFid == std::string::npos)
            AX_RAISE("pPos");
        int32_t iFaceId = 0;
        if (!st_ParseInt32(strLine, iFid + 6, &iFaceId))
            AX_RAISE("num == 1");
        const size_t iPid = strLine.find(" pid=\"");
        if (iPid == std::string::npos)
            AX_RAISE("pPos");
        int32_t iPolygonId = 0;
        // The smallest 32-bit value is refused because the step back to a zero-based number below
        // would overflow.
        if (!st_ParseInt32(strLine, iPid + 6, &iPolygonId) || iPolygonId == std::numeric_limits<int32_t>::min())
            AX_RAISE("num == 1");
        const size_t iCoord = strLine.find(" coord=\"");
        if (iCoord == std::string::npos)
            AX_RAISE("pPos");
        // The vertices run to the closing quote of the attribute.
        const size_t iStart = iCoord + 8;
        size_t iEnd = strLine.find('"', iStart);
        if (iEnd == std::string::npos)
            iEnd = strLine.size();
        std::vector<KPoint3> vVertex;
        // A search that finds no further bracket returns npos, which is larger than any iEnd and
        // ends the loop too.
        for (size_t pos = strLine.find('(', iStart); pos < iEnd; pos = strLine.find('(', pos)) {
            ++pos;
            KPoint3 p{};
            if (!st_ParseDouble(strLine, pos, &p[0]) || !st_ParseDouble(strLine, pos, &p[1]) ||
                !st_ParseDouble(strLine, pos, &p[2]))
                AX_RAISE("num == 3");
            while (pos < iEnd && strLine[pos] == ' ')
                ++pos;
            // A fourth value, as in (0 0 0 4), leaves the position on a digit here and is refused.
            if (pos >= iEnd || strLine[pos] != ')') // exactly three values
                AX_RAISE("num == 3");
            vVertex.push_back(p);
        }
        if (vVertex.size() < 3)
            AX_RAISE("aVertex.size() >= 3");
        // Allocated only after the last check that can raise, so a refused line leaks nothing.
        auto* pz = new KPolygon();
        pz->m_vPoint = std::move(vVertex);
        pz->m_bMark = false;
        pz->m_iFaceId = iFaceId;
        pz->m_iPolygonId = iPolygonId - 1;
        return pz;
    });
}

// The node of strLine and its subtree, read with an explicit stack of the
// nodes still open; on an error nothing read is left but the polygons the
// pool took.
KBspNode3* KBspTree::ReadBspNode(const std::string& strLine, std::istream& zIn)
{
    return KXU_GUARD("KBspTree::ReadBspNode", [&] {
        // The last frame is the innermost open node. The frames own their finished children, so an
        // exception frees whatever was linked so far.
        std::vector<st_ReadFrame> vzOpen;
        vzOpen.push_back(st_ParseNodeLine(strLine));
        std::string str;
        for (;;) {
            // The end of the text and a line above ST_LINE raise the same message.
            if (!st_ReadLine(zIn, ST_LINE, str))
                AX_RAISE("!\"Tag did not close\"");
            if (st_StartsWith(str, acNodeTag)) {
                st_ReadFrame& zParent = vzOpen.back();
                if (zParent.eType != KBSP_NODE_TYPE_PARTITION)
                    AX_RAISE("eNodeType == KBSP_NODE_TYPE_PARTITION");
                // Earlier children are closed and counted by now, because an open child would
                // itself be the last frame.
                if (zParent.nChild >= 2)
                    AX_RAISE("iNumChild < 2");
                if (vzOpen.size() >= ST_MAX_READ_DEPTH)
                    AX_RAISE("iDepth < ST_MAX_READ_DEPTH");
                vzOpen.push_back(st_ParseNodeLine(str));
                continue;
            }
            if (st_StartsWith(str, acPolyTag)) {
                std::unique_ptr<KPolygon> pzPoly(ReadBspPolygon(str));
                if (!pzPoly)
                    AX_RAISE("pPoly");
                if (m_pPolygonData == nullptr)
                    AX_RAISE("m_pPolygonData");
                // The node keeps the index the pool returns and not the number from the text, so a
                // second dump may show other polygon numbers.
                vzOpen.back().aiPolygon.push_back(m_pPolygonData->AddKPolygon(*pzPoly));
                continue;
            }
            if (!st_StartsWith(str, acCloseTag))
                AX_RAISE("!\"Invalid Tag found\"");
            st_NodePtr pzNode(st_MakeNode(vzOpen.back()));
            vzOpen.pop_back();
            // Closing the root ends the read at once; text behind it stays unread in the stream.
            if (vzOpen.empty())
                return pzNode.release();
            st_ReadFrame& zParent = vzOpen.back();
            // Children arrive front first, so the first one closed lands in slot 0 and the second
            // in slot 1.
            zParent.apzChild[zParent.nChild++].reset(pzNode.release());
        }
    });
}

void KBspTree::ReadBspTree(const std::string& strPath)
{
    KXU_GUARD("KBspTree::ReadBspTree", [&] {
        std::ifstream zIn(strPath, std::ios::binary);
        if (m_pRoot != nullptr)
            AX_RAISE("m_pRoot == 0");
        std::string str;
        // A file that could not be opened fails here as well, with the message of a wrong header.
        if (!st_ReadLine(zIn, ST_ROOT_LINE, str) || str != acXmlHeader)
            AX_RAISE("strcmp(acBuffer, acXmlHeader) == 0");
        // st_ReadLine would return false for an absent line and for an over-long one. They need
        // different answers here, so the steps are written out.
        if (!std::getline(zIn, str))
            return; // a header alone is an empty tree
        if (!str.empty() && str.back() == '\r')
            str.pop_back();
        // An over-long root line is an error, not an empty tree.
        if (str.size() > ST_ROOT_LINE)
            AX_RAISE("!\"Tag did not close\"");
        if (!st_StartsWith(str, acNodeTag))
            AX_RAISE("!\"Invalid Tag found\"");
        KeepUnderflowTolerance();
        // Assigned only when the whole subtree has been read, so an error leaves the root null.
        m_pRoot = ReadBspNode(str, zIn);
    });
}

// Adds to the counters, so the caller passes them zeroed. Slot 0 counts nodes, 1 partitions, 2 the
// others, 3 polygon entries, 5 to 13 polygons of one to nine vertices, and 14 holds the greatest
// depth, counted from iDepth.
void KBspTree::CollectStatistics(KBspStatistics aiStat, const KBspNode3* pzNode, int iDepth) const
{
    std::vector<std::pair<const KBspNode3*, int>> v;
    if (pzNode != nullptr)
        v.emplace_back(pzNode, iDepth);
    while (!v.empty()) {
        const auto [pz, d] = v.back();
        v.pop_back();
        aiStat[14] = std::max(aiStat[14], static_cast<int32_t>(d));
        ++aiStat[0];
        ++aiStat[pz->eType == KBSP_NODE_TYPE_PARTITION ? 1 : 2];
        aiStat[3] += static_cast<int32_t>(pz->aiPolygon.size());
        for (int32_t p : pz->aiPolygon) {
            const int n = bspPoolVertexCount(*m_pPolygonData, p);
            // A triangle is counted in slot 7. A polygon of ten vertices has no slot of its own
            // and appears only in the total of slot 3.
            if (n >= 1 && n <= 9)
                ++aiStat[4 + n];
        }
        if (pz->pBack != nullptr)
            v.emplace_back(pz->pBack, d + 1);
        if (pz->pFront != nullptr)
            v.emplace_back(pz->pFront, d + 1);
    }
}

bool KBspTree::WriteStatistics(const std::string& strPath) const
{
    KBspStatistics ai = {};
    CollectStatistics(ai, m_pRoot, 0);
    // The size lines start at three vertices; smaller polygons are still part of the nPoly total.
    static const struct {
        const char* acLabel;
        int iIndex;
    } azLine[] = {
        {"[nNode] ", 0},           {"[nPartitionNode] ", 1},  {"[nLeafNode] ", 2},        {"[nPoly] ", 3},
        {"[nPolyBySize (3)] ", 7}, {"[nPolyBySize (4)] ", 8}, {"[nPolyBySize (5)] ", 9}, {"[nPolyBySize (6)] ", 10},
        {"[nPolyBySize (7)] ", 11}, {"[nPolyBySize (8)] ", 12}, {"[nPolyBySize (9)] ", 13}, {"[nDepth] ", 14},
    };
    std::string str;
    for (const auto& z : azLine)
        str += z.acLabel + std::to_string(ai[z.iIndex]) + "\n";
    return st_WriteFile(strPath, str);
}

void KBspTree::CollectPolygonIndex(std::set<int32_t>& setIndex) const
{
    std::vector<const KBspNode3*> v;
    if (m_pRoot != nullptr)
        v.push_back(m_pRoot);
    while (!v.empty()) {
        const KBspNode3* pz = v.back();
        v.pop_back();
        // The set merges an index held by several nodes and keeps what the caller had put in
        // before.
        setIndex.insert(pz->aiPolygon.begin(), pz->aiPolygon.end());
        if (pz->eType == KBSP_NODE_TYPE_PARTITION) {
            if (pz->pBack != nullptr)
                v.push_back(pz->pBack);
            if (pz->pFront != nullptr)
                v.push_back(pz->pFront);
        }
    }
}

// Prints two lines in the same order, face numbers above and pool indices below, so that entries
// pair up by position. An empty list gives two empty lines, a null one nothing.
void KBspTree::PrintPolygonList(const std::vector<int32_t>* paiPolygon) const
{
    if (paiPolygon == nullptr)
        return;
    for (int32_t p : *paiPolygon)
        std::printf(" %" PRId32 " ", GetPolygonFaceId(p));
    std::printf("\n");
    for (int32_t p : *paiPolygon)
        std::printf(" %" PRId32 " ", p);
    std::printf("\n");
}

void KBspTree::WritePolygonSet(const std::vector<int32_t>& aiPolygon, const std::string& strPath, bool bEdges) const
{
    // Owns the polygons created from the pool; vpz holds plain pointers to them, so this vector
    // has to live until the writer returns.
    std::vector<std::unique_ptr<KPolygon>> vzOwned;
    std::vector<KPolygon*> vpz;
    for (int32_t p : aiPolygon) {
        vzOwned.emplace_back(m_pPolygonData->CreatePolygon(p));
        vpz.push_back(vzOwned.back().get());
    }
    if (bEdges)
        ms_WritePolygonsToQox(vpz, strPath);
    else
        ms_WritePolygonsToObj(vpz, strPath);
}

} // namespace vuq
