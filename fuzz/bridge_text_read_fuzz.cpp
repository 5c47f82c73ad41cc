// Feeds outside bytes to the bridge text reader (sp_ReadBridgeFaceInfo:
// blocks of bridge sides and connectors, each line an edge id with a
// direction or an edge id alone, resolved in the current body), with a body
// of three wire edges (ids 1 to 3) made for every input in a kernel started
// once and reset after each input.
#include "FuzzInputFile.h"
#include "FuzzKernel.h"
#include "FuzzWireBody.h"

#include "vuq_simplify/extension_bridge/sp_HandleBridgeConnectorAttr.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"

#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"


#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    fuzzkernel::Kernel* pzKernel = fuzzkernel::Kernel::Get();
    if (pzKernel == nullptr)
        return 0;
    static const std::string s_strFile = FuzzInputPath("bridge-text-fuzz", ".txt");
    if (WriteFuzzInputFile(s_strFile, pData, nSize)) {
        if (fuzzkernel::MakeWireChainBody() != nullptr) {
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
