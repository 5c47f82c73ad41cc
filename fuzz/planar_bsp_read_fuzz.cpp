// Feeds outside bytes to the planar BSP tree's dump reader
// (KBspTree2::ReadBspTree: a header line, then one node element a line);
// what it reads is queried, condensed and written again.
#include "FuzzInputFile.h"

#include "vuq_mesh/planar_bsp/KBspTree2.h"

#include "mox_utility/base/KxuException.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static const std::string s_strIn = FuzzInputPath("planar_bsp_read", ".xml");
    static const std::string s_strOut = FuzzInputPath("planar_bsp_read_out", ".xml");
    if (!WriteFuzzInputFile(s_strIn, pData, nSize))
        return 0;
    try {
        vuq::KBspTree2 zTree(false, 1e-6);
        zTree.ReadBspTree(s_strIn.c_str());
        if (zTree.GetRoot() != nullptr) {
            const double adPoint[2] = {0.5, 0.25};
            double dDistance = 0;
            zTree.ClassifyPoint(1e-6, adPoint, &dDistance);
            const double adDir[2] = {1, 0};
            zTree.RayIntersect(adPoint, adDir, 0, 10, nullptr);
            zTree.Condense();
            zTree.WriteBspTree(s_strOut.c_str());
        }
    } catch (const KxuException&) {
        // Refused input is the expected answer.
    }
    std::remove(s_strIn.c_str());
    std::remove(s_strOut.c_str());
    return 0;
}
