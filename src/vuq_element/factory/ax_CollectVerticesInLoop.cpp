/*
 * Gathers the start vertices of a loop's uv-curves, each once, and on request a parallel array of
 * their ids. Vertices go into a set and ids into a vector that grows in step with it, so one index
 * means the same vertex in both. The caller's outputs are written only after the id array has been
 * built. A failed step throws, and the guard turns that into 99.
 */
#include "vuq_element/factory/ax_CollectVerticesInLoop.h"

#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/st_ElementSet.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

int ax_CollectVerticesInLoop(AX_ELEMENT* pzLoop, int* pnVertex, AX_ELEMENT*** pppzVertex, int32_t** ppiId)
{
    static const char* const acName = "ax_CollectVerticesInLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnVertex == nullptr)
            throw KxuRuntimeError("pnVertex != NULL", __FILE__, __LINE__);
        if (pppzVertex == nullptr)
            throw KxuRuntimeError("pppzVertex != NULL", __FILE__, __LINE__);
        st_ElementArray zUvcs;
        if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, zUvcs.Count(), zUvcs.Out()) != 0)
            throw KxuRuntimeError("ax_GetAllElement", __FILE__, __LINE__);
        st_ElementSet zVertices;
        std::vector<int32_t> viId;
        for (int i = 0; i < zUvcs.Size(); ++i) {
            AX_ELEMENT* pzFirst = nullptr;
            if (ax_GetUvcInfoInLoop(zUvcs[i], nullptr, nullptr, &pzFirst, nullptr, nullptr, nullptr) != 0)
                throw KxuRuntimeError("ax_GetUvcInfoInLoop", __FILE__, __LINE__);
            // A vertex met again adds no id either: uv-curves starting at A, B, A, C give three
            // vertices and three ids.
            if (!zVertices.Add(pzFirst))
                continue;
            // A null vertex keeps the id -1, since there is no element to ask.
            int32_t iId = -1;
            if (pzFirst != nullptr && ax_getidx(pzFirst, &iId) != 0)
                throw KxuRuntimeError("ax_getidx", __FILE__, __LINE__);
            viId.push_back(iId);
        }
        int32_t* aiId = nullptr;
        if (ppiId != nullptr && !viId.empty()) {
            void* pv = nullptr;
            if (ax_calloc(viId.size(), sizeof(int32_t), &pv) != 0 || pv == nullptr)
                throw KxuRuntimeError("ax_calloc", __FILE__, __LINE__);
            aiId = static_cast<int32_t*>(pv);
            for (size_t i = 0; i < viId.size(); ++i)
                aiId[i] = viId[i];
        }
        // The id array still belongs to this function here, so it has to be freed before the
        // throw.
        if (!zVertices.HandOut(pppzVertex)) {
            void* pv = aiId;
            ax_free(&pv);
            throw KxuRuntimeError("ax_calloc", __FILE__, __LINE__);
        }
        if (ppiId != nullptr)
            *ppiId = aiId;
        *pnVertex = zVertices.Size();
        return 0;
    });
}
