/*
 * Sweeps a loop's edges into side faces and collects the far-end edges that a cap face needs. The
 * UV curves become records, which are split into continuous sequences, joined by corner arcs if
 * the chain is open, split again at invalid edges and only then turned into faces. A chain still
 * open after that has its neighbouring faces intersected. The far-end edges must then form one
 * loop, which is ordered and given cap directions. The closed flag and the three element groups
 * carry state from stage to stage, so the stages can't change places.
 */
#include "vuq_topology/shell_path_extrusion/ax_MakeExtrusionSideFace.h"

#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/shell_path_extrusion/st_ExtrusionSideFace.h"
#include "vuq_topology/shell_path_extrusion/st_ExtrusionSideFaceIntersection.h"
#include "vuq_topology/shell_path_extrusion/st_GroupMembers.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One record per non-degenerate UV curve of the loop; none for a vertex
// loop.
void st_ExtrudeEdges(const double adTol[3], double dModelTol, const st_ExtrudeOption& zOption, AX_ELEMENT* pzLoop,
                     st_ExtrudedEdgeSequence* pvOut)
{
    KxuLogRethrow("st_ExtrudeEdges", __FILE__, __LINE__, [&] {
        pvOut->clear();
        int iType = -1;
        if (ax_GetLoopType(pzLoop, &iType) != 0)
            AX_RAISE("ax_GetLoopType");
        if (iType == AX_LOOP_VERTEX)
            return;
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetNonDegenUvcFirstInLoop(pzLoop, &pzFirst) != 0)
            AX_RAISE("ax_GetNonDegenUvcFirstInLoop");
        AX_ELEMENT* pzUvc = pzFirst;
        // The curves form a ring, so the walk stops on coming back to the first one. A loop with a
        // single curve gives one record, and a null first curve gives none.
        while (pzUvc != nullptr) {
            pvOut->push_back(st_CreateUvcExtrudedEdge(adTol, dModelTol, pzUvc, zOption));
            if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzUvc) != 0)
                AX_RAISE("ax_GetNonDegenUvcNextInLoop");
            if (pzUvc == pzFirst)
                break;
        }
    });
}

// The cap runs each far-end edge against the sense of its one side face.
std::vector<int> st_CalcEndLoopEdgeDir(const std::vector<AX_ELEMENT*>& vEdge)
{
    return KxuLogRethrow("st_CalcEndLoopEdgeDir", __FILE__, __LINE__, [&] {
        std::vector<int> v;
        for (AX_ELEMENT* pzEdge : vEdge) {
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0 || pzUvc == nullptr)
                AX_RAISE("pzUvc != 0");
            AX_ELEMENT* pzNextUvc = nullptr;
            // An edge whose next UV curve is itself is used by exactly one face. With a second use
            // there would be no single side face to take the opposite sense from, so that is a
            // failure.
            if (ax_GetUvcNextInEdge(pzUvc, &pzNextUvc) != 0 || pzNextUvc != pzUvc)
                AX_RAISE("pzNextUvc == pzUvc");
            int iDir = 0;
            if (ax_getdir(pzUvc, &iDir) != 0)
                AX_RAISE("ax_getdir");
            // A side face that runs the edge forward (1) makes the cap run it backward (-1), and
            // the other way round. Entry i of the result belongs to edge i.
            if (iDir == 1)
                v.push_back(-1);
            else if (iDir == -1)
                v.push_back(1);
            else
                AX_RAISE("invalid uvc direction");
        }
        return v;
    });
}

// Tells whether the list runs against the senses of its edges. Each edge, taken in its sense, is
// compared with the one before it, and the first pair that meets decides. A-B, B-C, C-A is in
// order: the last edge ends at A, where the first starts. B-A, C-B, A-C is reversed: the last edge
// starts at A, where the first ends.
bool st_IsReverseEdgeOrder(const std::vector<AX_ELEMENT*>& vEdge, const std::vector<int>& viDir)
{
    return KxuLogRethrow("st_IsReverseEdgeOrder", __FILE__, __LINE__, [&] {
        const size_t n = vEdge.size();
        // Two edges A-B, B-A meet at both ends, so both tests below would hold and either order
        // goes round the loop.
        if (n < 3)
            return false;
        auto ends = [&](size_t i, AX_ELEMENT** ppzS, AX_ELEMENT** ppzE) {
            if (ax_GetEdgeStartVertex(vEdge[i], ppzS) != 0 || ax_GetEdgeEndVertex(vEdge[i], ppzE) != 0)
                AX_RAISE("ax_GetEdgeVertex");
            if (viDir[i] == -1)
                std::swap(*ppzS, *ppzE);
        };
        AX_ELEMENT *pzPrevS = nullptr, *pzPrevE = nullptr;
        // The last edge counts as the one before the first, because the list is cyclic.
        ends(n - 1, &pzPrevS, &pzPrevE);
        for (size_t i = 0; i < n; ++i) {
            AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
            ends(i, &pzS, &pzE);
            // An edge that starts and ends in one vertex can't show a direction, so it is passed
            // over and the next pair is tried.
            if (pzS != pzE) {
                if (pzPrevE == pzS)
                    return false;
                if (pzPrevS == pzE)
                    return true;
                // A pair that doesn't meet is reported but not fatal; a later pair may still
                // decide.
                ax_ErrorClearHere("st_IsReverseEdgeOrder", static_cast<int>(i), "Unexpected edge-vertex topology.");
            }
            pzPrevS = pzS;
            pzPrevE = pzE;
        }
        ax_ErrorClearHere("st_IsReverseEdgeOrder", 0, "Loop direction couldn't be determined.");
        // Without a deciding pair the caller keeps the order it has.
        return false;
    });
}

