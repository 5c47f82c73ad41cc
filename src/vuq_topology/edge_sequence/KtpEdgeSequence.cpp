/*
 * Keeps an ordered chain of directed edges in one vector, answers questions about it, edits it and
 * stores it as text or as a model attribute. The entries are handles into the model that this code
 * does not free, so a method that breaks or joins edges must also rewrite the entries that named
 * them. Vertices along the chain are numbered from 0 to the edge count, and lookup, splitting and
 * trimming share that numbering. The nearest-point search supplies the edge and parameter for
 * breaking at a projected point. Failures of called functions leave as exceptions, except where a
 * method clears them or returns null.
 */
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfCurveCpt.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_FileUtil.h"
#include "vuq_topology/edge_sequence/ax_CreateEdgeSequenceAttr.h"
#include "vuq_topology/edge_sequence/ax_GetInfoEdgeSequenceAttr.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/uv_curve/ax_CalculateUvcForNbc.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <string>

namespace vuq {

namespace {

const char* const SOURCE = "vuq_topology/KtpEdgeSequence";

// The longest line that Read takes, without its line end.
const size_t READ_LINE_MAX = 1029;

// The body comes in as variable arguments because a comma in the lambda outside parentheses would
// otherwise split it into several macro arguments. The method name must be a string literal, as it
// is joined to the class name at compile time.
#define KTP_GUARD(method, ...) KxuLogRethrow("KtpEdgeSequence::" method, SOURCE, __LINE__, __VA_ARGS__)

// Closes a file when the scope ends, also when an exception travels on.
struct FileCloser {
    FILE* p = nullptr;
    ~FileCloser()
    {
        if (p != nullptr)
            std::fclose(p);
    }
};

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// One line of the text form: false at the end of the input.
bool st_ReadLine(FILE* pzFile, std::string* pstrLine, bool* pbTooLong)
{
    // Negative is a read error, zero the end of the input, positive a line. An overlong line is
    // not an error here; the caller decides by *pbTooLong.
    const int iRead = ax_ReadTextLine(pzFile, READ_LINE_MAX, pstrLine, pbTooLong);
    if (iRead < 0)
        AX_RAISE("fgetc");
    return iRead > 0;
}

int st_SetBoundaryFlag(void* pContext, AX_ELEMENT* pzUvc)
{
    return ax_SetBoundaryFlagToUVCrv(static_cast<const double*>(pContext), pzUvc);
}

} // namespace

KtpEdgeSequence::KtpEdgeSequence(const std::vector<KtpDirectedEdge>& vEdge) : m_vEdge(vEdge) {}

KtpEdgeSequence::KtpEdgeSequence(AX_ELEMENT* pzAttribute)
{
    KTP_GUARD("KtpEdgeSequence", [&] {
        int nEdge = 0;
        StAxArrayHolder<AX_ELEMENT*> zEdges;
        StAxArrayHolder<int> zDirs;
        if (ax_GetInfoEdgeSequenceAttr(pzAttribute, &nEdge, &zEdges.p, &zDirs.p, nullptr) != 0)
            AX_RAISE("ax_GetInfoEdgeSequenceAttr");
        m_vEdge.reserve(static_cast<size_t>(nEdge));
        for (int i = 0; i < nEdge; ++i)
            m_vEdge.emplace_back(zEdges.p[i], zDirs.p[i]);
    });
}

KtpEdgeSequence::KtpEdgeSequence(KtpEdgeSequence&& other) noexcept : m_vEdge(std::move(other.m_vEdge))
{
    other.m_vEdge.clear();
}

KtpEdgeSequence& KtpEdgeSequence::operator=(KtpEdgeSequence&& other) noexcept
{
    // Without this test, moving a sequence onto itself would end in the clear below and empty it.
    if (this != &other) {
        m_vEdge = std::move(other.m_vEdge);
        other.m_vEdge.clear();
    }
    return *this;
}

void KtpEdgeSequence::PushBackEdges(const KtpEdgeSequence& other)
{
    // A copy first: the other sequence may be this one.
    const std::vector<KtpDirectedEdge> vOther = other.m_vEdge;
    // Whether the two chains meet is not checked here; Validate can tell afterwards. Appending a
    // chain to itself doubles it: a, b becomes a, b, a, b.
    m_vEdge.insert(m_vEdge.end(), vOther.begin(), vOther.end());
}

void KtpEdgeSequence::GetEdges(int* pnEdge, AX_ELEMENT*** papzEdge) const
{
    KTP_GUARD("GetEdges", [&] {
        KXU_ASSERT(pnEdge);
        *pnEdge = CountEdge();
        // A null papzEdge asks for the count alone. Otherwise the array passes to the caller, in
        // chain order and without the directions; an edge that the chain runs through twice
        // appears twice.
        if (papzEdge == nullptr)
            return;
        KutAutoPtr<AX_ELEMENT*> zArray(m_vEdge.size());
        for (size_t i = 0; i < m_vEdge.size(); ++i)
            zArray[i] = m_vEdge[i].GetEdge();
        *papzEdge = zArray.Detach();
    });
}

AX_ELEMENT* KtpEdgeSequence::GetStartVertex() const
{
    return KTP_GUARD("GetStartVertex", [&]() -> AX_ELEMENT* {
        return m_vEdge.empty() ? nullptr : m_vEdge.front().GetStartVertex();
    });
}

AX_ELEMENT* KtpEdgeSequence::GetEndVertex() const
{
    return KTP_GUARD("GetEndVertex", [&]() -> AX_ELEMENT* {
        return m_vEdge.empty() ? nullptr : m_vEdge.back().GetEndVertex();
    });
}

void KtpEdgeSequence::GetInternalVertices(int* pnVtx, AX_ELEMENT*** papzVtx) const
{
    KTP_GUARD("GetInternalVertices", [&] {
        KXU_ASSERT(pnVtx);
        int nEdge = 0;
        StAxArrayHolder<AX_ELEMENT*> zEdges;
        GetEdges(&nEdge, &zEdges.p);
        int nAll = 0;
        StAxArrayHolder<AX_ELEMENT*> zAll;
        if (ax_CollectVerticesRelatedToEdges(nEdge, zEdges.p, &nAll, &zAll.p) != 0)
            AX_RAISE("ax_CollectVerticesRelatedToEdges");
        AX_ELEMENT* const pzStart = GetStartVertex();
        AX_ELEMENT* const pzEnd = GetEndVertex();
        // Leaves out the two end vertices of the chain. For edges A-B, B-C, C-D that keeps B and
        // C; for the closed chain A-B, B-C, C-A start and end are both A, and B and C remain
        // again.
        std::vector<AX_ELEMENT*> vKept;
        for (int i = 0; i < nAll; ++i)
            if (zAll.p[i] != pzStart && zAll.p[i] != pzEnd)
                vKept.push_back(zAll.p[i]);
        *pnVtx = static_cast<int>(vKept.size());
        if (papzVtx == nullptr)
            return;
        KutAutoPtr<AX_ELEMENT*> zArray(vKept.size());
        std::copy(vKept.begin(), vKept.end(), zArray.Get());
        *papzVtx = zArray.Detach();
    });
}

int KtpEdgeSequence::GetVertexId(AX_ELEMENT* pzVertex) const
{
    return KTP_GUARD("GetVertexId", [&]() -> int {
        // A vertex has the number of the edge that starts there, and the far end of the last edge
        // has the edge count: A-B, B-C, C-D gives 0 to 3. Starts are searched first, so the common
        // vertex of a closed chain is 0 and not the count.
        for (size_t i = 0; i < m_vEdge.size(); ++i)
            if (m_vEdge[i].GetStartVertex() == pzVertex)
                return static_cast<int>(i);
        if (!m_vEdge.empty() && m_vEdge.back().GetEndVertex() == pzVertex)
            return CountEdge();
        return -1;
    });
}

bool KtpEdgeSequence::IsClosed() const
{
    return KTP_GUARD("IsClosed", [&]() -> bool {
        AX_ELEMENT* const pzStart = GetStartVertex();
        // An empty chain has a null start vertex and is not closed. Neither is a single edge with
        // a degenerate curve, even if it starts and ends at the same vertex.
        return pzStart != nullptr && pzStart == GetEndVertex() && !IsDegen();
    });
}

bool KtpEdgeSequence::IsDegen() const
{
    return KTP_GUARD("IsDegen", [&]() -> bool {
        if (m_vEdge.size() != 1)
            return false;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(m_vEdge.front().GetEdge(), &pzCurve) != 0)
            AX_RAISE("ax_GetEdgeCurve");
        int iFlag = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iFlag) != 0)
            AX_RAISE("ax_GetCurveDegenFlag");
        return iFlag == 1;
    });
}

