/*
 * Collects one sheet of faces breadth first: st_Trace keeps the faces reached and a frontier, and
 * goes from each frontier face through its loops and UV curves to an edge and on to the face
 * beyond. Where more than two UV curves share an edge, st_Choose picks the neighbour, and the pick
 * must hold from both sides. After the walk come the debug markers, then the closedness test on a
 * temporary shell, and last the caller's face set. Hard failures throw; the guards in the public
 * functions turn them into 99, while TempElement removes temporary topology on the way out.
 */
#include "vuq_topology/face_division/ax_TraceFacesAlongShell.h"

#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"
#include "vuq_topology/face_division/ax_GetNeighborFaceAlongShell.h"
#include "vuq_topology/face_division/ax_IsExistFreeAndNonManiEdgeInFaces.h"
#include "vuq_topology/face_division/st_AxArray.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/heal_helper/ax_CreateLineEdgeForDebug.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_curve.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <vector>

namespace {

const char* const NAME = "ax_TraceFacesAlongShell";
const char* const NAME_VERTEX = "ax_CreateVertex";
enum : int { AX_RC_INTERNAL = 99 };
// Debug files are written above this level.
const int DEBUG_LEVEL_FILES = 6;

// Gives up the whole call: the exception unwinds to the guard of the public function, deleting
// temporaries on the way. The text names the step that failed.
#define TF_RAISE(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

// The numbers of the next debug files; single-threaded, like the walk.
int32_t s_iNonManiFacesFile = 0;
int32_t s_iCannotTraceFile = 0;

// A temporary element made for the walk, deleted on every way out by the
// deleter of its kind.
class TempElement {
public:
    TempElement() = default;
    TempElement(const TempElement&) = delete;
    TempElement& operator=(const TempElement&) = delete;
    // The source is left null, so exactly one object deletes the element.
    TempElement(TempElement&& z) noexcept : m_pz(z.m_pz) { z.m_pz = nullptr; }
    ~TempElement()
    {
        if (m_pz == nullptr)
            return;
        int iRc = 0;
        // The deleter is picked from the element's own type field, so the holder needs no type of
        // its own. An element of another kind is left alone, with iRc still 0.
        const int iType = m_pz->m_eTypeSelf;
        if (iType == AX_TYPE_SHELL)
            iRc = ax_delshl(m_pz);
        else if (iType == AX_TYPE_EDGE)
            iRc = ax_deledg(&m_pz);
        else if (iType == AX_TYPE_VERTEX)
            iRc = ax_delvtx(&m_pz);
        // Logged, not raised: this destructor may run while another exception unwinds, and a
        // second one would end the program.
        if (iRc != 0)
            ax_Warn("Free", iRc, "DeleteElement");
    }
    AX_ELEMENT* Get() const { return m_pz; }
    // For passing to a creating function, which stores the new element here. Use it only while the
    // slot is empty, or the earlier element is no longer deleted.
    AX_ELEMENT** GetAddress() { return &m_pz; }

private:
    AX_ELEMENT* m_pz = nullptr;
};

AX_ELEMENT* st_FaceOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        TF_RAISE("ax_GetUvcFace");
    return pzFace;
}

// The chosen neighbour of a UV curve at a non-manifold edge; false when
// the choice failed (logged) and the UV curve is to be skipped.
bool st_Choose(const double adTol[3], double dAngleLimit, AX_ELEMENT* pzUvc, const st_ElementIdSet* pzStopFaces,
               int bPositiveSense, AX_ELEMENT** ppzChosen)
{
    // One call yields both neighbours and the sense picks one. A null choice still returns true:
    // it means no neighbour, which st_Trace records as a stop edge, while false means the call
    // itself failed and leaves *ppzChosen untouched.
    AX_ELEMENT* pzNext = nullptr;
    AX_ELEMENT* pzPrev = nullptr;
    const int iRc = ax_GetNeighborFaceAlongShell(adTol, dAngleLimit, pzUvc, pzStopFaces, &pzNext, &pzPrev);
    if (iRc != 0) {
        ax_Warn(NAME, iRc, "ax_GetNeighborFaceAlongShell");
        return false;
    }
    *ppzChosen = bPositiveSense != 0 ? pzNext : pzPrev;
    return true;
}

