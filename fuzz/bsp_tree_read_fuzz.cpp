// Feeds outside text to the BSP tree dump reader (KBspTree::ReadBspTree: an
// XML-like line per node and polygon), then walks what was read with the
// statistics and a point query.
#include "FuzzInputFile.h"

#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/er_stack.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static const std::string s_strPath = FuzzInputPath("bsp_tree_read", ".txt");
    if (!WriteFuzzInputFile(s_strPath, pData, nSize))
        return 0;
    {
        vuq::KBspTree zTree(-1.0);
        try {
            zTree.ReadBspTree(s_strPath);
        } catch (const KxuException&) {
            // Refused input is the expected answer.
        }
        vuq::KBspStatistics ai = {};
        zTree.CollectStatistics(ai, zTree.GetRoot(), 0);
        const double adPoint[3] = {0.5, 0.25, 0.125};
        try {
            (void)zTree.PointInSolid(1e-6, adPoint);
        } catch (const KxuException&) {
        }
    }
    // The readers' records are not kept from one input to the next.
    erClear();
    std::remove(s_strPath.c_str());
    return 0;
}
