// Feeds outside bytes to the reader of the saved edge-sequence input of the
// second-generation intersection (comma-separated rows of tolerances,
// vertices, edges and known terminals). The reader takes a path: the bytes
// go to a file of the process's own. A kernel started once gives the
// option block its model; it is reset after each input.
#include "FuzzInputFile.h"
#include "FuzzKernel.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_intersect/surface_surface/KitSsi2InputCalculateEdgeSequences.h"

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
    static const std::string s_strPath = FuzzInputPath("ssi2_edge_sequence_input", ".csv");
    if (!WriteFuzzInputFile(s_strPath, pData, nSize))
        return 0;
    // An angle tolerance the option block takes, as the tests write with.
    if (ax_SetModelTolerance(pzKernel->Model(), 3, 1.0) == 0) {
        try {
            const double adTol[3] = {1e-6, 1e-9, 1e-3};
            vuq::KitSsi2Option zOption(adTol, 0.01);
            std::vector<vuq::KitSsi2EdgePtr> vpzEdge;
            vuq::KitSsi2Util::KitSsi2KnownTermList vTerm;
            int32_t iVersion = 0;
            vuq::KitSsi2Util::KitSsi2VertexMap mapVertex;
            vuq::KitSsi2Util::ReadInputCalculateEdgeSequences(s_strPath.c_str(), &zOption, &vpzEdge, &vTerm,
                                                              &iVersion, &mapVertex);
            // What was read is a graph whose lists agree with its edges.
            for (const vuq::KitSsi2EdgePtr& pzEdge : vpzEdge)
                for (int i = 0; i < 2; ++i)
                    if (pzEdge->GetVertex(i)->FindEdgeIndex(pzEdge) < 0)
                        __builtin_trap();
        } catch (const KxuException&) {
        }
    }
    std::remove(s_strPath.c_str());
    pzKernel->Reset();
    return 0;
}