bool KtpEdgeSequence::Validate() const
{
    return KTP_GUARD("Validate", [&]() -> bool {
        // Compares neighbours only, so an empty chain and a single edge pass, and a gap between
        // the last and the first edge is left to IsClosed.
        for (size_t i = 1; i < m_vEdge.size(); ++i)
            if (m_vEdge[i - 1].GetEndVertex() != m_vEdge[i].GetStartVertex())
                return false;
        return true;
    });
}

void KtpEdgeSequence::Reverse()
{
    KTP_GUARD("Reverse", [&] {
        // Order and directions both turn: (a, 1), (b, -1) becomes (b, 1), (a, -1). A direction
        // other than 1 comes out as 1. The swap stands last, so an exception while building leaves
        // the chain as it was.
        std::vector<KtpDirectedEdge> vNew;
        vNew.reserve(m_vEdge.size());
        for (auto it = m_vEdge.rbegin(); it != m_vEdge.rend(); ++it)
            vNew.emplace_back(it->GetEdge(), it->m_iDirection == 1 ? -1 : 1);
        m_vEdge.swap(vNew);
    });
}

bool KtpEdgeSequence::Rotate(AX_ELEMENT* pzVertex)
{
    return KTP_GUARD("Rotate", [&]() -> bool {
        for (size_t i = 0; i < m_vEdge.size(); ++i)
            if (m_vEdge[i].GetStartVertex() == pzVertex) {
                // Edges before the match move to the back: a, b, c rotated to the start of b gives
                // b, c, a. The result is connected only if the chain was closed, which the caller
                // has to know, as it is not tested here.
                std::rotate(m_vEdge.begin(), m_vEdge.begin() + static_cast<std::ptrdiff_t>(i), m_vEdge.end());
                return true;
            }
        return false;
    });
}

