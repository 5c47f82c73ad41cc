/*
 * Writes polygons as text logs, OBJ text and QOX edge files, and reads OBJ text back into
 * polygons. The text writers build the whole content in memory and pass it to st_WriteText, which
 * replaces the target in one step. The reader collects vertices line by line, and each face copies
 * its points from those read before it. For QOX, every polygon side becomes a temporary edge
 * element that is deleted after the write. Failures are mostly logged through ax_ErrorClear while
 * the work goes on; ms_WriteObj instead throws inside its guard and returns a code.
 */
#include "vuq_mesh/polygon/KPolygonFile.h"

#include "mox_model/polygon/KxmPolygonSet.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <limits>
#include <locale>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace vuq {

namespace {

// Codes of the records the readers and writers log.
enum : int32_t {
    ST_RC_OPEN = 1,
    ST_RC_LONG_LINE = 2,
    ST_RC_BAD_VERTEX = 3,
    ST_RC_BAD_FACE = 4,
    ST_RC_WRITE = 5,
    // Logged when ax_AddEdge2 returns 0 but hands back no edge, so that the record does not carry
    // the code 0.
    ST_RC_EDGE = 6,
};

const size_t s_nMaxLine = 255;
const int s_nMaxFaceIndex = 50;

// A text stream that formats numbers the same under every global locale.
struct st_ClassicStream : std::ostringstream {
    // Without this a global locale with a decimal comma would turn 1.5 into "1,5", which could not
    // be told from the commas between coordinates and which std::from_chars would not read back.
    st_ClassicStream() { imbue(std::locale::classic()); }
};

// The whole text under a temporary name beside the file, renamed into
// place once every byte is written and the file closed.
bool st_WriteText(const std::string& strFile, const std::string& strText)
{
    // Being in the target's own directory keeps the rename within one file system. mkstemp
    // replaces the X characters in place, so strTemp then holds the real name.
    std::string strTemp = strFile + ".XXXXXX";
    const int fd = ::mkstemp(&strTemp[0]);
    if (fd < 0)
        return false;
    // On success the FILE owns fd and fclose closes it; on failure fd must still be closed by
    // hand.
    std::FILE* p = ::fdopen(fd, "wb");
    if (p == nullptr) {
        ::close(fd);
        ::unlink(strTemp.c_str());
        return false;
    }
    bool bOk = strText.empty() || std::fwrite(strText.data(), 1, strText.size(), p) == strText.size();
    // The call stands before && bOk so that the flush, and below it the close, run even after a
    // failed write. Buffered bytes may fail only at this stage, so both results count.
    bOk = std::fflush(p) == 0 && bOk;
    bOk = std::fclose(p) == 0 && bOk;
    // The rename is tried only for a complete file. On failure the temporary file is removed and
    // an earlier target stays as it was.
    if (!bOk || std::rename(strTemp.c_str(), strFile.c_str()) != 0) {
        ::unlink(strTemp.c_str());
        return false;
    }
    return true;
}

void st_WriteOrLog(const char* acName, const std::string& strFile, const std::string& strText)
{
    if (!st_WriteText(strFile, strText))
        ax_ErrorClear(acName, ST_RC_WRITE, ("cannot write " + strFile).c_str(), __FILE__, __LINE__);
}

void st_PrintPolygon(std::ostream& os, const KPolygon& zPolygon)
{
    // A triangle with face id 3 and polygon id 7 prints as "f3: p7: (0,0,0) (1,0,0) (0,1,0) ".
    os << "f" << zPolygon.m_iFaceId << ": " << "p" << zPolygon.m_iPolygonId << ": ";
    for (const KPoint3& p : zPolygon.m_vPoint)
        os << "(" << p[0] << "," << p[1] << "," << p[2] << ") ";
    os << "\n";
}

// A template so that the set and the vector overloads share one body; null entries are skipped.
template <class C>
void st_WritePolygonLog(const C& zPolygons, const std::string& strName)
{
    st_ClassicStream os;
    os << "[ " << strName << " ]\n";
    for (const KPolygon* pz : zPolygons)
        if (pz != nullptr)
            st_PrintPolygon(os, *pz);
    os << "\n";
    st_WriteOrLog("ms_WritePolygonLog", strName + ".log", os.str());
}

bool st_IsBlank(char c)
{
    // Counting '\r' as a blank lets lines that end in "\r\n" parse, since st_ReadLine removes only
    // the '\n'.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

const char* st_SkipBlanks(const char* p, const char* pEnd)
{
    while (p < pEnd && st_IsBlank(*p))
        ++p;
    return p;
}

// Exactly three finite numbers after the tag.
bool st_ParseVertex(const std::string& strLine, KPoint3& zPoint)
{
    // Steps over the tag letter; the caller has checked that the line is not empty.
    const char* p = strLine.data() + 1;
    const char* pEnd = strLine.data() + strLine.size();
    for (int k = 0; k < 3; ++k) {
        p = st_SkipBlanks(p, pEnd);
        double d = 0;
        // from_chars ignores the locale and does not skip leading blanks, hence the call above. It
        // accepts "inf" and "nan", which is why the result is also tested for being finite.
        const std::from_chars_result r = std::from_chars(p, pEnd, d);
        if (r.ec != std::errc() || !std::isfinite(d))
            return false;
        zPoint[k] = d;
        p = r.ptr;
        // A number must end at a blank or at the end of the line, so "1.5x" is refused instead of
        // being read as 1.5.
        if (p < pEnd && !st_IsBlank(*p))
            return false;
    }
    return st_SkipBlanks(p, pEnd) == pEnd;
}

// At most the first 50 indices, each a vertex read so far; the rest of a
// longer line is not read.
bool st_ParseFace(const std::string& strLine, const std::vector<KPoint3>& vVertex, KPolygon& zPolygon)
{
    const char* p = strLine.data() + 1;
    const char* pEnd = strLine.data() + strLine.size();
    for (int n = 0; n < s_nMaxFaceIndex; ++n) {
        p = st_SkipBlanks(p, pEnd);
        if (p == pEnd)
            break;
        long iIndex = 0;
        const std::from_chars_result r = std::from_chars(p, pEnd, iIndex);
        // Only plain integers pass: "3/1/2" stops at the slash and fails the whole face.
        if (r.ec != std::errc() || (r.ptr < pEnd && !st_IsBlank(*r.ptr)))
            return false;
        // Indices count from 1. Testing for values below 1 first keeps a negative index from
        // turning into a huge unsigned number in the cast.
        if (iIndex < 1 || static_cast<unsigned long>(iIndex) > vVertex.size())
            return false;
        // The coordinates are copied, so the polygon does not depend on the vertex list
        // afterwards: "f 1 3 4" takes elements 0, 2 and 3.
        zPolygon.m_vPoint.push_back(vVertex[static_cast<size_t>(iIndex - 1)]);
        p = r.ptr;
    }
    return true;
}

// The next line without its end; false at the end of the file or after a
// line longer than the limit (which ends the reading).
bool st_ReadLine(std::istream& is, std::string& strLine, bool* pbTooLong)
{
    strLine.clear();
    *pbTooLong = false;
    char c = 0;
    bool bAny = false;
    while (is.get(c)) {
        bAny = true;
        if (c == '\n')
            return true;
        // Checked after the newline test, so a line of exactly 255 characters is accepted and the
        // 256th character ends the reading.
        if (strLine.size() == s_nMaxLine) {
            *pbTooLong = true;
            return false;
        }
        strLine.push_back(c);
    }
    // True for a last line that has no newline; false when nothing was left to read.
    return bAny;
}

// Appends to vPolygon and reports in pnFirst where the new polygons begin. A bad line is logged
// and skipped, and polygons read before an overlong line are kept.
void st_ReadObj(const std::string& strFile, std::vector<KPolygon>& vPolygon, size_t* pnFirst)
{
    static const char* const acName = "ms_ReadObj";
    *pnFirst = vPolygon.size();
    std::ifstream is(strFile, std::ios::binary);
    if (!is) {
        ax_ErrorClear(acName, ST_RC_OPEN, ("cannot open " + strFile).c_str(), __FILE__, __LINE__);
        return;
    }
    std::vector<KPoint3> vVertex;
    std::string strLine;
    bool bTooLong = false;
    int32_t iLine = 0;
    while (st_ReadLine(is, strLine, &bTooLong)) {
        ++iLine;
        if (strLine.empty())
            continue;
        const std::string strWhere = "line " + std::to_string(iLine);
        // Lines with other first letters are passed over without a record.
        if (strLine[0] == 'v') {
            KPoint3 zPoint = {0, 0, 0};
            if (st_ParseVertex(strLine, zPoint))
                vVertex.push_back(zPoint);
            else
                ax_ErrorClear(acName, ST_RC_BAD_VERTEX, ("not three coordinates, " + strWhere).c_str(), __FILE__,
                              __LINE__);
        } else if (strLine[0] == 'f') {
            // Filled locally and moved into the result only if the face parses, so a half-read
            // face is dropped.
            KPolygon zPolygon;
            if (st_ParseFace(strLine, vVertex, zPolygon))
                vPolygon.push_back(std::move(zPolygon));
            else
                ax_ErrorClear(acName, ST_RC_BAD_FACE, ("bad vertex index, " + strWhere).c_str(), __FILE__, __LINE__);
        }
    }
    if (bTooLong)
        ax_ErrorClear(acName, ST_RC_LONG_LINE, ("line longer than 255 characters, line " + std::to_string(iLine + 1))
                                                    .c_str(),
                      __FILE__, __LINE__);
}

// Gathers the edges of all polygons for a single write call. With no edges no file is written.
void st_WriteEdges(const std::vector<const KPolygon*>& vpzPolygon, const std::string& strFile)
{
    static const char* const acName = "ms_WritePolygonsToQox";
    std::vector<AX_ELEMENT*> vpzEdge;
    for (const KPolygon* pz : vpzPolygon)
        if (pz != nullptr)
            ms_CreatePolygonEdges(*pz, vpzEdge);
    if (!vpzEdge.empty()) {
        if (const int iRc = ax_WriteEntitiesToQOX(static_cast<int>(vpzEdge.size()), vpzEdge.data(), strFile.c_str()))
            ax_ErrorClear(acName, iRc, "ax_WriteEntitiesToQOX", __FILE__, __LINE__);
    }
    // Runs whether or not the write succeeded, and goes on after a failed deletion, so that as few
    // temporary edges as possible stay behind.
    for (AX_ELEMENT* pzEdge : vpzEdge)
        if (const int iRc = ax_dlegal(pzEdge))
            ax_ErrorClear(acName, iRc, "ax_dlegal", __FILE__, __LINE__);
}

} // namespace

void ms_PrintPolygon(std::ostream& os, const KPolygon& zPolygon)
{
    // Formatting in a separate stream keeps the caller's precision, number flags and locale out of
    // the text and leaves them unchanged.
    st_ClassicStream zText;
    st_PrintPolygon(zText, zPolygon);
    os << zText.str();
}

// The set is ordered by pointer value, so the order of the polygons in the log can differ from run
// to run.
void ms_WritePolygonLog(const std::set<KPolygon*>& setPolygon, const std::string& strName)
{
    st_WritePolygonLog(setPolygon, strName);
}

void ms_WritePolygonLog(const std::vector<KPolygon*>& vpzPolygon, const std::string& strName)
{
    st_WritePolygonLog(vpzPolygon, strName);
}

void ms_WritePolygonsToObj(const std::vector<KPolygon*>& vpzPolygon, const std::string& strFile)
{
    st_ClassicStream os;
    os << std::fixed << std::setprecision(8);
    for (const KPolygon* pz : vpzPolygon)
        if (pz != nullptr)
            for (const KPoint3& p : pz->m_vPoint)
                os << "v " << p[0] << " " << p[1] << " " << p[2] << "\n";
    // Vertices are not shared between polygons, so the numbers simply run on: a triangle and a
    // quad give "f 1 2 3" and "f 4 5 6 7". This holds only while both loops visit the same
    // polygons in the same order and skip the same nulls.
    size_t iNext = 1;
    for (const KPolygon* pz : vpzPolygon) {
        if (pz == nullptr)
            continue;
        os << "f ";
        for (size_t k = 0; k < pz->m_vPoint.size(); ++k)
            os << iNext++ << " ";
        os << "\n";
    }
    st_WriteOrLog("ms_WritePolygonsToObj", strFile, os.str());
}

int ms_WriteObj(const mox::KxmPolygonSet& zSet, const std::string& strFile)
{
    return KXU_GUARD_RC("ms_WriteObj", 99, [&] {
        const int32_t iType = zSet.GetDataType();
        if (iType != mox::KXM_POLYGON_SET_TYPE_POLYGON && iType != mox::KXM_POLYGON_SET_TYPE_TRIANGULATED)
            throw KxuRuntimeError("not supported data type", __FILE__, __LINE__);
        st_ClassicStream os;
        // The first call, with no buffer, asks for the count and the second fills the vector. A
        // negative answer is clamped to 0 before the cast to an unsigned size.
        std::vector<int64_t> viVertex(static_cast<size_t>(std::max<int64_t>(zSet.GetAllVertexIndex(0, nullptr), 0)));
        zSet.GetAllVertexIndex(static_cast<int64_t>(viVertex.size()), viVertex.data());
        // Pairs of the set's vertex index and the 1-based place of its "v" line. Set indices 5, 2,
        // 9 give (5,1), (2,2), (9,3), sorted below to (2,2), (5,1), (9,3) for the binary search.
        std::vector<std::pair<int64_t, int64_t>> zPsToFileVtxIndexMap;
        zPsToFileVtxIndexMap.reserve(viVertex.size());
        for (size_t i = 0; i < viVertex.size(); ++i) {
            const mox::KxmPolygonSetPoint p = zSet.GetVertexCoord(viVertex[i]);
            os << "v " << p[0] << " " << p[1] << " " << p[2] << "\n";
            zPsToFileVtxIndexMap.emplace_back(viVertex[i], static_cast<int64_t>(i + 1));
        }
        std::sort(zPsToFileVtxIndexMap.begin(), zPsToFileVtxIndexMap.end());
        std::vector<int64_t> viPolygon(
            static_cast<size_t>(std::max<int64_t>(zSet.GetAllPolygonIndex(0, nullptr), 0)));
        zSet.GetAllPolygonIndex(static_cast<int64_t>(viPolygon.size()), viPolygon.data());
        std::vector<int64_t> viTVertex;
        for (const int64_t iPolygon : viPolygon) {
            // Only polygons with a single loop are taken. A throw here or further down leaves the
            // target file alone, because nothing is written until every polygon is converted.
            int64_t aiLoop[2] = {0, 0};
            if (zSet.GetAllLoopIndexInPolygon(iPolygon, 2, aiLoop) != 1)
                throw KxuRuntimeError("not supported", __FILE__, __LINE__);
            // The buffer is kept from polygon to polygon and grows only when the returned count
            // exceeds it, followed by a second call. It may be longer than the current loop, so
            // the code below counts with n and not with its size.
            int64_t n = zSet.GetAllTVertexIndexInLoop(iPolygon, aiLoop[0], static_cast<int64_t>(viTVertex.size()),
                                                      viTVertex.data());
            const int iRcF = n >= 0 ? 0 : 1;
            if (iRcF != 0)
                throw KxuRuntimeError("iRcF == 0", __FILE__, __LINE__);
            if (static_cast<size_t>(n) > viTVertex.size()) {
                viTVertex.resize(static_cast<size_t>(n));
                n = zSet.GetAllTVertexIndexInLoop(iPolygon, aiLoop[0], n, viTVertex.data());
            }
            os << "f ";
            for (int64_t k = 0; k < n; ++k) {
                const int64_t iVertex = zSet.GetTVertexVertexIndex(iPolygon, aiLoop[0], viTVertex[k]);
                // Pairing iVertex with the smallest int64_t places the search key before any pair
                // of that vertex, whatever its file number. Looking for 5 in the example finds
                // (5,1), and 1 is written.
                const auto itFound = std::lower_bound(zPsToFileVtxIndexMap.begin(), zPsToFileVtxIndexMap.end(),
                                                      std::make_pair(iVertex, std::numeric_limits<int64_t>::min()));
                if (!(itFound != zPsToFileVtxIndexMap.end()))
                    throw KxuRuntimeError("itFound != zPsToFileVtxIndexMap.end()", __FILE__, __LINE__);
                // lower_bound stops at the next larger index when the vertex is absent, so looking
                // for 4 would land on (5,1); equality has to be tested apart from reaching the
                // end.
                if (!(itFound->first == iVertex))
                    throw KxuRuntimeError("itFound->first == iVertex", __FILE__, __LINE__);
                os << itFound->second << " ";
            }
            os << "\n";
        }
        if (!st_WriteText(strFile, os.str()))
            throw KxuRuntimeErrorWithMsg("cannot write the file", __FILE__, __LINE__);
        return 0;
    });
}

void ms_ReadObj(const std::string& strFile, std::vector<KPolygon>& vPolygon)
{
    size_t nFirst = 0;
    st_ReadObj(strFile, vPolygon, &nFirst);
}

// vpzRead receives only the polygons added by this call. The pointers refer into vPolygon and
// become invalid if the caller lets that vector reallocate.
void ms_ReadObj(const std::string& strFile, std::vector<KPolygon>& vPolygon, std::vector<KPolygon*>& vpzRead)
{
    size_t nFirst = 0;
    st_ReadObj(strFile, vPolygon, &nFirst);
    // Taken once the vector no longer grows.
    for (size_t i = nFirst; i < vPolygon.size(); ++i)
        vpzRead.push_back(&vPolygon[i]);
}

// Adds one straight edge per side, including the closing one from the last vertex to the first. A
// side that fails is logged and skipped; the edges added to vpzEdge are left for the caller to
// delete, as st_WriteEdges does with ax_dlegal.
void ms_CreatePolygonEdges(const KPolygon& zPolygon, std::vector<AX_ELEMENT*>& vpzEdge)
{
    static const char* const acName = "ms_CreatePolygonEdges";
    const size_t n = zPolygon.m_vPoint.size();
    // Knots 0, 0, 1, 1 with two control points describe a degree 1 curve that runs straight from a
    // at 0 to b at 1.
    const double adKnot[4] = {0, 0, 1, 1};
    for (size_t i = 0; i < n; ++i) {
        const KPoint3& a = zPolygon.m_vPoint[i];
        const KPoint3& b = zPolygon.m_vPoint[(i + 1) % n];
        const double adPoint[6] = {a[0], a[1], a[2], b[0], b[1], b[2]};
        int iId = 0;
        // Asked anew for every side, because the side before has already used its iId + 1.
        if (const int iRc = ax_mxegid2(&iId)) {
            ax_ErrorClear(acName, iRc, "ax_mxegid2", __FILE__, __LINE__);
            continue;
        }
        AX_ELEMENT* pzEdge = nullptr;
        const int iRc =
            ax_AddEdge2(iId + 1, 0, 1, 1, 3, 0, 2, 2, 0, 1, 0, 3, 2, 2, adKnot, adPoint, nullptr, &pzEdge);
        if (iRc != 0 || pzEdge == nullptr) {
            ax_ErrorClear(acName, iRc != 0 ? iRc : ST_RC_EDGE, "ax_AddEdge2", __FILE__, __LINE__);
            continue;
        }
        vpzEdge.push_back(pzEdge);
    }
}

void ms_WritePolygonsToQox(const std::vector<KPolygon*>& vpzPolygon, const std::string& strFile)
{
    // A vector of KPolygon* does not convert to one of const KPolygon*, so the pointers are
    // copied.
    st_WriteEdges(std::vector<const KPolygon*>(vpzPolygon.begin(), vpzPolygon.end()), strFile);
}

void ms_WriteUvPolygonsToQox(const std::vector<std::vector<KPoint2>>& vvPoint, const std::string& strFile)
{
    // Owns the polygons until st_WriteEdges returns. Each is a separate heap object, so the
    // pointers in vpz stay valid while this vector grows.
    std::vector<std::unique_ptr<KPolygon>> vpzOwned;
    std::vector<const KPolygon*> vpz;
    for (const std::vector<KPoint2>& v : vvPoint) {
        vpzOwned.push_back(std::make_unique<KPolygon>());
        // The two coordinates become x and y at z = 0, which lets the 3D edge code serve here too.
        for (const KPoint2& p : v)
            vpzOwned.back()->m_vPoint.push_back({p[0], p[1], 0});
        vpz.push_back(vpzOwned.back().get());
    }
    st_WriteEdges(vpz, strFile);
}

} // namespace vuq
