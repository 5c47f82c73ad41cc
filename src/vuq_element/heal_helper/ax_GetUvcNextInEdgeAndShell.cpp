/*
 * Answers two questions about shells: which uv-curve follows around an edge within a given shell,
 * and whether a shell uses a face. The first walks the edge's ring and puts the second to the face
 * of each neighbour. Inside both, a missing argument or a failed accessor throws, and the guard
 * around the body turns the exception into code 99.
 */
#include "vuq_element/heal_helper/ax_GetUvcNextInEdgeAndShell.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include "mox_utility/base/KxuGuard.h"

#include <stdexcept>

namespace {

// The text thrown is what reaches the error log, and the tests look for it word for word.
void st_Require(bool b, const char* acText)
{
    if (!b)
        throw std::runtime_error(acText);
}

void st_Call(int iRc, const char* acCallee)
{
    if (iRc != 0)
        throw std::runtime_error(acCallee);
}

} // namespace

int ax_GetUvcNextInEdgeAndShell(AX_ELEMENT* pzUvc, AX_ELEMENT* pzShell, AX_ELEMENT** ppzUvcNext)
{
    static const char* const acName = "ax_GetUvcNextInEdgeAndShell";
    return KXU_GUARD_RC(acName, 99, [&] {
        st_Require(pzUvc != nullptr, "pzUvc != 0");
        st_Require(ppzUvcNext != nullptr, "ppzUvcNext != 0");
        *ppzUvcNext = pzUvc;
        // The walk relies on the ring leading back to pzUvc. With a ring A, B, C where only C's
        // face lies in the shell, a start at A passes over B and answers C.
        AX_ELEMENT* pz = pzUvc;
        for (;;) {
            AX_ELEMENT* pzNext = nullptr;
            st_Call(ax_GetUvcNextInEdge(pz, &pzNext), "ax_GetUvcNextInEdge");
            // Outside a ring, or back at the start: the uv-curve itself.
            if (pzNext == nullptr || pzNext == pzUvc)
                return 0;
            if (pzShell == nullptr) {
                *ppzUvcNext = pzNext;
                return 0;
            }
            AX_ELEMENT* pzFace = nullptr;
            st_Call(ax_GetUvcFace(pzNext, &pzFace), "ax_GetUvcFace");
            int bIn = 0;
            // A uv-curve without a face cannot belong to the shell, so it is stepped over instead
            // of failing.
            if (pzFace != nullptr)
                st_Call(ax_IsFaceInShell(pzFace, pzShell, &bIn, nullptr), "ax_IsFaceInShell");
            if (bIn != 0) {
                *ppzUvcNext = pzNext;
                return 0;
            }
            pz = pzNext;
        }
    });
}

int ax_IsFaceInShell(AX_ELEMENT* pzFace, AX_ELEMENT* pzShell, int* pbIsIn, AX_ELEMENT** ppzTFace)
{
    static const char* const acName = "ax_IsFaceInShell";
    return KXU_GUARD_RC(acName, 99, [&] {
        st_Require(pzFace != nullptr, "0 != pzFace");
        st_Require(pbIsIn != nullptr, "0 != pbIsIn");
        *pbIsIn = 0;
        if (ppzTFace != nullptr)
            *ppzTFace = nullptr;
        AX_ELEMENT* pzFirst = nullptr;
        st_Call(ax_GetFaceFirstTFace(pzFace, &pzFirst), "ax_GetFaceFirstTFace");
        // A null shell stands for no shell at all: the answer is 1 only for a face that has no
        // use.
        if (pzShell == nullptr) {
            *pbIsIn = pzFirst == nullptr ? 1 : 0;
            return 0;
        }
        for (AX_ELEMENT* pz = pzFirst; pz != nullptr;) {
            AX_ELEMENT* pzOwner = nullptr;
            st_Call(ax_GetTFaceShell(pz, &pzOwner), "ax_GetTFaceShell");
            if (pzOwner == pzShell) {
                *pbIsIn = 1;
                if (ppzTFace != nullptr)
                    *ppzTFace = pz;
                return 0;
            }
            // The handle is passed by value and then overwritten with its successor. The loop ends
            // on null or on the first use again, so an open chain and a closed ring both work.
            st_Call(ax_GetTFaceNextInFace(pz, &pz), "ax_GetTFaceNextInFace");
            if (pz == pzFirst)
                break;
        }
        return 0;
    });
}