bool KtpEdgeSequence::Separate(int i, KtpEdgeSequence* pzFirst, KtpEdgeSequence* pzSecond) const
{
    return KTP_GUARD("Separate", [&]() -> bool {
        const int n = CountEdge();
        // The position is clamped to the chain, and the return value tells whether both parts have
        // edges. Five edges split at 2 give 2 and 3 with true; split at 9 they give 5 and 0 with
        // false.
        const int p = std::max(0, std::min(i, n));
        const auto itSplit = m_vEdge.begin() + p;
        // Built before either output is written: an output may be this one.
        KtpEdgeSequence zFirst(std::vector<KtpDirectedEdge>(m_vEdge.begin(), itSplit));
        KtpEdgeSequence zSecond(std::vector<KtpDirectedEdge>(itSplit, m_vEdge.end()));
        if (pzFirst != nullptr)
            *pzFirst = std::move(zFirst);
        if (pzSecond != nullptr)
            *pzSecond = std::move(zSecond);
        return 0 < p && p < n;
    });
}

KtpEdgeSequence KtpEdgeSequence::Trim(int iStartVertex, int iEndVertex) const
{
    return KTP_GUARD("Trim", [&]() -> KtpEdgeSequence {
        KXU_ASSERT(0 <= iStartVertex && iStartVertex <= CountEdge());
        KXU_ASSERT(0 <= iEndVertex && iEndVertex <= CountEdge());
        // The arguments are vertex numbers as GetVertexId gives them, so Trim(1, 3) returns edges
        // 1 and 2. Equal or reversed numbers give an empty chain; the range does not wrap round a
        // closed one.
        if (iStartVertex >= iEndVertex)
            return KtpEdgeSequence();
        return KtpEdgeSequence(
            std::vector<KtpDirectedEdge>(m_vEdge.begin() + iStartVertex, m_vEdge.begin() + iEndVertex));
    });
}

