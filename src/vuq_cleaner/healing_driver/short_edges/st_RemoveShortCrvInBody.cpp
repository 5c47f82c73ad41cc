#include "vuq_cleaner/healing_driver/short_edges/st_RemoveShortCrvInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_cleaner/healing_driver/short_edges/st_CheckAndConnectShortEdgeExtended.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int SHORT_EDGE_MESSAGE_LEVEL = 5;
constexpr int MAX_SEQUENCE_ROUNDS = 10;

// A fresh record with the caller's settings, no filter and an empty list.
AX_SHORT_CURVE_OPTION FreshCopy(const AX_SHORT_CURVE_OPTION& zOption)
{
    AX_SHORT_CURVE_OPTION z;
    z.clean = zOption.clean;
    z.useCurveEnds = zOption.useCurveEnds;
    z.useUv3d = zOption.useUv3d;
    z.mode = zOption.mode;
    z.allRemoved = zOption.allRemoved;
    z.healByExtension = zOption.healByExtension;
    return z;
}

} // namespace

int st_CollectShortCurve(AX_ELEMENT* pzEdge, int64_t lOption)
{
    static const char* const acName = "st_CollectShortCurve";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        AX_SHORT_CURVE_OPTION* pzOption = st_ShortCurveOptionOf(lOption);
        if (pzEdge == nullptr || pzOption == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (pzOption->edgeFilter != nullptr && pzOption->edgeFilter(pzEdge, pzOption) == 0)
            return 0;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(acName, 12, "ax_GetCurveDegenFlag");
        if (iDegen != 0)
            return 0;
        int bShort = 0;
        double dLength = 0.0;
        if (ax_CheckShortEdgeForRemoval(pzEdge, pzOption->useCurveEnds, pzOption->useUv3d, pzOption->mode, &bShort,
                                        &dLength) != 0)
            return ax_Fail(acName, 13, "ax_CheckShortEdgeForRemoval");
        if (bShort == 0)
            return 0;
        int32_t iId = 0;
        if (ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, 14, "ax_getidx");
        pzOption->shortCurves.push_back({pzEdge, dLength, iId});
        return 0;
    });
}

void st_ShowShortCurve(const AX_SHORT_CURVE& zEntry)
{
    char acText[128] = {0};
    std::snprintf(acText, sizeof acText, "Short Edge ID[%ld] Length=[%f]", static_cast<long>(zEntry.id),
                  zEntry.length);
    ax_ShowMessageString(AX_MESSAGE_INFO, SHORT_EDGE_MESSAGE_LEVEL, acText);
}

void st_SortShortCurve(AX_SHORT_CURVE_OPTION* pzOption)
{
    std::sort(pzOption->shortCurves.begin(), pzOption->shortCurves.end(),
              [](const AX_SHORT_CURVE& a, const AX_SHORT_CURVE& b) {
                  return a.length != b.length ? a.length < b.length : a.id < b.id;
              });
}

int st_IsShortCurve(AX_ELEMENT* pzEdge, int64_t lOption)
{
    const AX_SHORT_CURVE_OPTION* pzOption = st_ShortCurveOptionOf(lOption);
    int bShort = 0;
    if (pzOption == nullptr || ax_CheckShortEdgeForRemoval(pzEdge, pzOption->useCurveEnds, pzOption->useUv3d,
                                                           pzOption->mode, &bShort, nullptr) != 0)
        return ax_Fail("st_IsShortCurve", 11, "ax_CheckShortEdgeForRemoval");
    return bShort != 0 ? -1 : 0;
}

int st_IsExistShortCurveInBody(AX_ELEMENT* pzBody, AX_SHORT_CURVE_OPTION* pzOption)
{
    const int iRc =
        ax_DoForAllWithData(pzBody, AX_LIST_BODY_EDGE, st_IsShortCurve, 2, st_ShortCurveOptionData(pzOption));
    if (iRc < 0)
        return -1;
    if (iRc > 0)
        return ax_Fail("st_IsExistShortCurveInBody", 11, "ax_DoForAllWithData");
    return 0;
}

