// The planar tree's text dump (one XML-like element a line), its reader,
// statistics and the path of a point. Numbers go through the classic
// locale; the reader refuses what it cannot read whole.
#include "vuq_mesh/planar_bsp/KBspTree2.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vuq {

namespace {

// Written by WriteBspTree and compared whole by ReadBspTree, so a change here makes the reader
// refuse dumps written before it.
const char acXmlHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// The blank at the end is part of the match: a tag that merely begins with BspNode is not taken
// for a node.
const char acNodeStart[] = "<BspNode ";
const char acNodeEnd[] = "</BspNode>";
const char acPolyStart[] = "<poly ";
// Lines of the dump are at most this long.
constexpr size_t ST_MAX_LINE = 255;
// The reader goes by fixed columns. In a line such as <BspNode type="p" n="0 -1 " d="0 "> the type
// letter is character 15, counted from 0, and the first normal component begins at 21. The start
// line written by st_WriteStartLine and WriteBspLine must keep to these columns.
constexpr size_t ST_TYPE_INDEX = 15;
constexpr size_t ST_NORMAL_INDEX = 21;
constexpr size_t ST_OFFSET_SEARCH = 22;
// Nesting the reader follows; deeper dumps are refused.
constexpr size_t ST_MAX_READ_DEPTH = 5000;

// Throws with the text of the broken check. The line is passed in so that the error names the
// place of the check and not this helper.
[[noreturn]] void st_Fail(const char* acCheck, int iLine) { throw KxuRuntimeError(acCheck, __FILE__, iLine); }

bool st_StartsWith(const std::string& str, const char* acPrefix)
{
    // A string shorter than the prefix compares unequal, so no length check is needed before the
    // call.
    return str.compare(0, std::strlen(acPrefix), acPrefix) == 0;
}

// The next line without its "\r\n" or "\n"; false at the end of the text.
bool st_ReadLine(std::istream& is, std::string* pstr)
{
    // A last line without a line end still counts as a line; getline fails only when nothing is
    // left to take.
    if (!std::getline(is, *pstr))
        return false;
    if (!pstr->empty() && pstr->back() == '\r')
        pstr->pop_back();
    // Checked after the carriage return is gone, so 255 characters pass with either line end and
    // 256 are refused. A long line is an error and is never cut into two.
    if (pstr->size() > ST_MAX_LINE)
        st_Fail("strlen(acBuffer) <= 255", __LINE__);
    return true;
}

// A finite double after optional blanks, as "%lf" reads it; null when none.
const char* st_ReadDouble(const char* p, const char* pEnd, double* pd)
{
    // from_chars skips neither blanks nor a plus sign, so both are stepped over by hand.
    while (p < pEnd && (*p == ' ' || *p == '\t'))
        ++p;
    if (p < pEnd && *p == '+')
        ++p;
    // from_chars does not depend on the locale, but it accepts "nan" and "inf", hence the isfinite
    // test. The returned pointer is the first character not read, which lets calls be chained: in
    // "0 -1 " the first call stops at the blank and the second goes on from there.
    const std::from_chars_result r = std::from_chars(p, pEnd, *pd);
    if (r.ec != std::errc() || !std::isfinite(*pd))
        return nullptr;
    return r.ptr;
}

// Writes the text under a name beside the path and renames it into place.
bool st_WriteFile(const char* acPath, const std::string& strText)
{
    if (acPath == nullptr)
        return false;
    // The temporary file must lie in the directory of the target, because rename cannot move a
    // file to another file system. mkstemp replaces the six X in place, so strTemp afterwards
    // holds the real name.
    std::string strTemp = std::string(acPath) + ".XXXXXX";
    const int fd = mkstemp(strTemp.data());
    if (fd < 0)
        return false;
    std::FILE* p = fdopen(fd, "wb");
    if (p == nullptr) {
        // The stream was not made, so the descriptor still has to be closed here. Once fdopen
        // succeeds, fclose closes it.
        close(fd);
        std::remove(strTemp.c_str());
        return false;
    }
    const bool bWritten = strText.empty() || std::fwrite(strText.data(), 1, strText.size(), p) == strText.size();
    // Closed even after a failed write, so that the descriptor is released. Buffered text may
    // reach the disk only now, which makes the result of fclose part of the success.
    const bool bClosed = std::fclose(p) == 0;
    // The rename is tried only after a complete write and close, so the target either keeps its
    // old content or gets the whole new text. On failure the temporary file is removed.
    if (!bWritten || !bClosed || std::rename(strTemp.c_str(), acPath) != 0) {
        std::remove(strTemp.c_str());
        return false;
    }
    return true;
}

std::ostringstream st_ClassicStream()
{
    // A new stream takes the global locale, which might write a decimal comma or group digits. The
    // precision is left at the default of six significant digits.
    std::ostringstream os;
    os.imbue(std::locale::classic());
    return os;
}

// A zero component is written as 0, whatever its sign.
double st_Unsigned(double d) { return d == 0 ? 0.0 : d; }

void st_WriteStartLine(std::ostream& os, const KBspNode2* p)
{
    os << "<BspNode";
    if (p->eType == KBSP_NODE_TYPE_PARTITION) {
        os << " type=\"p\"";
        KBspTree2::WriteBspLine(os, p->zLine);
    } else {
        os << (p->eType == KBSP_NODE_TYPE_OUTSIDE ? " type=\"o\"" : " type=\"i\"");
    }
    os << ">\n";
}

} // namespace