void KtpEdgeSequence::Print(const char* acFile) const
{
    KTP_GUARD("Print", [&] {
        // Opened for appending, so chains printed to the same file follow one another, and Read
        // would take them as a single chain.
        FileCloser zFile{mog_fopen(acFile, "a")};
        if (zFile.p == nullptr)
            AX_RAISE("ax_fopen");
        for (const KtpDirectedEdge& zEdge : m_vEdge) {
            int32_t iId = 0;
            ax_getidx(zEdge.GetEdge(), &iId);
            if (mog_fprintf(zFile.p, " %" PRId32 "  %d\n", iId, zEdge.m_iDirection) < 0)
                AX_RAISE("mog_fprintf");
        }
        FILE* pz = zFile.p;
        // Taken out of the closer so that the file is not closed twice. The closing is done here
        // because buffered text may be written, and fail, only now, and the closer drops that
        // result.
        zFile.p = nullptr;
        if (std::fclose(pz) != 0)
            AX_RAISE("fclose");
    });
}

void KtpEdgeSequence::Read(_AX_BODY* pzBody, const char* acFile)
{
    KTP_GUARD("Read", [&] {
        m_vEdge.clear();
        FileCloser zFile{mog_fopen(acFile, "r")};
        if (zFile.p == nullptr)
            AX_RAISE("ax_fopen");
        std::string strLine;
        bool bTooLong = false;
        while (st_ReadLine(zFile.p, &strLine, &bTooLong)) {
            int64_t lId = 0;
            int64_t lDir = 0;
            // Numbers are read with 64 bits and compared with the range of int before the cast, so
            // one that is too large is refused and not cut down. An empty line has fewer than two
            // numbers and is an error too. Edges of earlier lines stay in the chain when a later
            // line fails.
            if (bTooLong || mog_sscanf(strLine.c_str(), "%" SCNd64 " %" SCNd64, &lId, &lDir) != 2 ||
                lDir < std::numeric_limits<int>::min() || lDir > std::numeric_limits<int>::max())
                AX_RAISE("Invalid format");
            AX_ELEMENT* pzEdge = nullptr;
            if (lId < std::numeric_limits<int>::min() || lId > std::numeric_limits<int>::max() ||
                ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, static_cast<int>(lId), &pzEdge) != 0 ||
                pzEdge == nullptr)
                AX_RAISE("Edge not found");
            m_vEdge.emplace_back(pzEdge, static_cast<int>(lDir));
        }
    });
}

AX_ELEMENT* KtpEdgeSequence::CreateEdgeSequenceAttr() const
{
    return KTP_GUARD("CreateEdgeSequenceAttr", [&]() -> AX_ELEMENT* {
        // Null stands alike for an empty chain, a first edge without a body and a failed creation;
        // the caller cannot tell them apart from the result.
        if (m_vEdge.empty())
            return nullptr;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(m_vEdge.front().GetEdge(), &pzBody) != 0 || pzBody == nullptr)
            return nullptr;
        const size_t n = m_vEdge.size();
        KutAutoPtr<AX_ELEMENT*> zEdges(n);
        KutAutoPtr<int> zDirs(n);
        for (size_t i = 0; i < n; ++i) {
            zEdges[i] = m_vEdge[i].GetEdge();
            zDirs[i] = m_vEdge[i].m_iDirection;
        }
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_CreateEdgeSequenceAttr(reinterpret_cast<AX_ELEMENT*>(pzBody), static_cast<int>(n), zEdges.Get(),
                                      zDirs.Get(), nullptr, &pzAttr) != 0)
            return nullptr;
        return pzAttr;
    });
}