// A failed write is only logged, so an inspection file cannot make the trace itself fail.
void st_WriteFile(int nEntity, AX_ELEMENT* const* apzEntity, const char* acPath)
{
    const int iRc = ax_WriteEntitiesToQOX(nEntity, apzEntity, acPath);
    if (iRc != 0)
        ax_Warn(NAME, iRc, "ax_WriteEntitiesToQOX");
}

// The faces around G that the walk reached, with G, written when they meet
// at a non-manifold edge; true when written.
bool st_ReportNonManifoldSpot(AX_ELEMENT* pzFaceG, AX_ELEMENT* pzEdge, const st_ElementIdSet& setReached,
                              const st_ElementIdSet* pzStopFaces)
{
    StAxArray<AX_ELEMENT*> zNear;
    if (ax_GetFaceAllConnectedFaces(pzFaceG, &zNear.n, &zNear.p) != 0)
        TF_RAISE("ax_GetFaceAllConnectedFaces");
    std::vector<AX_ELEMENT*> vFaces;
    for (AX_ELEMENT* pzFace : zNear)
        if (setReached.count(pzFace) != 0 && (pzStopFaces == nullptr || pzStopFaces->count(pzFace) == 0))
            vFaces.push_back(pzFace);
    // Added after the filter, so G takes part even when it is a stop face; other stop faces are
    // left out.
    vFaces.push_back(pzFaceG);
    int bNonMani = 0;
    const int iRc = ax_IsExistFreeAndNonManiEdgeInFaces(static_cast<int>(vFaces.size()), vFaces.data(), nullptr,
                                                        &bNonMani, nullptr);
    // Returning false leaves bReported unset in st_Trace, so the test is tried again at the next
    // edge crossed.
    if (iRc != 0) {
        ax_Warn(NAME, iRc, "ax_IsExistFreeAndNonManiEdgeInFaces");
        return false;
    }
    if (bNonMani == 0)
        return false;
    // One number serves all three files and is used up even if a write fails. With the counter at
    // 7 the names carry 7, 7_edge and 7_face, and the next spot gets 8.
    const int32_t n = s_iNonManiFacesFile++;
    char acFaces[128], acEdge[128], acFace[128];
    mog_sprintf(acFaces, "TraceFacesAlongShell_NonManiFaces_%" PRId32 ".qox", n);
    mog_sprintf(acEdge, "TraceFacesAlongShell_NonManiFaces_%" PRId32 "_edge.qox", n);
    mog_sprintf(acFace, "TraceFacesAlongShell_NonManiFaces_%" PRId32 "_face.qox", n);
    st_WriteFile(static_cast<int>(vFaces.size()), vFaces.data(), acFaces);
    st_WriteFile(1, &pzEdge, acEdge);
    st_WriteFile(1, &pzFaceG, acFace);
    mog_fprintf(stderr, "%s\n", acFaces);
    return true;
}

