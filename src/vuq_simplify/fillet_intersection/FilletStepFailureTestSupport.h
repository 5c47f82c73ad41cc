// Test support of the failure paths of the fillet topology edits: a step
// hook that fails one step of one operation at its n-th asking and keeps a
// picture of the body taken whenever a chosen step is asked, and that
// picture: element counts, the uv curves of every loop and on every edge,
// faceless loops, loops that do not close and edges used twice by one face.
#ifndef FILLET_STEP_FAILURE_TEST_SUPPORT_H
#define FILLET_STEP_FAILURE_TEST_SUPPORT_H

#include "vuq_simplify/fillet_intersection/sp_FilletStepHook.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fictest {

struct BodyPicture {
    std::map<int, size_t> mnList;      // list type -> element count
    std::map<int32_t, int> mnEdgeUvc;  // edge id -> uv curves on it
    std::map<int32_t, int> mnLoopUvc;  // loop id -> uv curves in it
    int nFaceless = 0;
    int nOpen = 0;     // loops whose uv curves do not follow end to start
    int nDoubled = 0;  // edges with two uv curves in one face

    static BodyPicture Of(AX_ELEMENT* pzBody)
    {
        BodyPicture z;
        for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_TSUR, AX_LIST_BODY_LOOP,
                          AX_LIST_BODY_FACE, AX_LIST_BODY_SHELL})
            z.mnList[iList] = axtest::BrepListOf(pzBody, iList).size();
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
            int32_t iId = 0;
            int n = 0;
            EXPECT_EQ(0, ax_getidx(pzEdge, &iId));
            EXPECT_EQ(0, ax_GetEdgeNumUvc(pzEdge, &n));
            z.mnEdgeUvc[iId] = n;
        }
        std::map<AX_ELEMENT*, std::multiset<AX_ELEMENT*>> mFaceEdges;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzBody, AX_LIST_BODY_LOOP)) {
            int32_t iId = 0;
            EXPECT_EQ(0, ax_getidx(pzLoop, &iId));
            AX_ELEMENT* pzFace = nullptr;
            EXPECT_EQ(0, ax_GetLoopFace(pzLoop, &pzFace));
            z.nFaceless += pzFace == nullptr ? 1 : 0;
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            EXPECT_EQ(0, ax_GetLoopAllUVc(pzLoop, &n, &ap));
            const std::vector<AX_ELEMENT*> vUvc(ap, ap + (ap != nullptr ? n : 0));
            void* pv = ap;
            ax_free(&pv);
            z.mnLoopUvc[iId] = n;
            bool bOpen = vUvc.empty();
            for (size_t i = 0; i < vUvc.size(); ++i) {
                AX_ELEMENT *pzEnd = nullptr, *pzStart = nullptr, *pzEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcInfoInLoop(vUvc[i], nullptr, nullptr, nullptr, &pzEnd, nullptr, nullptr));
                EXPECT_EQ(0, ax_GetUvcInfoInLoop(vUvc[(i + 1) % vUvc.size()], nullptr, nullptr, &pzStart, nullptr,
                                                 nullptr, nullptr));
                bOpen = bOpen || pzEnd != pzStart;
                EXPECT_EQ(0, ax_GetUvcEdge(vUvc[i], &pzEdge));
                mFaceEdges[pzFace].insert(pzEdge);
            }
            z.nOpen += bOpen ? 1 : 0;
        }
        for (const auto& [pzFace, msEdge] : mFaceEdges)
            for (AX_ELEMENT* pzEdge : std::set<AX_ELEMENT*>(msEdge.begin(), msEdge.end()))
                z.nDoubled += msEdge.count(pzEdge) > 1 ? 1 : 0;
        return z;
    }
    // The same faces, loops, trimmed surfaces and shells, every loop with
    // as many uv curves and every edge of o with as many on it; edges and
    // vertices made since may stay, without uv curves.
    bool SameLoopsAs(const BodyPicture& o) const
    {
        for (int iList : {AX_LIST_BODY_TSUR, AX_LIST_BODY_LOOP, AX_LIST_BODY_FACE, AX_LIST_BODY_SHELL})
            if (mnList.at(iList) != o.mnList.at(iList))
                return false;
        for (const auto& [iId, n] : mnEdgeUvc) {
            const auto it = o.mnEdgeUvc.find(iId);
            if ((it == o.mnEdgeUvc.end() && n != 0) || (it != o.mnEdgeUvc.end() && it->second != n))
                return false;
        }
        return o.mnEdgeUvc.size() <= mnEdgeUvc.size() && mnLoopUvc == o.mnLoopUvc && nFaceless == o.nFaceless &&
               nOpen == o.nOpen && nDoubled == o.nDoubled;
    }
    bool operator==(const BodyPicture& o) const
    {
        return mnList == o.mnList && mnEdgeUvc == o.mnEdgeUvc && mnLoopUvc == o.mnLoopUvc &&
               nFaceless == o.nFaceless && nOpen == o.nOpen && nDoubled == o.nDoubled;
    }
};