// Writes the normal and offset attributes of a start line. The normal (0,-1) with offset 0 gives
// n="0 -1 " d="0 ", with a blank before each closing quote. The reader finds the normal by its
// column and the offset by searching for d=".
void KBspTree2::WriteBspLine(std::ostream& os, const KBspLine2& zLine)
{
    os << " n=\"" << st_Unsigned(zLine.adNormal[0]) << ' ' << st_Unsigned(zLine.adNormal[1]) << " \" d=\"" << zLine.dD
       << " \"";
}

// Uses its own stack instead of recursion, so a deep tree does not use up the call stack. pNode
// must not be null, since a null entry is read as an end tag; WriteBspTree checks the root first.
void KBspTree2::WriteBspNode(std::ostream& os, const KBspNode2* pNode)
{
    // Depth first, the front child before the back child; a null entry
    // closes the element of the partition node below it.
    std::vector<const KBspNode2*> vpStack{pNode};
    while (!vpStack.empty()) {
        const KBspNode2* p = vpStack.back();
        vpStack.pop_back();
        if (p == nullptr) {
            os << acNodeEnd << '\n';
            continue;
        }
        st_WriteStartLine(os, p);
        if (p->eType != KBSP_NODE_TYPE_PARTITION) {
            os << acNodeEnd << '\n';
            continue;
        }
        // Pushed in reverse of the wanted output: the front child comes off first, then the back
        // child, then the null that closes this element.
        vpStack.push_back(nullptr);
        // A missing child must not be pushed, as it would write a second end tag.
        if (p->pBack != nullptr)
            vpStack.push_back(p->pBack);
        if (p->pFront != nullptr)
            vpStack.push_back(p->pFront);
    }
}

// Writes a segment as a line that ReadBspPolygon can read. The id is formatted apart from the
// stream, so the stream's locale cannot group its digits. The longest id, -2147483648, takes 11
// characters and fits acId with its terminator.
void KBspTree2::WriteBspPolygon(std::ostream& os, const KBspSegment2& z)
{
    char acId[16];
    std::snprintf(acId, sizeof acId, "%" PRId32, z.iEdgeId);
    os << "<poly eid=\"" << acId << "\" coord=\"(" << z.adStart[0] << ' ' << z.adStart[1] << ") (" << z.adEnd[0] << ' '
       << z.adEnd[1] << ") \"/>\n";
}

// Builds the whole text in memory before any file is touched. An empty tree gives the header
// alone, which ReadBspTree takes back as an empty tree. The result is false if the file cannot be
// written or the path is null.
bool KBspTree2::WriteBspTree(const char* acPath) const
{
    return KXU_GUARD("KBspTree2::WriteBspTree", [&] {
        std::ostringstream os = st_ClassicStream();
        os << acXmlHeader << '\n';
        if (m_pRoot != nullptr)
            WriteBspNode(os, m_pRoot);
        return st_WriteFile(acPath, os.str());
    });
}