// A marker of each inconsistent edge: a vertex at the edge point and a line
// into the face; all written to one file and deleted again.
void st_WriteInconsistentEdges(const std::vector<std::array<double, 6>>& vSegment)
{
    // Sized up front, one slot per segment. Locals are destroyed in reverse order, so the lines
    // are deleted before the marker vertices, also when a creation below throws.
    std::vector<TempElement> vVertex(vSegment.size());
    std::vector<TempElement> vEdge(vSegment.size());
    std::vector<AX_ELEMENT*> vEntity;
    for (size_t i = 0; i < vSegment.size(); ++i) {
        // The first three numbers are the point on the edge, the last three the end inside the
        // face, as st_Segment packs them.
        const double* p0 = vSegment[i].data();
        const double* p1 = vSegment[i].data() + 3;
        if (ax_CreateVertex(1, 2, p0, vVertex[i].GetAddress()) != 0)
            TF_RAISE("ax_CreateVertex");
        if (ax_CreateLineEdgeForDebug(3, 2, 0, p0, p1, vEdge[i].GetAddress()) != 0)
            TF_RAISE("ax_CreateLineEdgeForDebug");
    }
    for (const TempElement& z : vVertex)
        vEntity.push_back(z.Get());
    for (const TempElement& z : vEdge)
        if (z.Get() != nullptr)
            vEntity.push_back(z.Get());
    char acPath[128];
    mog_sprintf(acPath, "TraceFacesAlongShell_PntOnEdgeCannotTrace_%" PRId32 ".qox", s_iCannotTraceFile++);
    st_WriteFile(static_cast<int>(vEntity.size()), vEntity.data(), acPath);
    mog_fprintf(stderr, "%s\n", acPath);
}

// The segment from the UV curve's point in the middle of its edge curve
// into its face.
std::array<double, 6> st_Segment(const double adTol[3], AX_ELEMENT* pzUvc, AX_ELEMENT* pzEdge)
{
    NW_CURVE* pzCurve = nullptr;
    double t0 = 0, t1 = 0;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ac_GetNbcStartParam(pzCurve, &t0) != 0 || ac_GetNbcEndParam(pzCurve, &t1) != 0)
        TF_RAISE("ax_GetEdgeGeometryPtr");
    double P[3], I[3];
    if (ax_GetVectorsOnUvc(adTol, pzUvc, 0.5 * (t0 + t1), P, nullptr, I) != 0)
        TF_RAISE("ax_GetVectorsOnUvc");
    // The end point is P plus the inward vector I: P = (0.5, 0, 0) and I = (0, 1, 0) give {0.5, 0,
    // 0, 0.5, 1, 0}.
    return {P[0], P[1], P[2], P[0] + I[0], P[1] + I[1], P[2] + I[2]};
}

// Puts the reached faces, stop faces included, into a new shell under the next free shell id and
// asks whether that shell is closed. The shell is held by a TempElement, so it goes away on
// success and on a throw alike. Failures throw, so the return value is 0.
int st_Closedness(const st_ElementIdSet& setReached, int* pbClosed)
{
    int iMaxId = 0;
    if (ax_mxshid2(&iMaxId) != 0)
        TF_RAISE("ax_mxshid2");
    TempElement zShell;
    if (ax_addshl2(nullptr, iMaxId + 1, -1, zShell.GetAddress()) != 0 || zShell.Get() == nullptr)
        TF_RAISE("ax_addshl2");
    for (AX_ELEMENT* pzFace : setReached) {
        AX_ELEMENT* pzTFace = nullptr;
        // A face enters the shell with the direction of its first existing use, read before the
        // new use is added; a face with no use yet gets 1.
        int iDir = 1;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
            TF_RAISE("ax_GetFaceFirstTFace");
        if (pzTFace != nullptr && ax_GetTFaceDirection(pzTFace, &iDir) != 0)
            TF_RAISE("ax_GetTFaceDirection");
        if (ax_addtfc(pzFace, zShell.Get(), iDir, nullptr) != 0)
            TF_RAISE("ax_addtfc");
    }
    if (ax_IsClosedShellFromTopology(zShell.Get(), pbClosed) != 0)
        TF_RAISE("ax_IsClosedShellFromTopology");
    return 0;
}

