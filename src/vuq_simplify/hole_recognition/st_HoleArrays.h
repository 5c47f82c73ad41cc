// Arrays of element handles handed out by the kernel's readers, taken into
// vectors and freed on every way out.
#ifndef ST_HOLE_ARRAYS_H
#define ST_HOLE_ARRAYS_H

#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace sphole {

// Takes the ax_calloc array of n handles (null for none) and frees it.
inline std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// The faces, diameters and axis end points of a round hole; raises with
// the reader's name when it fails.
inline std::vector<AX_ELEMENT*> ReadHole(AX_ELEMENT* pzHole, double adDiameter[2], double adTerminal[6])
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = sp_GetInfoHoleAttr(pzHole, &n, &apz, adDiameter, adTerminal);
    std::vector<AX_ELEMENT*> v = Take(n, apz);
    if (iRc != 0)
        AX_RAISE("sp_GetInfoHoleAttr");
    return v;
}

} // namespace sphole

#endif