// An array of the kernel allocator holding a copy of v, freed unless
// handed out.
template <class T>
struct st_OutArray {
    T* p = nullptr;
    explicit st_OutArray(const std::vector<T>& v)
    {
        void* pv = nullptr;
        // An empty vector allocates nothing and p stays null, so an empty result is handed out as
        // a null array.
        if (!v.empty() && (ax_calloc(v.size(), sizeof(T), &pv) != 0 || pv == nullptr))
            AX_RAISE("ax_calloc");
        std::copy(v.begin(), v.end(), static_cast<T*>(pv));
        p = static_cast<T*>(pv);
    }
    // A copy would own the same block and free it a second time.
    st_OutArray(const st_OutArray&) = delete;
    st_OutArray& operator=(const st_OutArray&) = delete;
    ~st_OutArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
    T* Release()
    {
        // Clearing p passes ownership to the caller, and the destructor no longer frees the array.
        T* q = p;
        p = nullptr;
        return q;
    }
};

} // namespace

int ax_MakeExtrusionSideFace(AX_ELEMENT* pzLoop, const double adDirection[3], double dDistance, double dTaperAngleDeg,
                             vuq::KelBrepFactory* pzBrepFactory, int* pnFace, AX_ELEMENT*** papzFace, int* pnEndEdge,
                             AX_ELEMENT*** papzEndEdge, int** papiEndEdgeDir)
{
    return KXU_GUARD_RC("ax_MakeExtrusionSideFace", 99, [&] {
        AX_CHECK(pzLoop != 0 && adDirection != 0 && pzBrepFactory != 0);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dModelTol = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dModelTol) != 0)
            AX_RAISE("ax_GetModelTolerance");
        const st_ExtrudeOption zOption = st_MakeExtrudeOption(adTol, adDirection, dDistance, dTaperAngleDeg);

        st_ExtrudedEdgeSequence vRecord;
        st_ExtrudeEdges(adTol, dModelTol, zOption, pzLoop, &vRecord);
        std::vector<AX_ELEMENT*> vFace, vEndEdge;
        std::vector<int> viDir;
        // A vertex loop has nothing to sweep.
        if (!vRecord.empty()) {
            st_ExtrudedEdgeSequenceList vvSequence;
            bool bClosed = false;
            KtpOffsetLoopUtil::SeparateEdgeDataSequenceByContinuity(dModelTol, vRecord, &vvSequence, &bClosed);
            if (vvSequence.empty())
                AX_RAISE("vvpzEdgeSequence.empty()");
            if (!bClosed) {
                // The absolute distance keeps the radius the same for both sweep directions: a
                // taper of 45 degrees with distance 1 or -1 gives tan(45) * 1 = 1.
                const double dRadius = std::tan(zOption.dTaperAngle) * std::fabs(dDistance);
                const st_ExtrudedEdgeSequence vArc = KtpOffsetLoopUtil::CalculateCornerRBetweenEdgeSequence(
                    adTol, dRadius, zOption.adDirection, vvSequence);
                // The arcs can close the chain, so the flag is written anew. A square tapered
                // outward ends up with eight faces, four sides and four corner fans.
                vvSequence = KtpOffsetLoopUtil::ConnectEdgeDataSequenceWithR(vvSequence, vArc, &bClosed);
            }
            // The flag goes in by value and comes back through the last argument. Its value after
            // this call decides whether faces are intersected below.
            vvSequence = KtpOffsetLoopUtil::SeparateEdgeDataSequenceAtInvalidEdge(vvSequence, bClosed, true, &bClosed);
            // This has to come before the loop below, which reads the side face and the top edges
            // from each record.
            st_MakeSideFaces(adTol, dModelTol, zOption, vvSequence, pzBrepFactory, bClosed);

            // The groups are filled here, passed to the intersection step and read into vectors
            // only afterwards, so that the outputs reflect what that step leaves in them.
            KtpTempFaceGroup::Ptr pzFaces = KtpTempFaceGroup::Create();
            KtpTempEdgeGroup::Ptr pzEndEdges = KtpTempEdgeGroup::Create();
            KtpTempEdgeGroup::Ptr pzPrototypeEdges = KtpTempEdgeGroup::Create();
            for (const st_ExtrudedEdgeSequence& v : vvSequence) {
                for (const st_ExtrudedEdgePtr& p : v) {
                    AX_ELEMENT* pzFace = p->GetSideFace();
                    pzFaces->AddElement(reinterpret_cast<_AX_FACE*>(pzFace));
                    // Top edges of a record without valid geometry must not get into the far-end
                    // loop.
                    if (p->IsValidGeometry() && !p->GetTopEdges().IsNull())
                        for (AX_ELEMENT* pzTop : st_Members(p->GetTopEdges()))
                            pzEndEdges->AddElement(reinterpret_cast<_AX_EDGE*>(pzTop));
                    char cType = -1;
                    // Only a UV curve leads back to an edge of the loop; a record with another
                    // kind of prototype adds no prototype edge.
                    if (ax_GetElementType(p->GetPrototype(), &cType) == 0 && cType == AX_TYPE_UVCRV) {
                        AX_ELEMENT* pzEdge = nullptr;
                        if (ax_GetUvcEdge(p->GetPrototype(), &pzEdge) != 0)
                            AX_RAISE("ax_GetUvcEdge");
                        pzPrototypeEdges->AddElement(reinterpret_cast<_AX_EDGE*>(pzEdge));
                    }
                    if (pzFace == nullptr)
                        continue;
                    // Failures in these two calls don't stop the extrusion: the face stays in the
                    // group, and when the first call fails the second is skipped.
                    if (ax_stfcpu(pzFace) != 0) {
                        ax_ErrorClearHere("ax_MakeExtrusionSideFace", 0, "ax_stfcpu");
                        continue;
                    }
                    // A positive code is reported, while a negative one only clears the error
                    // stack so that it doesn't linger into later calls.
                    const int iRc = ax_cluvfc(pzFace);
                    if (iRc > 0)
                        ax_ErrorClearHere("ax_MakeExtrusionSideFace", iRc, "ax_cluvfc");
                    else if (iRc < 0)
                        erClear();
                }
            }
            if (!bClosed)
                st_CalcSideFacesIntersection(adTol, dModelTol, zOption, pzFaces, pzEndEdges, pzPrototypeEdges,
                                             vvSequence, pzBrepFactory);
            vEndEdge = st_Members(pzEndEdges);
            if (!vEndEdge.empty()) {
                int nLoop = 0;
                int* anSize = nullptr;
                AX_ELEMENT*** aapzLoop = nullptr;
                if (ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vEndEdge.size()), vEndEdge.data(), 1, &nLoop,
                                                  &anSize, &aapzLoop) != 0)
                    AX_RAISE("ax_ClassifyEdgesIntoEdgeLoops");
                std::vector<AX_ELEMENT*> vLoop;
                // The edges are copied out before the arrays are freed, and the loop count is
                // checked only after that, so a wrong count doesn't leak them. A tapered square
                // gives one loop of eight edges.
                if (nLoop == 1)
                    vLoop.assign(aapzLoop[0], aapzLoop[0] + anSize[0]);
                for (int i = 0; i < nLoop; ++i) {
                    void* pv = aapzLoop[i];
                    ax_free(&pv);
                }
                void* pv = aapzLoop;
                ax_free(&pv);
                pv = anSize;
                ax_free(&pv);
                if (nLoop != 1)
                    AX_RAISE("nLoop == 1");
                vEndEdge = vLoop;
            }
            viDir = st_CalcEndLoopEdgeDir(vEndEdge);
            if (st_IsReverseEdgeOrder(vEndEdge, viDir)) {
                // Both lists are reversed together so that each sense stays with its edge. The
                // senses themselves don't change: B-A, C-B, A-C becomes A-C, C-B, B-A, which now
                // connects.
                std::reverse(vEndEdge.begin(), vEndEdge.end());
                std::reverse(viDir.begin(), viDir.end());
            }
            vFace = st_Members(pzFaces);
        }
        // Everything is made before anything is handed out.
        st_OutArray<AX_ELEMENT*> zFaces(vFace), zEdges(vEndEdge);
        // If an allocation raises here, the arrays already made are freed as the stack unwinds.
        st_OutArray<int> zDirs(viDir);
        if (pnFace != nullptr)
            *pnFace = static_cast<int>(vFace.size());
        // An array the caller didn't ask for stays with its owner and is freed on return.
        if (papzFace != nullptr)
            *papzFace = zFaces.Release();
        if (pnEndEdge != nullptr)
            *pnEndEdge = static_cast<int>(vEndEdge.size());
        if (papzEndEdge != nullptr)
            *papzEndEdge = zEdges.Release();
        if (papiEndEdgeDir != nullptr)
            *papiEndEdgeDir = zDirs.Release();
        return 0;
    });
}
