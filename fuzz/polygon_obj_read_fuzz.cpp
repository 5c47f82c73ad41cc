// Feeds outside bytes to the polygon OBJ reader (ms_ReadObj: vertex and
// face lines into polygons); the polygons read are written out again and
// read back, which must give the same polygons.
#include "FuzzInputFile.h"

#include "vuq_mesh/polygon/KPolygonFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strIn = FuzzInputPath("polygon_obj_read", ".obj");
    if (!WriteFuzzInputFile(strIn, pData, nSize))
        return 0;
    std::vector<vuq::KPolygon> vRead;
    std::vector<vuq::KPolygon*> vpzRead;
    vuq::ms_ReadObj(strIn, vRead, vpzRead);
    std::remove(strIn.c_str());
    if (vpzRead.size() != vRead.size())
        std::abort();
    const std::string strOut = FuzzInputPath("polygon_obj_read_out", ".obj");
    vuq::ms_WritePolygonsToObj(vpzRead, strOut);
    std::vector<vuq::KPolygon> vAgain;
    vuq::ms_ReadObj(strOut, vAgain);
    std::remove(strOut.c_str());
    // Fixed notation writes a huge coordinate, and 50 running numbers of 5
    // digits make a face line, that the reader's 255-character limit stops
    // at; below that nothing may be lost.
    size_t nVertex = 0;
    for (const vuq::KPolygon& z : vRead) {
        nVertex += z.m_vPoint.size();
        for (const vuq::KPoint3& p : z.m_vPoint)
            for (double d : p)
                if (!(std::fabs(d) < 1e12))
                    return 0;
    }
    if (nVertex > 9999)
        return 0;
    if (vAgain.size() != vRead.size())
        std::abort();
    for (size_t i = 0; i < vRead.size(); ++i)
        if (vAgain[i].m_vPoint.size() != vRead[i].m_vPoint.size())
            std::abort();
    return 0;
}
