// Feeds outside bytes to the bridge text reader (sp_ReadBridgeFaceInfo:
// blocks of bridge sides and connectors, each line an edge id with a
// direction or an edge id alone, resolved in the current body), with a body
// of three wire edges (ids 1 to 3) made for every input in a kernel started
// once and reset after each input.
#include "FuzzInputFile.h"
#include "FuzzKernel.h"

#include "vuq_simplify/extension_bridge/sp_HandleBridgeConnectorAttr.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"

#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The wire chain (0,0,0) -> (1,0,0) -> (1,1,0) -> (0,1,0); null when it
// cannot be made. The new body is the current one.
_AX_BODY* MakeBody()
{
    _AX_BODY* pzBody = nullptr;
    if (ax_addbdy(1, -1, 0, &pzBody) != 0 || pzBody == nullptr)
        return nullptr;
    const double aadPoint[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    AX_ELEMENT* apzVertex[4] = {};
    for (int i = 0; i < 4; ++i)
        if (ax_AddVertex(i + 1, 0, 1, 1, 0, -1, aadPoint[i], &apzVertex[i]) != 0)
            return nullptr;
    for (int i = 0; i < 3; ++i) {
        const double* a = aadPoint[i];
        const double* b = aadPoint[i + 1];
        const double ad[8] = {a[0], a[1], a[2], 1, b[0], b[1], b[2], 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NW_CURVE* pzCurve = nullptr;
        if (nwStNURB2(2, 2, ad, adKnot, 3, 0, &pzCurve) != 0)
            return nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        const int iRc = ax_CreateEdge2(i + 1, 0, 1, 1, -1, 0, 0, 0, 0, 0, -1, 0, 4, pzCurve->mord, pzCurve->ncpnt,
                                       nullptr, nullptr, pzCurve, &pzEdge);
        nwFreNbs(&pzCurve);
        if (iRc != 0 || ax_AttachVertexToEdge(pzEdge, apzVertex[i], apzVertex[i + 1]) != 0)
            return nullptr;
    }
    return pzBody;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    fuzzkernel::Kernel* pzKernel = fuzzkernel::Kernel::Get();
    if (pzKernel == nullptr)
        return 0;
    static const std::string s_strFile = FuzzInputPath("bridge-text-fuzz", ".txt");
    if (WriteFuzzInputFile(s_strFile, pData, nSize)) {
        if (MakeBody() != nullptr) {
            std::vector<AX_ELEMENT*> vBridge, vConnector;
            try {
                sp_ReadBridgeFaceInfo(s_strFile.c_str(), &vBridge, &vConnector);
            } catch (const KxuException&) {
            }
            // What was made answers for itself.
            for (AX_ELEMENT* pzBridge : vBridge)
                (void)sp_GetInfoBridgeFaceAttr(pzBridge, nullptr, nullptr);
            for (AX_ELEMENT* pzConnector : vConnector) {
                int n = 0;
                AX_ELEMENT** apzEdge = nullptr;
                if (sp_GetInfoBridgeConnectorAttr(pzConnector, &n, &apzEdge) == 0) {
                    void* pv = apzEdge;
                    ax_free(&pv);
                }
            }
        }
        std::remove(s_strFile.c_str());
    }
    pzKernel->Reset();
    return 0;
}