void KtpEdgeSequence::BreakEdge(int iEdge, double dParam, double dTol, AX_ELEMENT** ppzVertex, bool* pbBroken)
{
    KTP_GUARD("BreakEdge", [&] {
        // A negative tolerance asks for the default, the larger of the tolerances with index 0 and
        // 5.
        if (dTol < 0.0) {
            double dTol0 = 0.0;
            double dTol5 = 0.0;
            ax_GetTolByIndex(0, &dTol0);
            ax_GetTolByIndex(5, &dTol5);
            dTol = std::max(dTol0, dTol5);
        }
        AX_ELEMENT* const pzEdge = m_vEdge.at(static_cast<size_t>(iEdge)).GetEdge();
        // Every position of the edge (a seam is run through twice), marked
        // while the old edge still answers.
        std::vector<bool> vMarked(m_vEdge.size());
        for (size_t k = 0; k < m_vEdge.size(); ++k)
            vMarked[k] = m_vEdge[k].GetEdge() == pzEdge;
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzSecond = nullptr;
        const int iRc = ax_Break1EdgeTo2_2(pzEdge, dParam, dTol, &pzFirst, &pzSecond);
        AX_ELEMENT* pzVertex = nullptr;
        bool bBroken = false;
        if (iRc == -1) {
            // Refused: the end vertex nearer in parameter, the end one on a tie.
            double t0 = 0.0;
            double t1 = 0.0;
            if (gm_GetCurveParamRange(st_CurveOf(pzEdge), &t0, &t1) != 0)
                AX_RAISE("gm_GetCurveParamRange");
            AX_ELEMENT* pzV0 = nullptr;
            AX_ELEMENT* pzV1 = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzV0, &pzV1) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            // With a range of 0 to 1, a parameter of 0.3 picks the start vertex and 0.5 the end
            // vertex. The chain stays as it was, and *pbBroken false tells the caller that the
            // vertex is an old one.
            pzVertex = std::fabs(dParam - t0) < std::fabs(dParam - t1) ? pzV0 : pzV1;
        } else if (iRc != 0) {
            AX_RAISE("ax_Break1EdgeTo2");
        } else {
            // A marked position takes the two pieces in the order the chain
            // runs through them.
            std::vector<KtpDirectedEdge> vNew;
            vNew.reserve(m_vEdge.size() + 2);
            for (size_t k = 0; k < m_vEdge.size(); ++k) {
                if (!vMarked[k]) {
                    vNew.push_back(m_vEdge[k]);
                    continue;
                }
                const int d = m_vEdge[k].m_iDirection;
                // With direction -1 the chain enters the edge at its end, so the second piece
                // comes first and both keep the direction: (a, 1), (e, -1) becomes (a, 1),
                // (second, -1), (first, -1).
                vNew.emplace_back(d != -1 ? pzFirst : pzSecond, d);
                vNew.emplace_back(d != -1 ? pzSecond : pzFirst, d);
            }
            // The chain names the pieces before anything else can fail: the
            // old edge is gone from the body.
            m_vEdge.swap(vNew);
            bBroken = true;
            if (ax_GetEdgeEndVertex(pzFirst, &pzVertex) != 0)
                AX_RAISE("ax_GetEdgeEndVertex");
        }
        if (ppzVertex != nullptr)
            *ppzVertex = pzVertex;
        if (pbBroken != nullptr)
            *pbBroken = bBroken;
    });
}