// Fills an empty tree from a dump. m_pRoot is set only once ReadBspNode has returned, so a refused
// dump leaves the tree empty.
void KBspTree2::ReadBspTree(const char* acPath)
{
    KXU_GUARD("KBspTree2::ReadBspTree", [&] {
        if (m_pRoot != nullptr)
            st_Fail("m_pRoot == 0", __LINE__);
        // Opened in binary, so "\r\n" arrives unchanged and is handled by st_ReadLine on every
        // platform.
        std::ifstream is(acPath != nullptr ? acPath : "", std::ios::binary);
        if (!is)
            st_Fail("is.is_open()", __LINE__);
        std::string strLine;
        if (!st_ReadLine(is, &strLine) || strLine != acXmlHeader)
            st_Fail("strcmp(acBuffer, acXmlHeader) == 0", __LINE__);
        if (!st_ReadLine(is, &strLine))
            return;
        if (!st_StartsWith(strLine, acNodeStart))
            st_Fail("!\"Invalid Tag found\"", __LINE__);
        m_pRoot = ReadBspNode(strLine.c_str(), is);
    });
}

// Takes the start line the caller has already read and consumes lines up to its matching end tag.
// Open elements sit on vzOpen, and a node is made when its element closes, so children exist
// before their parent. For a partition with leaves o and i, the leaves fill apChild[0] and
// apChild[1], and the last end tag makes the node and empties the stack.
KBspNode2* KBspTree2::ReadBspNode(const char* acLine, std::istream& is)
{
    return KXU_GUARD("KBspTree2::ReadBspNode", [&] {
        // An element whose end tag has not come yet, with the children collected so far. apChild
        // is valid only up to iNumChild.
        struct Frame {
            int32_t eNodeType;
            KBspLine2 zLine;
            KBspNode2* apChild[2];
            int iNumChild;
        };
        const auto Open = [](const std::string& str) {
            Frame z{KBSP_NODE_TYPE_PARTITION, {{0, 1}, 0}, {nullptr, nullptr}, 0};
            // Guards the fixed index below: a line of 15 characters or fewer has no type letter.
            if (str.size() <= ST_TYPE_INDEX)
                st_Fail("!\"Unknown type node\"", __LINE__);
            const char c = str[ST_TYPE_INDEX];
            if (c == 'p') {
                const char* pEnd = str.data() + str.size();
                const char* p = str.size() > ST_NORMAL_INDEX ? str.data() + ST_NORMAL_INDEX : nullptr;
                if (p != nullptr)
                    p = st_ReadDouble(p, pEnd, &z.zLine.adNormal[0]);
                if (p != nullptr)
                    p = st_ReadDouble(p, pEnd, &z.zLine.adNormal[1]);
                if (p == nullptr)
                    st_Fail("num == 2", __LINE__);
                const size_t nPos = str.size() > ST_OFFSET_SEARCH ? str.find("d=\"", ST_OFFSET_SEARCH) : std::string::npos;
                if (nPos == std::string::npos)
                    st_Fail("pPos", __LINE__);
                // The 3 steps over d=" to the first character of the number.
                if (st_ReadDouble(str.data() + nPos + 3, pEnd, &z.zLine.dD) == nullptr)
                    st_Fail("num == 1", __LINE__);
            } else if (c == 'o') {
                z.eNodeType = KBSP_NODE_TYPE_OUTSIDE;
            } else if (c == 'i') {
                z.eNodeType = KBSP_NODE_TYPE_INSIDE;
            } else {
                st_Fail("!\"Unknown type node\"", __LINE__);
            }
            return z;
        };

        // Stays outside the try block because no node has been made yet when the first line is
        // parsed. vzOpen itself must be declared here for the handler to see it.
        std::vector<Frame> vzOpen{Open(acLine != nullptr ? std::string(acLine) : std::string())};
        KBspNode2* pResult = nullptr;
        try {
            std::string strLine;
            while (pResult == nullptr) {
                if (!st_ReadLine(is, &strLine))
                    st_Fail("!\"Tag did not close\"", __LINE__);
                Frame& zTop = vzOpen.back();
                if (st_StartsWith(strLine, acNodeStart)) {
                    if (zTop.eNodeType != KBSP_NODE_TYPE_PARTITION)
                        st_Fail("eNodeType == KBSP_NODE_TYPE_PARTITION", __LINE__);
                    if (zTop.iNumChild >= 2)
                        st_Fail("iNumChild < 2", __LINE__);
                    // Tested before the push, so at most 5000 elements are open at once.
                    if (vzOpen.size() >= ST_MAX_READ_DEPTH)
                        st_Fail("iDepth < 5000", __LINE__);
                    vzOpen.push_back(Open(strLine));
                } else if (st_StartsWith(strLine, acPolyStart)) {
                    if (zTop.eNodeType == KBSP_NODE_TYPE_PARTITION)
                        st_Fail("eNodeType != KBSP_NODE_TYPE_PARTITION", __LINE__);
                    // The segment is parsed so that a malformed one is refused; its values are not
                    // kept.
                    KBspSegment2 zIgnored;
                    ReadBspPolygon(strLine.c_str(), &zIgnored);
                } else if (st_StartsWith(strLine, acNodeEnd)) {
                    KBspNode2* pNode = nullptr;
                    if (zTop.eNodeType == KBSP_NODE_TYPE_OUTSIDE) {
                        // Leaves are shared objects, so none is allocated while reading.
                        pNode = KBspOutsideLeaf();
                    } else if (zTop.eNodeType == KBSP_NODE_TYPE_INSIDE) {
                        pNode = KBspInsideLeaf();
                    } else {
                        // A partition node needs both sides.
                        if (zTop.iNumChild != 2)
                            st_Fail("iNumChild == 2", __LINE__);
                        pNode = m_zNodeAllocator.NewNode(zTop.zLine, zTop.apChild[0], zTop.apChild[1]);
                    }
                    // Popped only after NewNode has succeeded. If that call throws, this frame is
                    // still on the stack and the handler finds its two children.
                    vzOpen.pop_back();
                    if (vzOpen.empty()) {
                        pResult = pNode;
                    } else {
                        Frame& zParent = vzOpen.back();
                        // The first child read becomes the front and the second the back, the
                        // order in which WriteBspNode writes them.
                        zParent.apChild[zParent.iNumChild++] = pNode;
                    }
                } else {
                    st_Fail("!\"Invalid Tag found\"", __LINE__);
                }
            }
        } catch (...) {
            // Nodes made before the failure go back to the cache.
            for (Frame& z : vzOpen)
                for (int i = 0; i < z.iNumChild; ++i)
                    m_zNodeAllocator.DeleteNode(&z.apChild[i]);
            // The caller still sees the original error once the children held by the open frames
            // are released.
            throw;
        }
        return pResult;
    });
}