int st_Trace(const double adTol[3], double dAngleLimit, AX_ELEMENT* pzStartFace, const st_ElementIdSet* pzStopFaces,
             int bPositiveSense, int bContinueOnInconsistency, st_ElementIdSet* pzFaces, st_ElementIdSet* pzStopEdges,
             int* pbClosed)
{
    // Checked before anything is written; pzStopFaces and pzStopEdges may be null and are tested
    // where they are used.
    if (adTol == nullptr || pzStartFace == nullptr || pzFaces == nullptr || pbClosed == nullptr)
        TF_RAISE("NULL pointer");
    *pbClosed = 0;
    const bool bDebug = ax_GetDebugLevel() > DEBUG_LEVEL_FILES;
    st_ElementIdSet setReached{pzStartFace};
    // The start face is walked from even if it is listed as a stop face, because the stop test
    // applies only to faces reached across an edge.
    st_ElementIdSet setFrontier{pzStartFace};
    std::vector<std::array<double, 6>> vSegment;
    bool bReported = false, bStop = false;

    while (!setFrontier.empty() && !bStop) {
        // New faces wait in their own set, so the frontier does not change while it is being
        // iterated.
        st_ElementIdSet setNext;
        for (AX_ELEMENT* pzFace : setFrontier) {
            StAxArray<AX_ELEMENT*> zLoop;
            if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.p) != 0)
                TF_RAISE("ax_GetFaceAllLoop");
            for (AX_ELEMENT* pzLoop : zLoop) {
                StAxArray<AX_ELEMENT*> zUvc;
                if (ax_GetAllNonDegenUvcInLoop(pzLoop, &zUvc.n, &zUvc.p) != 0)
                    TF_RAISE("ax_GetAllNonDegenUvcInLoop");
                for (AX_ELEMENT* pzUvc : zUvc) {
                    AX_ELEMENT* pzEdge = nullptr;
                    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                        TF_RAISE("ax_GetUvcEdge");
                    StAxArray<AX_ELEMENT*> zEdgeUvc;
                    if (ax_GetEdgeAllUvc(pzEdge, &zEdgeUvc.n, &zEdgeUvc.p) != 0)
                        TF_RAISE("ax_GetEdgeAllUvc");
                    // A free edge is the border of the sheet: nothing lies beyond it, and it is
                    // not reported as a stop edge.
                    if (zEdgeUvc.n <= 1)
                        continue;
                    AX_ELEMENT* pzNeighbor = nullptr;
                    // With two UV curves the other one is the neighbour, whatever the sense or
                    // angle limit. Both may belong to one face, as on a seam; the face is then
                    // already reached and nothing is added.
                    if (zEdgeUvc.n == 2) {
                        pzNeighbor = zEdgeUvc[0] != pzUvc ? zEdgeUvc[0] : zEdgeUvc[1];
                    } else {
                        if (!st_Choose(adTol, dAngleLimit, pzUvc, pzStopFaces, bPositiveSense, &pzNeighbor))
                            continue;
                        // No candidate is left at this edge: it is recorded and the walk goes on
                        // with the next UV curve.
                        if (pzNeighbor == nullptr) {
                            if (pzStopEdges != nullptr)
                                pzStopEdges->insert(pzEdge);
                            continue;
                        }
                        // The neighbour must choose this UV curve back.
                        AX_ELEMENT* pzBack = nullptr;
                        if (!st_Choose(adTol, dAngleLimit, pzNeighbor, pzStopFaces, bPositiveSense, &pzBack))
                            continue;
                        if (pzBack == nullptr) {
                            if (pzStopEdges != nullptr)
                                pzStopEdges->insert(pzEdge);
                            continue;
                        }
                        // Example: faces A, B and C run an edge the same way. From A the choice is
                        // B, but B, turning in the same sense, chooses C and not A, so B is not
                        // taken as part of the sheet.
                        if (pzBack != pzUvc) {
                            if (bDebug)
                                vSegment.push_back(st_Segment(adTol, pzUvc, pzEdge));
                            // The break leaves only this loop's remaining UV curves. With
                            // bContinueOnInconsistency set, the face's other loops and the rest of
                            // the frontier are still walked; otherwise bStop ends every outer
                            // level.
                            bStop = bContinueOnInconsistency == 0;
                            break;
                        }
                    }
                    AX_ELEMENT* pzFaceG = st_FaceOf(pzNeighbor);
                    // The insertion comes first, so a stop face counts as reached but does not
                    // join the next frontier. A face already reached is not queued again, which
                    // makes the walk end.
                    if (setReached.insert(pzFaceG).second &&
                        (pzStopFaces == nullptr || pzStopFaces->count(pzFaceG) == 0))
                        setNext.insert(pzFaceG);
                    // Runs after the insertion, so the reached set already holds this face. At
                    // most one spot is reported per walk, and only in the positive sense.
                    if (bDebug && bPositiveSense != 0 && !bReported)
                        bReported = st_ReportNonManifoldSpot(pzFaceG, pzEdge, setReached, pzStopFaces);
                }
                if (bStop)
                    break;
            }
            if (bStop)
                break;
        }
        setFrontier.swap(setNext);
    }

    // Markers are built only now, from stored coordinates, so no element is added to the body
    // while its topology is being walked.
    if (bDebug && !vSegment.empty())
        st_WriteInconsistentEdges(vSegment);
    st_Closedness(setReached, pbClosed);
    // Added to what the caller's set already holds, and only after the closedness test: if a step
    // throws, pzFaces is unchanged, whereas pzStopEdges was filled during the walk.
    pzFaces->insert(setReached.begin(), setReached.end());
    return 0;
}

} // namespace

