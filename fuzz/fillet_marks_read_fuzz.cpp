// Feeds outside bytes to the readers of the fillet removal's marks: the
// intersection-edge mark (1000075, whose text says which end edges follow
// the four first elements) and the new-mid-face mark (1000066). Byte 0
// chooses the kind, byte 1 the number of related elements (0 to 7), the
// next bytes one element each (bit 0: an edge or a face of a cuboid, the
// rest its index), the remaining bytes the mark's data values, one per
// line. The cuboid is made for every input in a kernel started once and
// reset after each input.
#include "FuzzKernel.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletFaceIntersectionEdge.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletNewMidFace.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

const size_t ST_MAX_ENTRIES = 8;

void st_Free(AX_ELEMENT** apz)
{
    void* pv = apz;
    ax_free(&pv);
}

// A unit cube in a new current body; null when it cannot be made.
_AX_BODY* st_MakeCube()
{
    _AX_BODY* pzBody = nullptr;
    AX_MATERIAL_COLOR zColor{};
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_addbdy(1, -1, 0, &pzBody) != 0 || pzBody == nullptr || ax_GetDefaultMaterialColor(&zColor) != 0 ||
        ax_addvol3(reinterpret_cast<AX_ELEMENT*>(pzBody), 1, 0, 1, 1, zColor, 0.0, 0.0, nullptr, &pzVolume) != 0)
        return nullptr;
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
    if (ax_CreateCuboidInVolume2(pzVolume, o, u, v, n, &pzShell, &pzBottom, &pzTop) != 0)
        return nullptr;
    return pzBody;
}

void st_Read(bool bMidFace, AX_ELEMENT* pzBody, AX_ELEMENT* pzAttr, const std::vector<AX_ELEMENT*>& vRelated)
{
    if (bMidFace) {
        AX_ELEMENT* pzFace = nullptr;
        sp_GetInfoFilletNewMidFace(pzAttr, &pzFace);
        int bIs = 0;
        for (AX_ELEMENT* pz : vRelated)
            sp_IsFilletNewMidFace(pz, &bIs);
        int nMark = 0;
        AX_ELEMENT** apzMark = nullptr;
        sp_GetAllFilletNewMidFaceInBody(pzBody, &nMark, &apzMark);
        st_Free(apzMark);
        return;
    }
    AX_ELEMENT *pzEdge = nullptr, *pzFillet = nullptr;
    AX_ELEMENT* apzSide[2] = {};
    AX_ELEMENT* apzEnd[2] = {};
    sp_GetInfoFilletFaceIntersectionEdge(pzAttr, &pzEdge, &pzFillet, apzSide, apzEnd);
    sp_GetInfoFilletFaceIntersectionEdge(pzAttr, nullptr, nullptr, nullptr, apzEnd);
    int bMarked = 0;
    AX_ELEMENT* pzMark = nullptr;
    for (AX_ELEMENT* pz : vRelated)
        sp_IsFilletFaceIntersectionEdge(pz, &bMarked, &pzMark);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    fuzzkernel::Kernel* pzKernel = fuzzkernel::Kernel::Get();
    if (pzKernel == nullptr || nSize < 2)
        return 0;
    const bool bMidFace = (pData[0] & 1) != 0;
    const size_t nRelated = pData[1] & 7;
    if (nSize < 2 + nRelated)
        return 0;
    std::vector<std::string> vstrEntry(1);
    for (size_t i = 2 + nRelated; i < nSize && vstrEntry.size() <= ST_MAX_ENTRIES; ++i) {
        if (pData[i] == '\n')
            vstrEntry.emplace_back();
        else
            vstrEntry.back().push_back(static_cast<char>(pData[i]));
    }
    if (_AX_BODY* pzCube = st_MakeCube()) {
        AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(pzCube);
        int nEdge = 0, nFace = 0;
        AX_ELEMENT **apzEdge = nullptr, **apzFace = nullptr;
        AX_ELEMENT* pzAttr = nullptr;
        bool bMade = ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &nEdge, &apzEdge) == 0 && nEdge > 0 &&
                     apzEdge != nullptr && ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, &apzFace) == 0 &&
                     nFace > 0 && apzFace != nullptr &&
                     ax_CreateAttribute(100,
                                        bMidFace ? SP_ATTR_TYPE_FILLET_NEW_MID_FACE
                                                 : SP_ATTR_TYPE_FILLET_FACE_INTERSECTION_EDGE,
                                        pzBody, &pzAttr) == 0;
        // An element met twice stays related once: the reader sees what is
        // there.
        std::vector<AX_ELEMENT*> vRelated;
        for (size_t i = 0; bMade && i < nRelated; ++i) {
            const uint8_t by = pData[2 + i];
            AX_ELEMENT* pz = (by & 1) != 0 ? apzFace[(by >> 1) % nFace] : apzEdge[(by >> 1) % nEdge];
            ax_AttachAttribute(pz, pzAttr);
            vRelated.push_back(pz);
        }
        for (size_t i = 0; bMade && i < vstrEntry.size(); ++i) {
            const char* const aac[1] = {vstrEntry[i].c_str()};
            bMade = ax_addatr2(pzAttr, 1, aac, AX_ADDATR_NO_CUT) == 0;
        }
        if (bMade)
            st_Read(bMidFace, pzBody, pzAttr, vRelated);
        st_Free(apzEdge);
        st_Free(apzFace);
    }
    pzKernel->Reset();
    return 0;
}
