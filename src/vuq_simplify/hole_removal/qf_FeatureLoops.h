// Boundary loops of a feature's faces as edge vectors, the kernel's nested
// ax_calloc arrays released on every way out.
#ifndef QF_FEATURE_LOOPS_H
#define QF_FEATURE_LOOPS_H

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace qfloop {

// The edges of every boundary loop of the faces into *pvLoop; the code of
// ax_GetBoundayLoopsOfConnectedFaces (nothing kept on a failure).
inline int GetBoundaryLoops(const std::vector<AX_ELEMENT*>& vFace, std::vector<std::vector<AX_ELEMENT*>>* pvLoop)
{
    std::vector<AX_ELEMENT*> v(vFace);
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzLoop = nullptr;
    const int iRc = ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(v.size()), v.data(), &nLoop, &anSize,
                                                       &aapzLoop);
    std::vector<std::vector<AX_ELEMENT*>> vLoop;
    if (aapzLoop != nullptr) {
        for (int i = 0; i < nLoop; ++i) {
            if (iRc == 0 && anSize != nullptr && aapzLoop[i] != nullptr && anSize[i] > 0)
                vLoop.emplace_back(aapzLoop[i], aapzLoop[i] + anSize[i]);
            else if (iRc == 0)
                vLoop.emplace_back();
            void* pv = aapzLoop[i];
            ax_free(&pv);
        }
    }
    void* pvLoops = aapzLoop;
    ax_free(&pvLoops);
    void* pvSizes = anSize;
    ax_free(&pvSizes);
    if (iRc == 0)
        pvLoop->swap(vLoop);
    return iRc;
}

// The same, raising the callee's name on a failure.
inline std::vector<std::vector<AX_ELEMENT*>> BoundaryLoops(const std::vector<AX_ELEMENT*>& vFace)
{
    std::vector<std::vector<AX_ELEMENT*>> vLoop;
    if (GetBoundaryLoops(vFace, &vLoop) != 0)
        AX_RAISE("ax_GetBoundayLoopsOfConnectedFaces");
    return vLoop;
}

} // namespace qfloop

#endif
