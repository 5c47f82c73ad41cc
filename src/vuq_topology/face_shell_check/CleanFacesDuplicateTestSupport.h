// Test support of the duplicate-face cleaning tests: boxes and sheets of
// planar faces in one body, each with vertices and edges of its own, so
// that faces lying on each other share nothing until a cleaning joins them.
//
//   CleaningFixture::Box(o, d)    a closed shell (state 1): the box with
//       corner o and edge lengths d, six faces, outward face uses; its
//       faces in the order bottom, top, front (-y), back, left (-x), right.
//       Box(o, d, shell) puts the faces into a given shell.
//   CleaningFixture::Sheet(corners)  an open shell (state 0) of one face
//       bounded by the corners (counter-clockwise about its normal).
//   FreeEdges()/EdgeUses()  edges of the body with one use; the uses of
//       every edge, ascending.
//   Archive()  the body's archive bytes.
//   Elements()  the body's faces, edges with their curves, vertices and
//       shells, in list order.
// Meshes made on the way are released in TearDown; faces a test lets an
// operation delete are held first (Hold).
#ifndef CLEAN_FACES_DUPLICATE_TEST_SUPPORT_H
#define CLEAN_FACES_DUPLICATE_TEST_SUPPORT_H

#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_topology/wireframe_faces/WireframeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"

#include "mox_assembly/KxmBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

namespace cleantest {

using wftest::Point;

const double kTol = 0.01;
const double kMeshTol[2] = {0.05, 15.0};

struct BodyElements {
    std::vector<AX_ELEMENT*> vFace, vEdge, vCurve, vVertex, vShell;
    bool operator==(const BodyElements& z) const
    {
        return vFace == z.vFace && vEdge == z.vEdge && vCurve == z.vCurve && vVertex == z.vVertex &&
               vShell == z.vShell;
    }
};

inline std::ostream& operator<<(std::ostream& os, const BodyElements& z)
{
    return os << z.vFace.size() << " faces, " << z.vEdge.size() << " edges, " << z.vVertex.size() << " vertices, "
              << z.vShell.size() << " shells";
}

class CleaningFixture : public wftest::WireframeFixture {
protected:
    void TearDown() override
    {
        m_vzBuilder.clear();
        m_pzMeshes.reset();
        meshtest::ReleaseMeshes(m_pzModel);
        WireframeFixture::TearDown();
    }

    // pShell: the box's faces go into that shell instead of a new one.
    std::vector<AX_ELEMENT*> Box(const Point& o, const Point& d, AX_ELEMENT* pShell = nullptr)
    {
        wftest::QuadBuilder& q = NewBuilder();
        if (pShell == nullptr)
            pShell = q.Shell();
        auto at = [&](double x, double y, double z) {
            return Point{o[0] + x * d[0], o[1] + y * d[1], o[2] + z * d[2]};
        };
        std::vector<AX_ELEMENT*> v = {
            q.Face(pShell, {at(0, 0, 0), at(0, 1, 0), at(1, 1, 0), at(1, 0, 0)}),
            q.Face(pShell, {at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1)}),
            q.Face(pShell, {at(0, 0, 0), at(1, 0, 0), at(1, 0, 1), at(0, 0, 1)}),
            q.Face(pShell, {at(0, 1, 0), at(0, 1, 1), at(1, 1, 1), at(1, 1, 0)}),
            q.Face(pShell, {at(0, 0, 0), at(0, 0, 1), at(0, 1, 1), at(0, 1, 0)}),
            q.Face(pShell, {at(1, 0, 0), at(1, 1, 0), at(1, 1, 1), at(1, 0, 1)}),
        };
        EXPECT_EQ(0, ax_SetShellOpenClose(pShell, 1));
        Hold(v);
        return v;
    }
    AX_ELEMENT* Sheet(const std::vector<Point>& vCorner)
    {
        wftest::QuadBuilder& q = NewBuilder();
        AX_ELEMENT* pShell = q.Shell();
        AX_ELEMENT* pFace = q.Face(pShell, vCorner);
        EXPECT_EQ(0, ax_SetShellOpenClose(pShell, 0));
        Hold({pFace});
        return pFace;
    }

    void Hold(const std::vector<AX_ELEMENT*>& vFace)
    {
        if (!m_pzMeshes)
            m_pzMeshes = std::make_unique<meshtest::FaceMeshReleaser>();
        for (AX_ELEMENT* p : vFace)
            m_pzMeshes->Hold(p);
    }

    int Count(int iList) const { return axtest::BrepCount(m_pzBody, iList); }
    std::vector<int> EdgeUses() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pEdge : wftest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
            v.push_back(static_cast<int>(wftest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size()));
        std::sort(v.begin(), v.end());
        return v;
    }
    int FreeEdges() const
    {
        const std::vector<int> v = EdgeUses();
        return static_cast<int>(std::count(v.begin(), v.end(), 1));
    }
    // The number of faces of each shell of the body, in shell order.
    std::vector<int> FacesPerShell() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pShell : Shells())
            v.push_back(static_cast<int>(FacesOf(pShell).size()));
        return v;
    }
    BodyElements Elements() const
    {
        BodyElements z;
        z.vFace = wftest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        z.vEdge = wftest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE);
        for (AX_ELEMENT* pEdge : z.vEdge) {
            AX_ELEMENT* pCurve = nullptr;
            EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
            z.vCurve.push_back(pCurve);
        }
        z.vVertex = wftest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX);
        z.vShell = Shells();
        return z;
    }
    axtest::BrepArchiveBytes Archive() const
    {
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        EXPECT_EQ(0, ax_GetBodyKxmBody(m_pzBody, &pzKxmBody));
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(pzKxmBody->GetPairCompRep(), &pzSymbols);
    }

private:
    wftest::QuadBuilder& NewBuilder()
    {
        m_vzBuilder.push_back(std::make_unique<wftest::QuadBuilder>(m_pzBody));
        return *m_vzBuilder.back();
    }

    std::vector<std::unique_ptr<wftest::QuadBuilder>> m_vzBuilder;
    std::unique_ptr<meshtest::FaceMeshReleaser> m_pzMeshes;
};

} // namespace cleantest

#endif