KtpAutoRestoreTraceFileCounters::KtpAutoRestoreTraceFileCounters()
    : m_iNonManiFaces(s_iNonManiFacesFile), m_iCannotTrace(s_iCannotTraceFile)
{
}

// Goes back to the values at construction, dropping both Set and the increments of walks in
// between: after Set(0, 41) a walk that writes a marker file leaves 42, and this puts the earlier
// number back.
KtpAutoRestoreTraceFileCounters::~KtpAutoRestoreTraceFileCounters()
{
    s_iNonManiFacesFile = m_iNonManiFaces;
    s_iCannotTraceFile = m_iCannotTrace;
}

void KtpAutoRestoreTraceFileCounters::Set(int32_t iNonManiFaces, int32_t iCannotTrace)
{
    s_iNonManiFacesFile = iNonManiFaces;
    s_iCannotTraceFile = iCannotTrace;
}

// Reads the live counter, not the value an object has saved.
int32_t KtpAutoRestoreTraceFileCounters::NonManiFaces()
{
    return s_iNonManiFacesFile;
}

int32_t KtpAutoRestoreTraceFileCounters::CannotTrace()
{
    return s_iCannotTraceFile;
}

int ax_TraceFacesAlongShell(const double adTol[3], double dAngleLimit, AX_ELEMENT* pzStartFace,
                            const st_ElementIdSet* pzStopFaces, int bPositiveSense, int bContinueOnInconsistency,
                            st_ElementIdSet* pzFaces, st_ElementIdSet* pzStopEdges, int* pbClosed)
{
    // The lambda captures by reference, so results reach the caller's outputs directly, even those
    // stored before a failure.
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_INTERNAL), [&] {
        return st_Trace(adTol, dAngleLimit, pzStartFace, pzStopFaces, bPositiveSense, bContinueOnInconsistency,
                        pzFaces, pzStopEdges, pbClosed);
    });
}

int ax_CreateVertex(int iAttribute, int iColor, const double adPoint[3], AX_ELEMENT** ppzVertex)
{
    return KXU_GUARD_RC(NAME_VERTEX, static_cast<int>(AX_RC_INTERNAL), [&] {
        // The id is one above the highest in use, so a body whose vertices run up to 8 gets 9. If
        // the query fails, nothing has been added.
        int iMaxId = 0;
        if (ax_mxvxid2(&iMaxId) != 0)
            TF_RAISE("ax_mxvxid2");
        if (ax_addvtx(iMaxId + 1, iAttribute, 1, 1, 0, iColor, adPoint, ppzVertex) != 0)
            TF_RAISE("ax_addvtx");
        return 0;
    });
}
