/*
 * Builds one mesh for a whole body that still knows its faces, and stores it on the body. Per-face
 * tessellation results are joined into flat arrays, with vertex and polygon numbers shifted to run
 * through the whole body. Points on a shared edge are kept once per face, so a box has 24 points,
 * not 8. Each polygon also carries the display values of its face.
 */
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"

#include "vuq_mesh/ax_CreateMesh/st_MeshTessellation.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <new>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;

// The display values stored per polygon, in the storing order.
constexpr int ST_DISPLAY_KINDS[5] = {AX_FACE_DISP_LAYER, AX_FACE_DISP_DISPLAY, AX_FACE_DISP_PICK,
                                     AX_FACE_DISP_TRANSPARENCY, AX_FACE_DISP_COLOR_ID};

} // namespace

int ax_CreateMeshNDataSeparatedByFaceForBody(const double adMeshTol[2], int iBodyFlag, AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CreateMeshNDataSeparatedByFaceForBody";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (adMeshTol == nullptr || pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY)
            return ax_Fail(acName, 1, "NULL input");
        vuqmesh::FaceSets z;
        if (vuqmesh::st_CreateMeshSeparatedByFaceForBody(adMeshTol, -1.0, iBodyFlag, 0, pzBody, &z) != 0)
            return ax_Fail(acName, 11, "st_CreateMeshSeparatedByFaceForBody");
        // Without faces there is nothing to join, and the call succeeds without storing a mesh.
        if (z.nFace == 0)
            return 0;
        // Counts are summed in 64 bits: a sum past the int range is refused
        // before anything is sized by it.
        long long nPoint = 0, nTri = 0;
        for (int i = 0; i < z.nFace; ++i) {
            nPoint += z.anPoint[i];
            nTri += z.anTri[i];
        }
        // Dividing by 3 leaves room for three coordinates per point and three vertices per
        // triangle: at the limit of 715827882, three times the count is 2147483646, which still
        // fits an int. The later casts to int and the running offsets rely on this.
        if (nPoint > INT32_MAX / 3 || nTri > INT32_MAX / 3)
            return ax_Fail(acName, 21, "too many points");
        std::vector<double> vPoint, vNormal, vUv;
        std::vector<int> vnLoop, vnVertex, viVertex, vnFacePolygon;
        std::vector<std::vector<int>> vviFacePolygon;
        std::vector<int> avAttr[5];
        // The arrays that grow with points and triangles get their room up front, so that a lack
        // of memory is reported as 21 before any copying starts.
        try {
            vPoint.reserve(3 * static_cast<size_t>(nPoint));
            vNormal.reserve(3 * static_cast<size_t>(nPoint));
            vUv.reserve(2 * static_cast<size_t>(nPoint));
            // Every polygon is a triangle with a single loop, so both lists are constant.
            vnLoop.assign(static_cast<size_t>(nTri), 1);
            vnVertex.assign(static_cast<size_t>(nTri), 3);
            viVertex.reserve(3 * static_cast<size_t>(nTri));
            vviFacePolygon.resize(static_cast<size_t>(z.nFace));
            for (std::vector<int>& v : avAttr)
                v.reserve(static_cast<size_t>(nTri));
        } catch (const std::bad_alloc&) {
            return ax_Fail(acName, 21, "allocation");
        }
        // Totals of the faces already joined. In a box each face has 4 points and 2 triangles, so
        // the second face starts at iOffset 4 and iPolygon 2: its local vertex 1 becomes 5, and
        // its polygons are 2 and 3.
        int iOffset = 0, iPolygon = 0;
        for (int i = 0; i < z.nFace; ++i) {
            const size_t n = static_cast<size_t>(z.anPoint[i]);
            // A face without points adds nothing here, and its arrays are not touched.
            if (n > 0) {
                vPoint.insert(vPoint.end(), z.aadPoint[i], z.aadPoint[i] + 3 * n);
                vNormal.insert(vNormal.end(), z.aadNormal[i], z.aadNormal[i] + 3 * n);
                vUv.insert(vUv.end(), z.aadUv[i], z.aadUv[i] + 2 * n);
            }
            // Read once per face and repeated for each of its triangles below, because the storing
            // function takes these values per polygon.
            int aiValue[5] = {0, 0, 0, 0, 0};
            // A value that cannot be read stays 0.
            for (int k = 0; k < 5; ++k)
                (void)ax_GetFaceDispAttr(z.apzFace[i], ST_DISPLAY_KINDS[k], &aiValue[k]);
            for (int t = 0; t < z.anTri[i]; ++t) {
                for (int k = 0; k < 3; ++k)
                    viVertex.push_back(z.aaiTri[i][3 * t + k] + iOffset);
                vviFacePolygon[i].push_back(iPolygon++);
                for (int k = 0; k < 5; ++k)
                    avAttr[k].push_back(aiValue[k]);
            }
            // Pushed for a face with no triangles too, as 0, so that entry i of the per-face lists
            // stays with face i.
            vnFacePolygon.push_back(z.anTri[i]);
            // Moved on only after the face's triangles are done, since they need the offset of the
            // points before this face.
            iOffset += z.anPoint[i];
        }
        // Pointers are collected after all the lists are filled, because a list that grows may
        // move its data.
        std::vector<const int*> vpiFacePolygon;
        for (const std::vector<int>& v : vviFacePolygon)
            vpiFacePolygon.push_back(v.data());
        if (ax_SetMeshNFaceWithInnerLoopForBody(static_cast<_AX_BODY*>(pzBody), adMeshTol, static_cast<int>(nPoint),
                                                vPoint.data(), vNormal.data(), vUv.data(), static_cast<int>(nTri),
                                                vnLoop.data(), vnVertex.data(), viVertex.data(), z.nFace,
                                                vnFacePolygon.data(), vpiFacePolygon.data(), avAttr[0].data(),
                                                avAttr[1].data(), avAttr[2].data(), avAttr[3].data(),
                                                avAttr[4].data()) != 0)
            return ax_Fail(acName, 41, "ax_SetMeshNFaceWithInnerLoopForBody");
        return 0;
    });
}