void KtpEdgeSequence::BreakEdgeAtProjectedPoint(const double adPoint[3], double dMaxDist, double dTol,
                                                AX_ELEMENT** ppzVertex, bool* pbBroken)
{
    KTP_GUARD("BreakEdgeAtProjectedPoint", [&] {
        int iEdge = 0;
        double dParam = 0.0;
        double dDist = 0.0;
        CalcNearestPointOnNbf(adPoint, -1.0, false, nullptr, &iEdge, &dParam, nullptr, &dDist, nullptr);
        // A limit of zero or less means no limit. When the foot is too far away the outputs are
        // not written, so the caller has to set them beforehand. An empty chain reports an
        // infinite distance: it returns here if there is a limit, and otherwise BreakEdge raises.
        if (dMaxDist > 0.0 && dDist > dMaxDist)
            return;
        BreakEdge(iEdge, dParam, dTol, ppzVertex, pbBroken);
    });
}

void KtpEdgeSequence::CalcNearestPointOnNbf(const double adPoint[3], double dTol, bool bTolFromDist, int* piEdge,
                                            double* pdParam, double adFoot[3], double* pdDist, int* piEnd) const
{
    CalcNearestPointOnNbf(adPoint, dTol, bTolFromDist, nullptr, piEdge, pdParam, adFoot, pdDist, piEnd);
}