// Reads one segment line, needing an id and exactly two points. *pzOut is assigned at the very
// end, so it is unchanged if a check fails.
void KBspTree2::ReadBspPolygon(const char* acLine, KBspSegment2* pzOut)
{
    KXU_GUARD("KBspTree2::ReadBspPolygon", [&] {
        const std::string str = acLine != nullptr ? acLine : "";
        const char* pEnd = str.data() + str.size();
        size_t nPos = str.find("eid=\"");
        if (nPos == std::string::npos)
            st_Fail("pPos", __LINE__);
        const char* p = str.data() + nPos + 5;
        while (p < pEnd && *p == ' ')
            ++p;
        // A 32-bit field read through long and checked.
        long lId = 0;
        const std::from_chars_result r = std::from_chars(p, pEnd, lId);
        // The id 4294967296 fits a 64-bit long and is refused by the range test; where long has 32
        // bits, from_chars reports it as out of range.
        if (r.ec != std::errc() || lId < INT32_MIN || lId > INT32_MAX)
            st_Fail("num == 1", __LINE__);
        nPos = str.find("coord=\"");
        if (nPos == std::string::npos)
            st_Fail("pPos", __LINE__);
        double aad[2][2] = {{0, 0}, {0, 0}};
        int iId = 0;
        // Every opening parenthesis after coord=" starts a point. A third one is refused before it
        // could be stored past the end of aad.
        for (size_t nParen = str.find('(', nPos); nParen != std::string::npos; nParen = str.find('(', nParen + 1)) {
            if (iId >= 2)
                st_Fail("iId == 2", __LINE__);
            const char* q = st_ReadDouble(str.data() + nParen + 1, pEnd, &aad[iId][0]);
            if (q != nullptr)
                q = st_ReadDouble(q, pEnd, &aad[iId][1]);
            if (q == nullptr)
                st_Fail("num == 2", __LINE__);
            ++iId;
        }
        if (iId != 2)
            st_Fail("iId == 2", __LINE__);
        *pzOut = KBspSegment2{{aad[0][0], aad[0][1]}, {aad[1][0], aad[1][1]}, false, static_cast<int32_t>(lId)};
    });
}

