// Test support of the shell and face-set operations: planar faces put
// together by their corner points, so that faces with a common side share
// one edge and faces with a common corner share one vertex.
//
//   QuadBuilder::Face(shell, corners)  a planar face bounded by the closed
//       polygon of the corners, in that order (counter-clockwise about the
//       face's normal); a corner met before is the same vertex, a side met
//       before (either way) the same edge, used in the right sense.
//   QuadBuilder::Square(shell, x, y, d)  the square [x, x+d] x [y, y+d] of
//       the plane z = 0, counter-clockwise seen from +z.
//   WireframeFixture  the attribute model fixture (object plug-ins, the
//       model's attribute table) with one body made current.
#ifndef WIREFRAME_TEST_SUPPORT_H
#define WIREFRAME_TEST_SUPPORT_H

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace wftest {

using axtest::BrepIdOf;
using axtest::BrepListOf;
using Point = std::array<double, 3>;

class QuadBuilder {
public:
    explicit QuadBuilder(_AX_BODY* pzBody) : m_zBuilder(pzBody) {}

    axtest::BrepBodyBuilder& Builder() { return m_zBuilder; }

    AX_ELEMENT* Volume() { return m_zBuilder.AddVolume(); }
    // An open shell (state -1, as building leaves it) in the volume; a new
    // volume when none is given.
    AX_ELEMENT* Shell(AX_ELEMENT* pVolume = nullptr)
    {
        AX_ELEMENT* pShell = m_zBuilder.AddShell(pVolume != nullptr ? pVolume : Volume());
        EXPECT_EQ(0, ax_SetShellOpenClose(pShell, -1));
        return pShell;
    }

    AX_ELEMENT* Vertex(const Point& p)
    {
        auto it = m_mVertex.find(p);
        if (it != m_mVertex.end())
            return it->second;
        AX_ELEMENT* pVertex = m_zBuilder.AddVertex(p);
        m_mVertex[p] = pVertex;
        return pVertex;
    }

    // The edge from a to b, or the one from b to a used against it.
    axtest::BrepEdgeUse Side(const Point& a, const Point& b)
    {
        auto it = m_mEdge.find({a, b});
        if (it != m_mEdge.end())
            return {it->second, 1};
        it = m_mEdge.find({b, a});
        if (it != m_mEdge.end())
            return {it->second, -1};
        AX_ELEMENT* pEdge = m_zBuilder.AddLineEdge(Vertex(a), Vertex(b));
        m_mEdge[{a, b}] = pEdge;
        return {pEdge, 1};
    }
    AX_ELEMENT* Edge(const Point& a, const Point& b) { return Side(a, b).pEdge; }

    AX_ELEMENT* Face(AX_ELEMENT* pShell, const std::vector<Point>& vCorner)
    {
        std::vector<axtest::BrepEdgeUse> vUse;
        for (size_t i = 0; i < vCorner.size(); ++i)
            vUse.push_back(Side(vCorner[i], vCorner[(i + 1) % vCorner.size()]));
        return m_zBuilder.AddPlanarFace(pShell, vUse);
    }

    AX_ELEMENT* Square(AX_ELEMENT* pShell, double x, double y, double d = 1.0)
    {
        return Face(pShell, {{x, y, 0}, {x + d, y, 0}, {x + d, y + d, 0}, {x, y + d, 0}});
    }

private:
    axtest::BrepBodyBuilder m_zBuilder;
    std::map<Point, AX_ELEMENT*> m_mVertex;
    std::map<std::pair<Point, Point>, AX_ELEMENT*> m_mEdge;
};

class WireframeFixture : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
    }

    // The faces of a shell's face uses, in list order.
    static std::vector<AX_ELEMENT*> FacesOf(AX_ELEMENT* pShell) { return axtest::BrepFacesOfShell(pShell); }
    // The shell of a face's first use.
    static AX_ELEMENT* ShellOf(AX_ELEMENT* pFace)
    {
        const std::vector<AX_ELEMENT*> v = BrepListOf(pFace, AX_LIST_FACE_TFACE);
        AX_ELEMENT* pShell = nullptr;
        if (!v.empty()) {
            EXPECT_EQ(0, ax_GetTFaceShell(v[0], &pShell));
        }
        return pShell;
    }
    std::vector<AX_ELEMENT*> Shells() const { return BrepListOf(m_pzBody, AX_LIST_BODY_SHELL); }

    _AX_BODY* m_pzBody = nullptr;
};

// Takes an array from ax_calloc into a vector and frees it.
inline std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** ap)
{
    std::vector<AX_ELEMENT*> v;
    if (ap != nullptr)
        v.assign(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// The temporary element groups the body carries.
inline int TempGroupsIn(_AX_BODY* pzBody)
{
    int n = 0;
    for (AX_ELEMENT* pAttr : BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE)) {
        int iType = 0;
        if (ax_GetAttrType(pAttr, &iType) == 0 && iType == 1000053)
            ++n;
    }
    return n;
}

} // namespace wftest

#endif