void KtpEdgeSequence::CalcNearestPointOnNbf(const double adPoint[3], double dTol, bool bTolFromDist,
                                            NF_SURFACE* pzSurface, int* piEdge, double* pdParam, double adFoot[3],
                                            double* pdDist, int* piEnd) const
{
    // Works in three steps: the nearest foot in space, a second choice in parameter space for a
    // closed surface, then snapping to a curve end. Each step that changes the choice replaces
    // parameter, foot and distance together, so the outputs belong to the same point.
    KTP_GUARD("CalcNearestPointOnNbf", [&] {
        double adTol[3] = {0.0, 0.0, 0.0};
        ax_GetTol(adTol);
        double dTol0 = 0.0;
        ax_GetTolByIndex(0, &dTol0);
        bool bClosed = false;
        if (pzSurface != nullptr) {
            int iU = 0;
            int iV = 0;
            if (gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iU, &iV) != 0)
                AX_RAISE("gm_CheckNbfOpnCls");
            bClosed = iU != 0 || iV != 0;
        }
        struct Projection {
            double dDist;
            double dParam;
            double adFoot[3];
        };
        double dBest = std::numeric_limits<double>::infinity();
        int iBest = 0;
        double dBestParam = 0.0;
        double adBestFoot[3] = {0.0, 0.0, 0.0};
        bool bImprovedLater = false;
        std::map<int, Projection> mapMade;
        for (int i = 0; i < CountEdge(); ++i) {
            NW_CURVE* const pzCurve = st_CurveOf(m_vEdge[static_cast<size_t>(i)].GetEdge());
            if (i > 0) {
                // A curve whose control box lies farther than the best
                // distance cannot hold a nearer foot.
                double adBox[6];
                if (gm_Get3DBoxOfCurveCpt(adTol[1], dTol0, pzCurve, adBox) != 0)
                    AX_RAISE("gm_Get3DBoxOfCurveCpt");
                bool bFar = false;
                // Entries 0 to 2 of the box are its lower corner and 3 to 5 its upper one. With a
                // best distance of 2, a point at x 0 and a box beginning at x 3, the edge is
                // skipped.
                for (int k = 0; k < 3; ++k)
                    bFar = bFar || adBox[k] - adPoint[k] > dBest || adPoint[k] - adBox[3 + k] > dBest;
                if (bFar)
                    continue;
            }
            Projection z{};
            if (ax_cvprp0(adTol, adTol[2], pzCurve, adPoint, &z.dParam, z.adFoot, &z.dDist) != 0)
                AX_RAISE("ax_cvprp0");
            mapMade[i] = z;
            // Strictly nearer, so the first of several equally near edges wins. The flag below
            // notes that a later edge beat an earlier one; dBest is infinite before the first
            // projection, which therefore does not count.
            if (z.dDist < dBest) {
                if (pzSurface != nullptr && std::isfinite(dBest))
                    bImprovedLater = true;
                dBest = z.dDist;
                iBest = i;
                dBestParam = z.dParam;
                std::copy(z.adFoot, z.adFoot + 3, adBestFoot);
            }
        }
        // On a closed surface a point near the seam may lie nearer in space
        // to an edge on the far side: choose again in parameter space.
        if (bClosed && CountEdge() >= 2 && bImprovedLater) {
            double adSurfFoot[3];
            double dU = 0.0;
            double dV = 0.0;
            double dSurfDist = 0.0;
            int iStatus = 0;
            const int iRcS = nfSfPrp0(pzSurface, adPoint, adSurfFoot, &dU, &dV, &dSurfDist, &iStatus);
            if (iRcS != 0 && iRcS != -1)
                AX_RAISE("nfSfPrp0");
            // The surface foot is written as a point with z 0, so that the same curve projection
            // serves for the UV curves.
            const double adQ[3] = {dU, dV, 0.0};
            int iKept = -1;
            double dKept = std::numeric_limits<double>::infinity();
            for (int j = 0; j < CountEdge(); ++j) {
                NW_CURVE* pzUv = nullptr;
                const int iRcUv =
                    ax_CalculateUvcForNbc(adTol, st_CurveOf(m_vEdge[static_cast<size_t>(j)].GetEdge()), pzSurface,
                                          &pzUv);
                // An edge for which no UV curve can be made drops out of the second choice; its
                // error is cleared because the other edges can still decide it.
                if (iRcUv != 0 || pzUv == nullptr) {
                    ax_ErrorClear("KtpEdgeSequence::CalcNearestPointOnNbf", iRcUv, "ax_CalculateUvcForNbc", SOURCE,
                                  __LINE__);
                    nwFreNbs(&pzUv);
                    continue;
                }
                double dUvDist = 0.0;
                const int iRcP = ax_cvprp0(adTol, adTol[2], pzUv, adQ, nullptr, nullptr, &dUvDist);
                nwFreNbs(&pzUv);
                if (iRcP != 0)
                    AX_RAISE("ax_cvprp0");
                if (dUvDist < dKept) {
                    dKept = dUvDist;
                    iKept = j;
                }
            }
            // iKept is still -1 when no edge gave a UV curve, and the choice made in space then
            // stands. The box test may have skipped the newly chosen edge; it then has no entry in
            // mapMade and is projected now.
            if (iKept >= 0 && iKept != iBest) {
                iBest = iKept;
                auto it = mapMade.find(iKept);
                Projection z{};
                if (it != mapMade.end()) {
                    z = it->second;
                } else if (ax_cvprp0(adTol, adTol[2], st_CurveOf(m_vEdge[static_cast<size_t>(iKept)].GetEdge()),
                                     adPoint, &z.dParam, z.adFoot, &z.dDist) != 0) {
                    AX_RAISE("ax_cvprp0");
                }
                dBest = z.dDist;
                dBestParam = z.dParam;
                std::copy(z.adFoot, z.adFoot + 3, adBestFoot);
            }
        }
        // With bTolFromDist the distance itself is the tolerance: a point 2 away from its foot
        // snaps to a curve end less than 2 from that foot. A zero or negative tolerance turns
        // snapping off.
        const double dSnap = bTolFromDist ? dBest : dTol;
        int iEnd = -1;
        if (dSnap > 0.0) {
            NW_CURVE* const pzCurve = st_CurveOf(m_vEdge.at(static_cast<size_t>(iBest)).GetEdge());
            double t0 = 0.0;
            double t1 = 0.0;
            if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
                AX_RAISE("gm_GetCurveParamRange");
            double adQ0[3];
            double adQ1[3];
            if (gm_GetNbcTerminals(adTol, pzCurve, 0, adQ0, adQ1, nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            // The start wins when both ends are within reach. 0 and 1 mean the ends of the curve's
            // own parameter range, whatever direction the chain gives the edge.
            if (st_Distance(adBestFoot, adQ0) < dSnap)
                iEnd = 0;
            else if (st_Distance(adBestFoot, adQ1) < dSnap)
                iEnd = 1;
            if (iEnd >= 0) {
                dBestParam = iEnd == 0 ? t0 : t1;
                std::copy(iEnd == 0 ? adQ0 : adQ1, (iEnd == 0 ? adQ0 : adQ1) + 3, adBestFoot);
                dBest = st_Distance(adPoint, adBestFoot);
            }
        }
        if (piEdge != nullptr)
            *piEdge = iBest;
        if (pdParam != nullptr)
            *pdParam = dBestParam;
        if (adFoot != nullptr)
            std::copy(adBestFoot, adBestFoot + 3, adFoot);
        if (pdDist != nullptr)
            *pdDist = dBest;
        if (piEnd != nullptr)
            *piEnd = iEnd;
    });
}

void KtpEdgeSequence::ConnectG1Edges()
{
    KTP_GUARD("ConnectG1Edges", [&] {
        if (m_vEdge.size() < 2)
            return;
        double adTol[3] = {0.0, 0.0, 0.0};
        ax_GetTol(adTol);
        for (const KtpDirectedEdge& zEdge : m_vEdge) {
            const int iRc = ax_DoForAllWithTol(zEdge.GetEdge(), AX_LIST_EDGE_UVC, st_SetBoundaryFlag, adTol, 0);
            if (iRc != 0)
                ax_ErrorClear("KtpEdgeSequence::ConnectG1Edges", iRc, "ax_DoForAllWithTol", SOURCE, __LINE__);
        }
        const int bBuildUv = ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) == 0 ? 1 : 0;
        // k stands for the junction between edges k - 1 and k. It starts at 1, so the junction
        // between the last and the first edge of a closed chain is not tried.
        for (int k = 1; k < CountEdge(); ++k) {
            int iRc = 0;
            try {
                const KtpDirectedEdge& zEdge = m_vEdge[static_cast<size_t>(k)];
                AX_ELEMENT* const pzJunction = zEdge.GetStartVertex();
                // Read before the join, because the joined edge replaces the two old ones and its
                // direction is judged by this vertex.
                AX_ELEMENT* const pzFar = zEdge.GetEndVertex();
                int bConnected = 0;
                AX_ELEMENT* pzNew = nullptr;
                iRc = ax_Connect2Curves(pzJunction, -1.0, AX_CONNECT_KIND_TANGENT, 0, 1, 1, 1, 0, 0, bBuildUv, 0,
                                        &bConnected, &pzNew);
                if (iRc != 0)
                    AX_RAISE("ax_Connect2Curves");
                if (bConnected == 0 || pzNew == nullptr)
                    continue;
                AX_ELEMENT* pzNewEnd = nullptr;
                iRc = ax_GetEdgeEndVertex(pzNew, &pzNewEnd);
                if (iRc != 0)
                    AX_RAISE("ax_GetEdgeEndVertex");
                // The joined edge takes place k - 1 and runs forward if it ends where the second
                // edge of the pair ended. From a, b, c, joining a and b gives ab, c, and the next
                // round tries ab with c at the same k.
                const auto it = m_vEdge.begin() + (k - 1);
                *it = KtpDirectedEdge(pzNew, pzNewEnd == pzFar ? 1 : -1);
                m_vEdge.erase(it + 1);
                // The joined edge meets its next neighbour at position k.
                --k;
            } catch (...) {
                // A failure at one junction is cleared and the loop goes on with the next. iRc is
                // declared outside the try so that the last code can be reported here.
                ax_ErrorClear("KtpEdgeSequence::ConnectG1Edges", iRc, "error during connecting G1 edges", SOURCE,
                              __LINE__);
            }
        }
    });
}

} // namespace vuq