AX_ELEMENT* st_TakeShortCurveEdge(AX_ELEMENT* pzBody, const AX_SHORT_CURVE& zEntry)
{
    AX_ELEMENT* pzEdge = pzBody != nullptr ? st_FindInBody(pzBody, AX_TYPE_EDGE, zEntry.id) : nullptr;
    if (pzEdge == nullptr)
        erClear();
    return pzEdge;
}

int st_RemoveShortestCurveOfShortCurveSequence(AX_ELEMENT* pzBody, AX_SHORT_CURVE_OPTION* pzOption, int* pnSelected)
{
    static const char* const acName = "st_RemoveShortestCurveOfShortCurveSequence";
    *pnSelected = 0;
    return KXU_GUARD_RC(acName, 12, [&]() -> int {
        std::set<int32_t> sSelected, sNeighbour;
        for (const AX_SHORT_CURVE& zEntry : pzOption->shortCurves) {
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            if (ax_GetEdgeAllUvc(zEntry.edge, &nUvc, zUvc.Out()) != 0) {
                ax_ErrorPush(acName, 11, "ax_GetEdgeAllUvc", __FILE__, __LINE__);
                return 0;
            }
            bool bShortNeighbour = false;
            for (int i = 0; i < nUvc; ++i) {
                for (int iStep : {-1, 1}) {
                    AX_ELEMENT* pzNext = nullptr;
                    AX_ELEMENT* pzUvc = zUvc[static_cast<size_t>(i)];
                    if ((iStep < 0 ? ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzNext)
                                   : ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext)) != 0) {
                        ax_ErrorPush(acName, iStep < 0 ? 12 : 13, "st_GetNeighborEdgesInShortEdgeSequence", __FILE__,
                                     __LINE__);
                        return 0;
                    }
                    if (pzNext == nullptr)
                        continue;
                    AX_ELEMENT* pzNeighbour = nullptr;
                    int32_t iId = 0;
                    if (ax_GetUvcEdge(pzNext, &pzNeighbour) != 0 || ax_getidx(pzNeighbour, &iId) != 0) {
                        ax_ErrorPush(acName, 14, "st_GetNeighborEdgesInShortEdgeSequence", __FILE__, __LINE__);
                        return 0;
                    }
                    if (iId == zEntry.id || sSelected.count(iId) != 0)
                        continue;
                    const int iShort = st_IsShortCurve(pzNeighbour, st_ShortCurveOptionData(pzOption));
                    if (iShort > 0) {
                        ax_ErrorPush(acName, 14, "st_IsShortCurve", __FILE__, __LINE__);
                        return 0;
                    }
                    if (iShort < 0) {
                        sNeighbour.insert(iId);
                        bShortNeighbour = true;
                    }
                }
            }
            if (bShortNeighbour && sNeighbour.count(zEntry.id) == 0)
                sSelected.insert(zEntry.id);
        }
        *pnSelected = static_cast<int>(sSelected.size());
        for (const AX_SHORT_CURVE& zEntry : pzOption->shortCurves) {
            if (sSelected.count(zEntry.id) == 0)
                continue;
            AX_ELEMENT* pzEdge = st_TakeShortCurveEdge(pzBody, zEntry);
            if (pzEdge == nullptr)
                continue;
            if (const int iRc = st_CheckOneEdge(pzEdge, pzOption)) {
                ax_ErrorClear(acName, 21, "st_CheckOneEdge", __FILE__, __LINE__);
                (void)iRc;
                break;
            }
        }
        return 0;
    });
}

