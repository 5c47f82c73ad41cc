/*
 * Builds one mesh for a whole body, in which neighbouring faces share their boundary points, and
 * stores it on the body rather than on its faces. The tessellator supplies flat point and triangle
 * arrays, and a list of vertex counts is added because the storing function accepts general
 * polygons.
 */
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"

#include "vuq_mesh/ax_CreateMesh/st_MeshTessellation.h"

#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <memory>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;

struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};

} // namespace

int ax_CreateMeshNDataForBody(const double adMeshTol[2], int iBodyFlag, AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CreateMeshNDataForBody";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        // The type test protects the cast to _AX_BODY further down: a face passed by mistake
        // returns 1.
        if (adMeshTol == nullptr || pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY)
            return ax_Fail(acName, 1, "NULL input");
        int nPoint = 0, nTri = 0;
        double* adPoint = nullptr;
        int* aiTri = nullptr;
        const int iRc = vuqmesh::st_CreateMeshForBody(adMeshTol, iBodyFlag, pzBody, &nPoint, &adPoint, &nTri, &aiTri);
        // Both arrays are owned from here on, before iRc is looked at, so the early returns free
        // them as well.
        std::unique_ptr<double, st_AxFree> zPoint(adPoint);
        std::unique_ptr<int, st_AxFree> zTri(aiTri);
        if (iRc != 0)
            return ax_Fail(acName, 11, "st_CreateMeshForBody");
        // A body without points is a success, and nothing is stored for it.
        if (nPoint == 0)
            return 0;
        // The storing function copies what it is given, so the
        // tessellator's arrays serve as they are; every polygon has three
        // vertices.
        std::vector<int> vnVertex;
        // Caught here so that a lack of memory returns 22 instead of the guard's 99. A box with 12
        // triangles gets twelve entries of 3.
        try {
            vnVertex.assign(static_cast<size_t>(nTri), 3);
        } catch (const std::bad_alloc&) {
            return ax_Fail(acName, 22, "vertex counts");
        }
        if (ax_SetMeshNForBody(static_cast<_AX_BODY*>(pzBody), adMeshTol, nPoint, adPoint, nullptr, nullptr, nTri,
                               vnVertex.data(), aiTri, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 31, "ax_SetMeshNForBody");
        return 0;
    });
}
