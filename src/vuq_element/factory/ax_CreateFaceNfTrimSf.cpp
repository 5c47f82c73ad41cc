#include "vuq_element/factory/ax_CreateFaceNfTrimSf.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct st_TrimFree {
    void operator()(NF_TRIM_SF* p) const { nfFreeTrimSf(&p); }
};

void st_SetNfTrimEdFlags(AX_ELEMENT* pzUvc, bool fCopy, NF_TRIM_EDGE* pz)
{
    KXU_GUARD("st_SetNfTrimEdFlags", [&] {
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            AX_RAISE("ax_GetUvcDirectionFlag");
        pz->dirflg = iDir == 1 ? 0 : iDir == -1 ? 1 : -1;
        int iBnd = 0;
        if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
            AX_RAISE("ax_GetUvcBndFlag");
        static const int aiSide[4] = {3, 4, 1, 2};
        if (iBnd == 0) {
            pz->bndkind = 0;
            pz->bndside = 0;
        } else if (iBnd >= 1 && iBnd <= 4) {
            pz->bndkind = 2;
            pz->bndside = aiSide[iBnd - 1];
        } else if (iBnd >= 11 && iBnd <= 14) {
            pz->bndkind = 1;
            pz->bndside = aiSide[iBnd - 11];
        } else {
            pz->bndkind = -1;
            pz->bndside = 0;
        }
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if ((fCopy ? ax_CopyUvc2DCurveGeometry(pzUvc, &iStatus, &pz2D)
                   : ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D)) != 0)
            AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        if (pz2D == nullptr)
            AX_RAISE("uv geometry should be set for NF_TRIMSFP");
        pz->uvcrv = pz2D;
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 ||
            pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        NW_CURVE* pz3D = nullptr;
        if ((fCopy ? ax_CopyCurveGeometry(pzCurve, &pz3D) : ax_GetCurveGeometryPtr(pzCurve, &pz3D)) != 0 ||
            pz3D == nullptr)
            AX_RAISE("ax_GetCurveGeometryPtr");
        pz->crv3d = pz3D;
        int iDegen = -1;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            AX_RAISE("ax_GetCurveDegenFlag");
        pz->dgnflg = iDegen == 0 ? 0 : iDegen == 1 ? 1 : -1;
    });
}

// Blocks of the kernel allocator handed out only when complete.
struct st_Outputs {
    int* pn = nullptr;
    AX_ELEMENT*** ppp = nullptr;
    int nLoop = 0;
    ~st_Outputs()
    {
        for (int i = 0; ppp != nullptr && i < nLoop; ++i) {
            void* pv = ppp[i];
            ax_free(&pv);
        }
        void* pv = ppp;
        ax_free(&pv);
        pv = pn;
        ax_free(&pv);
    }
};

} // namespace

int ax_CreateFaceNfTrimSf2(int bCopy, AX_ELEMENT* pzFace, NF_TRIM_SF** ppzTrimSf, int* pnLoop, int** ppnUvc,
                           AX_ELEMENT**** pppzUvc)
{
    return KXU_GUARD_RC("ax_CreateFaceNfTrimSf2", 99, [&] {
        const bool fCopy = bCopy != 0;
        int nLoop = 0;
        AX_ELEMENT** ppzLoop = nullptr;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, &ppzLoop) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        const std::vector<AX_ELEMENT*> vzLoop = st_Take(nLoop, ppzLoop);
        NF_TRIM_SF* pzRaw = nullptr;
        if (nfAllocTrimSf(static_cast<int32_t>(vzLoop.size()), &pzRaw) != 0)
            AX_RAISE("nfAllocTrimSf");
        std::unique_ptr<NF_TRIM_SF, st_TrimFree> pzTrim(pzRaw);
        if (!fCopy)
            nfSetTrimSfRef(pzRaw, 1);
        if ((fCopy ? ax_CopyFaceSurfGeometry(pzFace, &pzRaw->srf) : ax_GetFaceSurfGeometryPtr(pzFace, &pzRaw->srf)) !=
                0 ||
            pzRaw->srf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        st_Outputs z;
        z.nLoop = static_cast<int>(vzLoop.size());
        void* pv = nullptr;
        if (!vzLoop.empty()) {
            if (ax_calloc(vzLoop.size(), sizeof(int), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            z.pn = static_cast<int*>(pv);
            if (ax_calloc(vzLoop.size(), sizeof(AX_ELEMENT**), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            z.ppp = static_cast<AX_ELEMENT***>(pv);
        }
        for (size_t i = 0; i < vzLoop.size(); ++i) {
            int nUvc = 0;
            AX_ELEMENT** ppzUvc = nullptr;
            if (ax_GetAllUvcInLoop(vzLoop[i], &nUvc, &ppzUvc) != 0)
                AX_RAISE("ax_GetAllUvcInLoop");
            z.ppp[i] = ppzUvc;
            z.pn[i] = nUvc;
            if (nfAllocTrimSfLoop(pzRaw, static_cast<int32_t>(i), nUvc) != 0)
                AX_RAISE("nfAllocTrimSfLoop");
            for (int j = 0; j < nUvc; ++j)
                st_SetNfTrimEdFlags(ppzUvc[j], fCopy, &pzRaw->loops[i].edges[j]);
        }
        if (pnLoop != nullptr)
            *pnLoop = z.nLoop;
        if (ppnUvc != nullptr) {
            *ppnUvc = z.pn;
            z.pn = nullptr;
        }
        if (pppzUvc != nullptr) {
            *pppzUvc = z.ppp;
            z.ppp = nullptr;
        }
        if (ppzTrimSf != nullptr)
            *ppzTrimSf = pzTrim.release();
        return 0;
    });
}

int ax_CreateFaceNfTrimSf(AX_ELEMENT* pzFace, NF_TRIM_SF** ppzTrimSf, int* pnLoop, int** ppnUvc,
                          AX_ELEMENT**** pppzUvc)
{
    return ax_CreateFaceNfTrimSf2(1, pzFace, ppzTrimSf, pnLoop, ppnUvc, pppzUvc);
}