inline std::ostream& operator<<(std::ostream& os, const BodyPicture& z)
{
    for (const auto& [iList, n] : z.mnList)
        os << "list " << iList << ": " << n << "; ";
    os << "uv curves on edges:";
    for (const auto& [iId, n] : z.mnEdgeUvc)
        os << " " << iId << ":" << n;
    os << "; in loops:";
    for (const auto& [iId, n] : z.mnLoopUvc)
        os << " " << iId << ":" << n;
    return os << "; faceless " << z.nFaceless << ", open " << z.nOpen << ", doubled " << z.nDoubled;
}

// The plan of the hook: fail acOperation's step iStep at its nth asking
// (counted from 1; 0 every time), and picture the body whenever
// acPictureOperation asks iPictureStep.
struct StepFailurePlan {
    const char* acOperation = nullptr;
    int iStep = 0;
    int nth = 1;
    const char* acPictureOperation = nullptr;
    int iPictureStep = 0;
    AX_ELEMENT* pzBody = nullptr;
    // What the hook saw.
    int nAsked = 0;
    int nFailed = 0;
    bool bPictured = false;
    BodyPicture zPicture;
    std::set<std::string> setSeen;  // "operation step" of every asking
};

inline StepFailurePlan*& CurrentStepFailurePlan()
{
    static StepFailurePlan* s_pz = nullptr;
    return s_pz;
}

inline int FailPlannedStep(const char* acOperation, int iStep)
{
    StepFailurePlan* pz = CurrentStepFailurePlan();
    if (pz == nullptr)
        return 0;
    pz->setSeen.insert(std::string(acOperation) + " " + std::to_string(iStep));
    if (pz->acPictureOperation != nullptr && std::strcmp(acOperation, pz->acPictureOperation) == 0 &&
        iStep == pz->iPictureStep && pz->pzBody != nullptr && pz->nFailed == 0) {
        pz->zPicture = BodyPicture::Of(pz->pzBody);
        pz->bPictured = true;
    }
    if (pz->acOperation == nullptr || std::strcmp(acOperation, pz->acOperation) != 0 || iStep != pz->iStep)
        return 0;
    ++pz->nAsked;
    if (pz->nth != 0 && pz->nAsked != pz->nth)
        return 0;
    ++pz->nFailed;
    return 1;
}

// Sets the plan and the hook for its scope.
class ScopedStepFailure {
public:
    explicit ScopedStepFailure(StepFailurePlan* pzPlan) : m_zHook(FailPlannedStep)
    {
        CurrentStepFailurePlan() = pzPlan;
    }
    ~ScopedStepFailure() { CurrentStepFailurePlan() = nullptr; }

private:
    KspAutoRestoreFilletStepHook m_zHook;
};

} // namespace fictest

#endif