int st_RemoveShortCrvInBody(AX_ELEMENT* pzBody, AX_SHORT_CURVE_OPTION* pzOption)
{
    static const char* const acName = "st_RemoveShortCrvInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (pzBody == nullptr || pzOption == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (pzOption->mode == AX_SHORT_EDGE_DELETING) {
            for (int iRound = 0; iRound < MAX_SEQUENCE_ROUNDS; ++iRound) {
                AX_SHORT_CURVE_OPTION zRound = FreshCopy(*pzOption);
                zRound.clean = 1;
                if (ax_DoForAllWithData(pzBody, AX_LIST_BODY_EDGE, st_CollectShortCurve, 0,
                                        st_ShortCurveOptionData(&zRound)) != 0)
                    return ax_Fail(acName, 11, "ax_DoForAllWithData");
                if (zRound.shortCurves.empty())
                    break;
                st_SortShortCurve(&zRound);
                int nSelected = 0;
                if (st_RemoveShortestCurveOfShortCurveSequence(pzBody, &zRound, &nSelected) != 0)
                    return ax_Fail(acName, 12, "st_RemoveShortestCurveOfShortCurveSequence");
                if (nSelected == 0)
                    break;
            }
        }

        AX_SHORT_CURVE_OPTION zRun = FreshCopy(*pzOption);
        if (ax_DoForAllWithData(pzBody, AX_LIST_BODY_EDGE, st_CollectShortCurve, 0, st_ShortCurveOptionData(&zRun)) !=
            0)
            return ax_Fail(acName, 21, "ax_DoForAllWithData");
        st_SortShortCurve(&zRun);
        const std::vector<AX_SHORT_CURVE>& vList = zRun.shortCurves;

        // Edges between the same two vertices form one group in deleting
        // mode, so that only the last removal between them cleans up.
        std::vector<std::vector<size_t>> vvGroup;
        if (zRun.mode == AX_SHORT_EDGE_DELETING) {
            std::map<std::pair<int32_t, int32_t>, size_t> mGroupOf;
            for (size_t i = 0; i < vList.size(); ++i) {
                AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
                int32_t iS = 0, iE = 0;
                if (ax_GetEdgeVertices(vList[i].edge, &pzStart, &pzEnd) != 0 || ax_getidx(pzStart, &iS) != 0 ||
                    ax_getidx(pzEnd, &iE) != 0)
                    return ax_Fail(acName, 31, "ax_GetEdgeVertices");
                const std::pair<int32_t, int32_t> key{std::min(iS, iE), std::max(iS, iE)};
                auto it = mGroupOf.find(key);
                if (it == mGroupOf.end()) {
                    it = mGroupOf.emplace(key, vvGroup.size()).first;
                    vvGroup.emplace_back();
                }
                vvGroup[it->second].push_back(i);
            }
        } else {
            for (size_t i = 0; i < vList.size(); ++i)
                vvGroup.push_back({i});
        }

        for (const std::vector<size_t>& vGroup : vvGroup) {
            std::vector<size_t> vKept;
            if (vGroup.size() == 1) {
                vKept = vGroup;
            } else {
                for (size_t i : vGroup) {
                    AX_ELEMENT* pzEdge = st_TakeShortCurveEdge(pzBody, vList[i]);
                    int bShort = 0;
                    if (pzEdge == nullptr || ax_CheckShortEdgeForRemoval(pzEdge, zRun.useCurveEnds, zRun.useUv3d,
                                                                         zRun.mode, &bShort, nullptr) != 0) {
                        erClear();
                        continue;
                    }
                    if (bShort != 0)
                        vKept.push_back(i);
                }
            }
            const int bClean = zRun.clean;
            for (size_t k = 0; k < vKept.size(); ++k) {
                const AX_SHORT_CURVE& zEntry = vList[vKept[k]];
                st_ShowShortCurve(zEntry);
                AX_ELEMENT* pzEdge = st_TakeShortCurveEdge(pzBody, zEntry);
                if (pzEdge == nullptr)
                    continue;
                zRun.clean = k + 1 < vKept.size() ? 0 : bClean;
                const int iRc = st_CheckOneEdge(pzEdge, &zRun);
                zRun.clean = bClean;
                if (iRc != 0)
                    erClear();
            }
        }
        return 0;
    });
}