// Counts nodes by walking the tree from the root at depth 0. A shared leaf is counted at each
// place it hangs, so one partition with two leaves gives 3 nodes, 2 leaves and depth 1. An empty
// tree gives zeros throughout.
bool KBspTree2::PrintStatistics(const char* acPath) const
{
    return KXU_GUARD("KBspTree2::PrintStatistics", [&] {
        int64_t nNode = 0, nPartition = 0, nLeaf = 0, nDepth = 0;
        std::vector<std::pair<const KBspNode2*, int64_t>> vzStack;
        if (m_pRoot != nullptr)
            vzStack.emplace_back(m_pRoot, 0);
        while (!vzStack.empty()) {
            // The entry is copied, not referenced, because the next line removes it from the
            // stack.
            const auto [p, iDepth] = vzStack.back();
            vzStack.pop_back();
            ++nNode;
            nDepth = std::max(nDepth, iDepth);
            if (p->eType != KBSP_NODE_TYPE_PARTITION) {
                ++nLeaf;
                continue;
            }
            ++nPartition;
            for (const KBspNode2* pChild : {p->pBack, p->pFront})
                if (pChild != nullptr)
                    vzStack.emplace_back(pChild, iDepth + 1);
        }
        std::ostringstream os = st_ClassicStream();
        os << "[nNode] " << nNode << "\n[nPartitionNode] " << nPartition << "\n[nLeafNode] " << nLeaf
           << "\n[nPoly] 0\n";
        // These lines are constant, like the nPoly line above them; they keep the layout fixed and
        // nothing is counted for them.
        for (int i = 3; i <= 9; ++i)
            os << "[nPolyBySize (" << i << ")] 0\n";
        os << "[nDepth] " << nDepth << "\n";
        return st_WriteFile(acPath, os.str());
    });
}

// Writes a segment in a short form such as f-7: (1.5,-2)(3,4.25). No line end is added, so the
// caller has to separate entries.
void KBspTree2::PrintSegment(std::ostream& os, const KBspSegment2& z)
{
    char acId[16];
    std::snprintf(acId, sizeof acId, "%" PRId32, z.iEdgeId);
    os << "f" << acId << ": (" << z.adStart[0] << "," << z.adStart[1] << ")(" << z.adEnd[0] << "," << z.adEnd[1]
       << ")";
}

// Follows the point down from the root and writes one line for each node, indented by one blank
// per level. An empty tree gives an empty file.
bool KBspTree2::PrintPathToPoint(const char* acPath, const double adPoint[2]) const
{
    return KXU_GUARD("KBspTree2::PrintPathToPoint", [&] {
        // The nodes the point meets form one path from the root, so printing
        // the recorded nodes depth first is printing that path.
        std::ostringstream os = st_ClassicStream();
        int iDepth = 0;
        for (const KBspNode2* p = m_pRoot; p != nullptr; ++iDepth) {
            os << std::string(static_cast<size_t>(iDepth), ' ');
            if (p->eType == KBSP_NODE_TYPE_OUTSIDE) {
                os << "[o] \n";
                break;
            }
            if (p->eType == KBSP_NODE_TYPE_INSIDE) {
                os << "[i] \n";
                break;
            }
            const KBspLine2& z = p->zLine;
            os << "[p] (xxx) line : (" << z.adNormal[0] << "," << z.adNormal[1] << "," << z.dD << ") \n";
            // The sign picks the side: above 1e-5 is front, below -1e-5 is back. For the line
            // (0,-1,0) the point (5,1) gives -1 and goes to the back child. Between the limits the
            // point lies on the line, and the path ends at this partition node; a NaN ends it
            // there too.
            const double s = z.adNormal[0] * adPoint[0] + z.adNormal[1] * adPoint[1] - z.dD;
            if (s > 1e-5)
                p = p->pFront;
            else if (s < -1e-5)
                p = p->pBack;
            else
                break;
        }
        return st_WriteFile(acPath, os.str());
    });
}

} // namespace vuq
